#pragma once
/// A UI text label. The text is UTF-8 and is drawn in the game's font unless `font` names another
/// font file of the content.
#include <string>

#include "engine/Enum.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace engine {

LH_ENUM(FontStyle, Normal, Bold)

class Text : public Graphic {
  LH_COMPONENT(Text, Graphic)
 public:
  std::string text;
  int fontSize = 36;  ///< canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Content-relative font file; empty for the game's font.
  std::string font;

  Text() { color = {0.196f, 0.196f, 0.196f, 1}; }
  static void Fields(FieldList<Text>& f);
};

}  // namespace engine
