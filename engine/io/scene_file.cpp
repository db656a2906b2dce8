#include "engine/io/scene_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <unordered_map>

#include "engine/core/text_position.h"
#include "engine/core/world.h"

namespace morva {
namespace fs = std::filesystem;
using Json = nlohmann::json;

bool AssetCatalog::has(const std::string& category, const std::string& name) const {
  auto it = checkers_.find(category);
  return it == checkers_.end() || it->second(name);
}

namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Builds one file's objects into a world and collects what is wrong with it.
class SceneBuilder {
 public:
  SceneBuilder(World& world, std::string file, const SceneLoadOptions& options)
      : world_(world), file_(std::move(file)), options_(options) {}

  SceneLoadResult build(const std::string& text);

 private:
  struct PendingRef {
    std::function<void(Object*)> aim;
    std::string path;
    std::string where;
  };

  void report(const std::string& where, const std::string& message) {
    result_.diagnostics.push_back({file_, where, message});
  }
  Object* buildObject(const Json& j, Object* parent, const std::string& parentPath,
                      bool isTemplate);
  Object* buildFromTemplate(const Json& j, Object* parent, const std::string& path);
  void applyObjectSettings(Object& o, const Json& j, const std::string& path);
  void buildComponents(Object& o, const Json& list, const std::string& path);
  void applyFields(Component& c, const Json& fields, const std::string& where);
  void applyField(const Field& f, const Json& v, const std::string& where);
  void registerPaths(Object& o, const std::string& path);
  void resolveReferences();
  void checkLookups();
  std::string objectPathOf(const Object& o) const;

  World& world_;
  std::string file_;
  const SceneLoadOptions& options_;
  SceneLoadResult result_;
  std::unordered_map<std::string, Object*> byPath_;
  std::unordered_map<const Object*, std::string> pathOf_;
  std::vector<PendingRef> pending_;
  std::vector<Object*> built_;
};

bool readVec(const Json& v, float* out, size_t minCount, size_t maxCount) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

bool readColor(const Json& v, Color& c) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned value = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      char ch = s[i];
      int d = (ch >= '0' && ch <= '9')   ? ch - '0'
              : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
              : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                         : -1;
      if (d < 0) return false;
      value = value * 16 + static_cast<unsigned>(d);
    }
    if (s.size() == 7) value = (value << 8) | 0xff;
    c = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f,
         ((value >> 8) & 0xff) / 255.0f, (value & 0xff) / 255.0f};
    return true;
  }
  float f[4] = {1, 1, 1, 1};
  if (!readVec(v, f, 3, 4)) return false;
  c = {f[0], f[1], f[2], f[3]};
  return true;
}

const char* kindName(const Field::Pointer& p) {
  return std::visit(Overloaded{
                        [](bool*) { return "a boolean"; },
                        [](int*) { return "an integer"; },
                        [](float*) { return "a number"; },
                        [](std::string*) { return "a string"; },
                        [](Vec2*) { return "[x, y]"; },
                        [](Vec3*) { return "[x, y, z]"; },
                        [](Color*) { return "a colour ([r, g, b(, a)] or \"#rrggbb(aa)\")"; },
                        [](Ref<Object>*) { return "an object path or null"; },
                        [](const ComponentRefSlot&) { return "an object path or null"; },
                        [](const AssetSlot&) { return "an asset name"; },
                        [](const AssetListSlot&) { return "a list of asset names"; },
                        [](std::vector<Ref<Object>>*) { return "a list of object paths"; },
                        [](std::vector<float>*) { return "a list of numbers"; },
                        [](std::vector<int>*) { return "a list of integers"; },
                        [](std::vector<std::string>*) { return "a list of strings"; },
                        [](std::vector<OperationRef>*) {
                          return "a list of {\"target\", \"component\", \"operation\"}";
                        },
                    },
                    p);
}

}  // namespace

