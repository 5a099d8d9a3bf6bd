// Outside text read as JSON: every error of the JSON library and over-deep nesting end as a message,
// and numbers are held to their field's type.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Records.h"

using namespace engine;

namespace {

// Feeds broken, over-deep and out-of-range JSON to the readers and checks that each ends as a
// message or an empty result. Text goes first through ReadJson and ReadOJson, whose errors must
// match word for word. Parsed numbers then go through WholeNumberAs, which yields a value only
// when the number is whole and fits the type asked for. Last, whole records are filled by
// RecordFromJson, where a refused number is reported with its file, record and field and the
// member keeps its old value. The nested texts are built here by repeating an opening, an inner
// value and a closing.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner = "0") {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

TEST(ReadJson, BadTextEndsAsAMessageNamingWhere) {
  // `says` is only a piece of the message, since the library's own wording around it is longer.
  struct Row {
    const char* what;
    std::string text;
    const char* says;
  } rows[] = {
      {"number JSON cannot hold", R"({"coin": 1e999})", "number overflow"},
      {"negative overflow", R"([-1e999])", "number overflow"},
      {"truncated", R"({"coin": )", "parse_error"},
      {"bad UTF-8", "[\"\xff\"]", "parse_error"},
      {"empty", "", "parse_error"},
      {"deep lists", Nested(50000, "[", "]"), "nested deeper than 256 levels"},
      {"deep objects", Nested(50000, R"({"a":)", "}"), "nested deeper than 256 levels"},
      {"deep under another key", R"({"player": {"coin": 1}, "other": )" + Nested(50000, "[", "]") + "}",
       "nested deeper than 256 levels"},
      {"one past the limit", Nested(257, "[", "]"), "nested deeper than 256 levels"},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.what);
    auto j = ReadJson(r.text, "Game/save.qsv");
    auto o = ReadOJson(r.text, "Game/save.qsv");
    // A failed read carries no value at all, so a caller cannot mistake a half-read tree for a
    // good one.
    EXPECT_FALSE(j.value);
    EXPECT_FALSE(o.value);
    // rfind with position 0 can match only at the very start, so this tests for a prefix: the name
    // given by the caller, then the fixed words.
    EXPECT_EQ(j.error.rfind("Game/save.qsv: not valid JSON (", 0), 0u) << j.error;
    EXPECT_NE(j.error.find(r.says), std::string::npos) << j.error;
    // The ordered and unordered readers must refuse a text in the same words.
    EXPECT_EQ(o.error, j.error);
  }
}

TEST(ReadJson, GoodTextUpToTheLimitReads) {
  // 256 lists are the deepest text accepted; the test above refuses 257, so the two together fix
  // the limit exactly.
  auto deep = ReadJson(Nested(256, "[", "]"), "t");
  ASSERT_TRUE(deep.value) << deep.error;
  EXPECT_EQ(deep.error, "");
  auto o = ReadOJson(R"({"b": 1, "a": [1e308, -0.5, "x"]})", "t");
  ASSERT_TRUE(o.value);
  // Keys b, a come back in that order and not sorted. The number 1e308 is dumped as 1e+308, the
  // same value in the library's spelling.
  EXPECT_EQ(o.value->dump(), R"({"b":1,"a":[1e+308,-0.5,"x"]})") << "order kept";
}

// The rows sit at the edges of each type. 4294967496 is 2^32 + 200, so a plain cast to a 32-bit
// int would quietly give 200; it must be refused instead. 9.3e18 is whole but above the 64-bit
// maximum of about 9.22e18.
TEST(WholeNumber, ValuesOutsideTheTypeAreRefused) {
  struct Row {
    const char* json;
    bool asInt, asUnsigned, asByte, asInt64;
  } rows[] = {
      {"200", true, true, true, true},
      {"-1", true, false, false, true},
      {"4294967496", false, false, false, true},
      {"4294967295", false, true, false, true},
      {"2147483647", true, true, false, true},
      {"-2147483649", false, false, false, true},
      {"1e10", false, false, false, true},
      {"3.0", true, true, true, true},
      {"-3.0", true, false, false, true},
      {"1.5", false, false, false, false},
      {"1e30", false, false, false, false},
      {"-1e30", false, false, false, false},
      {"9223372036854775807", false, false, false, true},
      {"18446744073709551615", false, false, false, false},
      {"9.3e18", false, false, false, false},
      {"\"5\"", false, false, false, false},
      {"true", false, false, false, false},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.json);
    // The parser picks the kind from the spelling: 3 is an integer and 3.0 a float. Both must be
    // accepted, so a whole value counts and not how it was written.
    Json j = Json::parse(r.json);
    EXPECT_EQ(WholeNumberAs<int>(j).has_value(), r.asInt);
    EXPECT_EQ(WholeNumberAs<unsigned>(j).has_value(), r.asUnsigned);
    EXPECT_EQ(WholeNumberAs<std::uint8_t>(j).has_value(), r.asByte);
    EXPECT_EQ(WholeNumberAs<std::int64_t>(j).has_value(), r.asInt64);
  }
  // The table checks only whether a value comes back; these two check that it is the right one, at
  // the lowest int and at the highest unsigned written as a float.
  EXPECT_EQ(WholeNumberAs<int>(Json::parse("-2147483648")), std::optional<int>(-2147483648));
  EXPECT_EQ(WholeNumberAs<unsigned>(Json::parse("4294967295.0")), std::optional<unsigned>(4294967295u));
}

