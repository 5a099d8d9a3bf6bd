// The field loader's diagnostics: every value kind, bad content named "file: object: field: message".
#include <gtest/gtest.h>

#include "engine/AssetStore.h"
#include "engine/Component.h"
#include "engine/Dump.h"
#include "engine/Sprite.h"
#include "engine/Template.h"

using namespace engine;

namespace {

// Loads JSON at two levels and compares the complete list of problems with the expected text. The
// first two tests call detail::LoadFields on a FieldProbe with a LoadCtx filled in by hand; the
// others let HierarchyLoader build whole objects from nodes. Both levels work in two steps: values
// are read first, then the deferred work or Finish runs once the hierarchy exists, with a resolver
// that finds objects by path. Problems are collected in a vector rather than ending the load, so
// it must be compared only after the second step.
LH_ENUM(ProbeGround, 草地, Water)

struct ProbePart {
  LH_RECORD(ProbePart)
  int hp = 0;
  float reach = 0;
  static void Fields(FieldList<ProbePart>& f) {
    // hp is required and reach is not, so an empty part in strict loading reports hp alone.
    f("hp", &ProbePart::hp);
    f("reach", &ProbePart::reach).Optional();
  }
};

// Has no fields; it is there so that a reference to a component can find, or fail to find, its
// type on an object.
class ProbeArm : public Component {
  LH_COMPONENT(ProbeArm)
};
LH_REGISTER_COMPONENT(ProbeArm);

class FieldProbe : public Component {
  LH_COMPONENT(FieldProbe)
 public:
  int req = 0;
  int n = 0;
  float f = 0;
  bool b = false;
  std::string s;
  ProbeGround ground = ProbeGround::草地;
  Vec2 v2;
  Vec3 v3;
  Color col;
  std::vector<int> list;
  std::vector<ProbePart> parts;
  ProbePart part;
  // Read from an object in the JSON like part, and its problems are named the same way, as in
  // shared.reach; img, also a shared_ptr, is read from an asset path instead.
  std::shared_ptr<ProbePart> shared;
  std::map<std::string, float> table;
  std::shared_ptr<Sprite> img;
  Ref<GameObject> target;
  // The JSON gives an object's path, and the component is then looked for on that object. This can
  // fail in two ways: no such object, or an object without a ProbeArm.
  Ref<ProbeArm> arm;
  static void Fields(FieldList<FieldProbe>& f) {
    // The only field here that is not optional, so a strict load of an empty object reports just
    // this one.
    f("req", &FieldProbe::req);
    f("n", &FieldProbe::n).Optional();
    f("f", &FieldProbe::f).Optional();
    f("b", &FieldProbe::b).Optional();
    f("s", &FieldProbe::s).Optional();
    f("ground", &FieldProbe::ground).Optional();
    f("v2", &FieldProbe::v2).Optional();
    f("v3", &FieldProbe::v3).Optional();
    f("col", &FieldProbe::col).Optional();
    f("list", &FieldProbe::list).Optional();
    f("parts", &FieldProbe::parts).Optional();
    f("part", &FieldProbe::part).Optional();
    f("shared", &FieldProbe::shared).Optional();
    f("table", &FieldProbe::table).Optional();
    f("img", &FieldProbe::img).Optional();
    f("target", &FieldProbe::target).Optional();
    f("arm", &FieldProbe::arm).Optional();
  }
};
LH_REGISTER_COMPONENT(FieldProbe);

// Each row loads `json` into a FieldProbe on "Probe" (which has a child "Probe/Arm" with a
// ProbeArm) and expects exactly `message`, or no problem at all when it is empty.
struct Row {
  // Only labels the row in the trace, so several rows may share one.
  const char* kind;
  const char* json;
  const char* message;
  // When set, a required field left out is a problem. Most rows leave it off so that they can give
  // one key without req.
  bool strict = false;
};

const Row kRows[] = {
    {"int", R"({"n": 3})", ""},
    {"int from a whole float", R"({"n": 2.0})", ""},
    {"int", R"({"n": "3"})", "FieldProbe.n: expected a whole number, got a text"},
    {"int", R"({"n": 1.5})", "FieldProbe.n: expected a whole number, got a number"},
    {"float", R"({"f": 2})", ""},
    {"float", R"({"f": true})", "FieldProbe.f: expected a number, got true/false"},
    {"bool", R"({"b": 1})", "FieldProbe.b: expected true or false, got a whole number"},
    {"string", R"({"s": 7})", "FieldProbe.s: expected a text, got a whole number"},
    {"enum by name", R"({"ground": "Water"})", ""},
    {"enum by number", R"({"ground": 1})", ""},
    {"enum", R"({"ground": "Lava"})", "FieldProbe.ground: unknown value \"Lava\""},
    {"enum", R"({"ground": [1]})", "FieldProbe.ground: expected a value name, got a list"},
    {"Vec2", R"({"v2": [1, 2, 3]})", "FieldProbe.v2: expected 2 numbers"},
    {"Vec3", R"({"v3": [1]})", "FieldProbe.v3: expected 3 numbers"},
    {"Vec3", R"({"v3": [1, "2"]})", "FieldProbe.v3: expected numbers, got a text"},
    {"Vec3 object", R"({"v3": {"x": 1, "z": 2}})", ""},
    {"Vec3 object", R"({"v3": {"x": 1, "y": "up"}})", "FieldProbe.v3: expected a number for y"},
    {"Color", R"({"col": [1, 0.5, 0, 1, 1]})", "FieldProbe.col: expected 4 numbers"},
    {"Color object", R"({"col": {"r": 1, "g": "x"}})", "FieldProbe.col: expected a number for g"},
    {"Color", R"({"col": "red"})", "FieldProbe.col: expected an array of numbers, got a text"},
    {"list", R"({"list": [1, 2, "x"]})", "FieldProbe.list[2]: expected a whole number, got a text"},
    {"list", R"({"list": 4})", "FieldProbe.list: expected a list, got a whole number"},
    {"list of records", R"({"parts": [{"hp": 1}, {"hp": "x"}]})",
     "FieldProbe.parts[1].hp: expected a whole number, got a text"},
    {"record", R"({"part": {"hp": 1, "hq": 2}})", "FieldProbe.part.hq: unknown field"},
    {"record", R"({"part": 5})", "FieldProbe.part: expected an object, got a whole number"},
    {"shared record", R"({"shared": {"reach": false}})",
     "FieldProbe.shared.reach: expected a number, got true/false"},
    {"map", R"({"table": {"a": 1, "b": "x"}})", "FieldProbe.table.b: expected a number, got a text"},
    {"asset", R"({"img": "Art/none"})", "FieldProbe.img: no asset at \"Art/none\""},
    {"asset", R"({"img": "Prefab/crate"})", "FieldProbe.img: asset \"Prefab/crate\" is not a Sprite"},
    {"asset", R"({"img": 3})", "FieldProbe.img: expected an asset path, got a whole number"},
    {"object path", R"({"target": "Arm", "arm": "Arm"})", ""},
    {"object path", R"({"target": "Leg"})", "FieldProbe.target: no object at path \"Leg\""},
    {"object path", R"({"arm": "."})", "FieldProbe.arm: object \".\" has no ProbeArm"},
    {"object path", R"({"target": 2})", "FieldProbe.target: expected an object path, got a whole number"},
    {"unknown key", R"({"colour": 1})", "FieldProbe.colour: unknown field"},
    {"comment key", R"({"// note": "kept out"})", ""},
    {"missing, strict", R"({})", "FieldProbe.req: missing", true},
    {"missing in a record, strict", R"({"req": 1, "part": {}})", "FieldProbe.part.hp: missing", true},
    {"missing, not strict", R"({})", ""},
};

TEST(FieldLoader, EveryValueKindReportsFileObjectAndField) {
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.kind) + " " + row.json);
    auto root = GameObject::CreateDetached("Probe");
    auto child = GameObject::CreateDetached("Arm");
    child->AddComponent<ProbeArm>();
    // The child is moved into root, so from here on it is reached through root, under the path
    // "Arm".
    root->AdoptChild(std::move(child));
    auto* probe = root->AddComponent<FieldProbe>();

