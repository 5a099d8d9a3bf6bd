/*
 * Holds a text with its style and counts the content's changes in textChanges_.
 */
#include "engine/Text.h"

#include <utility>

namespace engine {

void Text::Fields(FieldList<Text>& f) {
  f("text", &Text::text, &Text::SetText).Optional();
  f("fontSize", &Text::fontSize).Optional();
  f("fontStyle", &Text::fontStyle).Optional();
  f("alignment", &Text::alignment).Optional();
  f("font", &Text::font).Optional();
}

// Loading also comes through here; an equal value leaves the count alone.
void Text::SetText(std::string value) {
  if (value == text_) return;
  text_ = std::move(value);
  ++textChanges_;
}

LH_REGISTER_COMPONENT(Text);

}  // namespace engine
