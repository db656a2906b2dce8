// morva: the game. Windowed by default; --headless runs the same frame loop without a window
// or sound device; `morva validate FILE...` checks scene files.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_setup.h"
#include "app/windowed.h"
#include "engine/audio/audio.h"
#include "engine/ui/input.h"
#include "game/enemy/debug_overlay.h"
#include "tools/recorder.h"
#include "tools/script.h"
#include "tools/validate.h"

namespace {

// Printed by --help and after every usage error. The defaults quoted for seed, scene, frame time
// and size repeat the initial values in Args, so change both together.
constexpr const char* kUsage =
    "usage: morva [options]                 play in a window\n"
    "       morva --headless [options]      run without window or sound device\n"
    "       morva --screenshot OUT.png [--scene NAME] [--seconds S] [options]\n"
    "       morva --screenshot OUT.png --script FILE [options]   the frame a script ends on\n"
    "       morva validate FILE...          check scene files\n"
    "options:\n"
    "  --seed N          random seed (default 1)\n"
    "  --settings DIR    settings folder (default $MORVA_SETTINGS_DIR or ~/.local/share/morva)\n"
    "  --assets DIR      assets folder (default $MORVA_ASSETS, else the one installed with the\n"
    "                    game, else the source tree; --help ends with the one in use)\n"
    "  --scene NAME      scene to start in (default Splash)\n"
    "  --frames N        stop after N frames (headless)\n"
    "  --seconds S       stop after S seconds of scaled time (headless, screenshot)\n"
    "  --dt S            fixed frame time in seconds (headless default 0.02)\n"
    "  --script FILE     drive and check a headless run (see docs/scripts.md)\n"
    "  --record FILE     write what you do in the window as a script that replays headless\n"
    "  --width W --height H   window or screenshot size (default 1280x720)\n"
    "  --fullscreen      start fullscreen (F11 toggles)\n"
    "  --no-vsync        do not wait for the display\n"
    "  --morva-debug S   show the overlay of Morva's mind (F3 toggles it) and print it every\n"
    "                    S seconds of scaled time (0: never)\n";

// In frames, seconds and morvaDebug, -1 means the option was not given. The parser refuses
// negative values for them, so no user input can be mistaken for it, while 0 stays a real value:
// --frames 0 stops before the first frame.
struct Args {
  bool headless = false, validate = false, fullscreen = false, vsync = true;
  std::string screenshot, settings, assets, scene = "Splash", script, record;
  std::vector<std::string> files;
  uint64_t seed = 1;
  long frames = -1;
  double seconds = -1;
  double morvaDebug = -1;  // seconds between prints of Morva's mind; below 0: overlay off
  float dt = 0.02f;
  int width = 1280, height = 720;
};

// Returns the exit code so a caller can report and leave in one statement. 2 stands for a bad
// command line or script file, 1 for a run that failed.
int usageError(const std::string& message) {
  std::fprintf(stderr, "morva: %s\n%s", message.c_str(), kUsage);
  return 2;
}

// Accepts the text only when strtod consumed all of it: "12x" stops at the x and is refused. Empty
// text needs its own test, because there the end pointer already sits on the terminator. `out` is
// written even when the answer is false.
bool parseNumber(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0';
}

// Answers -1 when the arguments are fine, else the exit code.
int parseArgs(int argc, char** argv, Args& a) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Recognized only as the first argument. Everything after it is a file name, even a word that
  // starts with dashes.
  if (!args.empty() && args[0] == "validate") {
    a.validate = true;
    a.files.assign(args.begin() + 1, args.end());
    if (a.files.empty()) return usageError("validate needs at least one file");
    return -1;
  }
  // Options are applied from left to right, so a repeated one keeps its last value.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Takes the next argument and moves the shared index onto it, so the loop's own ++i then steps
    // past the value. With nothing left it answers false and leaves `out` alone.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    auto number = [&](double& out) {
      std::string text;
      return value(text) && parseNumber(text, out);
    };
    // Has no value until number() succeeds. Each test below calls number() first and relies on ||
    // to skip the range check when it fails.
    double n;
    if (flag == "--help" || flag == "-h") {
      std::fputs(kUsage, stdout);
      // Which copy of the assets a run would read, so an install can be checked from outside.
      std::printf("assets folder: %s\n", morva::assetsFolder("").string().c_str());
      // 0 is an exit code to main, unlike -1, so the run ends here with success.
      return 0;
    } else if (flag == "--headless") {
      a.headless = true;
    } else if (flag == "--fullscreen") {
      a.fullscreen = true;
    } else if (flag == "--no-vsync") {
      a.vsync = false;
    } else if (flag == "--screenshot") {
      if (!value(a.screenshot)) return usageError("--screenshot needs a file");
    } else if (flag == "--settings") {
      if (!value(a.settings)) return usageError("--settings needs a folder");
    } else if (flag == "--assets") {
      if (!value(a.assets)) return usageError("--assets needs a folder");
    } else if (flag == "--scene") {
      if (!value(a.scene)) return usageError("--scene needs a name");
    } else if (flag == "--script") {
      if (!value(a.script)) return usageError("--script needs a file");
    } else if (flag == "--record") {
      if (!value(a.record)) return usageError("--record needs a file");
    } else if (flag == "--seed") {
      if (!number(n) || n < 0) return usageError("--seed needs a whole number");
      a.seed = static_cast<uint64_t>(n);
    } else if (flag == "--frames") {
      if (!number(n) || n < 0) return usageError("--frames needs a count");
      a.frames = static_cast<long>(n);
    } else if (flag == "--seconds") {
      if (!number(n) || n < 0) return usageError("--seconds needs a number");
      a.seconds = n;
    } else if (flag == "--dt") {
      // Zero is refused because scaled time would then never advance and a run limited by
      // --seconds could not reach its end.
      if (!number(n) || n <= 0 || n > 1) return usageError("--dt needs a number in (0, 1]");
      a.dt = static_cast<float>(n);
    } else if (flag == "--morva-debug") {
      if (!number(n) || n < 0) return usageError("--morva-debug needs a number of seconds");
      a.morvaDebug = n;
    } else if (flag == "--width") {
      if (!number(n) || n < 64) return usageError("--width needs a size");
      a.width = static_cast<int>(n);
    } else if (flag == "--height") {
      if (!number(n) || n < 64) return usageError("--height needs a size");
      a.height = static_cast<int>(n);
    } else {
      return usageError("unknown option \"" + flag + "\"");
    }
  }
  return -1;
}

