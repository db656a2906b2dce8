#include "tools/script.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/enemy/debug_overlay.h"
#include "tools/field_text.h"

namespace morva {
namespace {

using Words = std::vector<std::string>;

// Script fingers keep clear of real and virtual ones.
constexpr int kScriptFinger = 5000;

// A wait gives up when scaled time has stood still, in one stretch, for as long as the wait
// still had to run, and never sooner than this many real seconds: a game that pauses itself
// for a moment and goes on does not fail the wait, a paused game does.
constexpr double kLeastStandstillSeconds = 1.0;
// However slowly time moves, a wait runs no more frames than this.
constexpr long kWaitFrameBound = 1000000;

std::string inQuotes(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Words split at spaces; "double quotes" keep a name with spaces ("Main Camera") together.
// A '#' outside quotes starts a comment; inside them it is text ("#ff8000").
bool splitWords(const std::string& line, Words& out) {
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '#' && !quoted) break;
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) out.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) out.push_back(word);
  return !quoted;
}

Words usageWords(std::string_view usage) {
  Words out;
  splitWords(std::string(usage), out);
  return out;
}

// A usage word in capitals ("OBJECT", "X") takes anything; any other is the choices the word
// must be one of ("down|up", "==", "motion").
bool isFreeWord(const std::string& usageWord) {
  return !usageWord.empty() && usageWord[0] >= 'A' && usageWord[0] <= 'Z';
}

bool isOneOf(const std::string& word, const std::string& choices) {
  std::istringstream in(choices);
  for (std::string choice; std::getline(in, choice, '|');)
    if (word == choice) return true;
  return false;
}

// Checks `args` against `usage` ("down|up NAME"); `what` names the command in the message.
void checkShape(const Words& args, size_t from, std::string_view usage, const std::string& what) {
  Words want = usageWords(usage);
  size_t given = args.size() - from;
  if (given != want.size())
    throw ScriptError(inQuotes(what) + " takes " + std::to_string(want.size()) +
                      " argument(s): " + what + (usage.empty() ? "" : " ") + std::string(usage));
  for (size_t i = 0; i < want.size(); ++i)
    if (!isFreeWord(want[i]) && !isOneOf(args[from + i], want[i]))
      throw ScriptError(inQuotes(what) + " wants " + want[i] + ", got " + inQuotes(args[from + i]));
}

class Runner;

// What `expect` and `print` can look at. The value read is compared as text with the last
// word of the expectation, unless the subject compares by itself.
struct Subject {
  std::string_view name;
  std::string_view printUsage;   // words after the subject for `print`
  std::string_view expectUsage;  // ... for `expect`
  std::string (Runner::*read)(const Words& args);
  void (Runner::*compare)(const Words& args) = nullptr;
};

// One command of the language: its name, the words after it, what runs it. `shape`, when
// given, checks the words instead of the usage (commands whose words depend on the first).
struct Verb {
  std::string_view name;
  std::string_view usage;
  void (Runner::*run)(const Words& words);
  void (*shape)(const Words& words) = nullptr;
};

class Runner {
 public:
  Runner(World& world, const std::function<void()>& step, std::ostream& out)
      : world_(world), step_(step), out_(out) {}

  void run(const Words& words);

  // --- time and scenes
  void wait(const Words& w);
  void frames(const Words& w) { runFrames(parseWholeNumber(w[1])); }
  // One frame of a given length: recorded sessions replay with their own frame times.
  void frame(const Words& w) { world_.frame(parseNumber(w[1])); }
  void load(const Words& w);
  // A stored setting, as a menu or an earlier game would have left it (read by the scenes
  // loaded afterwards).
  void store(const Words& w) { world_.settings().setInt(w[1], parseWholeNumber(w[2])); }

  // --- fingers on controls
  void tap(const Words& w);
  void hold(const Words& w);
  void release(const Words& w);
  void drag(const Words& w);

