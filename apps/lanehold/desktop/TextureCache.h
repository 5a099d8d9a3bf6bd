#pragma once
// The pictures of the content as textures of one renderer, loaded once each. A picture that
// cannot be loaded is logged once and drawn as its sprite's plain shape.
#include <SDL.h>

#include <map>
#include <string>

namespace lanehold::desktop {

class TextureCache {
 public:
  /// `contentRoot`: the folder the sprites' files are relative to.
  TextureCache(SDL_Renderer* renderer, std::string contentRoot);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  struct Picture {
    SDL_Texture* texture = nullptr;     ///< the PNG as it is
    SDL_Texture* silhouette = nullptr;  ///< white with the PNG's alpha, for the fill flash
    int width = 0, height = 0;          ///< pixels
  };
  /// The picture of a content-relative PNG file, or null when it cannot be loaded.
  const Picture* Get(const std::string& file);

 private:
  SDL_Renderer* renderer_;
  std::string root_;
  std::map<std::string, Picture> pictures_;  // a failed load is kept with null textures
};

}  // namespace lanehold::desktop
