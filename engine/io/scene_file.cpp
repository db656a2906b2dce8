/*
 * Turns the JSON text of a scene into objects in a World and gathers diagnostics along the way, so
 * one bad entry does not stop the rest. SceneBuilder works in a fixed order: templates, their
 * references, objects, the remaining references, then the optional lookup check. References are
 * queued while fields are read and aimed through a table of paths, because a path may name an
 * object that comes later in the text. Template trees get paths starting with '@', and later steps
 * test for that mark. Loading and validation share this builder; validation runs it in a throwaway
 * World.
 */
#include "engine/io/scene_file.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/overloaded.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/io/json_values.h"

namespace morva {
namespace fs = std::filesystem;

// A parse error brings a line and column from the JSON reader; a problem without a line is placed
// by `where`, as in `scene.json: Table/Leg: message`.
std::string SceneDiagnostic::text() const {
  if (line > 0)
    return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
  return file + ": " + where + ": " + message;
}

// A category with no checker counts as holding any name, so a catalog that leaves one out raises
// no complaints about it.
bool AssetCatalog::has(const std::string& category, const std::string& name) const {
  auto it = checkers_.find(category);
  return it == checkers_.end() || it->second(name);
}

namespace {

// Builds one file's objects into a world and collects what is wrong with it.
class SceneBuilder {
 public:
  SceneBuilder(World& world, std::string file, const SceneLoadOptions& options)
      : world_(world), file_(std::move(file)), options_(options) {}

  SceneLoadResult build(std::string_view text);

 private:
  // A reference waiting for its target: `path` is looked up in byPath_, `aim` stores the object
  // found, and `where` names the field in a message. `aim` is called only with an object that was
  // found, so it may dereference its argument.
  struct PendingRef {
    std::function<void(Object*)> aim;
    std::string path;
    std::string where;
  };

  void report(const std::string& where, const std::string& message) {
    result_.diagnostics.push_back({file_, where, message});
  }
  void buildTemplates(const Json& list);
  bool acceptTemplateEntry(const Json& entry, size_t index, std::map<std::string, size_t>& seen);
  void findTemplateCycles(const Json& list);
  Object* buildObject(const Json& j, Object* parent, const std::string& parentPath, bool isTemplate,
                      int depth);
  Object* buildFromTemplate(const Json& j, Object* parent, const std::string& parentPath,
                            int depth);
  void buildChildren(const Json& j, Object& o, const std::string& path, int depth);
  bool roomForObjects(size_t count, const std::string& where, const std::string& what);
  bool copyFits(const std::string& templateName, const std::string& where, int depth);
  bool checkName(const std::string& name, const std::string& where);
  void applyObjectSettings(Object& o, const Json& j, const std::string& path);
  void buildComponents(Object& o, const Json& list, const std::string& path);
  void applyFields(Component& c, const Json& fields, const std::string& where);
  void applyField(const Field& f, const Json& v, const std::string& where);
  struct FieldReader;
  void registerPaths(Object& o, const std::string& path, bool copied = false);
  void resolveReferences();
  void resolveRegisteredReferences();
  void checkLookups();
  std::string objectPathOf(const Object& o) const;

