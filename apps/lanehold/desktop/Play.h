#pragma once
// The desktop edition: the game in a window, or run for some frames and photographed off-screen.
namespace lanehold {
struct PlayOptions;
}

namespace lanehold::desktop {

/// Opens the window and plays from the options' scene until the window is closed. The content
/// must be open already. Returns the exit status.
int PlayWindow(const PlayOptions& p);

/// Runs the options' scene for `frames` frames of fixed time on a 1280x720 screen and writes the
/// screenshot PNG; needs no display. Returns the exit status.
int PlayScreenshot(const PlayOptions& p);

}  // namespace lanehold::desktop
