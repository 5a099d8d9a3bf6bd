#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class AssetStore;
}

namespace lanehold {

struct CommonOptions {
  std::string content;  ///< empty: the installed content
  std::string dataDir;  ///< empty: the platform's user data folder
  std::string font;     ///< font file for text; empty: $LANEHOLD_FONT, else an installed Chinese font
  bool everyLevel = false;  ///< every level can be chosen, hidden ones included (testing, content work)
};

struct RunOptions {
  std::string script;
  std::string record;  ///< a replay file to write of the session
  std::string replay;  ///< a replay file to play instead of a script
  std::uint64_t seed = 1;
  float dt = 0.02f;
  std::string clock;   ///< a fixed local time "YYYY-MM-DDTHH:MM:SS"; empty: the real clock
  std::string geoUrl;  ///< the geolocation endpoint (a loopback test server may use plain http)
};

struct PlayOptions {
  std::optional<std::uint64_t> seed;  ///< none: from the clock in a window, 1 off-screen
  std::string screenshot;             ///< a picture to take after `after` seconds, then end
  float after = 2.4f;
  std::string scene = "MainMenu";
  std::string record;  ///< a replay file to write when the window closes
  bool verbose = false;  ///< the log to stderr as well as to its file
  int windowWidth = 1280;  ///< the window's size at the start (off-screen: the picture's, letterboxed)
  int windowHeight = 720;
};

/// The game's log file in the data folder, begun afresh past this size (the old one kept as .1).
inline constexpr const char* kLogFileName = "lanehold.log";
inline constexpr std::uintmax_t kLogRotateBytes = 1024 * 1024;

/// Opens the content (and the storage root); prints problems and returns false when the content
/// is broken, so the game refuses to start rather than fail later in play.
bool OpenGame(const CommonOptions& o, engine::AssetStore& store, bool openStorage);

int RunCommand(const CommonOptions& o, const RunOptions& r);
int CheckCommand(const CommonOptions& o);
int PlayCommand(const CommonOptions& o, const PlayOptions& p);

}  // namespace lanehold
