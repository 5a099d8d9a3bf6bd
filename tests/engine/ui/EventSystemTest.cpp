// Pointer events: order of a drag and of a click, bubbling to the nearest handler, and the
// authored and run-time calls of a button.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/EventSystem.h"
#include "engine/PointerEventData.h"
#include "UiFixture.h"

using namespace engine;
using uitest::At;

namespace {

std::vector<std::string> gLog;

class PointerProbe : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
  LH_COMPONENT(PointerProbe)
 public:
  void OnPointerEnter(PointerEventData&) override { Log("enter"); }
  void OnPointerExit(PointerEventData&) override { Log("exit"); }
  void OnPointerDown(PointerEventData& e) override { Log(e.button == Input::Secondary ? "down2" : "down"); }
  void OnPointerUp(PointerEventData& e) override { Log(e.button == Input::Secondary ? "up2" : "up"); }
  void OnPointerClick(PointerEventData& e) override { Log(e.button == Input::Secondary ? "click2" : "click"); }
  void OnBeginDrag(PointerEventData& e) override { Log("beginDrag" + std::string(e.dragging ? "!" : "")); }
  void OnDrag(PointerEventData& e) override { Log(e.dragging ? "drag" : "drag?"); }
  void OnEndDrag(PointerEventData&) override { Log("endDrag"); }

 private:
  void Log(const std::string& what) { gLog.push_back(name() + "." + what); }
};
LH_REGISTER_COMPONENT(PointerProbe);

class Counter : public Component {
  LH_COMPONENT(Counter)
 public:
  int total = 0;
  static void Methods(MethodList<Counter>& m) { m("Add", &Counter::Add); }
  void Add(int n) { total += n; }
};
LH_REGISTER_COMPONENT(Counter);

class PointerEvents : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    gLog.clear();
    card = Element("card", {0, 0}, {200, 300});
    card->AddComponent<PointerProbe>();
    // A label without handlers on the card: events under it go to the card.
    Element("label", {0, 100}, {180, 60}, card);
  }
  GameObject* card = nullptr;
};

TEST_F(PointerEvents, DragGoesDownBeginDragDragUpEndDragWithoutClick) {
  Frame(At(500, 0));
  Frame(At(0, 0));
  Frame(At(0, 0), true);
  Frame(At(6, 0), true);  // under the 10-pixel threshold: no drag yet
  Frame(At(16, 0), true);
  Frame(At(40, 0), true);
  Frame(At(40, 0), true);  // no movement, no drag event
  Frame(At(60, 0), false);
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.enter", "card.down", "card.beginDrag", "card.drag", "card.drag",
                                           "card.drag", "card.up", "card.endDrag"}));
  gLog.clear();
  Frame(At(600, 0));
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.exit"}));
}

TEST_F(PointerEvents, EnterAndExitOnlyWhenWhatLiesUnderThePointerChanges) {
  for (int i = 0; i < 3; ++i) Frame(At(0, 100));  // over the label on the card, resting
  Frame(At(0, -100));                            // off the label, still on the card
  Frame(At(0, 100));
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.enter"}));
  // The label goes while the pointer rests on it; then a new element with handlers comes under it.
  world.Destroy(&card->transform().GetChild(0)->gameObject());
  Frame(At(0, 100));
  Frame(At(0, 100));
  Element("top", {0, 100}, {180, 60}, card)->AddComponent<PointerProbe>();
  Frame(At(0, 100));
  Frame(At(0, 100));
  Frame(At(600, 0));
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.enter", "top.enter", "top.exit", "card.exit"}));
}

TEST_F(PointerEvents, ClickGoesDownUpClickAndBubblesFromChildren) {
  Frame(At(0, 100));  // over the label, which lies on the card
  Frame(At(0, 100), true);
  Frame(At(3, 100), false);  // a small wobble stays a click
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.enter", "card.down", "card.up", "card.click"}));
  EXPECT_EQ(EventSystem::current()->hovered()->name, "label");

  gLog.clear();
  Frame(At(0, -100), true);
  Frame(At(500, -100), false);  // released elsewhere: no click (and the drag ends)
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.down", "card.exit", "card.beginDrag", "card.drag", "card.up",
                                           "card.endDrag"}));

  gLog.clear();
  Frame(At(0, 0));
  Input::FeedButton(Input::Secondary, true);
  Frame(At(0, 0));
  Input::FeedButton(Input::Secondary, false);
  Frame(At(0, 0));
  EXPECT_EQ(gLog, (std::vector<std::string>{"card.enter", "card.down2", "card.up2", "card.click2"}))
      << "the secondary button is a pointer of its own";
}

TEST_F(PointerEvents, ButtonRunsAuthoredCallsThenListenersWhenUsable) {
  auto* target = world.CreateObject("target");
  auto* counter = target->AddComponent<Counter>();
  auto* g = Element("ok", {600, 0}, {100, 100});
  auto* button = g->AddComponent<Button>();
  MethodCall call;
  call.target = target;
  call.method = "Add";
  call.argType = MethodArgType::Int;
  call.intArg = 5;
  button->onClick.calls.push_back(call);
  std::vector<int> seen;
  button->onClick.AddListener([&] { seen.push_back(counter->total); });

  auto click = [&](Vec2 p) {
    Frame(p);
    Frame(p, true);
    Frame(p, false);
  };
  click(At(600, 0));
  EXPECT_EQ(counter->total, 5);
  EXPECT_EQ(seen, std::vector<int>{5}) << "authored calls run before the listeners";

  button->onClick.RemoveAllListeners();
  button->interactable = false;
  click(At(600, 0));
  EXPECT_EQ(counter->total, 5) << "a button that is not interactable ignores clicks";
  button->interactable = true;
  click(At(600, 0));
  EXPECT_EQ(counter->total, 10) << "removing the listeners keeps the authored calls";
  EXPECT_EQ(seen.size(), 1u);
}

}  // namespace