SceneLoadResult SceneBuilder::build(const std::string& text) {
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string what = e.what();
    // nlohmann prefixes its own code; keep the readable part.
    auto colon = what.find("parse error");
    report(lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0),
           "not valid JSON (" + (colon == std::string::npos ? what : what.substr(colon)) + ")");
    return result_;
  }
  if (!doc.is_object()) {
    report("top level", "a scene file is a JSON object with \"scene\" and \"objects\"");
    return result_;
  }
  result_.ok = true;
  if (doc.contains("scene")) {
    if (doc["scene"].is_string())
      result_.sceneName = doc["scene"].get<std::string>();
    else
      report("top level", "\"scene\" must be a string");
  }
  for (const auto& [key, value] : doc.items())
    if (key != "scene" && key != "templates" && key != "objects" && key != "comment")
      report("top level", "unknown key \"" + key + "\"");

  World::Build build(world_);
  if (doc.contains("templates")) {
    if (!doc["templates"].is_array()) {
      report("templates", "must be a list of objects");
    } else {
      for (const auto& t : doc["templates"]) buildObject(t, nullptr, "", true);
    }
  }
  // Copies made from a template below must already carry its references; like any template,
  // it can only point into itself or other templates.
  resolveReferences();
  if (doc.contains("objects")) {
    if (!doc["objects"].is_array()) {
      report("objects", "must be a list of objects");
    } else {
      for (const auto& o : doc["objects"]) buildObject(o, options_.parentForRoots, "", false);
    }
  } else {
    report("top level", "missing \"objects\"");
  }
  resolveReferences();
  if (options_.checkLookups) checkLookups();
  return result_;
}

Object* SceneBuilder::buildObject(const Json& j, Object* parent, const std::string& parentPath,
                                  bool isTemplate) {
  std::string where = parentPath.empty() ? "(root)" : parentPath;
  if (!j.is_object()) {
    report(where, "an object entry must be a JSON object");
    return nullptr;
  }
  if (j.contains("from")) return buildFromTemplate(j, parent, parentPath);
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    report(where, "object without a \"name\"");
    return nullptr;
  }
  std::string name = j["name"].get<std::string>();
  std::string path =
      isTemplate ? "@" + name : (parentPath.empty() ? name : parentPath + "/" + name);
  Object* o = isTemplate ? world_.createTemplate(name) : world_.create(name, parent);
  registerPaths(*o, path);
  applyObjectSettings(*o, j, path);
  if (j.contains("components")) buildComponents(*o, j["components"], path);
  if (j.contains("children")) {
    if (!j["children"].is_array()) {
      report(path, "\"children\" must be a list");
    } else {
      for (const auto& child : j["children"]) buildObject(child, o, path, false);
    }
  }
  return o;
}

// An object made as a copy of a template, with its own name, pose and field overrides.
Object* SceneBuilder::buildFromTemplate(const Json& j, Object* parent,
                                        const std::string& parentPath) {
  std::string where = parentPath.empty() ? "(root)" : parentPath;
  if (!j["from"].is_string()) {
    report(where, "\"from\" must name a template");
    return nullptr;
  }
  std::string templateName = j["from"].get<std::string>();
  Object* templ = world_.findTemplate(templateName);
  if (!templ) {
    report(where,
           "\"from\": no template named \"" + templateName + "\" (templates must come first)");
    return nullptr;
  }
  std::string name =
      j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : templateName;
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  Object* o = world_.instantiate(*templ, parent);
  o->setName(name);
  registerPaths(*o, path);
  applyObjectSettings(*o, j, path);
  if (j.contains("components")) buildComponents(*o, j["components"], path);
  if (j.contains("children") && j["children"].is_array())
    for (const auto& child : j["children"]) buildObject(child, o, path, false);
  return o;
}

