// ReadJson's own reader against the JSON library's parser: the same value, kind for kind and bit
// for bit, for every file the game and the tests read, and the library's own message for every
// text the reader leaves to it.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

#include "engine/Json.h"

using namespace engine;

namespace {

/// The same tree: kinds (unsigned, integer and float apart), float bits (-0.0 apart from 0.0),
/// strings, and members in the same order.
template <class J>
void ExpectSameTree(const J& a, const J& b, const std::string& at) {
  // Kinds are compared first because the library's == calls 1 and 1.0 equal. ASSERT leaves only
  // this call, so a mismatch deep in the tree still lets the callers go on to the siblings.
  ASSERT_EQ(a.type(), b.type()) << at;
  if (a.is_number_float()) {
    double x = a.template get<double>(), y = b.template get<double>();
    // Comparing doubles with == would pass -0.0 against 0.0, so the eight bytes are compared
    // instead.
    EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << at << ": " << x << " vs " << y;
  } else if (a.is_structured()) {
    // The loop below checks only a's end, so the sizes have to agree before b's iterator is
    // stepped alongside.
    ASSERT_EQ(a.size(), b.size()) << at;
    // items() works for lists as well as objects; for a list the key is the index written as text.
    auto ia = a.items().begin(), ib = b.items().begin();
    for (; ia != a.items().end(); ++ia, ++ib) {
      ASSERT_EQ(ia.key(), ib.key()) << at;
      // The path grows with each level: in [{"a": 1}] read as t.json, the number is reported at
      // t.json/0/a.
      ExpectSameTree<J>(ia.value(), ib.value(), at + "/" + ia.key());
    }
  } else {
    EXPECT_EQ(a, b) << at;
  }
}

/// ReadJson / ReadOJson and the library alone agree on `text`; whether the quick reader took it.
template <class J>
bool ExpectSameRead(const std::string& text, const std::string& where) {
  ParsedJson<J> quick, library;
  // The branch not chosen is never instantiated, so each assignment has to fit only the J it is
  // written for.
  if constexpr (std::is_same_v<J, Json>) {
    quick = ReadJson(text, where);
    library = ReadJsonByLibrary(text, where);
  } else {
    quick = ReadOJson(text, where);
    library = ReadOJsonByLibrary(text, where);
  }
  // Both calls get the same `where`, so the whole message must match, not just the fact of
  // failing. On success both errors have to be equal too.
  EXPECT_EQ(quick.error, library.error) << where;
  EXPECT_EQ(quick.value.has_value(), library.value.has_value()) << where;
  // A text that both refuse has no trees to compare, and dereferencing an empty optional would be
  // undefined.
  if (quick.value && library.value) {
    EXPECT_EQ(*quick.value, *library.value) << where;
    // The dumped text also shows member order, which matters for the ordered kind.
    EXPECT_EQ(quick.value->dump(), library.value->dump()) << where;
    ExpectSameTree<J>(*quick.value, *library.value, where);
  }
  // The result of ReadJson does not tell which reader made it, so the quick reader is run once
  // more on its own, under the shared depth limit, and only its yes or no is kept.
  J ignored;
  return QuickReadJson(text, kMaxJsonDepth, ignored);
}

// `s` written n times over; zero or a negative n gives an empty string.
std::string Repeat(int n, const std::string& s) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(QuickReadJson, EveryShippedAndTestFileReadsAsTheLibraryReadsIt) {
  namespace fs = std::filesystem;
  // `files` counts the files compared, `taken` those the quick reader read without the library.
  int files = 0, taken = 0;
  // The second root is the parent of the test data path, so files lying beside that folder are
  // read as well.
  for (const fs::path& root : {fs::path(LANEHOLD_SOURCE_CONTENT), fs::path(LANEHOLD_TEST_DATA).parent_path()}) {
    for (auto& e : fs::recursive_directory_iterator(root)) {
      auto ext = e.path().extension();
      if (!e.is_regular_file() || (ext != ".json" && ext != ".qsv")) continue;
      // Binary mode keeps line ends and odd bytes as they are on disk, so both readers get the
      // exact file.
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      const std::string where = e.path().string();
      ++files;
      // Content is read unordered, saves ordered; every file both ways.
      bool took = ExpectSameRead<Json>(ss.str(), where);
      // Whether the quick reader takes a text must depend on the text alone, not on the kind of
      // tree being built.
      EXPECT_EQ(ExpectSameRead<OJson>(ss.str(), where), took) << where;
      taken += took;
    }
  }
  // Without a floor on the count, roots holding no matching files would let the test pass having
  // compared nothing.
  EXPECT_GT(files, 1000);
  // Whole-number arithmetic: for 1001 files the bound is 9009 / 10 = 900, so at least 901 must be
  // taken.
  EXPECT_GT(taken, files * 9 / 10) << "the quick reader reads nearly every file itself";
}

// Two things are pinned for each text: both readers agree on it, and which of them read it. A
// false in the last column does not mean bad JSON: 1e-400 is valid and is still left to the
// library.
TEST(QuickReadJson, TrickyTextsReadAsTheLibraryReadsThem) {
  struct Row {
    const char* what;
    // A std::string and not a char pointer, because one row holds a NUL: its length is given as 7,
    // three bytes before the NUL and three after it.
    std::string text;
    bool quick;  // read by the quick reader itself, not left to the library
  } rows[] = {
      {"largest unsigned", "18446744073709551615", true},
      {"one past: a float", "18446744073709551616", true},
      {"largest integer", "9223372036854775807", true},
      {"smallest integer", "-9223372036854775808", true},
      {"one below: a float", "-9223372036854775809", true},
      {"long digits", "[123456789012345678901234567890, -123456789012345678901234567890]", true},
      {"minus zero is an integer", "-0", true},
      {"minus zero float", "[-0.0, 0.0, -0e0, 0e-5]", true},
      {"floats", "[0.1, 1e308, 2.2250738585072014e-308, 4.9e-324, 1.7976931348623157e308, 1E+2, 1e-2, 5e0]", true},
      {"halfway digits", "[9007199254740993, 9007199254740993.0, 0.30000000000000004441, 1.00000000000000011102230246251565404236316680908203125]", true},
      {"float overflow", "[1e400]", false},
      {"negative overflow", "-1e400", false},
      {"underflow to zero", "[1e-400]", false},
      {"leading zero", "[01]", false},
      {"bare dot", "[1.]", false},
      {"dot first", "[.5]", false},
      {"bare exponent", "[1e]", false},
      {"plus sign", "[+1]", false},
      {"lone minus", "[-]", false},
      {"escapes", R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20AC\uFFFF", "\u0000x"])", true},
      {"surrogate pair", R"(["\uD83D\uDE00", "\ud800\udc00", "\uDBFF\uDFFF"])", true},
      {"lone high surrogate", R"(["\uD83D"])", false},
      {"high then not low", R"(["\uD83D\u0041"])", false},
      {"lone low surrogate", R"(["\uDE00"])", false},
      {"short \\u", R"(["\u12"])", false},
      {"bad escape", R"(["\x"])", false},
      {"raw control", "[\"a\tb\"]", false},
      {"raw DEL", "[\"a\x7f\"]", true},
      {"UTF-8 of every length", "[\"\xc2\x80 \xdf\xbf \xe0\xa0\x80 \xed\x9f\xbf \xef\xbf\xbf \xf0\x90\x80\x80 \xf4\x8f\xbf\xbf\"]", true},
      {"overlong two bytes", "[\"\xc1\xbf\"]", false},
      {"overlong three bytes", "[\"\xe0\x9f\xbf\"]", false},
      {"UTF-8 surrogate", "[\"\xed\xa0\x80\"]", false},
      {"past U+10FFFF", "[\"\xf4\x90\x80\x80\"]", false},
      {"lone continuation", "[\"\x80\"]", false},
      {"cut sequence", "[\"\xe2\x82\"]", false},
      {"cut at the end", "\"\xe2\x82", false},
      {"duplicate keys", R"({"b": 1, "a": 2, "b": {"x": [3]}, "a": "later"})", true},
      {"duplicate nested", R"({"k": {"a": 1}, "k": [1, 2], "k": null})", true},
      {"literals and space", " \t\r\n{ \"a\" : [ true , false , null ] , \"\" : { } , \"e\":[] } \n", true},
      {"trailing garbage", "{} x", false},
      {"two values", "1 2", false},
      {"text after a NUL", std::string("[1]\0[[[", 7), false},
      {"byte-order mark", "\xef\xbb\xbf{\"a\": 1}", false},
      {"bad literal", "[tru]", false},
      {"trailing comma", R"({"a": 1,})", false},
      {"missing colon", R"({"a" 1})", false},
      {"unquoted key", "{a: 1}", false},
      {"empty", "", false},
      {"only space", "  ", false},
      {"unclosed", R"({"a": [1, 2)", false},
      {"nested to the limit", Repeat(128, "[{\"a\":") + "0" + Repeat(128, "}]"), true},
      {"one past the limit", Repeat(257, "[") + Repeat(257, "]"), false},
      {"deep and broken", Repeat(300, "[") + "x", false},
  };
  // The depth rows sit on both sides of the limit: 128 rounds of a list holding an object make 256
  // levels and are taken, while 257 lists are one too many.
  for (auto& r : rows) {
    SCOPED_TRACE(r.what);
    // The name t.json only labels messages; the text comes from the row and no file is opened.
    EXPECT_EQ(ExpectSameRead<Json>(r.text, "t.json"), r.quick);
    EXPECT_EQ(ExpectSameRead<OJson>(r.text, "t.json"), r.quick);
  }
}

}  // namespace