    std::vector<std::string> problems;
    std::vector<std::function<void()>> deferred;
    LoadCtx c;
    c.store = &store;
    c.file = "Prefab/probe.json";
    c.object = "Probe";
    // The start of the field's path; members add ".name" and list elements "[i]", so a bad hp in
    // the second part reads FieldProbe.parts[1].hp.
    c.field = "FieldProbe";
    c.problems = &problems;
    c.strict = row.strict;
    c.deferred = &deferred;
    GameObject* r = root.get();
    // Paths start at the probe's own object: "Arm" is its child, and "." is Probe itself, which
    // has no ProbeArm and so gives the message that row expects.
    c.resolve = [r](const std::string& p) { return FindBelow(r, p); };
    const TypeInfo& t = TypeOf<FieldProbe>();
    detail::LoadFields<FieldProbe>(t, probe, Json::parse(row.json), c);
    // Work the loader put off runs here, so that any problem it reports is in the list before the
    // comparison.
    for (auto& d : deferred) d();

    std::vector<std::string> want;
    // For {"n": 1.5} this gives "Prefab/probe.json: Probe: FieldProbe.n: expected a whole number,
    // got a number". With an empty message the list stays empty, so any problem fails the row.
    if (*row.message) want.push_back(std::string("Prefab/probe.json: Probe: ") + row.message);
    EXPECT_EQ(problems, want);
  }
}

