#pragma once
// The desktop edition: the game in a window, or photographed after a while (off-screen when there
// is no display).
namespace lanehold {
struct PlayOptions;
}

namespace lanehold::desktop {

/// Plays from the options' scene in a window until it is closed. With a screenshot path it plays
/// `after` seconds, saves a picture of the game's frame and ends; with no display that picture is
/// made off-screen on the fixed frame time of scripted sessions instead. The content must be open
/// already. Returns the exit status.
int Play(const PlayOptions& p);

}  // namespace lanehold::desktop
