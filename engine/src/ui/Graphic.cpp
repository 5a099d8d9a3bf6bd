/*
 * Holds what drawn UI components share: their color, the canvas they belong to and the test for a
 * pointer hit. A hit needs the raycast flag, an active and enabled component, consent from the
 * canvas groups and a point inside the laid-out rectangle.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"

namespace engine {

void Graphic::Fields(FieldList<Graphic>& f) {
  f("color", &Graphic::color).Optional();
  f("raycastTarget", &Graphic::raycastTarget).Optional();
}

RectTransform* Graphic::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const {
  Canvas* found = nullptr;
  // Goes on to the root without stopping at a match, so the outermost enabled canvas wins.
  for (GameObject* g = &gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}

bool Graphic::RaycastHits(Vec2 screen) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  RectTransform* rt = rectTransform();
  return rt && CanvasGroup::AllowsRaycasts(gameObject()) && rt->LaidOutContains(screen);
}

const detail::SubtreeKinds Graphic::kSubtreeKind =
    detail::RegisterSubtreeKind([](const Component& c) { return dynamic_cast<const Graphic*>(&c) != nullptr; });

}  // namespace engine
