/*
 * Checks loaded scenes against a JSON list of required names, clip names and a navigation limit,
 * and turns the findings into diagnostics and an exit code. The read functions walk the parsed
 * JSON while building a JsonPath alongside and throw Malformed at the first wrong entry;
 * readRequiredNames catches it and has JsonLocator find that path again in the raw text for line
 * and column. The checks index a loaded world by name and tag and collect what they find instead
 * of stopping. validateScenes hands these checks to validateSceneFiles as a callback, and one
 * cache of required-names files is shared by the scenes of a run.
 */
#include "tools/validate.h"

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <system_error>
#include <unordered_map>

#include "engine/anim/validate.h"
#include "engine/core/text_position.h"
#include "engine/core/world.h"
#include "engine/io/json.h"
#include "engine/nav/nav_budget.h"

namespace fs = std::filesystem;

namespace morva {
namespace {

// --- finding places in a JSON text
// The reader answers values without places; a required-names entry that is wrong is found
// again in the text (which the reader has already accepted) to say where it stands.

// One step into a document: a key of an object, or an index of a list.
struct JsonStep {
  // Holds a key when isKey is true; otherwise index counts and key stays empty.
  std::string key;
  size_t index = 0;
  bool isKey = true;
};
using JsonPath = std::vector<JsonStep>;

// The path is taken by value, so the caller's own path stays unchanged and can serve as the prefix
// for several entries.
JsonPath operator/(JsonPath path, std::string key) {
  path.push_back({std::move(key), 0, true});
  return path;
}
JsonPath operator/(JsonPath path, size_t index) {
  path.push_back({{}, index, false});
  return path;
}

// A cursor over the raw text that skips values without building them. It checks just enough syntax
// to keep its place, so success here does not mean the text is valid JSON. It holds a view, so the
// text must outlive the locator.
class JsonLocator {
 public:
  explicit JsonLocator(std::string_view text) : text_(text) {}

  // Byte offset of the value at `path`, or of its key when `atKey`; nothing when the text has
  // no such value.
  std::optional<size_t> find(const JsonPath& path, bool atKey = false) {
    // Each search starts from the beginning, so one locator can answer several paths. An empty
    // path gives the first character that is not white space, which is where faults of the whole
    // document are placed.
    at_ = 0;
    space();
    for (size_t i = 0; i < path.size(); ++i) {
      const JsonStep& step = path[i];
      bool last = i + 1 == path.size();
      if (step.isKey) {
        std::optional<size_t> keyAt = member(step.key);
        if (!keyAt) return std::nullopt;
        // member() has already moved the cursor on to the value, so the key's place has to be
        // returned from here.
        if (last && atKey) return keyAt;
      } else if (!element(step.index)) {
        return std::nullopt;
      }
    }
    return at_;
  }

  // The string value at `path`, decoded.
  std::optional<std::string> stringAt(const JsonPath& path) {
    // A successful find leaves the cursor on the value's first character, and string() expects to
    // start at an opening quote.
    if (!find(path) || peek() != '"') return std::nullopt;
    return string();
  }

 private:
  // Past the end this answers '\0', which equals none of the characters it is compared with, so
  // callers need no bounds check of their own.
  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
      ++at_;
  }

  // Reads the string at the cursor; an escaped one is decoded by the game's JSON reader.
  std::optional<std::string> string() {
    // Steps over the opening quote without looking at it; callers must have peeked at it first.
    size_t start = at_++;
    bool escaped = false;
    while (at_ < text_.size() && text_[at_] != '"') {
      if (text_[at_] == '\\') {
        escaped = true;
        ++at_;
      }
      ++at_;
    }
    // When a backslash is the last character, the cursor ends one beyond the text size, so the
    // test has to be >= and not ==.
    if (at_ >= text_.size()) return std::nullopt;
    ++at_;
    std::string_view token = text_.substr(start, at_ - start);
    if (!escaped) return std::string(token.substr(1, token.size() - 2));
    // The token still has both quotes and is therefore a complete JSON text by itself, which the
    // reader can decode.
    JsonDocument doc = readJsonText(token, "");
    if (!doc.ok() || !doc.value.is_string()) return std::nullopt;
    return doc.value.get<std::string>();
  }