// Empty folder strings are passed on as "not given". Sound is the caller's choice, since only a
// run in a window wants a real device.
morva::GameOptions gameOptions(const Args& a, bool realAudio) {
  morva::GameOptions o;
  o.assets = morva::assetsFolder(a.assets);
  o.settings = morva::settingsFolder(a.settings);
  o.seed = a.seed;
  o.realAudio = realAudio;
  if (const char* url = std::getenv("MORVA_MORE_GAMES_URL")) o.moreGamesUrl = url;
  return o;
}

// Builds a whole Game but loads no scene into it: the checker needs its asset catalog and
// animation clips to compare names against. `inputs` points into `game`, which therefore has to
// live until the check returns.
int runValidate(const Args& a) {
  morva::Game game(gameOptions(a, false));
  morva::SceneCheckInputs inputs;
  inputs.registerComponents = morva::registerAllComponents;
  inputs.assets = &game.assets;
  inputs.clips = game.animationClips.get();
  return morva::runSceneValidator({a.files.begin(), a.files.end()}, inputs, std::cout, std::cerr);
}

// Prints scene changes as they happen, with the scaled time of each.
struct SceneReporter {
  // How many entries of the world's change list are already printed. It persists between calls, so
  // each change is printed once: with 1 seen and 3 in the list, the next report prints entries 1
  // and 2.
  size_t seen = 0;
  void report(const morva::World& w) {
    for (; seen < w.sceneChanges().size(); ++seen) {
      const auto& c = w.sceneChanges()[seen];
      std::printf("%8.2f s  scene \"%s\"\n", c.time, c.name.c_str());
    }
    std::fflush(stdout);
  }
};

// --morva-debug: the overlay drawn in the window and in screenshots, and her mind printed
// every so many seconds.
void showMorvaMind(morva::Game& game, const Args& a, bool drawn) {
  // Without the option the overlay is left as the Game constructor made it.
  if (a.morvaDebug < 0) return;
  // Separate from the printing, so a headless run without a picture can print her mind and draw
  // nothing.
  game.morvaMind->shown = drawn;
  game.morvaMind->dumpEvery = a.morvaDebug;
  game.morvaMind->print = [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  };
}

// Where the player ended up, so a replay can be compared with the session it came from.
void reportPlayer(morva::World& world) {
  // A scene without an object of that name prints no position.
  if (morva::Object* player = world.find("Player")) {
    morva::Vec3 p = player->transform().position();
    std::printf("player at (%.3f, %.3f, %.3f)\n", p.x, p.y, p.z);
  }
}

