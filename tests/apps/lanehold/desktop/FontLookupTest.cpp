// Which font the game's text uses, on machines with different fonts installed.
#include <gtest/gtest.h>

#include <set>

#include "lanehold/desktop/FontLookup.h"

namespace {

using lanehold::desktop::FontLookup;

// Runs the font search over a table of imagined machines, each given by the option, the
// environment value and the set of font files present. The search asks a callback whether a file
// exists, and here that callback looks in the case's set, so the fonts of the machine running the
// test do not decide the result. Each case checks both the face chosen and the note left for the
// user.
const std::string kMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string kZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";
const std::string kNotoSans = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

TEST(FontLookup, NamedFontFirstThenPackagedFontsInOrder) {
  struct Case {
    const char* what;
    std::string option, environment;
    std::set<std::string> files;
    // No value means that no font was found at all.
    std::optional<FontLookup::Face> want;
    std::vector<std::string> noteSays;  // empty: no note
  };
  // The order is option, environment, then the packaged fonts. The number in a Face is its index
  // within the file: the Noto collection gets 2 wherever it lies, even as a relative path, and the
  // others get 0. A named font that is missing does not end the search, but it does leave a note.
  const Case cases[] = {
      {"the small packaged font", "", "", {kMicroHei, kZenHei, kNotoSans}, FontLookup::Face{kMicroHei, 0}, {}},
      {"its sibling when it is missing", "", "", {kZenHei, kNotoSans}, FontLookup::Face{kZenHei, 0}, {}},
      {"Noto at its Simplified Chinese face", "", "", {kNotoSans}, FontLookup::Face{kNotoSans, 2}, {}},
      {"the option over everything", "/home/a/f.ttf", "/e.ttf", {"/home/a/f.ttf", "/e.ttf", kMicroHei},
       FontLookup::Face{"/home/a/f.ttf", 0}, {}},
      {"the environment over the packages", "", "/e.ttf", {"/e.ttf", kMicroHei}, FontLookup::Face{"/e.ttf", 0}, {}},
      {"a named copy of Noto at its Chinese face", "fonts/NotoSansCJK-Regular.ttc", "", {"fonts/NotoSansCJK-Regular.ttc"},
       FontLookup::Face{"fonts/NotoSansCJK-Regular.ttc", 2}, {}},
      {"a missing option falls back and says so", "/gone.ttf", "", {kMicroHei}, FontLookup::Face{kMicroHei, 0},
       {"/gone.ttf", "--font", kMicroHei}},
      {"a missing environment font says where it came from", "", "/gone.ttf", {kZenHei},
       FontLookup::Face{kZenHei, 0}, {"/gone.ttf", "$LANEHOLD_FONT"}},
      {"nothing installed names the package and the overrides", "", "", {}, std::nullopt,
       {"fonts-wqy-microhei", "--font", "LANEHOLD_FONT", "not drawn"}},
      {"a missing font and nothing installed", "/gone.ttf", "", {}, std::nullopt, {"/gone.ttf", "fonts-wqy-microhei"}},
  };
  for (const Case& c : cases) {
    // Starts with old text to prove that Find empties the note when it has nothing to say.
    std::string note = "stale";
    auto got = FontLookup::Find(c.option, c.environment, [&](const std::string& p) { return c.files.count(p) > 0; }, note);
    EXPECT_EQ(got, c.want) << c.what;
    if (c.noteSays.empty()) {
      EXPECT_EQ(note, "") << c.what;
    }
    // The parts are searched one by one, so the note's wording and order may change as long as
    // each is present.
    for (const std::string& part : c.noteSays) EXPECT_NE(note.find(part), std::string::npos) << c.what << ": " << note;
  }
}

}  // namespace
