/*
 * Carries out the run, check and play commands over one shared opening sequence. Content is opened
 * first, then text font, storage root and level access are set, and the content is checked before
 * a world is built. A run then either plays a recorded replay or feeds a parsed script to a
 * session, with a recording bridge standing in for the host. Those settings, like the random
 * source and the log, are process-wide, so they must be in place before the session or window
 * starts. In a run, exit status 2 marks options or input that could not be used.
 */
#include "Commands.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/AssetStore.h"
#include "engine/ContentCheck.h"
#include "engine/Host.h"
#include "engine/LocalClock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Replay.h"
#include "engine/Script.h"
#include "engine/Storage.h"
#include "engine/World.h"
#include "game/battle/LevelChooseMgr.h"
#include "game/publishing/AreaAdMgr.h"
#ifdef LANEHOLD_HAVE_DESKTOP
#include "desktop/Play.h"
#include "desktop/TextCache.h"
#endif

namespace lanehold {

// An index file is passed only for the default content, and only if it exists on disk. With a
// named folder, or no such file, the store gets an empty index path.
static bool OpenContent(const CommonOptions& o, engine::AssetStore& store) {
  bool installed = o.content.empty();
  std::string dir = installed ? LANEHOLD_DEFAULT_CONTENT : o.content;
  std::string index = installed && std::filesystem::exists(LANEHOLD_CONTENT_INDEX) ? LANEHOLD_CONTENT_INDEX : "";
  if (!store.Open(dir, index)) {
    std::cerr << "lanehold: cannot open the content folder " << dir << '\n';
    return false;
  }
  return true;
}

bool OpenGame(const CommonOptions& o, engine::AssetStore& store, bool openStorage) {
  if (!OpenContent(o, store)) return false;
#ifdef LANEHOLD_HAVE_DESKTOP
  desktop::TextCache::UseFont(o.font);  // screenshots of sessions draw text too
#endif
  // An empty dataDir leaves the storage root as it already is.
  if (openStorage && !o.dataDir.empty()) engine::Storage::SetRoot(o.dataDir);
  LevelChooseMgr::everyLevel = o.everyLevel;
  // All problems are gathered before the refusal, so one start lists every one of them.
  auto problems = engine::ContentChecks::Run(store);
  if (!problems.empty()) {
    std::cerr << "lanehold: the content has problems; not starting:\n";
    for (auto& p : problems) std::cerr << p << '\n';
    return false;
  }
  store.ClearCache();  // the game loads afresh, as it would without the check
  return true;
}

// The file is read whole before the content is opened, so a wrong path fails early with 2. The
// seed, script and record options play no part here.
static int ReplayCommand(const CommonOptions& o, const RunOptions& r) {
  std::ifstream in(r.replay, std::ios::binary);
  if (!in) {
    std::cerr << "replay: cannot read " << r.replay << '\n';
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  engine::AssetStore store;
  if (!OpenGame(o, store, true)) return 1;
  engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());
  engine::World world;
  if (std::string error = engine::Replay::Play(world, ss.str()); !error.empty()) {
    std::cerr << "replay: " << r.replay << ": " << error << '\n';
    return 2;
  }
  // A short-lived session over the world as the replay left it, made only to print the final scene
  // to stdout.
  engine::ScriptSession(world, r.dt, std::cout).Dump("scene");
  return 0;
}

// --clock and --geo-url; false (with a message) when one cannot be used.
static bool UseGateOptions(const RunOptions& r) {
  if (!r.clock.empty()) {
    auto local = engine::LocalClock::Parse(r.clock);
    // Text that does not parse and a local time that yields no instant both end as an empty
    // optional, so one message covers the two.
    auto instant = local ? engine::LocalClock::FromLocal(*local) : std::nullopt;
    if (!instant) {
      std::cerr << "run: --clock " << r.clock << ": not a local time YYYY-MM-DDTHH:MM:SS\n";
      return false;
    }
    engine::LocalClock::Fix(*instant);
  }
  if (!r.geoUrl.empty()) {
    if (std::string error = AreaAdMgr::SetEndpoint(r.geoUrl); !error.empty()) {
      std::cerr << "run: --geo-url: " << error << '\n';
      return false;
    }
    // Reached only after the endpoint was accepted, so a run without --geo-url leaves this option
    // untouched.
    AreaAdMgr::requestOptions.allowLoopbackHttp = true;
  }
  return true;
}

int RunCommand(const CommonOptions& o, const RunOptions& r) {
  if (!UseGateOptions(r)) return 2;
  // A replay wins over a script when both are given.
  if (!r.replay.empty()) return ReplayCommand(o, r);
  if (r.script.empty()) {
    std::cerr << "run: give a SCRIPT or --replay FILE\n";
    return 2;
  }
  std::ifstream in(r.script);
  if (!in) {
    std::cerr << "script: cannot read " << r.script << '\n';
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  auto script = engine::ReadJson(ss.str(), "script");
  if (!script.value) {
    std::cerr << script.error << '\n';
    return 2;
  }
  engine::AssetStore store;
  if (!OpenGame(o, store, true)) return 1;
  // Seeding comes after the content is opened, so nothing drawn during opening can shift the
  // session's sequence.
  engine::Random::Seed(r.seed);
  engine::HostBridge::Set(std::make_unique<engine::RecordingHostBridge>());  // read by `dump host`
  engine::World world;
  engine::ScriptSession session(world, r.dt, std::cout);
  // Recording begins with the same seed that was just set, before the first step runs, so the file
  // covers the session from its start.
  if (!r.record.empty()) engine::Replay::StartRecording(r.seed);
  int status = session.Run(*script.value);
  // Written even when a step failed: the frames up to it are what a bug report needs.
  if (std::string error; !r.record.empty() && !engine::Replay::SaveRecording(r.record, error)) {
    std::cerr << "lanehold: " << error << '\n';
    // A recording that cannot be saved gives 1, whatever status the script ended with.
    return 1;
  }
  return status;
}

// Skips OpenGame, so neither font nor storage root is touched. Problems go to stdout here, as they
// are the command's result.
int CheckCommand(const CommonOptions& o) {
  engine::AssetStore store;
  if (!OpenContent(o, store)) return 1;
  auto problems = engine::ContentChecks::Run(store);
  for (auto& p : problems) std::cout << p << '\n';
  if (!problems.empty()) return 1;
  std::cout << "content ok: " << store.List("").size() << " assets in " << store.root() << '\n';
  return 0;
}

int PlayCommand(const CommonOptions& o, const PlayOptions& p) {
  // The log goes to its file, not to the player's terminal; what stops the start still does.
  const std::string dataDir = o.dataDir.empty() ? engine::Storage::DefaultRoot() : o.dataDir;
  // The log is opened before OpenGame sets the storage root, so the folder is worked out here from
  // the option or the platform default.
  const std::string logPath = (std::filesystem::path(dataDir) / kLogFileName).string();
  engine::Log::SetEcho(p.verbose);
  if (!engine::Log::SetFile(logPath, kLogRotateBytes)) {
    std::cerr << "lanehold: cannot write the log file " << logPath << "; the log goes to the terminal\n";
    engine::Log::SetEcho(true);
  }
  engine::AssetStore store;
  if (!OpenGame(o, store, true)) return 1;
#ifdef LANEHOLD_HAVE_DESKTOP
  return desktop::Play(p);
#else
  (void)p;
  std::cerr << "lanehold: this build has no window (SDL2, SDL2_image and SDL2_ttf were not found); use `lanehold run SCRIPT`\n";
  return 1;
#endif
}

}  // namespace lanehold