void SceneBuilder::registerPaths(Object& o, const std::string& path) {
  byPath_.emplace(path, &o);  // the first of two same-named siblings keeps the path
  pathOf_[&o] = path;
  built_.push_back(&o);
  for (Object* child : o.children()) registerPaths(*child, path + "/" + child->name());
}

void SceneBuilder::applyObjectSettings(Object& o, const Json& j, const std::string& path) {
  static const std::set<std::string> known = {"name",     "tag",      "layer",  "active",
                                              "position", "rotation", "scale",  "components",
                                              "children", "from",     "comment"};
  for (const auto& [key, value] : j.items())
    if (!known.count(key)) report(path, "unknown object key \"" + key + "\"");
  if (j.contains("tag")) {
    if (j["tag"].is_string())
      o.setTag(j["tag"].get<std::string>());
    else
      report(path, "\"tag\" must be a string");
  }
  if (j.contains("layer")) {
    if (j["layer"].is_number_integer() && j["layer"].get<int>() >= 0 && j["layer"].get<int>() < 32)
      o.setLayer(j["layer"].get<int>());
    else
      report(path, "\"layer\" must be an integer 0..31");
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean())
      o.setActive(j["active"].get<bool>());
    else
      report(path, "\"active\" must be true or false");
  }
  float v[3];
  if (j.contains("position")) {
    if (readVec(j["position"], v, 3, 3))
      o.transform().setLocalPosition({v[0], v[1], v[2]});
    else
      report(path, "\"position\" must be [x, y, z]");
  }
  if (j.contains("rotation")) {
    if (readVec(j["rotation"], v, 3, 3))
      o.transform().setLocalEulerAngles({v[0], v[1], v[2]});
    else
      report(path, "\"rotation\" must be Euler angles [x, y, z] in degrees");
  }
  if (j.contains("scale")) {
    if (readVec(j["scale"], v, 3, 3))
      o.transform().setLocalScale({v[0], v[1], v[2]});
    else
      report(path, "\"scale\" must be [x, y, z]");
  }
}

void SceneBuilder::buildComponents(Object& o, const Json& list, const std::string& path) {
  if (!list.is_array()) {
    report(path, "\"components\" must be a list");
    return;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      report(path, "a component entry needs a \"type\"");
      continue;
    }
    std::string type = entry["type"].get<std::string>();
    std::string where = path + " [" + type + "]";
    for (const auto& [key, value] : entry.items())
      if (key != "type" && key != "enabled" && key != "fields" && key != "comment")
        report(where, "unknown component key \"" + key + "\"");
    // A template copy already has its components: the entry overrides their fields.
    Component* c = o.findComponent(type);
    if (!c) {
      auto fresh = world_.registry().create(type);
      if (!fresh) {
        report(where, "unknown behaviour or component type \"" + type + "\"");
        continue;
      }
      c = o.addComponent(std::move(fresh));
    }
    if (entry.contains("enabled")) {
      if (entry["enabled"].is_boolean())
        c->setEnabled(entry["enabled"].get<bool>());
      else
        report(where, "\"enabled\" must be true or false");
    }
    if (entry.contains("fields")) {
      if (entry["fields"].is_object())
        applyFields(*c, entry["fields"], where);
      else
        report(where, "\"fields\" must be an object");
    }
  }
}

void SceneBuilder::applyFields(Component& c, const Json& fields, const std::string& where) {
  Declaration d;
  c.declare(d);
  for (const auto& [name, value] : fields.items()) {
    const Field* f = d.find(name);
    if (!f) {
      report(where, "unknown field \"" + name + "\"");
      continue;
    }
    applyField(*f, value, where + "." + name);
  }
}