TEST(FieldLoader, GoodValuesArriveAndReferencesResolve) {
  auto root = GameObject::CreateDetached("Probe");
  auto child = GameObject::CreateDetached("Arm");
  auto* arm = child->AddComponent<ProbeArm>();
  // Taken before the move below empties child; the object itself lives on under root, so the
  // pointer stays good.
  GameObject* armObject = child.get();
  root->AdoptChild(std::move(child));
  auto* probe = root->AddComponent<FieldProbe>();
  std::vector<std::string> problems;
  std::vector<std::function<void()>> deferred;
  LoadCtx c;
  c.file = "Prefab/probe.json";
  c.problems = &problems;
  c.deferred = &deferred;
  GameObject* r = root.get();
  c.resolve = [r](const std::string& p) { return FindBelow(r, p); };
  detail::LoadFields<FieldProbe>(TypeOf<FieldProbe>(), probe, Json::parse(R"({
    "req": 1, "n": 2.0, "f": 0.1, "ground": "Water", "v2": [1, 2], "v3": {"y": 4},
    "col": [0.5, 0.25, 1], "list": [3, 4], "parts": [{"hp": 5}], "table": {"k": 6},
    "target": "Arm", "arm": "Arm"})"),
                                 c);
  for (auto& d : deferred) d();
  // The first problem is read only when the check fails, and then the list is not empty.
  ASSERT_TRUE(problems.empty()) << problems[0];
  EXPECT_EQ(probe->n, 2);
  // An exact comparison: 0.1 from the JSON must end as the same float as the literal.
  EXPECT_EQ(probe->f, 0.1f);
  EXPECT_EQ(probe->ground, ProbeGround::Water);
  EXPECT_EQ(probe->v2, (Vec2{1, 2}));
  // Only y was given, so x and z keep their default of 0.
  EXPECT_EQ(probe->v3, (Vec3{0, 4, 0}));
  EXPECT_EQ(probe->col.a, 1) << "a colour of three numbers keeps its alpha";
  EXPECT_EQ(probe->list, (std::vector<int>{3, 4}));
  ASSERT_EQ(probe->parts.size(), 1u);
  EXPECT_EQ(probe->parts[0].hp, 5);
  EXPECT_EQ(probe->table.at("k"), 6);
  EXPECT_EQ(probe->target.get(), armObject);
  EXPECT_EQ(probe->arm.get(), arm);
}

