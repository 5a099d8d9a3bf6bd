#include "TextCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "FontLookup.h"
#include "engine/Log.h"

namespace lanehold::desktop {

namespace {

std::string& FontOption() {
  static std::string path;
  return path;
}

// Found on first use and kept for the run, so that its note is given once however many painters
// (one per screenshot) are made.
const std::optional<FontLookup::Face>& GameFont() {
  static const std::optional<FontLookup::Face> face = [] {
    const char* env = std::getenv(FontLookup::kEnvironment);
    std::string note;
    auto found = FontLookup::Find(
        FontOption(), env ? env : "", [](const std::string& p) { return std::filesystem::is_regular_file(p); }, note);
    if (!note.empty()) std::cerr << "lanehold: " << note << '\n';
    return found;
  }();
  return face;
}

// Labels whose text or size keeps changing (counters, scaling tweens) would pile up otherwise.
constexpr std::size_t kMaxLabels = 512;
constexpr std::size_t kMaxFonts = 32;
// Lines break between words and between ideographs, never inside a Latin word or a number: the
// wrap width grows to the widest such word, which then overflows its box as a whole.
int WrapWidthFor(TTF_Font* font, const std::string& text, int boxWidth) {
  int widest = boxWidth;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && static_cast<unsigned char>(text[j]) > ' ' && static_cast<unsigned char>(text[j]) < 0x80) ++j;
    if (j > i) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(font, text.substr(i, j - i).c_str(), &w, &h) == 0) widest = std::max(widest, w);
      i = j;
    } else {
      ++i;
    }
  }
  return widest;
}

}  // namespace

void TextCache::UseFont(std::string path) { FontOption() = std::move(path); }

TextCache::TextCache(SDL_Renderer* renderer, std::string contentRoot) : renderer_(renderer), root_(std::move(contentRoot)) {
  if (!TTF_WasInit()) TTF_Init();
}

TextCache::~TextCache() {
  Clear();
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

void TextCache::Clear() {
  for (auto& [k, l] : labels_)
    if (l.texture) SDL_DestroyTexture(l.texture);
  labels_.clear();
}

TTF_Font* TextCache::FontOf(const std::string& file, int pixelSize) {
  auto key = std::make_pair(file, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (fonts_.size() >= kMaxFonts) {
    Clear();  // labels hold no font, but a fresh start keeps both caches small together
    for (auto& [k, f] : fonts_)
      if (f) TTF_CloseFont(f);
    fonts_.clear();
  }
  TTF_Font* f = nullptr;
  if (!file.empty() || GameFont()) {
    FontLookup::Face face = file.empty() ? *GameFont() : FontLookup::Face{root_ + "/" + file, 0};
    SDL_RWops* rw = SDL_RWFromFile(face.path.c_str(), "rb");
    f = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face.index) : nullptr;
    if (!f) engine::Log::Write("render: cannot open the font " + face.path + ": " + TTF_GetError());
  }
  fonts_[key] = f;
  return f;
}

const TextCache::Label* TextCache::Get(const Request& r) {
  if (r.text.empty() || r.pixelSize <= 0) return nullptr;
  auto key = std::make_tuple(r.text, r.font, r.pixelSize, r.bold, r.wrapWidth, r.align);
  if (auto it = labels_.find(key); it != labels_.end()) return it->second.texture ? &it->second : nullptr;
  TTF_Font* font = FontOf(r.font, r.pixelSize);
  if (!font) return nullptr;
  if (labels_.size() >= kMaxLabels) Clear();
  TTF_SetFontStyle(font, r.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  TTF_SetFontWrappedAlign(font, r.align == 1 ? TTF_WRAPPED_ALIGN_CENTER : r.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Color white{255, 255, 255, 255};
  int wrap = r.wrapWidth > 0 ? WrapWidthFor(font, r.text, r.wrapWidth) : 0;
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, r.text.c_str(), white, Uint32(wrap));
  Label& l = labels_[key];
  if (!s) return nullptr;
  l.width = s->w;
  l.height = s->h;
  l.texture = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (l.texture) SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
  return l.texture ? &l : nullptr;
}

}  // namespace lanehold::desktop