void SceneBuilder::applyField(const Field& f, const Json& v, const std::string& where) {
  auto wrongType = [&] { report(where, std::string("expected ") + kindName(f.ptr)); };
  auto refPath = [&](const Json& x, std::function<void(Object*)> aim) {
    if (x.is_null()) return true;
    if (!x.is_string()) return false;
    pending_.push_back({std::move(aim), x.get<std::string>(), where});
    return true;
  };
  std::visit(
      Overloaded{
          [&](bool* p) { v.is_boolean() ? void(*p = v.get<bool>()) : wrongType(); },
          [&](int* p) { v.is_number_integer() ? void(*p = v.get<int>()) : wrongType(); },
          [&](float* p) { v.is_number() ? void(*p = v.get<float>()) : wrongType(); },
          [&](std::string* p) { v.is_string() ? void(*p = v.get<std::string>()) : wrongType(); },
          [&](Vec2* p) {
            // Two numbers, or three with the third unused, as screen layouts write them.
            float a[3];
            readVec(v, a, 2, 3) ? void(*p = Vec2(a[0], a[1])) : wrongType();
          },
          [&](Vec3* p) {
            float a[3];
            readVec(v, a, 3, 3) ? void(*p = Vec3(a[0], a[1], a[2])) : wrongType();
          },
          [&](Color* p) { readColor(v, *p) ? void() : wrongType(); },
          [&](Ref<Object>* p) {
            if (!refPath(v, [p](Object* o) { p->reset(o); })) wrongType();
          },
          [&](const ComponentRefSlot& slot) {
            auto aim = [slot, where, this](Object* o) {
              if (!slot.aimAt(o))
                report(where, "\"" + objectPathOf(*o) +
                                  "\" has no component of the type this "
                                  "field wants (" +
                                  slot.type->name() + ")");
            };
            if (!refPath(v, aim)) wrongType();
          },
          [&](const AssetSlot& slot) {
            if (!v.is_string()) return wrongType();
            slot.id->name = v.get<std::string>();
            if (options_.assets && !slot.id->name.empty() &&
                !options_.assets->has(slot.category, slot.id->name))
              report(where,
                     std::string("no ") + slot.category + " named \"" + slot.id->name + "\"");
          },
          [&](const AssetListSlot& slot) {
            if (!v.is_array()) return wrongType();
            std::vector<AssetId> ids;
            for (const auto& x : v) {
              if (!x.is_string()) return wrongType();
              ids.push_back({x.get<std::string>()});
              if (options_.assets && !options_.assets->has(slot.category, ids.back().name))
                report(where,
                       std::string("no ") + slot.category + " named \"" + ids.back().name + "\"");
            }
            slot.set(ids);
          },
          [&](std::vector<Ref<Object>>* p) {
            if (!v.is_array()) return wrongType();
            p->assign(v.size(), Ref<Object>());
            for (size_t i = 0; i < v.size(); ++i)
              if (!refPath(v[i], [p, i](Object* o) { (*p)[i].reset(o); })) wrongType();
          },
          [&](std::vector<float>* p) {
            if (!v.is_array()) return wrongType();
            p->clear();
            for (const auto& x : v) x.is_number() ? p->push_back(x.get<float>()) : wrongType();
          },
          [&](std::vector<int>* p) {
            if (!v.is_array()) return wrongType();
            p->clear();
            for (const auto& x : v)
              x.is_number_integer() ? p->push_back(x.get<int>()) : wrongType();
          },
          [&](std::vector<std::string>* p) {
            if (!v.is_array()) return wrongType();
            p->clear();
            for (const auto& x : v)
              x.is_string() ? p->push_back(x.get<std::string>()) : wrongType();
          },
          [&](std::vector<OperationRef>* p) {
            if (!v.is_array()) return wrongType();
            p->assign(v.size(), OperationRef());
            for (size_t i = 0; i < v.size(); ++i) {
              const Json& x = v[i];
              if (!x.is_object() || !x.contains("target") || !x["target"].is_string() ||
                  !x.contains("operation") || !x["operation"].is_string() ||
                  !x.contains("component") || !x["component"].is_string()) {
                wrongType();
                continue;
              }
              (*p)[i].component = x["component"].get<std::string>();
              (*p)[i].operation = x["operation"].get<std::string>();
              std::string component = (*p)[i].component, operation = (*p)[i].operation;
              refPath(x["target"], [p, i, component, operation, where, this](Object* o) {
                (*p)[i].target.reset(o);
                Component* c = o->findComponent(component);
                if (!c) {
                  report(where, "\"" + objectPathOf(*o) + "\" has no " + component);
                  return;
                }
                Declaration d;
                c->declare(d);
                if (!d.findOperation(operation))
                  report(where, component + " has no operation \"" + operation + "\"");
              });
            }
          },
      },
      f.ptr);
}