  World& world_;
  std::string file_;
  const SceneLoadOptions& options_;
  SceneLoadResult result_;
  // Path to object, and below it the way back. When two objects share a path the first keeps the
  // entry here, while pathOf_ still knows both.
  std::unordered_map<std::string, Object*> byPath_;
  std::unordered_map<const Object*, std::string> pathOf_;
  std::vector<PendingRef> pending_;
  std::vector<Object*> built_;
  // Templates whose trees hold an instance of themselves; never copied while templates build.
  std::set<std::string> selfContaining_;
  // How far below its root each built template reaches and how many objects a copy pastes.
  struct TemplateSize {
    int height = 0;
    size_t objects = 0;
  };
  std::map<std::string, TemplateSize> templateSizes_;
  size_t objectsMade_ = 0;
  bool full_ = false;  // the object cap was reached; nothing more is built
};

// Numbers a float holds, `minCount` to `maxCount` of them.
bool readVec(const Json& v, float* out, size_t minCount, size_t maxCount) {
  // `out` needs room for maxCount floats. It is filled while reading, so a false return can leave
  // it partly written; callers read into a local array first.
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) return false;
  for (size_t i = 0; i < v.size(); ++i) {
    auto f = floatFromJson(v[i]);
    if (!f) return false;
    out[i] = *f;
  }
  return true;
}

// The bound itself is inside. The comparison is written as a negated <=, so a NaN coordinate would
// count as outside.
bool insideWorld(const Vec3& v) {
  for (int i = 0; i < 3; ++i)
    if (!(std::fabs(v[i]) <= kWorldHalfExtent)) return false;
  return true;
}

const std::string& outsideWorldMessage() {
  static const std::string message = "is beyond the world's bounds (at most " +
                                     std::to_string(static_cast<int>(kWorldHalfExtent)) +
                                     " m from the origin on each axis)";
  return message;
}

// Position, scale and every vector field: three numbers inside the world.
enum class VecProblem { None, Shape, OutsideWorld };
// `out` is written only when the result is None, so a rejected value leaves the caller's vector as
// it was.
VecProblem readWorldVec(const Json& v, Vec3& out) {
  float a[3];
  if (!readVec(v, a, 3, 3)) return VecProblem::Shape;
  Vec3 read(a[0], a[1], a[2]);
  if (!insideWorld(read)) return VecProblem::OutsideWorld;
  out = read;
  return VecProblem::None;
}

// The template names every "from" in an entry's tree uses.
void collectFromNames(const Json& j, std::set<std::string>& out) {
  if (!j.is_object()) return;
  if (j.contains("from") && j["from"].is_string()) out.insert(j["from"].get<std::string>());
  if (j.contains("children") && j["children"].is_array())
    for (const auto& child : j["children"]) collectFromNames(child, out);
}

// Levels below `o` and objects in its tree, `o` included. Trees are at most kMaxChildDepth deep.
void measureTree(const Object& o, int depth, int& height, size_t& objects) {
  // The caller starts with depth 0 and zeroed totals: a root with one child that has one child of
  // its own gives height 2 and 3 objects.
  height = std::max(height, depth);
  ++objects;
  for (const Object* child : o.children()) measureTree(*child, depth + 1, height, objects);
}

std::string templateAt(size_t index) {
  return "templates[" + std::to_string(index) + "]";
}
const char* kindName(const Field::Pointer& p) {
  return std::visit(Overloaded{
                        [](bool*) { return "a boolean"; },
                        [](int*) { return "an integer"; },
                        [](float*) { return "a number"; },
                        [](std::string*) { return "a string"; },
                        [](Vec2*) { return "[x, y]"; },
                        [](Vec3*) { return "[x, y, z]"; },
                        [](Color*) { return kColorForms; },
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

SceneLoadResult SceneBuilder::build(std::string_view text) {
  JsonDocument read = readJsonText(text, file_);
  if (!read.ok()) {
    result_.diagnostics.push_back(
        {file_, "", read.error->message, read.error->line, read.error->column});
    return result_;
  }
  const Json& doc = read.value;
  if (!doc.is_object()) {
    report("top level", "a scene file is a JSON object with \"scene\" and \"objects\"");
    return result_;
  }
  // From here the load counts as ok however many problems are reported: the world gets whatever
  // could be built, and the diagnostics say what was wrong.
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
    if (!doc["templates"].is_array())
      report("templates", "must be a list of objects");
    else
      buildTemplates(doc["templates"]);
  }
  // Copies made from a template below must already carry its references; like any template,
  // it can only point into itself or other templates.
  resolveReferences();
  if (doc.contains("objects")) {
    if (!doc["objects"].is_array()) {
      report("objects", "must be a list of objects");
    } else {
      // Roots start at depth 0 with an empty parent path even when options_.parentForRoots is set,
      // so paths in the file do not contain that parent's name.
      for (const auto& o : doc["objects"]) buildObject(o, options_.parentForRoots, "", false, 0);
    }
  } else {
    report("top level", "missing \"objects\"");
  }
  // A reference may point forward in the file, so the scene's own are aimed only after the last
  // object exists; a path missing now is reported.
  resolveReferences();
  if (options_.checkLookups) checkLookups();
  return result_;
}

void SceneBuilder::buildTemplates(const Json& list) {
  // Cycles must be known before the first template is built, because buildFromTemplate asks
  // selfContaining_ whether to leave a copy out.
  findTemplateCycles(list);
  std::map<std::string, size_t> seen;
  for (size_t i = 0; i < list.size(); ++i) {
    if (!acceptTemplateEntry(list[i], i, seen)) continue;
    Object* built = buildObject(list[i], nullptr, "", true, 0);
    if (!built) continue;
    TemplateSize size;
    // Measured after building, so copies nested in this template are already part of its size.
    // Templates are built in list order, and a later one that copies this one reads the entry
    // stored here.
    measureTree(*built, 0, size.height, size.objects);
    templateSizes_[built->name()] = size;
  }
}

// Every object a file makes counts against one cap; past it the rest of the file is left out,
// said once.
bool SceneBuilder::roomForObjects(size_t count, const std::string& where, const std::string& what) {
  if (full_) return false;
  // Room is taken before the objects are made, and reaching the cap exactly is allowed: with 3
  // places left a copy of 3 objects fits, while one of 4 sets full_ and ends the building.
  if (objectsMade_ + count <= kMaxSceneObjects) {
    objectsMade_ += count;
    return true;
  }
  full_ = true;
  report(where, what + " would make the file's objects more than " +
                    std::to_string(kMaxSceneObjects) + " (" + std::to_string(objectsMade_) +
                    " made so far); it and the objects after it are left out");
  return false;
}

// A copy pastes the template's whole tree, so its depth and size count as if written out.
bool SceneBuilder::copyFits(const std::string& templateName, const std::string& where, int depth) {
  TemplateSize size = templateSizes_[templateName];
  // `depth` is the level of the copy's root, and the template's height is added to it: a template
  // 2 levels deep copied at level 5 reaches level 7. The depth test comes first, so a copy refused
  // for depth takes no room from the object count.
  if (depth + size.height > kMaxChildDepth) {
    report(where, "a copy of template \"" + templateName + "\" (" + std::to_string(size.height) +
                      " levels deep) here at level " + std::to_string(depth) +
                      " would nest children deeper than " + std::to_string(kMaxChildDepth) +
                      " levels; it is left out");
    return false;
  }
  return roomForObjects(
      size.objects, where,
      "a copy of template \"" + templateName + "\" (" + std::to_string(size.objects) + " objects)");
}

// A template is a tree of its own: a copy of another one, or a second of one name, would make
// a live object or silently replace the first.
bool SceneBuilder::acceptTemplateEntry(const Json& entry, size_t index,
                                       std::map<std::string, size_t>& seen) {
  if (!entry.is_object()) return true;  // the builder says what is wrong with it
  if (entry.contains("from")) {
    std::string named = entry["from"].is_string() ? entry["from"].get<std::string>() : "";
    auto first = seen.find(named);
    report(templateAt(index),
           "a template cannot be made \"from\" another template (\"" + named + "\"" +
               (first == seen.end() ? std::string() : " at " + templateAt(first->second)) +
               "); write its tree out, or put the copy among a template's children");
    return false;
  }
  if (!entry.contains("name") || !entry["name"].is_string()) return true;
  std::string name = entry["name"].get<std::string>();
  // emplace keeps the first index when the name is already there: with "Chair" at 0 and again at
  // 2, `first` still says 0 and the message names templates[0] and templates[2].
  auto [first, fresh] = seen.emplace(name, index);
  if (!fresh) {
    report(templateAt(index), "template \"" + name + "\" is defined twice, at " +
                                  templateAt(first->second) + " and " + templateAt(index) +
                                  "; the second is left out");
    return false;
  }
  return true;
}

// Copying a template that holds an instance of itself (directly or through other templates)
// would never end.
void SceneBuilder::findTemplateCycles(const Json& list) {
  // Maps a template's name to the names its children copy. Entries that share a name pour into one
  // set; an entry's own "from" is left out, as acceptTemplateEntry refuses it anyway.
  std::map<std::string, std::set<std::string>> uses;
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
    std::set<std::string>& used = uses[entry["name"].get<std::string>()];
    if (entry.contains("children") && entry["children"].is_array())
      for (const auto& child : entry["children"]) collectFromNames(child, used);
  }
  for (const auto& [name, direct] : uses) {
    // Breadth first from the template, remembering how each one was reached.
    std::map<std::string, std::string> reachedFrom;
    std::vector<std::string> queue(direct.begin(), direct.end());
    for (const auto& d : direct) reachedFrom.emplace(d, name);
    // A name joins the queue only the first time it is reached, so the search ends even if it runs
    // into a cycle that does not include `name`. It stops early once `name` itself has been
    // reached.
    for (size_t i = 0; i < queue.size() && !reachedFrom.count(name); ++i) {
      auto next = uses.find(queue[i]);
      if (next == uses.end()) continue;
      for (const auto& n : next->second)
        if (reachedFrom.emplace(n, queue[i]).second) queue.push_back(n);
    }
    if (!reachedFrom.count(name)) continue;
    // Read back from the template to itself: "Chair" -> "Table" -> "Chair".
    std::string chain = "\"" + name + "\"";
    // Built from the end backwards. If Chair uses Table and Table uses Chair, reachedFrom[Chair]
    // is Table and reachedFrom[Table] is Chair, so "Table" is put in front once and the walk
    // stops. A template that uses itself directly skips the loop.
    for (std::string at = reachedFrom[name]; at != name; at = reachedFrom[at])
      chain = "\"" + at + "\" -> " + chain;
    // Templates on a cycle go in here, but one that merely uses such a template does not: it is
    // still built, without that copy.
    selfContaining_.insert(name);
    report("@" + name, "template \"" + name + "\" contains an instance of itself (\"" + name +
                           "\" -> " + chain + ")");
  }
}

bool SceneBuilder::checkName(const std::string& name, const std::string& where) {
  if (name.empty()) {
    report(where, "object without a \"name\"");
    return false;
  }
  if (name.size() > kMaxObjectNameLength) {
    report(where, "name \"" + name.substr(0, 24) + "...\" is " + std::to_string(name.size()) +
                      " bytes long; at most " + std::to_string(kMaxObjectNameLength));
    return false;
  }
  // A name with a slash could not be told from a nested object in byPath_: "a/b" at the root and
  // "b" under "a" give the same path.
  if (name.find('/') != std::string::npos) {
    report(where, "name \"" + name + "\" holds a '/', which separates the names of a path");
    return false;
  }
  return true;
}

Object* SceneBuilder::buildObject(const Json& j, Object* parent, const std::string& parentPath,
                                  bool isTemplate, int depth) {
  std::string where = parentPath.empty() ? "(root)" : parentPath;
  if (!j.is_object()) {
    report(where, "an object entry must be a JSON object");
    return nullptr;
  }
  // Tested before the name, because a copy may omit it and take the template's. `isTemplate` is
  // not passed on: list entries with a "from" were already refused by acceptTemplateEntry.
  if (j.contains("from")) return buildFromTemplate(j, parent, parentPath, depth);
  if (!j.contains("name") || !j["name"].is_string()) {
    report(where, "object without a \"name\"");
    return nullptr;
  }
  std::string name = j["name"].get<std::string>();
  if (!checkName(name, where)) return nullptr;
  // Asked after the other checks, so an entry refused for its name costs no room. Returning here
  // drops the children too, as they are built after their parent.
  if (!roomForObjects(1, where, "object \"" + name + "\"")) return nullptr;
  // Only a template's root adds the '@'; its children inherit it through parentPath, so a Seat
  // under Chair becomes "@Chair/Seat".
  std::string path =
      isTemplate ? "@" + name : (parentPath.empty() ? name : parentPath + "/" + name);
  Object* o = isTemplate ? world_.createTemplate(name) : world_.create(name, parent);
  // Registered while the object still has no children. After buildChildren, the walk in
  // registerPaths would add each child to built_ a second time.
  registerPaths(*o, path);
  applyObjectSettings(*o, j, path);
  if (j.contains("components")) buildComponents(*o, j["components"], path);
  buildChildren(j, *o, path, depth);
  return o;
}

void SceneBuilder::buildChildren(const Json& j, Object& o, const std::string& path, int depth) {
  if (!j.contains("children")) return;
  if (!j["children"].is_array()) {
    report(path, "\"children\" must be a list");
    return;
  }
  // An empty list is fine at the deepest level. `depth` is the level of `o`, so when it equals
  // kMaxChildDepth any child would be one level past the limit.
  if (!j["children"].empty() && depth >= kMaxChildDepth) {
    report(path, "children nested deeper than " + std::to_string(kMaxChildDepth) +
                     " levels; the ones below are left out");
    return;
  }
  for (const auto& child : j["children"]) buildObject(child, &o, path, false, depth + 1);
}

// An object made as a copy of a template, with its own name, pose and field overrides.
Object* SceneBuilder::buildFromTemplate(const Json& j, Object* parent,
                                        const std::string& parentPath, int depth) {
  if (full_) return nullptr;  // its template may well be among what was left out
  std::string where = parentPath.empty() ? "(root)" : parentPath;
  if (!j["from"].is_string()) {
    report(where, "\"from\" must name a template");
    return nullptr;
  }
  std::string templateName = j["from"].get<std::string>();
  // Inside a template that holds itself the copy is left out; that was reported once.
  if (selfContaining_.count(templateName) && !where.empty() && where[0] == '@') return nullptr;
  // Templates are built in list order, so a template's children can copy one that stands earlier
  // in the list but not one still to come.
  Object* templ = world_.findTemplate(templateName);
  if (!templ) {
    report(where,
           "\"from\": no template named \"" + templateName + "\" (templates must come first)");
    return nullptr;
  }
  std::string name = templateName;
  if (j.contains("name")) {
    if (!j["name"].is_string()) {
      report(where, "\"name\" must be a string");
      return nullptr;
    }
    name = j["name"].get<std::string>();
    if (!checkName(name, where)) return nullptr;
  }
  std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  if (!copyFits(templateName, path, depth)) return nullptr;
  // A copy inside a template is made while the templates' references still wait; the ones
  // into templates already built are aimed first, so the copy carries them.
  if (!where.empty() && where[0] == '@') resolveRegisteredReferences();
  Object* o = world_.instantiate(*templ, parent);
  o->setName(name);
  // Registers the pasted children along with the root, which is why it runs before buildChildren:
  // objects added there register themselves, and a name that clashes with a pasted child is
  // reported.
  registerPaths(*o, path);
  applyObjectSettings(*o, j, path);
  if (j.contains("components")) buildComponents(*o, j["components"], path);
  buildChildren(j, *o, path, depth);
  return o;
}

// Paths are how references find objects, so two objects on one path would be a guess. The
// children of a template copy were checked in the template itself.
void SceneBuilder::registerPaths(Object& o, const std::string& path, bool copied) {
  // The first object keeps the path, so references to a doubled path lead to that one. A clash is
  // reported for the root of the tree being registered but not for its pasted children.
  if (!byPath_.emplace(path, &o).second && !copied)
    report(path, "two objects have this path; give the siblings different names");
  pathOf_[&o] = path;
  built_.push_back(&o);
  for (Object* child : o.children()) registerPaths(*child, path + "/" + child->name(), true);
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
    auto layer = intFromJson(j["layer"]);
    if (layer && *layer >= 0 && *layer < 32)
      o.setLayer(*layer);
    else
      report(path, "\"layer\" must be an integer 0..31");
  }
  if (j.contains("active")) {
    if (j["active"].is_boolean())
      o.setActive(j["active"].get<bool>());
    else
      report(path, "\"active\" must be true or false");
  }
  Vec3 v;
  // An absent key returns at once, so a copy keeps its template's value. `v` is shared by the
  // three calls but passed on only when readWorldVec has just filled it.
  auto vecSetting = [&](const char* key, const char* shape, auto apply) {
    if (!j.contains(key)) return;
    switch (readWorldVec(j[key], v)) {
      case VecProblem::None:
        return apply(v);
      case VecProblem::Shape:
        return report(path, std::string("\"") + key + "\" must be " + shape);
      case VecProblem::OutsideWorld:
        return report(path, std::string("\"") + key + "\" " + outsideWorldMessage());
    }
  };
  vecSetting("position", "[x, y, z]", [&](Vec3 p) { o.transform().setLocalPosition(p); });
  vecSetting("rotation", "Euler angles [x, y, z] in degrees",
             [&](Vec3 e) { o.transform().setLocalEulerAngles(e); });
  vecSetting("scale", "[x, y, z]", [&](Vec3 s) { o.transform().setLocalScale(s); });
}
void SceneBuilder::buildComponents(Object& o, const Json& list, const std::string& path) {
  if (!list.is_array()) {
    report(path, "\"components\" must be a list");
    return;
  }
  std::set<std::string> listed;
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
      report(path, "a component entry needs a \"type\"");
      continue;
    }
    std::string type = entry["type"].get<std::string>();
    std::string where = path + " [" + type + "]";
    // An object has one component of a type, so a second entry would rewrite the first's
    // fields under references still waiting to be aimed.
    if (!listed.insert(type).second) {
      report(where, "component type \"" + type +
                        "\" is listed twice on this object; the second entry is left out");
      continue;
    }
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
  // The component lists its fields in `d`, with pointers to where their values live, and
  // FieldReader writes through them. `d` ends with this function, so work that is put off until
  // later must copy what it needs from a Field.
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

// Reads one field's value by the field's kind: one small reader per kind, each reporting a
// value of the wrong shape as such.
struct SceneBuilder::FieldReader {
  SceneBuilder& b;
  const Field& f;
  const Json& v;
  const std::string& where;

