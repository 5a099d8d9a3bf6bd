#include "FontLookup.h"

#include <filesystem>

namespace lanehold::desktop {

namespace {

struct Packaged {
  const char* path;
  int index;  // the Simplified Chinese face
};
// Best first: the small Latin-and-CJK font, its bigger sibling, then the large Noto collection,
// whose first face is the Japanese one.
constexpr Packaged kPackaged[] = {
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0},
    {"/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2},
};

// A named copy of a packaged collection is read at the same face.
int FaceIndexOf(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  for (const Packaged& p : kPackaged)
    if (std::filesystem::path(p.path).filename() == name) return p.index;
  return 0;
}

}  // namespace

std::optional<FontLookup::Face> FontLookup::Find(const std::string& option, const std::string& environment,
                                                 const Exists& exists, std::string& note) {
  note.clear();
  const std::string& named = option.empty() ? environment : option;
  std::string missing;
  if (!named.empty()) {
    if (exists(named)) return Face{named, FaceIndexOf(named)};
    missing = "the font " + named + " (" + (option.empty() ? std::string("$") + kEnvironment : "--font") + ") does not exist";
  }
  for (const Packaged& p : kPackaged)
    if (exists(p.path)) {
      if (!missing.empty()) note = missing + "; using " + p.path + " instead";
      return Face{p.path, p.index};
    }
  note = (missing.empty() ? "" : missing + " and ") + "no Chinese font is installed, so text is not drawn; install " +
         kPackage + " (apt-get install " + kPackage + ") or name a font file with --font PATH or " + kEnvironment +
         "=PATH";
  return std::nullopt;
}

}  // namespace lanehold::desktop
