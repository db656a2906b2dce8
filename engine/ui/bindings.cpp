#include "engine/ui/bindings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/ui/input.h"

namespace morva {

namespace {

std::string trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string lowered(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> splitList(const std::string& value) {
  std::vector<std::string> out;
  std::stringstream in(value);
  for (std::string item; std::getline(in, item, ',');) out.push_back(trim(item));
  return out;
}

// A key or a gamepad button, as a binding may name it.
bool validInputName(const std::string& name) {
  std::string n = lowered(name);
  if (n.rfind("gamepad.", 0) == 0) return Input::gamepadButtonCode(n.substr(8)) != Input::kNoCode;
  return Input::keyCode(n) != Input::kNoCode;
}

bool parseFloat(const std::string& s, float& out) {
  std::istringstream in(s);
  float v = 0;
  in >> v;
  if (in.fail() || !in.eof()) return false;
  out = v;
  return true;
}

class Parser {
 public:
  Parser(const std::string& file, InputBindings& b, std::vector<std::string>& problems)
      : file_(file), b_(b), problems_(problems) {}

  void line(const std::string& raw, int number) {
    line_ = number;
    std::string text = trim(raw.substr(0, raw.find('#')));
    if (text.empty()) return;
    size_t eq = text.find('=');
    if (eq == std::string::npos) return problem("expected 'name = value'");
    std::string key = trim(text.substr(0, eq)), value = trim(text.substr(eq + 1));
    if (key.empty()) return problem("missing a name before '='");
    if (value.empty()) return problem("'" + key + "' has no value");
    entry(key, value);
  }

 private:
  void entry(const std::string& key, const std::string& value) {
    if (key == "stick.object") return objectNames(value, b_.stickObjects);
    if (key == "lookpad.object") return objectNames(value, b_.lookObjects);
    if (key == "stick.up") return void(inputs(key, value, b_.stickUp));
    if (key == "stick.down") return void(inputs(key, value, b_.stickDown));
    if (key == "stick.left") return void(inputs(key, value, b_.stickLeft));
    if (key == "stick.right") return void(inputs(key, value, b_.stickRight));
    if (key == "stick.jump") return void(inputs(key, value, b_.stickJump));
    if (key == "stick.gamepad") return gamepadStick(key, value, b_.stickGamepad);
    if (key == "lookpad") return lookSources(value);
    if (key == "lookpad.mouseScale") return number(key, value, b_.lookMouseScale);
    if (key == "lookpad.gamepadSpeed") return number(key, value, b_.lookGamepadSpeed);
    if (key == "gamepad.deadZone") return deadZone(value);
    if (key == "debug.morva") return void(inputs(key, value, b_.morvaDebug));
    if (key.rfind("button.", 0) == 0 && key.size() > 7) {
      std::vector<std::string> names;
      if (inputs(key, value, names)) b_.buttons[key.substr(7)] = names;
      return;
    }
    problem("unknown binding '" + key + "'");
  }

  void objectNames(const std::string& value, std::vector<std::string>& out) {
    auto names = splitList(value);
    for (const auto& n : names)
      if (n.empty()) return problem("an empty object name in '" + value + "'");
    out = names;
  }

  bool inputs(const std::string& key, const std::string& value, std::vector<std::string>& out) {
    auto names = splitList(value);
    if (lowered(value) == "none") names.clear();
    for (const auto& n : names)
      if (!validInputName(n)) {
        problem("'" + n + "' is not a key or gamepad button name; '" + key + "' keeps its default");
        return false;
      }
    out = names;
    return true;
  }

  void gamepadStick(const std::string& key, const std::string& value, std::string& out) {
    std::string v = lowered(value);
    if (v != "left" && v != "right" && v != "none")
      return problem("'" + key + "' must be left, right or none");
    out = v;
  }

  void lookSources(const std::string& value) {
    bool mouse = false;
    std::string pad = "none";
    for (const auto& s : splitList(value)) {
      std::string v = lowered(s);
      if (v == "mouse")
        mouse = true;
      else if (v == "gamepad.left" || v == "gamepad.right")
        pad = v.substr(8);
      else if (v != "none")
        return problem("'" + s + "' is not a look source (mouse, gamepad.left, gamepad.right)");
    }
    b_.lookMouse = mouse;
    b_.lookGamepad = pad;
  }

  void number(const std::string& key, const std::string& value, float& out) {
    float v = 0;
    if (!parseFloat(value, v) || !(v > 0)) return problem("'" + key + "' needs a positive number");
    out = v;
  }

  void deadZone(const std::string& value) {
    float v = 0;
    if (!parseFloat(value, v) || !(v >= 0 && v < 1))
      return problem("'gamepad.deadZone' must lie in 0..1");
    b_.gamepadDeadZone = v;
  }

  void problem(const std::string& what) {
    problems_.push_back(file_ + ":" + std::to_string(line_) + ": " + what);
  }

  std::string file_;
  InputBindings& b_;
  std::vector<std::string>& problems_;
  int line_ = 0;
};

}  // namespace

InputBindings InputBindings::defaults() {
  InputBindings b;
  b.buttons = {
      {"pickUpButton", {"E", "gamepad.a"}},
      {"openDoorButton", {"F", "gamepad.x"}},
      {"PlayerHukarSigButton", {"C", "gamepad.b"}},
      {"dropObjectButton", {"Q", "gamepad.y"}},
      {"optionButton", {"Escape", "gamepad.start"}},
      {"OptionButton", {"Escape", "gamepad.start"}},
      {"ResumeButton", {"Escape", "gamepad.start"}},
      // The crank shows only while the fitted crank is looked at, when the pick-up button is
      // hidden, so both share E.
      {"brunnsvevButton", {"E", "gamepad.a"}},
      {"remoteButton", {"R", "gamepad.rightshoulder"}},
      {"placeObjectButton", {"G", "gamepad.leftshoulder"}},
      // One hiding place's button shows at a time: under a bed, in a coffin, into the car.
      {"bedButton1", {"H", "gamepad.dpdown"}},
      {"bedButton2", {"H", "gamepad.dpdown"}},
      {"bedButton3", {"H", "gamepad.dpdown"}},
      {"coffinButton1", {"H", "gamepad.dpdown"}},
      {"coffinButton2", {"H", "gamepad.dpdown"}},
      {"carButton", {"H", "gamepad.dpdown"}},
      // The weapon in hand fires; only one of them shows at a time, and never with the
      // plank's button that shares the shoulder.
      {"shootButton", {"Left Ctrl", "gamepad.leftshoulder"}},
      {"arrowButton", {"Left Ctrl", "gamepad.leftshoulder"}},
      {"sprayButton", {"Left Ctrl", "gamepad.leftshoulder"}},
      {"hitDoorButton", {"T", "gamepad.dpleft"}},
      // Held while the look rests on the sprung trap or the car's filler; the take button is
      // away then.
      {"trapButtonUI", {"E", "gamepad.a"}},
      {"fillFuelButton", {"E", "gamepad.a"}},
      // In the car the stick, the take, open and drop buttons are away.
      {"startButton", {"E", "gamepad.a"}},
      {"forwardButton", {"W", "Up", "gamepad.x"}},
      {"reverseButton", {"S", "Down", "gamepad.y"}},
  };
  return b;
}

InputBindings InputBindings::parse(const std::string& text, const std::string& fileName,
                                   const InputBindings& base, std::vector<std::string>& problems) {
  InputBindings b = base;
  Parser parser(fileName, b, problems);
  std::stringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) parser.line(line, ++number);
  return b;
}

std::filesystem::path defaultBindingsFile(const std::filesystem::path& assetsRoot) {
  return assetsRoot / "input" / "default_bindings.txt";
}

namespace {
// A hand-edited table is a few kilobytes; anything far larger is not one.
constexpr size_t kMaxTableBytes = 1 << 20;

InputBindings parsedTable(const std::string& text, const std::filesystem::path& file, Log& log) {
  std::vector<std::string> problems;
  InputBindings b = InputBindings::parse(text, file.string(), InputBindings::defaults(), problems);
  for (const auto& p : problems) log.warning("input bindings: " + p);
  return b;
}

// The shipped table's text; nothing (and a logged error) when it cannot be read.
std::optional<std::string> shippedText(const std::filesystem::path& defaultFile, Log& log) {
  SmallFile shipped = readSmallFile(defaultFile, kMaxTableBytes);
  if (shipped.status == SmallFile::Status::Ok) return std::move(shipped.text);
  log.error("input bindings: cannot read '" + defaultFile.string() + "' (" +
            (shipped.status == SmallFile::Status::Missing ? "missing" : shipped.reason) +
            "); using the built-in table");
  return std::nullopt;
}
}  // namespace

InputBindings loadInputBindings(const std::filesystem::path& settingsFolder,
                                const std::filesystem::path& defaultFile, Log& log) {
  std::filesystem::path player = settingsFolder / "input_bindings.txt";
  removeStaleTemporary(player);
  SmallFile mine = readSmallFile(player, kMaxTableBytes);
  if (mine.status == SmallFile::Status::Ok && !mine.text.empty())
    return parsedTable(mine.text, player, log);
  if (mine.status != SmallFile::Status::Missing && mine.status != SmallFile::Status::Ok) {
    // Not ours to replace: a folder, a FIFO, a huge or unreadable file stays as it is.
    log.error("input bindings: '" + player.string() + "' cannot be read (" + mine.reason +
              "); reading the shipped table");
    auto shipped = shippedText(defaultFile, log);
    return shipped ? parsedTable(*shipped, defaultFile, log) : InputBindings::defaults();
  }
  // The first run, or an empty copy an interrupted first run left (an empty table means the
  // defaults, so replacing it loses nothing): the player gets the shipped table to edit.
  auto shipped = shippedText(defaultFile, log);
  if (!shipped) return InputBindings::defaults();
  if (auto error = writeFileAtomically(player, *shipped)) {
    log.warning("input bindings: could not copy '" + defaultFile.string() + "' to '" +
                player.string() + "' (" + *error + "); reading the shipped table");
    return parsedTable(*shipped, defaultFile, log);
  }
  return parsedTable(*shipped, player, log);
}

}  // namespace morva
