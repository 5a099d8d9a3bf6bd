#pragma once
// Off-screen pictures of a world: the same drawing as the window, on a software renderer over
// an RGBA surface, written as PNG. Needs no display.
#include <string>

struct SDL_Renderer;
namespace engine {
class World;
}

namespace lanehold::desktop {

/// Whether `path` names a PNG file the user may have written: it must end in ".png" and have no
/// ".." component. On refusal, `error` says why.
bool IsScreenshotPath(const std::string& path, std::string& error);

/// Draws `world` at `width` × `height` pixels and writes it to `path`; false with `error` set
/// when the path is refused or the file cannot be made.
bool SaveScreenshot(const engine::World& world, const std::string& contentRoot, int width, int height,
                    const std::string& path, std::string& error);

/// Writes what `renderer` has drawn into its viewport so far (read before it is presented) to
/// `path`; false with `error` set when the path is refused or the pixels cannot be read or saved.
bool SaveRendererPicture(SDL_Renderer* renderer, const std::string& path, std::string& error);

}  // namespace lanehold::desktop
