// `check` decodes every picture of the content, so a broken or oversized PNG is a content error
// before anything draws it. SDL_image decodes without a window.
#include <SDL_image.h>

#include <cstdint>
#include <set>
#include <string>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Sprite.h"

namespace lanehold::desktop {

namespace {

std::uint32_t BigEndian(const std::string& b, size_t at) {
  std::uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

/// What is wrong with a PNG file's bytes, or "" when it is a picture we can draw.
std::string PictureProblem(const std::string& bytes) {
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  // The header chunk comes first: its size is known before any pixel is decoded.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return "is not a PNG picture";
  std::uint32_t w = BigEndian(bytes, 16), h = BigEndian(bytes, 20);
  const auto limit = std::uint32_t(engine::Sprite::kMaxPictureSide);
  if (w == 0 || h == 0 || w > limit || h > limit)
    return "is " + std::to_string(w) + "x" + std::to_string(h) + " pixels; a picture is at most " +
           std::to_string(limit) + " on a side";
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  SDL_Surface* s = rw ? IMG_LoadTyped_RW(rw, 1, "PNG") : nullptr;
  if (!s) return std::string("does not decode: ") + IMG_GetError();
  SDL_FreeSurface(s);
  return "";
}

const bool kRegistered = engine::ContentChecks::Add([](engine::AssetStore& store, std::vector<std::string>& problems) {
  std::set<std::string> seen;
  for (auto& sprite : store.LoadAll<engine::Sprite>("")) {
    std::string bytes;
    if (sprite->file.empty() || !seen.insert(sprite->file).second || !store.ReadFile(sprite->file, bytes)) continue;
    std::string problem = PictureProblem(bytes);
    if (!problem.empty())
      problems.push_back(store.FileOf(sprite->assetPath) + ": " + sprite->name + ": file: " + sprite->file + " " + problem);
  }
});

}  // namespace

}  // namespace lanehold::desktop