// Reads and parses the script before loading the scene, so a bad script ends the run before any
// frame. After that either the script or the frame and time limits decide how long it runs.
int runHeadless(const Args& a) {
  morva::Game game(gameOptions(a, false));
  morva::World& world = *game.world;
  // The overlay is of use here only when a picture will be drawn at the end.
  showMorvaMind(game, a, !a.screenshot.empty());
  std::vector<morva::ScriptLine> script;
  if (!a.script.empty()) {
    std::ifstream in(a.script);
    // The comma operator drops fprintf's count, so the function returns 2.
    if (!in) return std::fprintf(stderr, "morva: cannot read script %s\n", a.script.c_str()), 2;
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!morva::parseScript(text.str(), script, error))
      return std::fprintf(stderr, "morva: %s:%s\n", a.script.c_str(), error.c_str()), 2;
  }
  if (!world.loadSceneNow(a.scene)) {
    std::fprintf(stderr, "morva: scene \"%s\" could not be loaded\n", a.scene.c_str());
    return 1;
  }
  SceneReporter reporter;
  // Called once before the first frame, so that a change recorded by the load itself is not held
  // back until a frame has run.
  reporter.report(world);
  // Shared by the script runner and the plain loop, so both report scene changes after every
  // frame. The frame time is fixed, independent of the clock.
  auto step = [&] {
    world.frame(a.dt);
    reporter.report(world);
  };
  // The script sets the length here; --frames and --seconds are not read. For a picture the
  // current time is passed as the target, so writeScreenshot draws without running another frame.
  if (!script.empty()) {
    auto result = morva::runScript(world, script, a.script, step, std::cout);
    if (!result.ok) {
      std::fprintf(stderr, "%s\n", result.error.c_str());
      return 1;
    }
    reportPlayer(world);
    std::printf("script passed\n");
    // With a picture asked for, the last frame the script reached is drawn as it stands.
    if (!a.screenshot.empty())
      return morva::writeScreenshot(world, a.screenshot, a.width, a.height, world.time().time,
                                    a.dt);
    return 0;
  }
  long frames = a.frames;
  // With neither limit given, 600 frames at the default 0.02 make 12 seconds of frame time. With
  // only --seconds, `frames` stays negative and the count is not checked.
  if (frames < 0 && a.seconds < 0) frames = 600;
  for (long f = 0; !world.quitRequested(); ++f) {
    if (frames >= 0 && f >= frames) break;
    // The margin absorbs rounding in the summed time: if 50 frames of 0.02 add up to a hair under
    // 1.0, --seconds 1 still stops there instead of running a 51st.
    if (a.seconds >= 0 && world.time().time >= a.seconds - 1e-6) break;
    step();
  }
  reportPlayer(world);
  std::printf("%8.2f s  stopped in scene \"%s\" after %llu frames\n", world.time().time,
              world.sceneName().c_str(), static_cast<unsigned long long>(world.time().frameCount));
  return 0;
}

int runScreenshotOrWindow(const Args& a) {
  // No screenshot path means a window, the one case that asks for real sound.
  morva::Game game(gameOptions(a, a.screenshot.empty()));
  morva::World& world = *game.world;
  showMorvaMind(game, a, true);
  if (!world.loadSceneNow(a.scene)) {
    std::fprintf(stderr, "morva: scene \"%s\" could not be loaded\n", a.scene.c_str());
    return 1;
  }
  if (!a.screenshot.empty())
    return morva::writeScreenshot(world, a.screenshot, a.width, a.height,
                                  a.seconds < 0 ? 1.0 : a.seconds, a.dt);
  // Declared after `game` so that it is destroyed first, while the world and input it was given
  // still exist.
  std::unique_ptr<morva::InputRecorder> recorder;
  if (!a.record.empty()) {
    // Names the scene and seed because a replay has to start from the same ones.
    std::string header = "Recorded in a window; replay it with\n  morva --headless --scene " +
                         a.scene + " --seed " + std::to_string(a.seed) + " --script " + a.record;
    recorder = std::make_unique<morva::InputRecorder>(world, *game.input, a.record, header);
    // Checked before the window opens, so an unwritable path ends the run before anything is
    // played.
    if (!recorder->ok()) {
      std::fprintf(stderr, "morva: cannot write %s\n", a.record.c_str());
      return 1;
    }
  }
  morva::WindowOptions w;
  w.width = a.width;
  w.height = a.height;
  w.fullscreen = a.fullscreen;
  w.vsync = a.vsync;
  // Losing focus pauses the listener; regaining it restores what the game had chosen.
  morva::Audio* audio = game.audio.get();
  morva::Input* input = game.input.get();
  // The pointers stay valid because `game` outlives runWindowed. pausedByGame lives inside the
  // callback and carries the game's choice from losing focus to regaining it, which is why the
  // lambda is mutable.
  w.onFocus = [audio, input, pausedByGame = false](bool focused) mutable {
    if (!focused) {
      // Keys and fingers held when the window lost focus never see their release.
      input->releaseAll();
      // Must be read before the pause below. The other way round it would store true each time,
      // and the sound would stay off after focus returned.
      pausedByGame = audio->listenerPaused();
      audio->setListenerPaused(true);
    } else {
      audio->setListenerPaused(pausedByGame);
    }
  };
  // keepGoing adds no limit here: the loop ends when the window closes or the world asks to quit.
  int code = morva::runWindowed(world, w, [] { return true; });
  reportPlayer(world);
  if (recorder) std::printf("recorded the session to %s\n", a.record.c_str());
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  // Compares with >= 0 because --help ends with 0, which a plain nonzero test would take for
  // "carry on".
  if (int code = parseArgs(argc, argv, a); code >= 0) return code;
  // Turns a standard exception from setup or from the run into one line on stderr and exit code 1.
  try {
    if (a.validate) return runValidate(a);
    // A script with a screenshot runs headless and draws its last frame.
    if (a.headless || (!a.script.empty() && !a.screenshot.empty())) return runHeadless(a);
    return runScreenshotOrWindow(a);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morva: %s\n", e.what());
    return 1;
  }
}
