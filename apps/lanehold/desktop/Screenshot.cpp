/*
 * Turns a frame into a PNG file in one of two ways. One draws a world afresh with a Painter on an
 * in-memory surface, which needs no window; the other reads back what a live renderer has already
 * drawn. Both refuse a bad path before doing any work and report failure through `error`. The
 * script step at the end takes the first way.
 */
#include "Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "Painter.h"
#include "engine/AssetStore.h"
#include "engine/Input.h"
#include "engine/Script.h"
#include "engine/World.h"

namespace lanehold::desktop {

bool IsScreenshotPath(const std::string& path, std::string& error) {
  std::filesystem::path p(path);
  std::string ext = p.extension().string();
  // The cast matters because tolower is undefined for negative char values.
  for (char& c : ext) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (p.filename().empty() || p.stem().empty() || ext != ".png") {
    error = "a screenshot is written to a file ending in .png, not \"" + path + "\"";
    return false;
  }
  // Whole path parts are compared, so "a..b.png" passes while "shots/../b.png" is refused.
  for (const auto& part : p)
    if (part == "..") {
      error = "a screenshot path may not climb out of a folder with \"..\": \"" + path + "\"";
      return false;
    }
  return true;
}

bool SaveScreenshot(const engine::World& world, const std::string& contentRoot, int width, int height,
                    const std::string& path, std::string& error) {
  if (!IsScreenshotPath(path, error)) return false;
  if (width <= 0 || height <= 0) {
    error = "the screen has no size";
    return false;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  bool ok = false;
  if (renderer) {
    {
      // The inner block ends the painter and its caches before their renderer is destroyed.
      Painter painter(renderer, contentRoot);
      painter.Draw(world);
    }
    // SDL may still hold queued draw commands; presenting runs them, so the surface is complete
    // before it is saved.
    SDL_RenderPresent(renderer);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
  }
  if (!ok) error = "cannot write the screenshot " + path + ": " + SDL_GetError();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

// Call it after drawing and before SDL_RenderPresent, which leaves the back buffer's contents
// undefined. The picture has the viewport's size, so letterbox bars stay out.
bool SaveRendererPicture(SDL_Renderer* renderer, const std::string& path, std::string& error) {
  if (!IsScreenshotPath(path, error)) return false;
  SDL_Rect area{};
  SDL_RenderGetViewport(renderer, &area);
  SDL_Surface* surface =
      area.w > 0 && area.h > 0 ? SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
  bool ok = surface && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0 &&
            IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = "cannot write the screenshot " + path + ": " + SDL_GetError();
  if (surface) SDL_FreeSurface(surface);
  return ok;
}

// {"screenshot": "shots/menu.png"}: a picture of the screen as it is now, at the screen's size.
LH_REGISTER_STEP("screenshot", [](engine::ScriptSession& s, const engine::Json& v, const engine::Json&) {
  if (!v.is_string()) throw engine::StepError("screenshot takes the path of a .png file");
  // A script writes only below the folder it is run from.
  if (std::filesystem::path(v.get<std::string>()).is_absolute())
    throw engine::StepError("a screenshot path is relative to the current folder, not \"" + v.get<std::string>() + "\"");
  std::string error;
  // SaveScreenshot checks the ending and \"..\" itself; its message becomes the step's error.
  if (!SaveScreenshot(s.world, engine::AssetStore::Get().root(), engine::Screen::width, engine::Screen::height,
                      v.get<std::string>(), error))
    throw engine::StepError(error);
});

}  // namespace lanehold::desktop