// The object's own keys come from the object field table: each reports under the object's path.
TEST(FieldLoader, ObjectNodeKeysReportUnderTheObjectPath) {
  struct Case {
    const char* json;
    const char* message;
  };
  // The node's own keys are reported by bare name, component fields with the type in front, and a
  // child under its full path, as in Box/Lid. A missing req is reported here although the test
  // asks for no strictness.
  const Case cases[] = {
      {R"({"name": "Box", "colour": 1})", "Box: colour: unknown key"},
      {R"({"name": "Box", "active": 1})", "Box: active: expected true or false, got a whole number"},
      {R"({"name": "Box", "layer": "Nowhere"})", "Box: layer: unknown layer \"Nowhere\" (declare it in project.json)"},
      {R"({"name": "Box", "pos": [1]})", "Box: pos: expected 3 numbers"},
      {R"({"name": "Box", "rot": "up"})", "Box: rot: expected an array of numbers, got a text"},
      {R"({"name": "Box", "scale": [1, "x"]})", "Box: scale: expected numbers, got a text"},
      {R"({"name": "Box", "tag": 3})", "Box: tag: expected a text, got a whole number"},
      {R"({"name": "Box", "children": [{"name": "Lid", "pos": true}]})",
       "Box/Lid: pos: expected an array of numbers, got true/false"},
      {R"({"name": "Box", "components": {"FieldProbe": {"req": 1, "n": "x"}}})",
       "Box: FieldProbe.n: expected a whole number, got a text"},
      {R"({"name": "Box", "components": {"FieldProbe": {"n": 1}}})", "Box: FieldProbe.req: missing"},
      {R"({"name": "Box", "components": {"NoSuch": {}}})", "Box: NoSuch: unknown component type"},
  };
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  for (const Case& k : cases) {
    std::vector<std::string> problems;
    HierarchyLoader loader(store, "Prefab/box.json", &problems);
    auto g = loader.Build(Json::parse(k.json));
    GameObject* r = g.get();
    // Finish comes after Build because the resolver searches below the root that Build returns.
    loader.Finish([r](const std::string& p) { return FindBelow(r, p); });
    EXPECT_EQ(problems, std::vector<std::string>{std::string("Prefab/box.json: ") + k.message}) << k.json;
    // Each of these problems, an unknown key included, makes the load count as failed.
    EXPECT_FALSE(loader.ok()) << k.json;
  }
}

// Loading reads local values; a clone copies them; the dump shows them with the world position.
TEST(FieldLoader, ObjectFieldsLoadCloneAndDumpTheSameLocalValues) {
  AssetStore store;
  ASSERT_TRUE(store.Open(std::string(LANEHOLD_TEST_DATA) + "/core"));
  std::vector<std::string> problems;
  HierarchyLoader loader(store, "Prefab/box.json", &problems);
  auto g = loader.Build(Json::parse(R"({"name": "Box", "pos": [1, 2, 0], "children": [
      {"name": "Lid", "tag": "team1", "layer": "Ground", "active": false, "pos": [0, 0.5, 0],
       "rot": [0, 0, 90], "scale": [2, 2, 1]}]})"));
  // This node holds no references, so a resolver that finds nothing is enough.
  loader.Finish([](const std::string&) { return nullptr; });
  ASSERT_TRUE(problems.empty()) << problems[0];
  auto copy = CloneHierarchy(*g);
  // The original and the clone go through the same checks; both give the path Box/Lid because
  // CloneHierarchy keeps the root's name.
  for (GameObject* root : {g.get(), copy.get()}) {
    // Lid is inactive, and the search by path must find it all the same.
    GameObject* lid = FindBelow(root, "Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_EQ(lid->tag, "team1");
    EXPECT_FALSE(lid->activeSelf());
    EXPECT_EQ(lid->transform().localPosition(), (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(lid->transform().localEulerAngles(), (Vec3{0, 0, 90}));
    EXPECT_EQ(lid->transform().localScale(), (Vec3{2, 2, 1}));
    OJson d = DumpObject(*lid);
    EXPECT_EQ(d["path"], "Box/Lid");
    EXPECT_EQ(d["layer"], "Ground");
    EXPECT_EQ(d["active"], false);
    // Stays local to Box, although the dump also gives a world position.
    EXPECT_EQ(d["pos"], OJson::parse("[0, 0.5, 0]"));
    EXPECT_EQ(d["rot"], OJson::parse("[0, 0, 90]"));
    EXPECT_EQ(d["scale"], OJson::parse("[2, 2, 1]"));
    // Box is neither turned nor scaled, so this is the plain sum of [1, 2, 0] and [0, 0.5, 0];
    // Lid's own turn and scale do not move it.
    EXPECT_EQ(d["world"], OJson::parse("[1, 2.5, 0]"));
  }
}

}  // namespace