  // Moves the cursor just past the value it stands on, calling itself for nested values. White
  // space after the value is left for the caller to skip.
  bool skipValue() {
    char c = peek();
    if (c == '"') return string().has_value();
    if (c == '{' || c == '[') {
      char close = c == '{' ? '}' : ']';
      ++at_;
      space();
      // An empty object or list is handled before the loop, because each pass of the loop expects
      // a value, and in an object a key too.
      if (peek() == close) return ++at_, true;
      for (;;) {
        if (c == '{') {
          // The key is read just to get past it; its text is not needed.
          if (peek() != '"' || !string()) return false;
          space();
          if (peek() != ':') return false;
          ++at_;
          space();
        }
        if (!skipValue()) return false;
        space();
        if (peek() == ',') {
          ++at_;
          space();
          continue;
        }
        if (peek() != close) return false;
        ++at_;
        return true;
      }
    }
    // A number, true, false or null runs up to the next delimiter and is not checked.
    while (at_ < text_.size() &&
           std::string_view(",]} \t\r\n").find(text_[at_]) == std::string_view::npos)
      ++at_;
    return true;
  }

  // Moves to the value of `key` in the object at the cursor; answers where the key stands.
  std::optional<size_t> member(const std::string& key) {
    if (peek() != '{') return std::nullopt;
    ++at_;
    for (;;) {
      space();
      // An empty object ends here too, since its closing brace is not a quote.
      if (peek() != '"') return std::nullopt;
      size_t keyAt = at_;
      std::optional<std::string> name = string();
      space();
      if (!name || peek() != ':') return std::nullopt;
      ++at_;
      space();
      // The cursor is already on the value, ready for the next step of the path. If a key occurs
      // twice, the first one is found.
      if (*name == key) return keyAt;
      if (!skipValue()) return std::nullopt;
      space();
      // A closing brace here means that the members have run out without a match.
      if (peek() != ',') return std::nullopt;
      ++at_;
    }
  }

  // Moves to element `index` of the list at the cursor.
  bool element(size_t index) {
    if (peek() != '[') return false;
    ++at_;
    for (size_t i = 0;; ++i) {
      space();
      if (peek() == ']') return false;
      if (i == index) return true;
      if (!skipValue()) return false;
      space();
      // An index beyond the end is refused here: for index 2 in ["a", "b"], both elements are
      // skipped, then a bracket stands where a comma would have to be.
      if (peek() != ',') return false;
      ++at_;
    }
  }

  std::string_view text_;
  size_t at_ = 0;
};

// --- reading a required-names file

// What is wrong with an entry and where it stands.
struct Malformed {
  // Counted from the root of the document; an empty path stands for the whole document.
  JsonPath path;
  // True when the key itself is at fault, as with an unknown key, so that the message points at
  // the key and not at its value.
  bool atKey;
  std::string message;
};

// Malformed is not derived from std::exception. It is caught in readRequiredNames, so the read
// functions below must run inside that call.
[[noreturn]] void malformed(JsonPath path, std::string message, bool atKey = false) {
  throw Malformed{std::move(path), atKey, std::move(message)};
}

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

// "a", "a" or "b", "a", "b" or "c".
std::string alternatives(const std::vector<std::string>& words, const char* joint) {
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? std::string(" ") + joint + " " : ", ";
    out += inQuotes(words[i]);
  }
  return out;
}

// Refusing unknown keys makes a misspelt one such as "activeself" an error where it would
// otherwise go unnoticed. The value must already have passed objectAt.
void onlyKeys(const Json& object, const JsonPath& path, const std::vector<std::string>& allowed,
              const std::string& what) {
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      malformed(
          path / key,
          "unknown key " + inQuotes(key) + "; " + what + " holds " + alternatives(allowed, "and"),
          true);
}

