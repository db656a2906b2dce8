#include "tools/script.h"

#include <cmath>
#include <ostream>
#include <sstream>

#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"

namespace morva {
namespace {

const std::vector<std::pair<std::string, size_t>> kArity = {
    {"wait", 2}, {"frames", 2}, {"tap", 2}, {"expect", 0}, {"print", 0}};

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

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    ScriptLine parsed{number, {}};
    for (std::string w; words >> w;) parsed.words.push_back(w);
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
  auto first = objectPath.find('/');
  Object* o = world.find(objectPath.substr(0, first));
  if (o && first != std::string::npos) o = o->findChild(objectPath.substr(first + 1));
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

ScriptResult runScript(World& world, const std::vector<ScriptLine>& lines, const std::string& file,
                       const std::function<void()>& step, std::ostream& out) {
  ScriptResult result;
  auto fail = [&](const ScriptLine& l, const std::string& message) {
    result.ok = false;
    result.error = file + ":" + std::to_string(l.number) + ": " + message;
    return result;
  };
  for (const auto& l : lines) {
    const auto& w = l.words;
    if (w[0] == "wait") {
      double until = world.time().time + std::stod(w[1]);
      // Time stands still at scale 0; bound the wait by frames so a script cannot hang.
      for (int guard = 0; world.time().time < until - 1e-6 && guard < 1000000; ++guard) step();
      if (world.quitRequested()) return result;
    } else if (w[0] == "frames") {
      for (int i = 0, n = std::stoi(w[1]); i < n && !world.quitRequested(); ++i) step();
    } else if (w[0] == "tap") {
      Object* o = world.find(w[1]);
      Button* b = o ? o->getComponent<Button>() : nullptr;
      if (!b) return fail(l, "no active button named \"" + w[1] + "\"");
      b->click();
    } else if (w[0] == "print" || w[0] == "expect") {
      bool expect = w[0] == "expect";
      if (w.size() < 2) return fail(l, w[0] + " what?");
      std::string seen, wanted;
      const std::string& what = w[1];
      std::string error;
      if (what == "scene") {
        seen = world.sceneName();
        if (expect && w.size() != 3) return fail(l, "expect scene NAME");
        if (expect) wanted = w[2];
      } else if (what == "setting") {
        if (w.size() < 3) return fail(l, "setting KEY");
        seen = std::to_string(world.settings().getInt(w[2]));
        if (expect && (w.size() != 5 || w[3] != "==")) return fail(l, "expect setting KEY == N");
        if (expect) wanted = w[4];
      } else if (what == "active") {
        if (w.size() != 4) return fail(l, "expect active OBJECT true|false");
        seen = world.find(w[2]) ? "true" : "false";
        wanted = w[3];
      } else if (what == "played") {
        if (w.size() != 3) return fail(l, "expect played CLIP");
        Audio* audio = world.service<Audio>();
        seen = audio && audio->playCount(w[2]) > 0 ? w[2] : "(not played)";
        wanted = w[2];
      } else if (what == "field") {
        if (w.size() < 3) return fail(l, "field OBJECT/Type.field");
        if (!readField(world, w[2], seen, error)) return fail(l, error);
        if (expect && (w.size() != 5 || w[3] != "==")) return fail(l, "expect field X == VALUE");
        if (expect) wanted = w[4];
      } else {
        return fail(l, "cannot " + w[0] + " \"" + what + "\"");
      }
      if (!expect) {
        out << what << (w.size() > 2 && what != "scene" ? " " + w[2] : "") << " = " << seen << "\n";
      } else if (seen != wanted) {
        return fail(l, "expected " + what + " " + wanted + ", saw " + seen);
      }
    }
  }
  return result;
}

}  // namespace morva
