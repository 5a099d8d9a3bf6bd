// An instance node copies a template and changes it by path: removed children, overridden children,
// added children, and components checked for their required fields only where they are new.
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/Template.h"

using namespace engine;

namespace {

// Loads a base template and then an instance of it from JSON text, and checks either the resulting
// objects or the problems reported. Loaded performs both loads into one store, and PartAt finds
// the component at a path in either tree. InstancePart offers one required field and two optional
// ones, one of them a reference given by path. Some tests also look at the base afterwards, to see
// that building the instance left it unchanged.
class InstancePart : public Component {
  LH_COMPONENT(InstancePart)
 public:
  int size = 0;
  int colour = 0;
  Ref<GameObject> link;
  static void Fields(FieldList<InstancePart>& f) {
    f("size", &InstancePart::size);
    f("colour", &InstancePart::colour).Optional();
    f("link", &InstancePart::link).Optional();
  }
};
LH_REGISTER_COMPONENT(InstancePart);

// The sizes 1, 2 and 3 differ, so a value shows which object it came from. Arm and Tail have no
// InstancePart, which makes them the places where an override adds a new one.
const char* kBase = R"({"type": "Template", "root": {"name": "Base",
  "components": {"InstancePart": {"size": 1, "link": "Body/Head"}},
  "children": [
    {"name": "Body", "components": {"InstancePart": {"size": 2}},
     "children": [{"name": "Head", "components": {"InstancePart": {"size": 3}}}, {"name": "Arm"}]},
    {"name": "Tail"}]}})";

// Holds the store and both templates for the length of a test. Problems from the two loads gather
// in one list, the base's first.
struct Loaded {
  AssetStore store;
  std::vector<std::string> problems;
  std::shared_ptr<Template> base, copy;
  explicit Loaded(const std::string& root) {
    // The base has to be in the store before the second load, whose JSON refers to it by the key
    // given here.
    base = std::dynamic_pointer_cast<Template>(store.LoadFromJson(Json::parse(kBase), "Base", "Base.json", &problems));
    // The caller supplies only the root object, which is wrapped into a whole template here. The
    // cast gives null if the load did not yield a template, so tests look at problems before they
    // use copy.
    copy = std::dynamic_pointer_cast<Template>(
        store.LoadFromJson(Json::parse(R"({"type": "Template", "root": )" + root + "}"), "Copy", "Copy.json", &problems));
  }
};

// Null means either that there is no object at the path or that it has no InstancePart. The path
// "." stands for the root itself.
InstancePart* PartAt(Template& t, const std::string& path) {
  GameObject* g = FindBelow(t.root.get(), path);
  return g ? g->GetComponent<InstancePart>() : nullptr;
}

TEST(TemplateInstance, OverridesRemovesAndAddsByPath) {
  // Head already has an InstancePart, so colour alone is enough there. Arm has none, so its
  // override must bring the required size.
  Loaded l(R"({"template": "Base", "name": "Copy",
    "components": {"InstancePart": {"colour": 5}},
    "remove": ["Tail"],
    "override": {
      "Body/Head": {"pos": [1, 2, 0], "components": {"InstancePart": {"colour": 7}}},
      "Body/Arm": {"components": {"InstancePart": {"size": 9}}, "children": [{"name": "Hand"}]}},
    "children": [{"name": "Extra"}]})");
  // front() is evaluated only when the assertion fails, and the list is not empty then.
  ASSERT_TRUE(l.problems.empty()) << l.problems.front();
  Template& c = *l.copy;
  EXPECT_EQ(c.LookupKey(), "Copy");
  EXPECT_EQ(PartAt(c, ".")->size, 1) << "an existing component keeps the fields not given";
  EXPECT_EQ(PartAt(c, ".")->colour, 5);
  EXPECT_EQ(PartAt(c, ".")->link.get(), FindBelow(c.root.get(), "Body/Head")) << "references point into the copy";
  EXPECT_EQ(FindBelow(c.root.get(), "Body/Head")->transform().localPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(PartAt(c, "Body/Head")->size, 3);
  EXPECT_EQ(PartAt(c, "Body/Head")->colour, 7);
  EXPECT_EQ(PartAt(c, "Body/Arm")->size, 9) << "a component new to the child is added";
  EXPECT_NE(FindBelow(c.root.get(), "Body/Arm/Hand"), nullptr);
  EXPECT_EQ(FindBelow(c.root.get(), "Tail"), nullptr);
  // Two remain: Body from the base and the added Extra, since Tail was removed.
  ASSERT_EQ(c.root->children().size(), 2u);
  EXPECT_EQ(c.root->children().back()->name, "Extra") << "new children come after the template's own";

  EXPECT_EQ(PartAt(*l.base, "Body/Head")->colour, 0) << "the instanced template is left as it was";
  EXPECT_NE(FindBelow(l.base->root.get(), "Tail"), nullptr);
  // The component added to Arm must exist in the copy only.
  EXPECT_EQ(PartAt(*l.base, "Body/Arm"), nullptr);
}

