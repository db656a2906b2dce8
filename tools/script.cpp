#include "tools/script.h"

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"

namespace morva {
namespace {

// Verb and word count (0: checked by the verb itself).
const std::vector<std::pair<std::string, size_t>> kArity = {
    {"wait", 2},    {"frames", 2}, {"frame", 2},  {"tap", 2},   {"hold", 4},     {"release", 2},
    {"drag", 5},    {"touch", 5},  {"key", 3},    {"mouse", 4}, {"teleport", 5}, {"load", 2},
    {"gamepad", 4}, {"screen", 3}, {"expect", 0}, {"print", 0}};

// Script fingers keep clear of real and virtual ones.
constexpr int kScriptFinger = 5000;

// An active object by path: the first name is found in the scene, the rest below it.
Object* findByPath(World& world, const std::string& path) {
  auto slash = path.find('/');
  Object* o = world.find(path.substr(0, slash));
  if (o && slash != std::string::npos) o = o->findChild(path.substr(slash + 1));
  return o;
}

std::optional<Rect> screenRect(World& world, const Object& o) {
  Input* input = world.service<Input>();
  return input ? screenRectOf(o, input->screenSize()) : std::nullopt;
}

float number(const std::string& word) {
  size_t used = 0;
  float v = std::stof(word, &used);
  if (used != word.size()) throw std::invalid_argument(word);
  return v;
}

struct Describe {
  std::string operator()(bool* b) const { return *b ? "true" : "false"; }
  std::string operator()(int* i) const { return std::to_string(*i); }
  std::string operator()(float* f) const {
    std::ostringstream s;
    s << *f;
    return s.str();
  }
  std::string operator()(std::string* s) const { return *s; }
  std::string operator()(Color* c) const {
    std::ostringstream s;
    s << "(" << c->r << ", " << c->g << ", " << c->b << ", " << c->a << ")";
    return s.str();
  }
  std::string operator()(Vec2* v) const {
    std::ostringstream s;
    s << "(" << v->x << ", " << v->y << ")";
    return s.str();
  }
  std::string operator()(Vec3* v) const {
    std::ostringstream s;
    s << "(" << v->x << ", " << v->y << ", " << v->z << ")";
    return s.str();
  }
  std::string operator()(Ref<Object>* r) const { return r->get() ? r->get()->path() : "(none)"; }
  std::string operator()(const ComponentRefSlot& c) const {
    Component* x = c.get();
    return x ? x->object().path() : "(none)";
  }
  std::string operator()(const AssetSlot& a) const { return a.id->name; }
  std::string operator()(const AssetListSlot&) const { return "(list)"; }
  template <class T>
  std::string operator()(T*) const {
    return "(list)";
  }
};

std::string describe(const Field::Pointer& p) {
  return std::visit(Describe{}, p);
}

// Words split at spaces; "double quotes" keep a name with spaces ("Main Camera") together.
bool splitWords(const std::string& line, std::vector<std::string>& out) {
  std::string word;
  bool quoted = false, any = false;
  for (char c : line) {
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

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    ScriptLine parsed{number, {}};
    if (!splitWords(line, parsed.words)) {
      error = "line " + std::to_string(number) + ": a quote is not closed";
      return false;
    }
    if (parsed.words.empty()) continue;
    bool known = false;
    for (const auto& [verb, arity] : kArity)
      if (verb == parsed.words[0]) {
        known = true;
        if (arity && parsed.words.size() != arity) {
          error = "line " + std::to_string(number) + ": \"" + verb + "\" takes " +
                  std::to_string(arity - 1) + " argument(s)";
          return false;
        }
      }
    if (!known) {
      error = "line " + std::to_string(number) + ": unknown command \"" + parsed.words[0] + "\"";
      return false;
    }
    out.push_back(std::move(parsed));
  }
  return true;
}

bool readField(World& world, const std::string& spec, std::string& value, std::string& error) {
  // OBJECT/Type.field, where OBJECT may itself hold slashes (a path below an active object).
  auto dot = spec.rfind('.');
  auto slash = spec.rfind('/', dot);
  if (dot == std::string::npos || slash == std::string::npos) {
    error = "expected OBJECT/Type.field, got \"" + spec + "\"";
    return false;
  }
  std::string objectPath = spec.substr(0, slash);
  std::string type = spec.substr(slash + 1, dot - slash - 1);
  std::string field = spec.substr(dot + 1);
  Object* o = findByPath(world, objectPath);
  if (!o) {
    error = "no active object \"" + objectPath + "\"";
    return false;
  }
  Component* c = o->findComponent(type);
  if (!c) {
    error = objectPath + " has no " + type;
    return false;
  }
  Declaration d;
  c->declare(d);
  const Field* f = d.find(field);
  if (!f) {
    error = type + " has no field \"" + field + "\"";
    return false;
  }
  value = describe(f->ptr);
  return true;
}

namespace {

// Runs one script line; answers an error message, or nothing.
class Runner {
 public:
  Runner(World& world, const std::function<void()>& step, std::ostream& out)
      : world_(world), step_(step), out_(out) {}