  // --- devices
  void touch(const Words& w);
  void key(const Words& w);
  void mouse(const Words& w);
  void gamepad(const Words& w);
  void screen(const Words& w) { input().setScreenSize({parseNumber(w[1]), parseNumber(w[2])}); }

  // --- the scene's objects
  void teleport(const Words& w);
  void activate(const Words& w);
  void face(const Words& w);
  void set(const Words& w);
  void call(const Words& w);

  // --- checks
  void expect(const Words& w);
  void print(const Words& w);
  std::string readScene(const Words&) { return world_.sceneName(); }
  std::string readTime(const Words&);
  void compareTime(const Words& a);
  std::string readSetting(const Words& a) { return std::to_string(world_.settings().getInt(a[0])); }
  // A path may pass below an active object to an inactive one; that one is not active.
  std::string readActive(const Words& a) {
    Object* o = findByPath(world_, a[0]);
    return o && o->activeInHierarchy() ? "true" : "false";
  }
  std::string readTag(const Words& a) { return object(a[0]).tag(); }
  std::string readPosition(const Words& a);
  std::string readPlayed(const Words& a);
  std::string readField(const Words& a);
  // What the debug overlay shows of Morva's mind, as one line ("none" without her).
  std::string readMorva(const Words&) {
    std::string line = game::morvaMindLine(world_);
    return line.empty() ? "none" : line;
  }
  void refuseMorva(const Words&) { throw ScriptError("Morva's mind is printed, not expected"); }
  void comparePosition(const Words& a);

 private:
  struct OnScreen {
    Object& object;
    Rect rect;
    Input& input;
  };

  Input& input();
  Object& object(const std::string& path);
  OnScreen onScreen(const std::string& path);
  void runFrames(int n) {
    for (int i = 0; i < n && !world_.quitRequested(); ++i) step_();
  }

  World& world_;
  const std::function<void()>& step_;
  std::ostream& out_;
  std::map<std::string, std::pair<int, Vec2>> held_;  // object -> finger, where it is
  int nextFinger_ = kScriptFinger;
};

const Subject kSubjects[] = {
    {"scene", "", "NAME", &Runner::readScene},
    {"time", "", "SECONDS TOLERANCE", &Runner::readTime, &Runner::compareTime},
    {"setting", "KEY", "KEY == N", &Runner::readSetting},
    {"active", "OBJECT", "OBJECT true|false", &Runner::readActive},
    {"tag", "OBJECT", "OBJECT TAG", &Runner::readTag},
    {"position", "OBJECT", "OBJECT X Y Z TOLERANCE", &Runner::readPosition,
     &Runner::comparePosition},
    {"played", "CLIP", "CLIP", &Runner::readPlayed},
    {"field", "OBJECT/Type.field", "OBJECT/Type.field == VALUE", &Runner::readField},
    {"morva", "", "", &Runner::readMorva, &Runner::refuseMorva},
};

const Subject& subjectOf(const Words& w) {
  if (w.size() < 2) {
    std::string names;
    for (const Subject& s : kSubjects) names += (names.empty() ? "" : ", ") + std::string(s.name);
    throw ScriptError(inQuotes(w[0]) + " needs one of: " + names);
  }
  for (const Subject& s : kSubjects)
    if (s.name == w[1]) return s;
  throw ScriptError("cannot " + w[0] + " " + inQuotes(w[1]));
}

// The subject is looked up first: it checks that there is a second word to name it by.
void checkExpectShape(const Words& w) {
  const Subject& subject = subjectOf(w);
  checkShape(w, 2, subject.expectUsage, "expect " + w[1]);
}

void checkPrintShape(const Words& w) {
  const Subject& subject = subjectOf(w);
  checkShape(w, 2, subject.printUsage, "print " + w[1]);
}