  void wrongType() const { b.report(where, std::string("expected ") + kindName(f.ptr)); }
  // A path to resolve once every object exists; null stays empty. False when not a path.
  bool refPath(const Json& x, std::function<void(Object*)> aim) const {
    if (x.is_null()) return true;
    if (!x.is_string()) return false;
    b.pending_.push_back({std::move(aim), x.get<std::string>(), where});
    return true;
  }
  void assetKnown(const char* category, const std::string& name) const {
    if (b.options_.assets && !name.empty() && !b.options_.assets->has(category, name))
      b.report(where, std::string("no ") + category + " named \"" + name + "\"");
  }

  // The assignment is cast to void because both arms of ?: must agree in type and wrongType
  // returns void.
  void operator()(bool* p) const { v.is_boolean() ? void(*p = v.get<bool>()) : wrongType(); }
  void operator()(int* p) const {
    auto i = intFromJson(v);
    i ? void(*p = *i) : wrongType();
  }
  void operator()(float* p) const {
    auto x = floatFromJson(v);
    x ? void(*p = *x) : wrongType();
  }
  void operator()(std::string* p) const {
    v.is_string() ? void(*p = v.get<std::string>()) : wrongType();
  }
  void operator()(Vec2* p) const {
    // Two numbers, or three with the third unused, as screen layouts write them.
    float a[3];
    readVec(v, a, 2, 3) ? void(*p = Vec2(a[0], a[1])) : wrongType();
  }
  void operator()(Vec3* p) const {
    VecProblem problem = readWorldVec(v, *p);
    if (problem == VecProblem::Shape) wrongType();
    if (problem == VecProblem::OutsideWorld) b.report(where, outsideWorldMessage());
  }
  void operator()(Color* p) const {
    auto c = colorFromJson(v);
    c ? void(*p = *c) : wrongType();
  }
  void operator()(Ref<Object>* p) const {
    // Captures the address of the field itself, so the component must stay where it is until its
    // references are aimed.
    if (!refPath(v, [p](Object* o) { p->reset(o); })) wrongType();
  }
  void operator()(const ComponentRefSlot& slot) const {
    // `where` and the slot are copied, as the string and the Field they come from end before the
    // lambda runs; the builder is captured by reference because it owns the queue the lambda waits
    // in.
    auto aim = [slot, where = where, &b = b](Object* o) {
      if (!slot.aimAt(o))
        b.report(where, "\"" + b.objectPathOf(*o) +
                            "\" has no component of the type this field wants (" +
                            slot.type->name() + ")");
    };
    if (!refPath(v, aim)) wrongType();
  }
  void operator()(const AssetSlot& slot) const {
    if (!v.is_string()) return wrongType();
    slot.id->name = v.get<std::string>();
    assetKnown(slot.category, slot.id->name);
  }
  void operator()(const AssetListSlot& slot) const {
    if (!v.is_array()) return wrongType();
    // Collected aside and handed over in one go, so an entry that is not a string leaves the
    // field's old list in place.
    std::vector<AssetId> ids;
    for (const auto& x : v) {
      if (!x.is_string()) return wrongType();
      ids.push_back({x.get<std::string>()});
      assetKnown(slot.category, ids.back().name);
    }
    slot.set(ids);
  }
  void operator()(std::vector<Ref<Object>>* p) const {
    if (!v.is_array()) return wrongType();
    // Sized before any reference is queued, so each path keeps its place: in ["A", 5, "B"] the 5
    // is reported and slot 1 stays empty while B goes to slot 2. The lambda keeps the list and an
    // index, not an element's address, which a reallocation would invalidate.
    p->assign(v.size(), Ref<Object>());
    for (size_t i = 0; i < v.size(); ++i)
      if (!refPath(v[i], [p, i](Object* o) {
            if (i < p->size()) (*p)[i].reset(o);
          }))
        wrongType();
  }
  void operator()(std::vector<float>* p) const {
    if (!v.is_array()) return wrongType();
    p->clear();
    for (const auto& x : v) {
      auto n = floatFromJson(x);
      // A bad element is reported and dropped, so later ones move up: [1, "x", 3] gives 1 and 3.
      // The integer and string lists below do the same.
      n ? p->push_back(*n) : wrongType();
    }
  }
  void operator()(std::vector<int>* p) const {
    if (!v.is_array()) return wrongType();
    p->clear();
    for (const auto& x : v) {
      auto i = intFromJson(x);
      i ? p->push_back(*i) : wrongType();
    }
  }
  void operator()(std::vector<std::string>* p) const {
    if (!v.is_array()) return wrongType();
    p->clear();
    for (const auto& x : v) x.is_string() ? p->push_back(x.get<std::string>()) : wrongType();
  }
  void operator()(std::vector<OperationRef>* p) const {
    if (!v.is_array()) return wrongType();
    p->assign(v.size(), OperationRef());
    for (size_t i = 0; i < v.size(); ++i) readOperation(v[i], *p, i);
  }

