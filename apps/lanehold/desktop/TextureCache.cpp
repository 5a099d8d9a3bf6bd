/*
 * Loads each picture on first request and keeps two textures of it: the picture itself and a white
 * copy with the same alpha, blended additively. Get remembers failures as well as successes, so a
 * file is read at most once. The destructor frees the textures, so the renderer must still exist
 * then.
 */
#include "TextureCache.h"

#include <SDL_image.h>

#include "engine/Log.h"

namespace lanehold::desktop {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string contentRoot)
    : renderer_(renderer), root_(std::move(contentRoot)) {}

TextureCache::~TextureCache() {
  for (auto& [file, p] : pictures_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.silhouette) SDL_DestroyTexture(p.silhouette);
  }
}

const TextureCache::Picture* TextureCache::Get(const std::string& file) {
  if (auto it = pictures_.find(file); it != pictures_.end()) return it->second.texture ? &it->second : nullptr;
  // The entry goes in before loading, so a failed load leaves null textures and later calls return
  // null without retrying.
  Picture& p = pictures_[file];
  // Through SDL's file layer, which also reads from inside an Android package.
  SDL_RWops* rw = SDL_RWFromFile((root_ + "/" + file).c_str(), "rb");
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) {
    engine::Log::Write("render: cannot load the picture " + file + ": " + SDL_GetError());
    return nullptr;
  }
  p.width = rgba->w;
  p.height = rgba->h;
  // Must come before the loop below, which overwrites the colours in this same surface.
  p.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    auto* row = static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch;
    // RGBA32 fixes the byte order: bytes 0 to 2 are colour, and byte 3, the alpha, stays.
    for (int x = 0; x < rgba->w; ++x) row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
  }
  SDL_UnlockSurface(rgba);
  p.silhouette = SDL_CreateTextureFromSurface(renderer_, rgba);
  SDL_FreeSurface(rgba);
  if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  if (p.silhouette) SDL_SetTextureBlendMode(p.silhouette, SDL_BLENDMODE_ADD);
  if (!p.texture || !p.silhouette) {
    engine::Log::Write("render: cannot make a texture of " + file + ": " + SDL_GetError());
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.silhouette) SDL_DestroyTexture(p.silhouette);
    // Drops the destroyed pointers, or the destructor would free them again.
    p = Picture{};
    return nullptr;
  }
  return &p;
}

}  // namespace lanehold::desktop