const Verb kVerbs[] = {
    {"wait", "SECONDS", &Runner::wait},
    {"frames", "N", &Runner::frames},
    {"frame", "DT", &Runner::frame},
    {"load", "SCENE", &Runner::load},
    {"store", "KEY N", &Runner::store},
    {"tap", "OBJECT", &Runner::tap},
    {"hold", "OBJECT X Y", &Runner::hold},
    {"release", "OBJECT", &Runner::release},
    {"drag", "OBJECT DX DY FRAMES", &Runner::drag},
    {"touch", "down|move|up|cancel ID X Y", &Runner::touch},
    {"key", "down|up NAME", &Runner::key},
    {"mouse", "motion DX DY", &Runner::mouse},
    {"gamepad", "axis|down|up NAME VALUE", &Runner::gamepad},
    {"screen", "W H", &Runner::screen},
    {"teleport", "OBJECT X Y Z", &Runner::teleport},
    {"activate", "OBJECT true|false", &Runner::activate},
    {"face", "OBJECT YAW", &Runner::face},
    {"set", "OBJECT/Type.field VALUE", &Runner::set},
    {"call", "OBJECT/Type.operation", &Runner::call},
    {"expect", "", &Runner::expect, &checkExpectShape},
    {"print", "", &Runner::print, &checkPrintShape},
};

const Verb& verbOf(const Words& w) {
  for (const Verb& v : kVerbs)
    if (v.name == w[0]) return v;
  throw ScriptError("unknown command " + inQuotes(w[0]));
}

void checkLine(const Words& w) {
  const Verb& verb = verbOf(w);
  if (verb.shape)
    verb.shape(w);
  else
    checkShape(w, 1, verb.usage, w[0]);
}

// --- Runner

void Runner::run(const Words& words) {
  (this->*verbOf(words).run)(words);
}

Input& Runner::input() {
  Input* in = world_.service<Input>();
  if (!in) throw ScriptError("no input in this run");
  return *in;
}

Object& Runner::object(const std::string& path) {
  Object* o = findByPath(world_, path);
  if (!o) throw ScriptError("no active object " + inQuotes(path));
  return *o;
}

Runner::OnScreen Runner::onScreen(const std::string& path) {
  Object& o = object(path);
  Input& in = input();
  std::optional<Rect> rect = screenRectOf(o, in.screenSize());
  if (!rect) throw ScriptError(inQuotes(path) + " is not on screen");
  return {o, *rect, in};
}

void Runner::wait(const Words& w) {
  const double until = world_.time().time + parseNumber(w[1]);
  double standstill = 0;  // real seconds in which scaled time has not moved
  for (long frame = 0; world_.time().time < until - kTimeTolerance; ++frame) {
    if (world_.quitRequested()) return;
    if (frame >= kWaitFrameBound)
      throw ScriptError("the wait did not end in " + std::to_string(kWaitFrameBound) + " frames");
    const double before = world_.time().time;
    step_();
    if (world_.time().time > before) {
      standstill = 0;
      continue;
    }
    standstill += world_.time().unscaledDeltaTime;
    if (standstill >= std::max(until - world_.time().time, kLeastStandstillSeconds)) {
      std::ostringstream scale;
      scale << world_.time().timeScale;
      throw ScriptError("time is not moving (time scale " + scale.str() + ")");
    }
  }
}

void Runner::load(const Words& w) {
  // As a scene asks for it: the load takes effect at the end of the next frame.
  world_.loadScene(w[1]);
  runFrames(1);
  if (world_.sceneName() != w[1]) throw ScriptError("scene " + inQuotes(w[1]) + " did not load");
}

void Runner::tap(const Words& w) {
  // A real press and release on the control when it is on screen; otherwise its click.
  Object& o = object(w[1]);
  Input* in = world_.service<Input>();
  if (std::optional<Rect> rect = in ? screenRectOf(o, in->screenSize()) : std::nullopt) {
    int finger = nextFinger_++;
    in->fingerDown(finger, rect->center());
    runFrames(1);
    in->fingerUp(finger, rect->center());
    runFrames(1);
    return;
  }
  Button* b = o.getComponent<Button>();
  if (!b) throw ScriptError(inQuotes(w[1]) + " is neither on screen nor a button");
  b->click();
}

