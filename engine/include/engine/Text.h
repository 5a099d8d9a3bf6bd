#pragma once
/// A UI text label. The text is UTF-8 and is drawn in the game's font unless `font` names another
/// font file of the content.
#include <cstdint>
#include <string>

#include "engine/Enum.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace engine {

LH_ENUM(FontStyle, Normal, Bold)

class Text : public Graphic {
  LH_COMPONENT(Text, Graphic)
 public:
  int fontSize = 36;  ///< canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Content-relative font file; empty for the game's font.
  std::string font;

  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }
  static void Fields(FieldList<Text>& f);

  const std::string& text() const { return text_; }
  /// Writing the text it already has changes nothing.
  void SetText(std::string value);
  /// Counts the writes that changed the text, so that a writer can tell its last text still
  /// stands without comparing it.
  std::uint64_t textChanges() const { return textChanges_; }

 private:
  std::string text_;
  std::uint64_t textChanges_ = 0;
};

}  // namespace engine