// Answers its own argument, so a check can wrap the access it guards. The reference lasts no
// longer than the parsed document.
const Json& objectAt(const Json& value, const JsonPath& path, const std::string& what) {
  if (!value.is_object()) malformed(path, what + " must be an object");
  return value;
}

const Json& listAt(const Json& value, const JsonPath& path, const std::string& what) {
  if (!value.is_array()) malformed(path, what + " must be a list");
  return value;
}

// An empty string is refused like a missing one. For a template's tag this matters: there an empty
// tag means that none was asked for.
std::string nameAt(const Json& value, const JsonPath& path, const std::string& what) {
  if (!value.is_string() || value.get<std::string>().empty())
    malformed(path, what + " must be a name (a string that is not empty)");
  return value.get<std::string>();
}

// The entry's "name", refused when an earlier entry of the same list gave it.
std::string entryName(const Json& entry, const JsonPath& path, const std::string& list,
                      std::set<std::string>& seen) {
  // The key is looked for first, since reading a missing key of a constant JSON object with [] is
  // not defined.
  if (!entry.contains("name"))
    malformed(path, "an entry of " + inQuotes(list) + " has no \"name\"");
  std::string name = nameAt(entry["name"], path / "name", "\"name\"");
  if (!seen.insert(name).second)
    malformed(path / "name", inQuotes(name) + " is listed twice in " + inQuotes(list));
  return name;
}

// The text of a note is checked for its type and then dropped; it does not reach the requirements.
void note(const Json& entry, const JsonPath& path) {
  if (entry.contains("note") && !entry["note"].is_string())
    malformed(path / "note", "\"note\" must be a string");
}

bool flagAt(const Json& value, const JsonPath& path, const std::string& key) {
  if (!value.is_boolean()) malformed(path, inQuotes(key) + " must be true or false");
  return value.get<bool>();
}

// An object entry must give exactly one of the two state keys. For example, {"name": "Door",
// "activeInHierarchy": false} gives inHierarchy true and active false.
RequiredObject readObject(const Json& entry, const JsonPath& path, std::set<std::string>& seen) {
  objectAt(entry, path, "an entry of \"objects\"");
  onlyKeys(entry, path, {"name", "activeSelf", "activeInHierarchy", "note"}, "an object entry");
  RequiredObject r;
  r.name = entryName(entry, path, "objects", seen);
  bool self = entry.contains("activeSelf"), hierarchy = entry.contains("activeInHierarchy");
  if (self && hierarchy)
    malformed(path / "activeSelf", "give either \"activeSelf\" or \"activeInHierarchy\", not both",
              true);
  if (!self && !hierarchy)
    malformed(path, inQuotes(r.name) + " says neither \"activeSelf\" nor \"activeInHierarchy\"");
  // After the two refusals above, exactly one key is present, so entry[key] below reads a key that
  // exists.
  const char* key = self ? "activeSelf" : "activeInHierarchy";
  // Records which key was given, and so whether parents count; the wanted state itself goes into
  // active.
  r.inHierarchy = hierarchy;
  r.active = flagAt(entry[key], path / key, key);
  note(entry, path);
  return r;
}

RepeatedName readRepeated(const Json& entry, const JsonPath& path, std::set<std::string>& seen) {
  objectAt(entry, path, "an entry of \"repeated\"");
  onlyKeys(entry, path, {"name", "tags", "note"}, "a repeated entry");
  RepeatedName r;
  r.name = entryName(entry, path, "repeated", seen);
  if (!entry.contains("tags")) malformed(path, inQuotes(r.name) + " gives no \"tags\"");
  const Json& tags = listAt(entry["tags"], path / "tags", "\"tags\"");
  // An empty list would match no object, so each object of that name would be reported as wrongly
  // tagged.
  if (tags.empty()) malformed(path / "tags", "\"tags\" of " + inQuotes(r.name) + " is empty");
  for (size_t i = 0; i < tags.size(); ++i)
    r.tags.push_back(nameAt(tags[i], path / "tags" / i, "a tag"));
  note(entry, path);
  return r;
}

