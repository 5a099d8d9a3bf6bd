/*
 * Turns the mouse state of each frame into pointer events for components. In the Input phase, Run
 * finds the object hit, updates the chain of hovered objects, then takes each button through
 * press, drag and release. One PointerEventData per button carries that state from frame to frame.
 * The object to receive an event is found by walking up from the one hit, and the event goes to
 * its handlers through references that are tested before each call, since a handler may destroy
 * things.
 */
#include "engine/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Script.h"

namespace engine {

namespace {
template <class H>
bool Handles(const GameObject& g) {
  // A disabled handler does not count, so HandlerOf goes on to the parent as if the component were
  // absent.
  for (auto& c : g.components())
    if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
  return false;
}

bool HandlesDrag(const GameObject& g) {
  return Handles<IBeginDragHandler>(g) || Handles<IDragHandler>(g) || Handles<IEndDragHandler>(g);
}

// The nearest object, from `g` up through its parents, that `handles`.
template <class P>
GameObject* HandlerOf(GameObject* g, P handles) {
  for (; g; g = g->parent())
    if (handles(*g)) return g;
  return nullptr;
}
template <class H>
GameObject* HandlerOf(GameObject* g) {
  return HandlerOf(g, [](const GameObject& o) { return Handles<H>(o); });
}

// Delivers to every active, enabled handler of `g`. A handler may destroy, disable or add
// components; the ones present when the event was sent get it if they are still able to.
template <class H, class F>
void Execute(GameObject* g, F call) {
  if (!g) return;
  // A copy, because a handler that adds or destroys components could change the object's own list
  // during the loop.
  std::vector<Ref<Component>> targets;
  for (auto& c : g->components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& c : targets)
    if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c.get()));
}

void CollectGraphics(GameObject& g, std::vector<Graphic*>& out) {
  // An inactive object leaves out its whole subtree. Parents go before their children, which gives
  // the drawing order that Raycast walks backwards.
  if (!g.activeSelf()) return;
  for (auto* gr : g.GetComponents<Graphic>()) out.push_back(gr);
  for (auto& ch : g.children()) CollectGraphics(*ch, out);
}

std::optional<Vec2> ObjectScreenPoint(GameObject& g) {
  if (auto* rt = g.GetComponent<RectTransform>()) {
    // A UI object answers with the centre of the box around its corners. Without corners it falls
    // through to the world position, and without that hook there is no point at all.
    auto corners = rt->GetScreenCorners();
    if (!corners.empty()) return Rect::Bounds(corners).center();
  }
  if (ScriptHooks::worldToScreen) return ScriptHooks::worldToScreen(g.transform().position());
  return std::nullopt;
}

OJson PathOrNull(const GameObject* g) { return g ? OJson(g->Path()) : OJson(nullptr); }

const bool kEventSystemRegistered = [] {
  World::RegisterSystem([] { return std::make_unique<EventSystem>(); });
  ScriptHooks::objectScreenPoint = ObjectScreenPoint;
  // {"dump": "ui"}: where the pointer is, what it is over and what the primary button holds.
  ScriptHooks::RegisterDump("ui", [](ScriptSession&) {
    OJson o = OJson::object();
    EventSystem* es = EventSystem::current();
    if (!es) return o;
    const PointerEventData& e = es->pointer(Input::Primary);
    o["pointer"] = OJson::array({FloatJson(e.position.x), FloatJson(e.position.y)});
    o["over"] = PathOrNull(es->hovered());
    o["pressed"] = PathOrNull(e.pointerPress.get());
    o["dragging"] = e.dragging;
    OJson hits = OJson::array();
    for (auto& h : es->RaycastAll(Input::mousePosition()))
      if (h.gameObject) hits.push_back(h.gameObject->Path());
    o["hits"] = std::move(hits);
    return o;
  });
  return true;
}();
}  // namespace

EventSystem* EventSystem::current() {
  World* w = World::CurrentOrNull();
  return w ? w->GetSystem<EventSystem>() : nullptr;
}

std::vector<RaycastResult> EventSystem::Raycast(const World& w, Vec2 screen) const {
  std::vector<RaycastResult> out;
  auto canvases = Canvas::RootCanvases(w);
  // Canvases are walked from the back too, so the hits of a later canvas come before those of an
  // earlier one.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<Graphic*> graphics;
    CollectGraphics((*it)->gameObject(), graphics);
    // Later in the hierarchy is drawn later, so it is on top.
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
      if ((*g)->RaycastHits(screen)) out.push_back({&(*g)->gameObject(), *g, *it, screen});
  }
  return out;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
  World* w = World::CurrentOrNull();
  if (!w) return {};
  // The hit tests read laid-out rectangles, so the layout has to be up to date first.
  Canvas::UpdateAll(*w);
  return Raycast(*w, screen);
}

bool EventSystem::IsPointerOverGameObject() const { return !RaycastAll(Input::mousePosition()).empty(); }

// Forgets presses and hovering without sending up or exit events. As pressed_ is cleared, a button
// held through the unload sends no drag, release or click until it is pressed again.
void EventSystem::OnSceneUnload(World&) {
  for (auto& e : buttons_) e = PointerEventData{};
  for (bool& p : pressed_) p = false;
  hovered_ = nullptr;
  hoveredChain_.clear();
}

