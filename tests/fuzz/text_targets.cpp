#include "tests/fuzz/text_targets.h"

#include <algorithm>
#include <sstream>

#include "engine/core/settings.h"
#include "engine/core/world.h"
#include "engine/ui/bindings.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "tools/script.h"

namespace morva::fuzz {
namespace {

namespace fs = std::filesystem;

// Frames one script case may run: enough to reach the lines after a wait, few enough that a
// case asking for a billion frames still ends at once.
constexpr int kScriptFrameBudget = 300;

std::vector<fs::path> filesBelow(const fs::path& folder, const std::string& extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.path().extension() == extension) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// The names the committed scripts use, so that mutated lines reach past "no active object":
// the controls on a canvas (so fingers reach them), the rest plain objects.
void buildScriptWorld(World& world) {
  Object* ui = world.create("UI");
  ui->addComponent<Canvas>();
  for (const char* name : {"joystickTexture", "optionButton", "PlayButton"})
    world.create(name, ui)->addComponent<RectTransform>();
  world.find("optionButton")->addComponent<Button>();
  for (const char* name : {"Player", "GameController"}) world.create(name);
  world.create("checkGround", world.find("Player"));
}

}  // namespace

void feedSettings(const std::string& text, const std::string&) {
  SettingsStore::Values values;
  SettingsStore::parse(text, values);
}

void feedBindings(const std::string& text, const std::string& label) {
  std::vector<std::string> problems;
  InputBindings::parse(text, label, InputBindings::defaults(), problems);
}

void feedScript(const std::string& text, const std::string& label) {
  std::vector<ScriptLine> lines;
  std::string error;
  if (!parseScript(text, lines, error)) return;
  Input input;  // outlives the world that uses it
  World world;
  world.log().setSink([](Log::Level, const std::string&) {});
  input.setScreenSize({1280, 720});
  world.provide<Input>(&input);
  world.addSystem(&input);
  buildScriptWorld(world);
  int frames = 0;
  auto step = [&] {
    if (++frames >= kScriptFrameBudget) world.requestQuit();
    world.frame(0.02f);
  };
  std::ostringstream printed;
  runScript(world, lines, label, step, printed);
}

std::vector<fs::path> settingsSeeds(const fs::path& root) {
  return filesBelow(root / "tests/fuzz/seeds", ".txt");
}

std::vector<fs::path> bindingsSeeds(const fs::path& root) {
  return filesBelow(root / "assets/input", ".txt");
}

std::vector<fs::path> scriptSeeds(const fs::path& root) {
  return filesBelow(root / "tests/scenarios", ".script");
}

}  // namespace morva::fuzz