RequiredTemplate readTemplate(const Json& entry, const JsonPath& path,
                              std::set<std::string>& seen) {
  objectAt(entry, path, "an entry of \"templates\"");
  onlyKeys(entry, path, {"name", "tag", "note"}, "a template entry");
  RequiredTemplate r;
  r.name = entryName(entry, path, "templates", seen);
  // Without the key the tag stays empty, and checkRequiredNames then asks just for the template's
  // name.
  if (entry.contains("tag")) r.tag = nameAt(entry["tag"], path / "tag", "\"tag\"");
  note(entry, path);
  return r;
}

// Each list is optional and stays empty when its key is absent, so a scene entry of {} demands
// nothing.
SceneRequirements readScene(const Json& scene, const JsonPath& path, const std::string& name) {
  objectAt(scene, path, "the entry of scene " + inQuotes(name));
  onlyKeys(scene, path, {"objects", "repeated", "templates", "tags", "comment"}, "a scene entry");
  SceneRequirements r;
  // Does what the four lists have in common: the optional key, the list check, the set of names
  // seen and the path of each element. The function passed in reads one element and stores it.
  auto each = [&](const char* key, auto read) {
    if (!scene.contains(key)) return;
    const Json& list = listAt(scene[key], path / key, inQuotes(key));
    // A new set for each list: a name given twice in "objects" is refused, but it may stand in
    // "objects" and again in "templates".
    std::set<std::string> seen;
    for (size_t i = 0; i < list.size(); ++i) read(list[i], path / key / i, seen);
  };
  each("objects", [&](const Json& e, const JsonPath& p, std::set<std::string>& seen) {
    r.objects.push_back(readObject(e, p, seen));
  });
  each("repeated", [&](const Json& e, const JsonPath& p, std::set<std::string>& seen) {
    r.repeated.push_back(readRepeated(e, p, seen));
  });
  each("templates", [&](const Json& e, const JsonPath& p, std::set<std::string>& seen) {
    r.templates.push_back(readTemplate(e, p, seen));
  });
  // Tags are bare strings and not objects with a "name", so entryName cannot serve and the
  // duplicate check is made here.
  each("tags", [&](const Json& e, const JsonPath& p, std::set<std::string>& seen) {
    std::string tag = nameAt(e, p, "a tag");
    if (!seen.insert(tag).second) malformed(p, "the tag " + inQuotes(tag) + " is listed twice");
    r.tags.push_back(tag);
  });
  return r;
}

RequiredNames readDocument(const Json& doc) {
  objectAt(doc, {}, "a required-names file");
  onlyKeys(doc, {}, {"scenes", "comment"}, "a required-names file");
  // The empty path puts this message at the start of the document, as a missing key has no place
  // of its own.
  if (!doc.contains("scenes")) malformed({}, "the file has no \"scenes\"");
  const Json& scenes = objectAt(doc["scenes"], JsonPath{} / "scenes", "\"scenes\"");
  RequiredNames out;
  for (const auto& [name, scene] : scenes.items())
    out[name] = readScene(scene, JsonPath{} / "scenes" / name, name);
  return out;
}

// --- checking a loaded scene

