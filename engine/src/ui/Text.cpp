#include "engine/Text.h"

namespace engine {

void Text::Fields(FieldList<Text>& f) {
  f("text", &Text::text).Optional();
  f("fontSize", &Text::fontSize).Optional();
  f("fontStyle", &Text::fontStyle).Optional();
  f("alignment", &Text::alignment).Optional();
  f("font", &Text::font).Optional();
}

LH_REGISTER_COMPONENT(Text);

}  // namespace engine