  std::optional<std::string> run(const std::vector<std::string>& w);

 private:
  std::optional<std::string> control(const std::vector<std::string>& w);
  std::optional<std::string> check(const std::vector<std::string>& w, bool expect);
  Input* input() { return world_.service<Input>(); }
  void frames(int n) {
    for (int i = 0; i < n && !world_.quitRequested(); ++i) step_();
  }

  World& world_;
  const std::function<void()>& step_;
  std::ostream& out_;
  std::map<std::string, std::pair<int, Vec2>> held_;  // object -> finger, where it is
  int nextFinger_ = kScriptFinger;
};

std::optional<std::string> Runner::run(const std::vector<std::string>& w) {
  if (w[0] == "wait") {
    double until = world_.time().time + number(w[1]);
    // Time stands still at scale 0; bound the wait by frames so a script cannot hang.
    for (int guard = 0; world_.time().time < until - 1e-6 && guard < 1000000; ++guard) {
      if (world_.quitRequested()) break;
      step_();
    }
    return std::nullopt;
  }
  if (w[0] == "frames") {
    frames(std::stoi(w[1]));
    return std::nullopt;
  }
  if (w[0] == "frame") {
    // One frame of a given length: recorded sessions replay with their own frame times.
    world_.frame(number(w[1]));
    return std::nullopt;
  }
  if (w[0] == "load") {
    // As a scene asks for it: the load takes effect at the end of the next frame.
    world_.loadScene(w[1]);
    frames(1);
    if (world_.sceneName() != w[1]) return "scene \"" + w[1] + "\" did not load";
    return std::nullopt;
  }
  if (w[0] == "print" || w[0] == "expect") return check(w, w[0] == "expect");
  return control(w);
}

std::optional<std::string> Runner::control(const std::vector<std::string>& w) {
  const std::string& verb = w[0];
  if (verb == "touch" || verb == "key" || verb == "mouse" || verb == "gamepad" ||
      verb == "screen") {
    Input* in = input();
    if (!in) return "no input in this run";
    if (verb == "screen") {
      in->setScreenSize({number(w[1]), number(w[2])});
      return std::nullopt;
    }
    if (verb == "gamepad") {
      if (w[1] == "axis")
        in->gamepadAxis(w[2], number(w[3]));
      else if (w[1] == "down")
        in->gamepadButtonDown(w[2]);
      else if (w[1] == "up")
        in->gamepadButtonUp(w[2]);
      else
        return "gamepad axis NAME VALUE | gamepad down|up BUTTON 0";
      return std::nullopt;
    }
    if (verb == "key") {
      if (w[1] == "down")
        in->keyDown(w[2]);
      else if (w[1] == "up")
        in->keyUp(w[2]);
      else
        return "key down|up NAME";
      return std::nullopt;
    }
    if (verb == "mouse") {
      if (w[1] != "motion") return "mouse motion DX DY";
      in->mouseMotion({number(w[2]), number(w[3])});
      return std::nullopt;
    }
    int id = std::stoi(w[2]);
    Vec2 at{number(w[3]), number(w[4])};
    if (w[1] == "down")
      in->fingerDown(id, at);
    else if (w[1] == "move")
      in->fingerMove(id, at);
    else if (w[1] == "up")
      in->fingerUp(id, at);
    else
      return "touch down|move|up ID X Y";
    return std::nullopt;
  }
  if (verb == "teleport") {
    Object* o = findByPath(world_, w[1]);
    if (!o) return "no active object \"" + w[1] + "\"";
    o->transform().setPosition({number(w[2]), number(w[3]), number(w[4])});
    return std::nullopt;
  }
  Object* o = findByPath(world_, w[1]);
  if (!o) return "no active object \"" + w[1] + "\"";
  std::optional<Rect> rect = screenRect(world_, *o);
  Input* in = input();
  if (verb == "tap") {
    // A real press and release on the control when it is on screen; otherwise its click.
    if (rect && in) {
      int finger = nextFinger_++;
      in->fingerDown(finger, rect->center());
      frames(1);
      in->fingerUp(finger, rect->center());
      frames(1);
      return std::nullopt;
    }
    Button* b = o->getComponent<Button>();
    if (!b) return "\"" + w[1] + "\" is neither on screen nor a button";
    b->click();
    return std::nullopt;
  }
  if (!rect || !in) return "\"" + w[1] + "\" is not on screen";
  if (verb == "hold") {
    // A finger down on the control, then moved by X, Y half-sizes: a stick held at (X, Y).
    auto [it, fresh] = held_.try_emplace(w[1], nextFinger_, rect->center());
    if (fresh) {
      ++nextFinger_;
      in->fingerDown(it->second.first, rect->center());
      frames(1);
    }
    Vec2 half{rect->width * 0.5f, rect->height * 0.5f};
    Vec2 to = it->second.second + Vec2(number(w[2]), number(w[3])) * half;
    in->fingerMove(it->second.first, to);
    return std::nullopt;
  }
  if (verb == "release") {
    auto it = held_.find(w[1]);
    if (it == held_.end()) return "\"" + w[1] + "\" is not held";
    in->fingerUp(it->second.first, it->second.second);
    held_.erase(it);
    return std::nullopt;
  }
  if (verb == "drag") {
    int finger = nextFinger_++;
    Vec2 at = rect->center(), by{number(w[2]), number(w[3])};
    int steps = std::max(1, std::stoi(w[4]));
    in->fingerDown(finger, at);
    frames(1);
    for (int i = 0; i < steps; ++i) {
      at += by / static_cast<float>(steps);
      in->fingerMove(finger, at);
      frames(1);
    }
    in->fingerUp(finger, at);
    frames(1);
    return std::nullopt;
  }
  return "unknown command \"" + verb + "\"";
}

std::optional<std::string> Runner::check(const std::vector<std::string>& w, bool expect) {
  if (w.size() < 2) return w[0] + " what?";
  const std::string& what = w[1];
  std::string seen, wanted, error;
  if (what == "scene") {
    seen = world_.sceneName();
    if (expect && w.size() != 3) return "expect scene NAME";
    if (expect) wanted = w[2];
  } else if (what == "setting") {
    if (w.size() < 3) return "setting KEY";
    seen = std::to_string(world_.settings().getInt(w[2]));
    if (expect && (w.size() != 5 || w[3] != "==")) return "expect setting KEY == N";
    if (expect) wanted = w[4];
  } else if (what == "active") {
    if (w.size() != 4) return "expect active OBJECT true|false";
    seen = findByPath(world_, w[2]) ? "true" : "false";
    wanted = w[3];
  } else if (what == "tag") {
    if (w.size() < 3) return "tag OBJECT";
    Object* o = findByPath(world_, w[2]);
    if (!o) return "no active object \"" + w[2] + "\"";
    seen = o->tag();
    if (expect && w.size() != 4) return "expect tag OBJECT TAG";
    if (expect) wanted = w[3];
  } else if (what == "position") {
    if (w.size() < 3) return "position OBJECT";
    Object* o = findByPath(world_, w[2]);
    if (!o) return "no active object \"" + w[2] + "\"";
    Vec3 p = o->transform().position();
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(3);
    text << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    seen = text.str();
    if (expect) {
      if (w.size() != 7) return "expect position OBJECT X Y Z TOLERANCE";
      Vec3 want{number(w[3]), number(w[4]), number(w[5])};
      if (glm::length(p - want) > number(w[6]))
        return "expected position of " + w[2] + " within " + w[6] + " of (" + w[3] + ", " + w[4] +
               ", " + w[5] + "), saw " + seen;
      return std::nullopt;
    }
  } else if (what == "played") {
    if (w.size() != 3) return "expect played CLIP";
    Audio* audio = world_.service<Audio>();
    seen = audio && audio->playCount(w[2]) > 0 ? w[2] : "(not played)";
    wanted = w[2];
  } else if (what == "field") {
    if (w.size() < 3) return "field OBJECT/Type.field";
    if (!readField(world_, w[2], seen, error)) return error;
    if (expect && (w.size() != 5 || w[3] != "==")) return "expect field X == VALUE";
    if (expect) wanted = w[4];
  } else {
    return "cannot " + w[0] + " \"" + what + "\"";
  }
  if (!expect) {
    out_ << what << (w.size() > 2 && what != "scene" ? " " + w[2] : "") << " = " << seen << "\n";
    return std::nullopt;
  }
  if (seen != wanted) return "expected " + what + " " + wanted + ", saw " + seen;
  return std::nullopt;
}

}  // namespace

ScriptResult runScript(World& world, const std::vector<ScriptLine>& lines, const std::string& file,
                       const std::function<void()>& step, std::ostream& out) {
  Runner runner(world, step, out);
  for (const auto& l : lines) {
    std::optional<std::string> error;
    try {
      error = runner.run(l.words);
    } catch (const std::exception&) {
      error = "a number was expected";
    }
    if (error) return {false, file + ":" + std::to_string(l.number) + ": " + *error};
    if (world.quitRequested()) break;
  }
  return {};
}

}  // namespace morva
