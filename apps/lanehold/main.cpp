// lanehold: the game's one binary. `play` opens the window, `run` plays a script headless,
// `check` validates the content, `soak` plays many random battles looking for leaks, `bench` times
// the game headless.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <iostream>

#include "Bench.h"
#include "Commands.h"
#include "Soak.h"
#ifdef LANEHOLD_HAVE_SDL
#include <SDL.h>  // on phones SDL starts the game through its own entry point
#endif

// Options are bound by reference to the structs declared here; the parse fills them, and the
// chosen subcommand's function supplies the exit code. Keep both parameters: where SDL owns the
// entry point, SDL.h renames this function by macro and SDL calls it with argc and argv.
int main(int argc, char* argv[]) {
  CLI::App app{"Lanehold: a lane battle and settlement game"};
  // Exactly one subcommand must be given; none, or two at once, is a parse error. The dispatch
  // after the parse relies on this, as it returns at the first match.
  app.require_subcommand(1);
  app.set_help_all_flag("--help-all", "Show the help of every subcommand");

  lanehold::CommonOptions common;
  // One CommonOptions can serve every subcommand because only one is parsed per run. With `data`
  // false, --data-dir and --every-level are not registered at all, so check and bench refuse them
  // as unknown.
  auto addCommon = [&](CLI::App* sub, bool data) {
    sub->add_option("--content", common.content, "Content folder (default: the installed content)");
    if (data) sub->add_option("--data-dir", common.dataDir, "Folder for saves and preferences");
    if (data)
      sub->add_flag("--every-level", common.everyLevel,
                    "Every level can be chosen, hidden ones (\"disable\": true) included: for testing content");
  };

  lanehold::RunOptions run;
  auto* runCmd = app.add_subcommand("run", "Play a scripted session headless and print its dumps as JSON lines");
  auto* scriptOpt = runCmd->add_option("SCRIPT", run.script, "JSON array of steps");
  auto* recordOpt = runCmd->add_option("--record", run.record, "Write the session's seed, frames and input as a replay file");
  // An exclusion holds in both directions, so --replay fails next to a script or --record whatever
  // their order. Neither a script nor a replay is marked as required, so the parser lets a run
  // with neither through to RunCommand.
  runCmd->add_option("--replay", run.replay, "Play a replay file instead of a script, then dump the scene")
      ->excludes(scriptOpt)
      ->excludes(recordOpt);
  runCmd->add_option("--seed", run.seed, "Seed of the random source")->capture_default_str();
  runCmd->add_option("--dt", run.dt, "Seconds per frame")->capture_default_str()->check(CLI::Range(0.001f, 1.0f));  // so that a wait always ends
  runCmd->add_option("--clock", run.clock, "A fixed local time for the session, e.g. 2024-02-04T10:00:00 (read in TZ)");
  runCmd->add_option("--geo-url", run.geoUrl, "Geolocation endpoint http(s)://host[:port]; plain http only to this machine");
  addCommon(runCmd, true);

  auto* checkCmd = app.add_subcommand("check", "Validate every asset, template and scene of the content");
  addCommon(checkCmd, false);

  lanehold::SoakOptions soak;
  auto* soakCmd = app.add_subcommand("soak", "Play seeded battles headless with random placements and speeds; "
                                             "exit 1 on a leak, a non-finite position or memory growth");
  soakCmd->add_option("--battles", soak.battles, "Battles to play")->capture_default_str()->check(CLI::PositiveNumber);
  soakCmd->add_option("--seed", soak.seed, "Seed of the placements and of the game's random source")->capture_default_str();
  soakCmd->add_option("--dt", soak.dt, "Seconds per frame")->capture_default_str()->check(CLI::PositiveNumber);
  soakCmd->add_option("--max-growth-mb", soak.maxGrowthMb, "Resident memory growth allowed over the run; 0: not checked")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  addCommon(soakCmd, true);

  lanehold::BenchOptions bench;
  auto* benchCmd = app.add_subcommand("bench", "Time stress battles, the levels played back to back, the start and the "
                                               "drawing headless; print one JSON line per case");
  benchCmd->add_flag("--quick", bench.quick, "A short run: few frames, no stress battle of 4000");
  benchCmd->add_option("--case", bench.cases, "Only these cases (repeatable; default: all)")
      ->check(CLI::IsMember({"startup", "stress", "settlement", "campaign", "draw"}));
  // The range applies to each value, so --n 250 --n 3 is refused because of the 3.
  benchCmd->add_option("--n", bench.sizes, "Enemies of each stress battle (repeatable; default: 250, 1000, 4000)")
      ->check(CLI::Range(4, 100000));
  addCommon(benchCmd, false);

  lanehold::PlayOptions play;
  // capture_default_str reads the bound variable at the moment it is called, so this default must
  // be set before the option is added.
  std::string playWindow = "1280x720";
  auto* playCmd = app.add_subcommand("play", "Open the game window");
  playCmd->add_option("--seed", play.seed, "Seed of the random source (default: from the clock)");
  auto* shot = playCmd->add_option("--screenshot", play.screenshot,
                                   "Play --after seconds, save a PNG of the game's frame and end; with no display "
                                   "the frames are drawn off-screen, 0.02 s each");
  // Without --screenshot, giving --after is a parse error.
  playCmd->add_option("--after", play.after, "Seconds to play before the screenshot")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber)
      ->needs(shot);
  playCmd->add_option("--scene", play.scene, "Scene to start in")->capture_default_str();
  playCmd->add_option("--record", play.record, "Write the session's seed, frames and input as a replay file when it ends");
  playCmd->add_option("--window", playWindow, "The window's size at the start, WxH (off-screen: the picture's "
                                              "game area, letterboxed to 16:9)")
      ->capture_default_str()
      ->check([](const std::string& v) {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The last %c catches trailing text: "1280x720" converts three items and passes, while
        // "1280x720p" converts four and "1280x" two, so both are refused. An empty result means
        // the value is accepted; anything else is the error message.
        return std::sscanf(v.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w >= 16 &&
                       h >= 9 && w <= 16384 && h <= 16384
                   ? std::string()
                   : "give the size as WIDTHxHEIGHT, from 16x9 to 16384x16384";
      });
  playCmd->add_flag("--verbose", play.verbose, "Write the game's log to standard error too (it always goes to "
                                               "lanehold.log in the data folder)");
  addCommon(playCmd, true);

  for (auto* sub : {runCmd, playCmd})
    sub->add_option("--font", common.font, "Font file for text (default: $LANEHOLD_FONT, else an installed Chinese font)");

  // On a parse error, and also for --help, this macro prints the text and returns from main, so
  // the lines below see only options that passed their checks.
  CLI11_PARSE(app, argc, argv);
  if (runCmd->parsed()) return lanehold::RunCommand(common, run);
  if (checkCmd->parsed()) return lanehold::CheckCommand(common);
  if (soakCmd->parsed()) return lanehold::SoakCommand(common, soak);
  if (benchCmd->parsed()) return lanehold::BenchCommand(common, bench);
  if (playCmd->parsed()) {
    // %*c reads the separator without storing it, so "1280x720" gives 1280 and 720. The default
    // text is split here too, without going through the option's check, so a changed default must
    // keep the WxH form.
    std::sscanf(playWindow.c_str(), "%d%*c%d", &play.windowWidth, &play.windowHeight);  // checked above
    return lanehold::PlayCommand(common, play);
  }
  return 0;
}