void Runner::hold(const Words& w) {
  // A finger down on the control, then moved by X, Y half-sizes: a stick held at (X, Y).
  OnScreen at = onScreen(w[1]);
  Vec2 by{parseNumber(w[2]), parseNumber(w[3])};
  auto [it, fresh] = held_.try_emplace(w[1], nextFinger_, at.rect.center());
  if (fresh) {
    ++nextFinger_;
    at.input.fingerDown(it->second.first, at.rect.center());
    runFrames(1);
  }
  Vec2 half{at.rect.width * 0.5f, at.rect.height * 0.5f};
  at.input.fingerMove(it->second.first, it->second.second + by * half);
}

void Runner::release(const Words& w) {
  OnScreen at = onScreen(w[1]);
  auto it = held_.find(w[1]);
  if (it == held_.end()) throw ScriptError(inQuotes(w[1]) + " is not held");
  at.input.fingerUp(it->second.first, it->second.second);
  held_.erase(it);
}

void Runner::drag(const Words& w) {
  OnScreen on = onScreen(w[1]);
  Vec2 by{parseNumber(w[2]), parseNumber(w[3])};
  int steps = std::max(1, parseWholeNumber(w[4]));
  int finger = nextFinger_++;
  Vec2 at = on.rect.center();
  on.input.fingerDown(finger, at);
  runFrames(1);
  for (int i = 0; i < steps && !world_.quitRequested(); ++i) {
    at += by / static_cast<float>(steps);
    on.input.fingerMove(finger, at);
    runFrames(1);
  }
  on.input.fingerUp(finger, at);
  runFrames(1);
}

void Runner::touch(const Words& w) {
  Input& in = input();
  int id = parseWholeNumber(w[2]);
  Vec2 at{parseNumber(w[3]), parseNumber(w[4])};
  if (w[1] == "down")
    in.fingerDown(id, at);
  else if (w[1] == "move")
    in.fingerMove(id, at);
  else if (w[1] == "up")
    in.fingerUp(id, at);
  else
    in.fingerCancel(id);
}

void Runner::key(const Words& w) {
  if (w[1] == "down")
    input().keyDown(w[2]);
  else
    input().keyUp(w[2]);
}

void Runner::mouse(const Words& w) {
  input().mouseMotion({parseNumber(w[2]), parseNumber(w[3])});
}

void Runner::gamepad(const Words& w) {
  // A button's value word is there only so that every gamepad line has the same shape.
  if (w[1] == "axis")
    input().gamepadAxis(w[2], parseNumber(w[3]));
  else if (w[1] == "down")
    input().gamepadButtonDown(w[2]);
  else
    input().gamepadButtonUp(w[2]);
}

void Runner::teleport(const Words& w) {
  Object& o = object(w[1]);
  o.transform().setPosition({parseNumber(w[2]), parseNumber(w[3]), parseNumber(w[4])});
}

void Runner::activate(const Words& w) {
  // Below an active object a path may name an inactive one: that is what showing it needs.
  Object* o = findByPath(world_, w[1]);
  if (!o) throw ScriptError("no object " + inQuotes(w[1]) + " under an active one");
  o->setActive(w[2] == "true");
}

void Runner::face(const Words& w) {
  // A turn about the vertical only, in degrees: 0 faces north (+z), 90 east.
  object(w[1]).transform().setEulerAngles({0, parseNumber(w[2]), 0});
}

void Runner::set(const Words& w) {
  MemberAddress address = parseMemberAddress(w[1]);
  Declaration d;
  componentAt(world_, address).declare(d);
  const Field* field = d.find(address.member);
  if (!field) throw ScriptError(address.type + " has no field " + inQuotes(address.member));
  setFieldFromText(world_, *field, w[2]);
}

void Runner::call(const Words& w) {
  MemberAddress address = parseMemberAddress(w[1]);
  Declaration d;
  componentAt(world_, address).declare(d);
  const Operation* operation = d.findOperation(address.member);
  if (!operation) throw ScriptError(address.type + " has no operation " + inQuotes(address.member));
  operation->call();
}

