#pragma once
// Text labels as textures: the game's CJK font (or a font file of the content) at the pixel size
// a label is drawn at, rendered white once per distinct label and tinted when drawn. The game's
// font is looked up once per run (see FontLookup); without one, labels are not drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace lanehold::desktop {

class TextCache {
 public:
  TextCache(SDL_Renderer* renderer, std::string contentRoot);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  struct Label {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  ///< pixels
  };
  struct Request {
    std::string text;           ///< UTF-8
    std::string font;           ///< content-relative font file; empty for the game's font
    int pixelSize = 16;
    bool bold = false;
    int wrapWidth = 0;          ///< pixels; lines are broken to fit (0: no wrapping)
    int align = 0;              ///< wrapped lines: 0 left, 1 centre, 2 right
  };
  /// The label's texture, or null for empty text or a font that cannot be opened.
  const Label* Get(const Request& r);

  /// Names the font file the game draws with when a label names none (the --font option); empty
  /// leaves the choice to $LANEHOLD_FONT and the installed fonts. Call before the first label.
  static void UseFont(std::string path);

 private:
  TTF_Font* FontOf(const std::string& file, int pixelSize);
  void Clear();

  SDL_Renderer* renderer_;
  std::string root_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, std::string, int, bool, int, int>, Label> labels_;
};

}  // namespace lanehold::desktop