// A record with a field of each number type under test. The fields are optional, so a row can name
// one field and expect exactly one problem, with none for those left out.
struct Counts {
  LH_RECORD(Counts)
  int coin = 0;
  unsigned wins = 0;
  std::uint8_t level = 0;
  float speed = 0;
  Vec2 at;
  // Ties each JSON key to its member. The key is also the name that the problem messages show.
  static void Fields(FieldList<Counts>& f) {
    f("coin", &Counts::coin).Optional();
    f("wins", &Counts::wins).Optional();
    f("level", &Counts::level).Optional();
    f("speed", &Counts::speed).Optional();
    f("at", &Counts::at).Optional();
  }
};

// A message runs from the outside in: file, record, field, then the value and the range of the
// field's type. 2.5 gets different words, because it lies within the range of int but is not
// whole.
TEST(WholeNumber, RecordFieldsNameTheFieldAndTheRange) {
  struct Row {
    const char* json;
    const char* problem;
  } rows[] = {
      {R"({"coin": 4294967496})", "save.qsv: player: coin: 4294967496 is out of range (-2147483648 to 2147483647)"},
      {R"({"coin": 1e10})", "save.qsv: player: coin: 10000000000.0 is out of range (-2147483648 to 2147483647)"},
      {R"({"coin": 1e30})", "save.qsv: player: coin: 1e+30 is out of range (-2147483648 to 2147483647)"},
      {R"({"coin": 2.5})", "save.qsv: player: coin: expected a whole number, got a number"},
      {R"({"wins": -1})", "save.qsv: player: wins: -1 is out of range (0 to 4294967295)"},
      {R"({"level": 256})", "save.qsv: player: level: 256 is out of range (0 to 255)"},
      {R"({"speed": 1e300})", "save.qsv: player: speed: 1e+300 is out of range (a number field holds up to about "
                              "3.4e38 either way)"},
      {R"({"at": [0, -1e39]})", "save.qsv: player: at: -1e+39 is out of range (a number field holds up to about "
                                "3.4e38 either way)"},
      {R"({"at": {"y": 1e39}})", "save.qsv: player: at: 1e+39 is out of range (a number field holds up to about "
                                 "3.4e38 either way)"},
  };
  for (auto& r : rows) {
    SCOPED_TRACE(r.json);
    Counts c;
    // Comparing with a list of one also proves that a bad value is reported once. For `at`, a bad
    // part is reported under the name of the whole field, whether it came as a list or as an
    // object.
    EXPECT_EQ(RecordFromJson(c, Json::parse(r.json), "save.qsv", "player"), std::vector<std::string>{r.problem});
    EXPECT_EQ(c.coin, 0) << "a refused value leaves the field alone";
    EXPECT_EQ(c.speed, 0);
  }
  // Values on or just inside the limits must pass: the lowest int, the highest unsigned, a byte
  // written as 7.0, and 3e38, which is under the float limit of about 3.4e38.
  Counts c;
  EXPECT_TRUE(RecordFromJson(c, Json::parse(R"({"coin": -2147483648, "wins": 4294967295, "level": 7.0,
                                               "speed": 3e38})"),
                             "save.qsv", "player")
                  .empty());
  EXPECT_EQ(c.coin, -2147483648);
  EXPECT_EQ(c.wins, 4294967295u);
  EXPECT_EQ(c.level, 7);
}

}  // namespace