void Runner::expect(const Words& w) {
  const Subject& subject = subjectOf(w);
  Words args(w.begin() + 2, w.end());
  if (subject.compare) return (this->*subject.compare)(args);
  std::string seen = (this->*subject.read)(args);
  if (seen == args.back()) return;
  // The whole expectation as written, so the line says what was looked at.
  std::string expected;
  for (size_t i = 1; i < w.size(); ++i) expected += " " + w[i];
  throw ScriptError("expected" + expected + ", saw " + seen);
}

void Runner::print(const Words& w) {
  const Subject& subject = subjectOf(w);
  Words args(w.begin() + 2, w.end());
  out_ << w[1] << (args.empty() ? "" : " " + args[0]) << " = " << (this->*subject.read)(args)
       << "\n";
}

// Scaled game time since the run began, in seconds.
std::string Runner::readTime(const Words&) {
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(2);
  text << world_.time().time;
  return text.str();
}

void Runner::compareTime(const Words& a) {
  double want = parseNumber(a[0]), tolerance = parseNumber(a[1]);
  if (std::abs(world_.time().time - want) > tolerance)
    throw ScriptError("expected time " + a[0] + " within " + a[1] + ", saw " + readTime(a));
}

std::string Runner::readPosition(const Words& a) {
  Vec3 p = object(a[0]).transform().position();
  std::ostringstream text;
  text.setf(std::ios::fixed);
  text.precision(3);
  text << "(" << p.x << ", " << p.y << ", " << p.z << ")";
  return text.str();
}

void Runner::comparePosition(const Words& a) {
  Vec3 p = object(a[0]).transform().position();
  Vec3 want{parseNumber(a[1]), parseNumber(a[2]), parseNumber(a[3])};
  if (glm::length(p - want) > parseNumber(a[4]))
    throw ScriptError("expected position of " + a[0] + " within " + a[4] + " of (" + a[1] + ", " +
                      a[2] + ", " + a[3] + "), saw " + readPosition(a));
}

// A name ending in "*" stands for every clip it begins: "stepGravel*" is any of the gravel
// steps, whichever the draw picked.
std::string Runner::readPlayed(const Words& a) {
  Audio* audio = world_.service<Audio>();
  if (!audio) return "(not played)";
  const std::string& name = a[0];
  if (name.empty() || name.back() != '*') return audio->playCount(name) > 0 ? name : "(not played)";
  std::string prefix = name.substr(0, name.size() - 1);
  for (const auto& play : audio->plays())
    if (play.clip.compare(0, prefix.size(), prefix) == 0) return name;
  return "(not played)";
}

std::string Runner::readField(const Words& a) {
  MemberAddress address = parseMemberAddress(a[0]);
  Declaration d;
  componentAt(world_, address).declare(d);
  const Field* field = d.find(address.member);
  if (!field) throw ScriptError(address.type + " has no field " + inQuotes(address.member));
  return fieldText(field->ptr);
}

std::string lineLabel(int number) {
  return "line " + std::to_string(number) + ": ";
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    ScriptLine parsed{number, {}};
    if (!splitWords(line, parsed.words)) {
      error = lineLabel(number) + "a quote is not closed";
      return false;
    }
    if (parsed.words.empty()) continue;
    try {
      checkLine(parsed.words);
    } catch (const ScriptError& e) {
      error = lineLabel(number) + e.what();
      return false;
    }
    out.push_back(std::move(parsed));
  }
  return true;
}

ScriptResult runScript(World& world, const std::vector<ScriptLine>& lines, const std::string& file,
                       const std::function<void()>& step, std::ostream& out) {
  Runner runner(world, step, out);
  for (const auto& l : lines) {
    try {
      runner.run(l.words);
    } catch (const std::exception& e) {
      return {false, file + ":" + std::to_string(l.number) + ": " + e.what()};
    }
    if (world.quitRequested()) break;
  }
  return {};
}

}  // namespace morva
