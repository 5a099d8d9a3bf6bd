#pragma once
/// A plain picture-and-name card: the victory panel lists its rewards with these.
#include <string>

#include "engine/Component.h"

namespace engine {
class Image;
class Text;
}

class SimpleCardCo : public engine::Component {
  LH_COMPONENT(SimpleCardCo)
 public:
  engine::Ref<engine::Image> Img;
  engine::Ref<engine::Text> nameText;
  std::string cardType;  ///< authored; the code does not set it

  static void Fields(engine::FieldList<SimpleCardCo>& f);
};