std::string SceneBuilder::objectPathOf(const Object& o) const {
  auto it = pathOf_.find(&o);
  return it == pathOf_.end() ? o.name() : it->second;
}

void SceneBuilder::resolveReferences() {
  std::vector<PendingRef> pending;
  pending.swap(pending_);
  for (auto& ref : pending) {
    auto it = byPath_.find(ref.path);
    if (it == byPath_.end()) {
      report(ref.where, "reference \"" + ref.path + "\" resolves to nothing");
      continue;
    }
    ref.aim(it->second);
  }
}

void SceneBuilder::checkLookups() {
  std::set<std::string> names;
  for (Object* o : built_)
    if (!o->isTemplate()) names.insert(o->name());
  for (Object* o : built_) {
    for (const auto& c : o->components()) {
      Declaration d;
      c->declare(d);
      for (const auto& name : d.lookups)
        if (!names.count(name))
          report(objectPathOf(*o) + " [" + c->typeName() + "]",
                 "looks up an object named \"" + name + "\", which the scene does not have");
    }
  }
}

SceneLoadResult loadSceneText(World& world, const std::string& text, const std::string& fileLabel,
                              const SceneLoadOptions& options) {
  SceneBuilder builder(world, fileLabel, options);
  return builder.build(text);
}

SceneLoadResult loadSceneFile(World& world, const fs::path& file, const SceneLoadOptions& options) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    SceneLoadResult r;
    r.diagnostics.push_back({file.string(), "file", "cannot be opened"});
    return r;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  return loadSceneText(world, buffer.str(), file.string(), options);
}

namespace {
bool validSceneName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}
}  // namespace

std::function<bool(World&, const std::string&)> sceneLoaderFor(fs::path folder,
                                                               const AssetCatalog* assets) {
  return [folder = std::move(folder), assets](World& world, const std::string& name) {
    // The name never becomes a path outside the scenes folder.
    if (!validSceneName(name)) {
      world.log().error("scene name \"" + name + "\" is not a plain name");
      return false;
    }
    SceneLoadOptions options;
    options.assets = assets;
    options.checkLookups = false;
    SceneLoadResult r = loadSceneFile(world, folder / (name + ".json"), options);
    for (const auto& d : r.diagnostics) world.log().error(d.text());
    return r.ok;
  };
}

std::vector<SceneDiagnostic> validateSceneFiles(const std::vector<fs::path>& files,
                                                const std::function<void(World&)>& prepare,
                                                const AssetCatalog* assets,
                                                const SceneCheck& check) {
  std::vector<SceneDiagnostic> all;
  for (const auto& file : files) {
    World scratch;
    scratch.log().setMinimumLevel(Log::Level::Error);
    if (prepare) prepare(scratch);
    Object* holder = scratch.create(kValidationHolder);
    holder->setActive(false);
    SceneLoadOptions options;
    options.parentForRoots = holder;
    options.assets = assets;
    SceneLoadResult r = loadSceneFile(scratch, file, options);
    all.insert(all.end(), r.diagnostics.begin(), r.diagnostics.end());
    if (check && r.ok) {
      auto more = check(scratch, file.string());
      all.insert(all.end(), more.begin(), more.end());
    }
  }
  return all;
}

}  // namespace morva