TEST(TemplateInstance, ReferencesIntoARemovedChildBecomeNull) {
  // Head is the very object that the root's link refers to in the base.
  Loaded l(R"({"template": "Base", "remove": ["Body/Head"]})");
  ASSERT_TRUE(l.problems.empty()) << l.problems.front();
  EXPECT_EQ(FindBelow(l.copy->root.get(), "Body/Head"), nullptr);
  // Losing the target is not reported as a problem. The link must read as null and must not fall
  // back to the base's Head.
  EXPECT_EQ(PartAt(*l.copy, ".")->link.get(), nullptr);
  EXPECT_EQ(PartAt(*l.base, ".")->link.get(), FindBelow(l.base->root.get(), "Body/Head"));
}

TEST(TemplateInstance, ProblemsNameFileObjectAndPath) {
  // The index in remove[1] counts from 0, so it names Fin; Body before it is valid and not
  // reported. Two overrides give colour alone: on Tail the component is new and size is missing,
  // while Body's component already has size 2 from the base and nothing is wrong.
  struct Case {
    const char* root;
    const char* problem;  // empty: none
  } cases[] = {
      {R"({"template": "Base", "name": "Copy", "override": {"Body/Nose": {}}})",
       R"(Copy.json: Copy: override: no object at path "Body/Nose")"},
      {R"({"template": "Base", "name": "Copy", "remove": ["Body", "Fin"]})",
       R"(Copy.json: Copy: remove[1]: no object at path "Fin")"},
      {R"({"template": "Base", "name": "Copy", "remove": "Tail"})", "Copy.json: Copy: remove: expected a list of child paths"},
      {R"({"template": "Base", "name": "Copy", "override": {"Tail": {"name": "Fin"}}})",
       "Copy.json: Copy/Tail: name: an override cannot rename or replace the object at its path"},
      {R"({"template": "Base", "name": "Copy", "override": {"Body": {"remove": ["Arm"]}}})",
       "Copy.json: Copy/Body: remove: list removals on the instance, by path from its root"},
      {R"({"template": "Base", "name": "Copy", "override": {"Tail": {"components": {"InstancePart": {"colour": 1}}}}})",
       "Copy.json: Copy/Tail: InstancePart.size: missing"},
      {R"({"template": "Base", "name": "Copy", "override": {"Body": {"components": {"InstancePart": {"colour": 1}}}}})", ""},
      {R"({"template": "Base", "name": "Copy", "components": {"InstancePart": {}}})", ""},
      {R"({"template": "Base", "name": "Copy", "override": {"Body": {"colour": 1}}})", "Copy.json: Copy/Body: colour: unknown key"},
      {R"({"name": "Plain", "components": {"InstancePart": {"colour": 1}}})", "Copy.json: Plain: InstancePart.size: missing"},
      {R"({"name": "Plain", "remove": ["A"]})", "Copy.json: Plain: remove: only an instance of a template removes children"},
  };
  for (auto& c : cases) {
    // Each case gets its own store and its own problem list, so nothing carries over from the one
    // before.
    Loaded l(c.root);
    std::string all;
    for (auto& p : l.problems) all += p + "\n";
    if (*c.problem == 0) {
      EXPECT_TRUE(l.problems.empty()) << c.root << "\n" << all;
      continue;
    }
    // An assertion and not an expectation, because front() below needs at least one problem.
    ASSERT_FALSE(l.problems.empty()) << c.root;
    // Only the first problem has to match. Further ones are allowed, and a failure prints them
    // all.
    EXPECT_EQ(l.problems.front(), c.problem) << c.root << "\n" << all;
  }
}

}  // namespace