  // {"target": PATH, "component": TYPE, "operation": NAME}: the operation must exist on the
  // component the path leads to.
  void readOperation(const Json& x, std::vector<OperationRef>& list, size_t i) const {
    if (!x.is_object() || !x.contains("target") || !x["target"].is_string() ||
        !x.contains("operation") || !x["operation"].is_string() || !x.contains("component") ||
        !x["component"].is_string())
      return wrongType();
    list[i].component = x["component"].get<std::string>();
    list[i].operation = x["operation"].get<std::string>();
    std::string component = list[i].component, operation = list[i].operation;
    auto* p = &list;
    refPath(x["target"], [p, i, component, operation, where = where, &b = b](Object* o) {
      if (i >= p->size()) return;
      (*p)[i].target.reset(o);
      // The target is already set at this point, so a missing component or operation is reported
      // but does not clear it.
      Component* c = o->findComponent(component);
      if (!c) {
        b.report(where, "\"" + b.objectPathOf(*o) + "\" has no " + component);
        return;
      }
      Declaration d;
      c->declare(d);
      if (!d.findOperation(operation))
        b.report(where, component + " has no operation \"" + operation + "\"");
    });
  }
};

void SceneBuilder::applyField(const Field& f, const Json& v, const std::string& where) {
  std::visit(FieldReader{*this, f, v, where}, f.ptr);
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

// Aims the waiting references whose paths exist by now and leaves the others waiting.
void SceneBuilder::resolveRegisteredReferences() {
  std::vector<PendingRef> pending;
  // Unmatched references are pushed back into pending_ during the loop, so it has to run over a
  // separate list; growing the one being walked would invalidate the iteration. Nothing is
  // reported here, because the path may belong to an object still to be built.
  pending.swap(pending_);
  for (auto& ref : pending) {
    auto it = byPath_.find(ref.path);
    if (it == byPath_.end())
      pending_.push_back(std::move(ref));
    else
      ref.aim(it->second);
  }
}

void SceneBuilder::checkLookups() {
  // Names come only from objects built from this file, copies and their children included, so one
  // already in the world does not count. The components checked in the second loop include those
  // of templates.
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
  std::string text;
  if (!readTextFile(file, text)) {
    SceneLoadResult r;
    r.diagnostics.push_back({file.string(), "file", "cannot be opened"});
    return r;
  }
  return loadSceneText(world, text, file.string(), options);
}

namespace {
bool validSceneName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  // Dots and slashes are refused, so "../x" cannot get through while "level_1" can. The cast
  // matters because isalnum has undefined behaviour for a negative char.
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}
}  // namespace

std::function<bool(World&, const std::string&)> sceneLoaderFor(fs::path folder,
                                                               const AssetCatalog* assets) {
  // The returned function owns its copy of the folder but keeps a bare pointer to the catalog,
  // which must outlive it; a null pointer turns off the asset name check.
  return [folder = std::move(folder), assets](World& world, const std::string& name) {
    // The name never becomes a path outside the scenes folder.
    if (!validSceneName(name)) {
      world.log().error("scene name \"" + name + "\" is not a plain name");
      return false;
    }
    SceneLoadOptions options;
    options.assets = assets;
    // Names that components declare as lookups are not checked on this path; object references
    // still are.
    options.checkLookups = false;
    SceneLoadResult r = loadSceneFile(world, folder / (name + ".json"), options);
    for (const auto& d : r.diagnostics) world.log().error(d.text());
    // The result can be true although problems were just logged, since ok only says that the text
    // parsed to a JSON object.
    return r.ok;
  };
}

std::vector<SceneDiagnostic> validateSceneText(const std::string& text,
                                               const std::string& fileLabel,
                                               const std::function<void(World&)>& prepare,
                                               const AssetCatalog* assets,
                                               const SceneCheck& check) {
  // A World for this text alone, gone when the function returns; `prepare` therefore has to run
  // again for every text.
  World scratch;
  scratch.log().setMinimumLevel(Log::Level::Error);
  if (prepare) prepare(scratch);
  // The file's roots go under this inactive object. It is made outside the builder, so it neither
  // counts against the object cap nor takes a path.
  Object* holder = scratch.create(kValidationHolder);
  holder->setActive(false);
  SceneLoadOptions options;
  options.parentForRoots = holder;
  options.assets = assets;
  SceneLoadResult r = loadSceneText(scratch, text, fileLabel, options);
  std::vector<SceneDiagnostic> all = std::move(r.diagnostics);
  // A file with problems still reaches the extra check as long as it parsed to an object, so the
  // check must cope with a partly built world.
  if (check && r.ok) {
    auto more = check(scratch, fileLabel);
    all.insert(all.end(), more.begin(), more.end());
  }
  return all;
}

std::vector<SceneDiagnostic> validateSceneFiles(const std::vector<fs::path>& files,
                                                const std::function<void(World&)>& prepare,
                                                const AssetCatalog* assets,
                                                const SceneCheck& check) {
  std::vector<SceneDiagnostic> all;
  // Files do not see each other: each is validated in a World of its own, and one that cannot be
  // opened adds a single diagnostic before the loop goes on. The result keeps the order of
  // `files`.
  for (const auto& file : files) {
    std::string text;
    std::vector<SceneDiagnostic> found;
    if (readTextFile(file, text))
      found = validateSceneText(text, file.string(), prepare, assets, check);
    else
      found.push_back({file.string(), "file", "cannot be opened"});
    all.insert(all.end(), found.begin(), found.end());
  }
  return all;
}

}  // namespace morva
