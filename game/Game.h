#pragma once
/// The game library. Each subsystem lives in its own folder (frame/, battle/, units/, roster/,
/// cards/, sim/, publishing/); its components register themselves by name at start-up.
namespace game {
/// The game's version, shown in logs and the settings panel.
const char* Version();
}  // namespace game