void EventSystem::Run(FramePhase phase, World& world) {
  if (phase == FramePhase::Render) Canvas::UpdateAll(world);
  if (phase != FramePhase::Input) return;

  Vec2 pos = Input::mousePosition();
  // The object of Raycast's first hit, or null.
  Graphic* hit = Canvas::UpdateAllAndHit(world, pos);
  GameObject* over = hit ? &hit->gameObject() : nullptr;
  // The first run has no earlier position, and a zero delta avoids a false jump from the origin.
  Vec2 delta = hasLastPosition_ ? pos - lastPosition_ : Vec2{};
  lastPosition_ = pos;
  hasLastPosition_ = true;
  bool touching = false;
  // The frame of the release still counts as touching, so the object under a lifted finger stays
  // hovered while its up and click events are sent.
  for (int b = 0; b < 3; ++b) touching |= Input::GetMouseButton(b) || Input::GetMouseButtonUp(b);
  for (auto& e : buttons_) {
    e.position = pos;
    e.delta = delta;
    e.pointerCurrentRaycast = over;
  }

  // Runs before the buttons, so an object gets its enter event before the press that comes with
  // it.
  ProcessEnterExit(touchInput && !touching ? nullptr : over);
  for (int b = 0; b < 3; ++b) {
    PointerEventData& e = buttons_[b];
    e.button = b;
    if (Input::GetMouseButtonDown(b)) {
      ProcessPress(e, over);
      pressed_[b] = true;
    }
    // Drag comes before release, so movement in the last frame is delivered before the drag ends.
    // A button that goes down and is no longer held in the same frame passes through all three
    // steps here.
    if (pressed_[b]) ProcessDrag(e);
    if (pressed_[b] && !Input::GetMouseButton(b)) {
      ProcessRelease(e, over);
      pressed_[b] = false;
    }
  }
  bool held = false;
  for (int b = 0; b < 3; ++b) held |= Input::GetMouseButton(b);
  // A lifted finger leaves whatever it was over.
  if (touchInput && !held) ProcessEnterExit(nullptr);
}

void EventSystem::ProcessEnterExit(GameObject* over) {
  // As a rule the pointer stays over the same live objects (or none): then nobody leaves or
  // enters, and the chain kept is the one below.
  std::size_t same = 0;
  GameObject* g = over;
  for (; g && same < hoveredChain_.size() && hoveredChain_[same].get() == g; g = g->parent()) ++same;
  // Both chains must end together. If the new one is only the tail or the beginning of the old
  // one, the lists below have to be built.
  if (!g && same == hoveredChain_.size()) {
    hovered_ = over;
    for (auto& e : buttons_) e.pointerEnter = over;
    return;
  }
  std::vector<GameObject*> chain;
  for (GameObject* g = over; g; g = g->parent()) chain.push_back(g);
  auto inChain = [](const auto& list, const GameObject* g) {
    return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x == g; });
  };
  // Objects in both chains get no event. Moving from a button to a label beside it in the same
  // panel sends exit to the button and enter to the label, and nothing to the panel.
  std::vector<Ref<GameObject>> left, entered;
  for (auto& r : hoveredChain_)
    if (r && !inChain(chain, r.get())) left.push_back(r);
  for (GameObject* g : chain)
    if (!inChain(hoveredChain_, g)) entered.emplace_back(g);
  // The new state is stored before any event goes out, so handlers already see the pointer over
  // its new object.
  hovered_ = over;
  hoveredChain_.assign(chain.begin(), chain.end());
  for (auto& e : buttons_) e.pointerEnter = over;
  // Hovering belongs to no button, so these events carry the data of the primary one.
  PointerEventData& e = buttons_[Input::Primary];
  for (auto& g : left) Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
  for (auto& g : entered) Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

void EventSystem::ProcessPress(PointerEventData& e, GameObject* over) {
  e.pressPosition = e.position;
  e.rawPointerPress = over;
  e.dragging = false;
  e.eligibleForClick = true;
  GameObject* down = HandlerOf<IPointerDownHandler>(over);
  // Without a down handler, the nearest object handling click or up becomes the pressed one, so
  // that it still gets its up event on release.
  e.pointerPress = down ? down : HandlerOf(over, [](const GameObject& g) {
    return Handles<IPointerClickHandler>(g) || Handles<IPointerUpHandler>(g);
  });
  e.pointerClick = HandlerOf<IPointerClickHandler>(over);
  // Found separately from the press, so a button inside a draggable list can be the pressed object
  // while the list is the one to be dragged.
  e.pointerDrag = HandlerOf(over, HandlesDrag);
  Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::ProcessDrag(PointerEventData& e) {
  GameObject* drag = e.pointerDrag.get();
  if (!drag || (e.delta.x == 0 && e.delta.y == 0)) return;
  // Measured from where the press began, not per frame: with a threshold of 10, three moves of 4
  // in one direction start the drag on the third.
  if (!e.dragging && Vec2::Distance(e.position, e.pressPosition) >= dragThreshold) {
    // A drag is never also a click.
    e.eligibleForClick = false;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
    e.dragging = true;
  }
  if (!e.dragging) return;
  // The press ends when another object takes over the pointer for the drag.
  if (e.pointerPress.get() != drag) {
    Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Cleared so that ProcessRelease does not send a second up event.
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
  }
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
}

void EventSystem::ProcessRelease(PointerEventData& e, GameObject* over) {
  Execute<IPointerUpHandler>(e.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
  // Compares the click handlers, not the objects hit, so pressing a button's icon and releasing
  // over its text still clicks the button.
  GameObject* click = HandlerOf<IPointerClickHandler>(over);
  if (e.eligibleForClick && click && click == e.pointerClick.get())
    Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
  if (e.dragging && e.pointerDrag)
    Execute<IEndDragHandler>(e.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
  // Reset only after the last event, so the handlers above can still read what was pressed and
  // dragged.
  e.dragging = false;
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pointerDrag = nullptr;
  e.pointerClick = nullptr;
}

}  // namespace engine
