// Named enumerations: one list gives the values, their order and their names.
#include <gtest/gtest.h>

#include "engine/Enum.h"
#include "engine/Types.h"

namespace {

// Checks that the enumeration macros give values counted from zero and names that convert both
// ways, and that field loading and dumping go by those names.
LH_ENUM(Ground, 草地, 水池, 土地)
LH_ENUM_AS(ArgKind, (None, "none"), (Int, "int"))

struct Holder {
  LH_MEMBER_ENUM(State, born, fight1)
};

enum class Plain { A };

TEST(Enum, ValuesCountFromZeroAndKeepTheirNames) {
  EXPECT_EQ(static_cast<int>(Ground::土地), 2);
  EXPECT_EQ(engine::EnumValues<Ground>().size(), 3u);
  EXPECT_EQ(engine::EnumName(Ground::水池), "水池");
  // The values end at 2, so 7 has no name and gives an empty text instead of failing.
  EXPECT_EQ(engine::EnumName(static_cast<Ground>(7)), "");
  EXPECT_EQ(engine::EnumFromName<Ground>("草地"), Ground::草地);
  EXPECT_FALSE(engine::EnumFromName<Ground>("Lava").has_value());

  EXPECT_EQ(engine::EnumName(ArgKind::Int), "int");
  EXPECT_EQ(engine::EnumFromName<ArgKind>("none"), ArgKind::None);
  EXPECT_FALSE(engine::EnumFromName<ArgKind>("Int").has_value()) << "only the given name counts";

  EXPECT_EQ(engine::EnumName(Holder::State::fight1), "fight1");
  static_assert(engine::NamedEnum<Holder::State>);
  // An ordinary enum has no list of names, which is why the dump below gives its number.
  static_assert(!engine::NamedEnum<Plain>);
}

TEST(Enum, FieldsLoadAndDumpByName) {
  Ground g = Ground::草地;
  engine::LoadCtx c;
  std::vector<std::string> problems;
  c.problems = &problems;
  // g starts at another value, so the comparison shows that loading really wrote to it.
  engine::detail::LoadValue(g, engine::Json("土地"), c);
  EXPECT_EQ(g, Ground::土地);
  EXPECT_TRUE(problems.empty());
  engine::DumpCtx d;
  EXPECT_EQ(engine::detail::DumpValue(ArgKind::Int, d), "int");
  EXPECT_EQ(engine::detail::DumpValue(Plain::A, d), 0) << "an enumeration without names dumps its number";
}

}  // namespace
