#pragma once
// Off-screen pictures of a world: the same drawing as the window, on a software renderer over
// an RGBA surface, written as PNG. Needs no display.
#include <string>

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

}  // namespace lanehold::desktop
