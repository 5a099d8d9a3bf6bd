#pragma once
/// An animal card on the animal panel: a click adds one animal of its kind, free, to the pasture
/// clicked last.
#include <memory>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/PointerEventData.h"
#include "engine/Text.h"
#include "game/frame/records/AnimalConf.h"

class AnimalCardCo : public engine::Component, public engine::IPointerClickHandler, public engine::IEndDragHandler {
  LH_COMPONENT(AnimalCardCo)
 public:
  std::shared_ptr<AnimalConf> animalConf;
  engine::Ref<engine::Text> animalText;
  engine::Ref<engine::Image> animalImg;
  engine::Ref<engine::GameObject> owner;
  bool isDragging = false;

  void Start() override;
  /// Adds one animal to the current pasture.
  virtual void Selected();
  void OnPointerClick(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

  static void Fields(engine::FieldList<AnimalCardCo>& f);
};