// The object's path from the scene's root, leaving out the holder the scene hangs under.
std::string pathBelow(const Object& o, const Object* root) {
  std::string path = o.name();
  // Parents are put in front while climbing: a Lamp in a Room under the root becomes "Room/Lamp".
  // With a null root the climb goes on to the topmost object.
  for (const Object* p = o.parent(); p && p != root; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

// The nearest object from `o` up that is switched off, stopping below `root`.
const Object* firstInactive(const Object& o, const Object* root) {
  for (const Object* p = &o; p && p != root; p = p->parent())
    if (!p->activeSelf()) return p;
  return nullptr;
}

// What is wrong with the state of the one object carrying a required name; empty when right.
std::string stateProblem(const Object& o, const RequiredObject& r, const Object* root) {
  std::string path = inQuotes(pathBelow(o, root));
  // With "activeSelf" the object's own switch alone is compared; an inactive parent makes no
  // difference.
  if (!r.inHierarchy) {
    if (o.activeSelf() == r.active) return {};
    return r.active ? path + " is inactive itself at load; it must be active itself"
                    : path + " is active itself at load; it must be inactive itself";
  }
  const Object* off = firstInactive(o, root);
  // No switched-off object on the way up means active in the hierarchy. If an active object is
  // wanted and its parent is off, off is set, the two sides differ and a message follows.
  if ((off == nullptr) == r.active) return {};
  if (!r.active)
    return path + " is active at load; it must be inactive, itself or through a parent";
  // Tells apart an object that is off itself from one held off by a parent, so the message names
  // the object to change.
  if (off == &o) return path + " is inactive itself at load; it must be active";
  return path + " is inactive at load because " + inQuotes(pathBelow(*off, root)) +
         " above it is; it must be active";
}

// The pointers belong to the world, so the index must not be used after objects in it are
// destroyed.
struct SceneIndex {
  std::unordered_map<std::string, std::vector<const Object*>> byName;
  std::set<std::string> tags;
};

SceneIndex indexScene(const World& world, const Object* root) {
  SceneIndex index;
  for (const Object* o : world.allObjects()) {
    // Templates are looked up separately through findTemplate. Counted here, one could pass for a
    // second carrier of a name, or supply a required tag that no scene object has.
    if (o->isTemplate() || o == root) continue;
    index.byName[o->name()].push_back(o);
    index.tags.insert(o->tag());
  }
  // The world keeps no order among objects; paths in messages come in a stable one.
  for (auto& [name, objects] : index.byName)
    std::sort(objects.begin(), objects.end(), [root](const Object* a, const Object* b) {
      // Siblings of the same name have equal paths, and their order among themselves is not fixed.
      return pathBelow(*a, root) < pathBelow(*b, root);
    });
  return index;
}

}  // namespace

// On failure nothing is returned and error is filled in; on success error is left untouched.
// Reading ends at the first fault, so further ones show up after that one is corrected.
std::optional<RequiredNames> readRequiredNames(std::string_view text, const std::string& file,
                                               SceneDiagnostic& error) {
  JsonDocument doc = readJsonText(text, file);
  if (!doc.ok()) {
    error = {file, "", doc.error->message, doc.error->line, doc.error->column};
    return std::nullopt;
  }
  try {
    return readDocument(doc.value);
  } catch (const Malformed& m) {
    // The search must run on the same text that was parsed. If the path is not found, the message
    // falls back to the start of the text.
    std::optional<size_t> at = JsonLocator(text).find(m.path, m.atKey);
    TextPosition place = textPosition(text, at.value_or(0));
    error = {file, "", m.message, place.line, place.column};
    return std::nullopt;
  }
}

std::optional<RequiredNames> readRequiredNamesFile(const fs::path& file, SceneDiagnostic& error) {
  std::string text;
  if (!readTextFile(file, text)) {
    error = {file.string(), "file", "cannot be opened"};
    return std::nullopt;
  }
  return readRequiredNames(text, file.string(), error);
}

// Works on the path's text alone, without touching the disk or following links:
// "data/scenes/a.json" gives "data/scenes/../house/required_names.json", which becomes
// "data/house/required_names.json".
fs::path requiredNamesFileFor(const fs::path& sceneFile) {
  fs::path folder = sceneFile.parent_path();
  if (folder.empty()) folder = ".";
  return (folder / ".." / "house" / "required_names.json").lexically_normal();
}

// Goes through all four lists and gathers the findings. A null sceneRoot is allowed: paths then
// start at the topmost object and no holder is left out of the index.
std::vector<SceneDiagnostic> checkRequiredNames(const World& world,
                                                const SceneRequirements& required,
                                                const std::string& file, const Object* sceneRoot) {
  std::vector<SceneDiagnostic> out;
  auto report = [&](const std::string& name, std::string message) {
    out.push_back({file, "required name " + inQuotes(name), std::move(message)});
  };
  SceneIndex index = indexScene(world, sceneRoot);
  // Static, so that carrying() can return a reference to it for a name no object has. Looking up
  // with find() also keeps the index from gaining empty entries.
  static const std::vector<const Object*> kNone;
  auto carrying = [&](const std::string& name) -> const std::vector<const Object*>& {
    auto it = index.byName.find(name);
    return it == index.byName.end() ? kNone : it->second;
  };

  for (const RequiredObject& r : required.objects) {
    const auto& found = carrying(r.name);
    if (found.empty()) {
      report(r.name, "no object in the scene has this name");
    } else if (found.size() > 1) {
      std::string paths;
      for (const Object* o : found) paths += (paths.empty() ? "" : ", ") + pathBelow(*o, sceneRoot);
      report(r.name, std::to_string(found.size()) + " objects have this name (" + paths +
                         "); a look-up by name could get any of them");
    } else if (std::string problem = stateProblem(*found[0], r, sceneRoot); !problem.empty()) {
      report(r.name, problem);
    }
  }
  for (const RepeatedName& r : required.repeated) {
    const auto& found = carrying(r.name);
    if (found.empty()) report(r.name, "no object in the scene has this name; at least one must");
    // Each wrongly tagged object gets its own message, while one right tag from the list is enough
    // for an object to pass.
    for (const Object* o : found)
      if (std::find(r.tags.begin(), r.tags.end(), o->tag()) == r.tags.end())
        report(r.name, inQuotes(pathBelow(*o, sceneRoot)) + " is tagged " + inQuotes(o->tag()) +
                           ", not " + alternatives(r.tags, "or"));
  }
  for (const RequiredTemplate& r : required.templates) {
    const Object* t = world.findTemplate(r.name);
    if (!t)
      report(r.name, "no template has this name");
    else if (!r.tag.empty() && t->tag() != r.tag)
      report(r.name, "the template is tagged " + inQuotes(t->tag()) + ", not " + inQuotes(r.tag));
  }
  // Unlike the tags of a repeated name, these may be on an object of whatever name. The tag takes
  // the place of the name in the report.
  for (const std::string& tag : required.tags)
    if (!index.tags.count(tag)) report(tag, "no object in the scene carries this tag");
  return out;
}

namespace {

// Clip names no clip file has, with object paths from the scene root as the loader's own
// problems have them.
std::vector<SceneDiagnostic> unknownClips(World& world, const std::string& file,
                                          const AnimationClipLibrary& clips) {
  std::vector<SceneDiagnostic> out;
  // The slash is part of the prefix, so a root whose name merely begins with the holder's name
  // keeps its full path.
  const std::string holder = std::string(kValidationHolder) + "/";
  for (const auto& u : findUnknownClips(world, clips)) {
    std::string path =
        u.objectPath.rfind(holder, 0) == 0 ? u.objectPath.substr(holder.size()) : u.objectPath;
    out.push_back({file, path + " [" + u.component + "]",
                   "names clip \"" + u.clip + "\", which no clip file has"});
  }
  return out;
}

// A walkable ground larger than one navmesh may cover would make the load build for hours.
std::vector<SceneDiagnostic> oversizedNavigation(const World& world, const std::string& file) {
  // Measured against a default NavConfig; an empty answer means there is nothing to report.
  std::string problem = navBudgetProblem(world, NavConfig{});
  if (problem.empty()) return {};
  return {{file, "NavMeshSource", problem}};
}

// The required-names files met in one run, each read once; a malformed one is reported once.
class RequiredNamesFiles {
 public:
  // The requirements of the scene in `file`, when a required-names file lies beside its
  // folder and lists the scene's name.
  const SceneRequirements* forScene(const std::string& file, std::vector<SceneDiagnostic>& out) {
    fs::path list = requiredNamesFileFor(file);
    std::error_code ec;
    // With the error code given, a path that cannot be examined counts as absent and throws
    // nothing. A scene without such a file has no required names.
    if (!fs::is_regular_file(list, ec)) return nullptr;
    // try_emplace adds an empty entry the first time and leaves an existing one alone. A failed
    // read stays in the map as an empty optional, so later scenes that share the file neither read
    // it again nor repeat its message.
    auto [it, fresh] = files_.try_emplace(list.string());
    if (fresh) {
      SceneDiagnostic error;
      it->second = readRequiredNamesFile(list, error);
      if (!it->second) out.push_back(error);
    }
    if (!it->second) return nullptr;
    std::string text;
    if (!readTextFile(file, text)) return nullptr;
    // The scene is looked up by the value of its top-level "scene" key, not by its file name.
    std::optional<std::string> scene = JsonLocator(text).stringAt(JsonPath{} / "scene");
    if (!scene) return nullptr;
    auto entry = it->second->find(*scene);
    return entry == it->second->end() ? nullptr : &entry->second;
  }

 private:
  // Pointers returned by forScene lead into this map. Adding to a std::map does not move its
  // entries, so they stay valid as more files are read.
  std::map<std::string, std::optional<RequiredNames>> files_;
};

// The holder the validator hangs a scene's roots under.
const Object* validationHolder(const World& world) {
  // Without a holder this gives null, which the path functions and the index accept.
  for (const Object* o : world.roots())
    if (o->name() == kValidationHolder) return o;
  return nullptr;
}

// Everything a loaded scene is checked for beyond what the loader itself reports.
std::vector<SceneDiagnostic> checkLoaded(World& world, const std::string& file,
                                         const AnimationClipLibrary* clips,
                                         RequiredNamesFiles& required) {
  std::vector<SceneDiagnostic> out = oversizedNavigation(world, file);
  // Without a clip library the clip names are not checked.
  if (clips) {
    auto more = unknownClips(world, file, *clips);
    out.insert(out.end(), more.begin(), more.end());
  }
  // forScene may add a message about a malformed list to out even when it returns null.
  if (const SceneRequirements* r = required.forScene(file, out)) {
    auto more = checkRequiredNames(world, *r, file, validationHolder(world));
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

}  // namespace

std::vector<SceneDiagnostic> validateScenes(const std::vector<std::filesystem::path>& files,
                                            const SceneCheckInputs& inputs) {
  // Held by a shared pointer so that copies of the check work on one cache, and so that the
  // lambda, whose captures are constant, can still fill it.
  auto required = std::make_shared<RequiredNamesFiles>();
  SceneCheck check = [clips = inputs.clips, required](World& w, const std::string& file) {
    return checkLoaded(w, file, clips, *required);
  };
  // Refers to inputs instead of copying it, so this callback must not be used after inputs is
  // gone.
  auto prepare = [&inputs](World& w) {
    if (inputs.registerComponents) inputs.registerComponents(w.registry());
  };
  return validateSceneFiles(files, prepare, inputs.assets, check);
}

// The result suits a process exit code: 0 without diagnostics, 1 with at least one. Diagnostics go
// to errors, and the closing line goes to out just when there are none.
int runSceneValidator(const std::vector<std::filesystem::path>& files,
                      const SceneCheckInputs& inputs, std::ostream& out, std::ostream& errors) {
  std::vector<SceneDiagnostic> diagnostics = validateScenes(files, inputs);
  for (const auto& d : diagnostics) errors << d.text() << "\n";
  if (diagnostics.empty()) out << files.size() << " scene file(s) are sound\n";
  errors.flush();
  out.flush();
  return diagnostics.empty() ? 0 : 1;
}

}  // namespace morva
