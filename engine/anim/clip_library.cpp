/*
 * Reads clip files into a name-to-clip map and reports problems with the place where they occur.
 * Text passes through the JSON reader, then readClips builds and checks complete clips, then
 * checkNames looks for clashes; the map is changed only after all of that has succeeded, so a
 * source with one bad clip adds none. The reading helpers stop at the first problem by throwing
 * FormatError, which loadText turns into one report entry. Each stored clip remembers its source,
 * which decides whether a later load may replace it.
 */
#include "engine/anim/clip_library.h"

#include "engine/core/files.h"
#include "engine/io/json.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace morva {

namespace {

// A problem at a place inside the file; the loader adds the file name.
struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The place grows as the readers go deeper, giving messages such as: clips[0]
// ("Door").curves[2].keys[1]: key time -1.000000 is negative.
[[noreturn]] void fail(const std::string& place, const std::string& problem) {
  throw FormatError(place + ": " + problem);
}

std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::object:
      return "an object";
    // JSON values hold signed, unsigned and floating numbers as separate types; they all end up
    // here.
    default:
      return "a number";
  }
}

// Unknown members are refused so that a misspelled optional one, such as "warp" for "wrap", is
// reported instead of quietly leaving the default in force.
void requireMembers(const Json& object, const std::string& place,
                    std::initializer_list<const char*> allowed) {
  for (const auto& [key, value] : object.items()) {
    bool known =
        std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return key == name; });
    if (!known) fail(place, "unknown member \"" + key + "\"");
  }
}

// The result refers into `object`, so it is valid only as long as the document is.
const Json& member(const Json& object, const char* name, const std::string& place) {
  auto it = object.find(name);
  if (it == object.end()) fail(place, std::string("missing \"") + name + "\"");
  return *it;
}

float number(const Json& value, const std::string& place) {
  // The type is checked before get, whose own exception is not a FormatError and would pass
  // through loadText's handler.
  if (!value.is_number()) fail(place, "expected a number, found " + describe(value));
  double v = value.get<double>();
  // The limit is tested on the double, before narrowing. 1e30 lies well below the largest float,
  // about 3.4e38, so the cast cannot overflow.
  if (!std::isfinite(v) || std::abs(v) > 1e30) fail(place, "number out of range");
  return static_cast<float>(v);
}

std::string stringValue(const Json& value, const std::string& place) {
  if (!value.is_string()) fail(place, "expected a string, found " + describe(value));
  return value.get<std::string>();
}

// Hands its argument back, so a check and the use of the list fit in one expression.
const Json& array(const Json& value, const std::string& place) {
  if (!value.is_array()) fail(place, "expected an array, found " + describe(value));
  return value;
}

std::string indexed(const std::string& place, const char* list, size_t i) {
  return place + "." + list + "[" + std::to_string(i) + "]";
}

struct RawKey {
  float time;
  Vec3 value;
};

std::vector<RawKey> readKeys(const Json& keys, const std::string& place) {
  std::vector<RawKey> out;
  array(keys, place);
  // readClip takes keys.back() of every curve, so an empty list must not get past this point.
  if (keys.empty()) fail(place, "a curve needs at least one key");
  float previous = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string at = place + "[" + std::to_string(i) + "]";
    const Json& key = keys[i];
    if (!key.is_array() || key.size() != 4)
      fail(at, "expected [time, x, y, z], found " + describe(key) +
                   (key.is_array() ? " of " + std::to_string(key.size()) : ""));
    RawKey k{number(key[0], at + "[0]"),
             {number(key[1], at + "[1]"), number(key[2], at + "[2]"), number(key[3], at + "[3]")}};
    if (k.time < 0) fail(at, "key time " + std::to_string(k.time) + " is negative");
    // Equal times are accepted, as they make a jump: keys at 0, 1, 1 and 2 pass, while 0, 1 and
    // 0.5 fail at the third. Files must be in order even though addKey could sort them.
    if (i > 0 && k.time < previous)
      fail(at, "key time " + std::to_string(k.time) + " comes before the previous key's " +
                   std::to_string(previous));
    previous = k.time;
    out.push_back(k);
  }
  return out;
}

struct RawCurve {
  std::string path;
  AnimatedProperty property;
  std::vector<RawKey> keys;
  // Kept for the checks in readClip that run once all the curves are read, so that they can still
  // name the curve at fault.
  std::string place;
};

RawCurve readCurve(const Json& curve, const std::string& place) {
  if (!curve.is_object()) fail(place, "expected an object, found " + describe(curve));
  requireMembers(curve, place, {"path", "property", "keys"});
  RawCurve out;
  out.place = place;
  // A curve without a path keeps the empty one, which means the animated object itself. Indexing a
  // const JSON object needs the member to exist, hence the contains test.
  if (curve.contains("path")) out.path = stringValue(curve["path"], place + ".path");
  std::string property = stringValue(member(curve, "property", place), place + ".property");
  auto parsed = animatedPropertyFromName(property);
  if (!parsed)
    fail(place + ".property",
         "unknown property \"" + property + "\" (localPosition, localRotation or localScale)");
  out.property = *parsed;
  out.keys = readKeys(member(curve, "keys", place), place + ".keys");
  return out;
}

// The order matters: the name comes first because later messages quote it, and the curves come
// before the length because the length may be derived from them. Events are checked last, against
// the final length.
AnimationClip readClip(const Json& clip, const std::string& place) {
  if (!clip.is_object()) fail(place, "expected an object, found " + describe(clip));
  requireMembers(clip, place, {"name", "length", "wrap", "curves", "events"});
  std::string name = stringValue(member(clip, "name", place), place + ".name");
  if (name.empty()) fail(place + ".name", "a clip needs a name");
  std::string here = place + " (\"" + name + "\")";

  WrapMode wrap = WrapMode::Once;
  if (clip.contains("wrap")) {
    std::string w = stringValue(clip["wrap"], here + ".wrap");
    auto parsed = wrapModeFromName(w);
    if (!parsed) fail(here + ".wrap", "unknown wrap \"" + w + "\" (once, loop, clamp or pingpong)");
    wrap = *parsed;
  }

  std::vector<RawCurve> curves;
  if (clip.contains("curves")) {
    const Json& list = array(clip["curves"], here + ".curves");
    for (size_t i = 0; i < list.size(); ++i)
      curves.push_back(readCurve(list[i], indexed(here, "curves", i)));
  }

  float lastKey = 0;
  for (const auto& c : curves) lastKey = std::max(lastKey, c.keys.back().time);
  // Without a "length" the clip ends at its latest key: curves ending at 0.5 and 1.2 make it 1.2
  // seconds long. A clip whose keys all lie at 0, or which has no curves, must therefore state a
  // length, or the next check refuses it.
  float length = clip.contains("length") ? number(clip["length"], here + ".length") : lastKey;
  if (!(length > 0)) fail(here + ".length", "a clip's length must be above 0");
  // A stated length may be longer than the keys, which holds the last pose, but not shorter. Keys
  // exactly at the length are allowed.
  for (const auto& c : curves)
    for (size_t i = 0; i < c.keys.size(); ++i)
      if (c.keys[i].time > length)
        fail(c.place + ".keys[" + std::to_string(i) + "]",
             "key time " + std::to_string(c.keys[i].time) + " is past the clip's length " +
                 std::to_string(length));

  AnimationClip out(name, length, wrap);
  for (const auto& c : curves) {
    ClipCurve& curve = out.curve(c.path, c.property);
    // curve() returns the existing curve when path and property repeat. As every curve read has at
    // least one key, keys found here mean that an earlier entry filled it.
    if (curve.keyCount() > 0)
      fail(c.place, "a second curve for \"" + c.path + "\" " + animatedPropertyName(c.property));
    for (const auto& k : c.keys) curve.addKey(k.time, k.value);
  }

  if (clip.contains("events")) {
    const Json& list = array(clip["events"], here + ".events");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = indexed(here, "events", i);
      const Json& e = list[i];
      if (!e.is_object()) fail(at, "expected an object, found " + describe(e));
      requireMembers(e, at, {"time", "operation"});
      float time = number(member(e, "time", at), at + ".time");
      // Both ends count as inside, so an event may sit at the very start or the very end.
      if (time < 0 || time > length)
        fail(at + ".time",
             "event time " + std::to_string(time) + " is outside 0.." + std::to_string(length));
      std::string operation = stringValue(member(e, "operation", at), at + ".operation");
      if (operation.empty()) fail(at + ".operation", "an event needs an operation name");
      out.addEvent(time, operation);
    }
  }
  return out;
}

// Two layouts are accepted: a bare array of clips, or an object whose sole member is "clips".
const Json& clipList(const Json& document) {
  if (document.is_array()) return document;
  if (!document.is_object())
    fail("top level", "expected {\"clips\": [...]}, found " + describe(document));
  requireMembers(document, "top level", {"clips"});
  return array(member(document, "clips", "top level"), "clips");
}

std::vector<AnimationClip> readClips(const Json& document) {
  const Json& list = clipList(document);
  std::vector<AnimationClip> parsed;
  for (size_t i = 0; i < list.size(); ++i)
    parsed.push_back(readClip(list[i], "clips[" + std::to_string(i) + "]"));
  return parsed;
}

}  // namespace

// Replaces a clip of the same name without complaint, whatever its source, and leaves the source
// empty to mark a clip made in code. A null clip is ignored.
void AnimationClipLibrary::add(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // Copied first because the assignment below moves `clip` away.
  std::string name = clip->name();
  clips_[name] = Entry{std::move(clip), {}};
}

std::shared_ptr<const AnimationClip> AnimationClipLibrary::find(const std::string& name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : it->second.clip;
}

std::vector<std::string> AnimationClipLibrary::names() const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : clips_) out.push_back(name);
  return out;
}

// Loading the same source again replaces its clips. A name it no longer contains stays in the
// library, and holders of a replaced clip keep the old one alive through their shared pointer.
ClipLoadReport AnimationClipLibrary::loadText(const std::string& content,
                                              const std::string& source) {
  ClipLoadReport report;
  JsonDocument document = readJsonText(content, source);
  if (!document.ok()) {
    report.errors.push_back(document.error->text());
    return report;
  }
  std::vector<AnimationClip> parsed;
  try {
    parsed = readClips(document.value);
    checkNames(parsed, source);
  } catch (const FormatError& e) {
    report.errors.push_back(source + ": " + e.what());
    return report;
  }
  for (auto& clip : parsed) {
    // The name must be taken before the move, which may leave the clip's own name empty.
    std::string name = clip.name();
    clips_[name] = Entry{std::make_shared<const AnimationClip>(std::move(clip)), source};
    ++report.clipsLoaded;
  }
  return report;
}

// Throws FormatError, so it has to run inside loadText's try block and before the map is written.
void AnimationClipLibrary::checkNames(const std::vector<AnimationClip>& parsed,
                                      const std::string& source) const {
  for (size_t i = 0; i < parsed.size(); ++i) {
    const std::string& name = parsed[i].name();
    std::string place = "clips[" + std::to_string(i) + "]";
    // Looking only at earlier clips puts the blame on the second definition: a repeat of clips[0]
    // in clips[3] is reported at clips[3].
    for (size_t j = 0; j < i; ++j)
      if (parsed[j].name() == name) fail(place, "clip \"" + name + "\" is defined twice");
    auto it = clips_.find(name);
    // The same source may redefine its own clips, which is what makes reloading work. Another
    // source, or a clip added by code, keeps its name.
    if (it != clips_.end() && it->second.source != source)
      fail(place,
           "clip \"" + name + "\" is already defined by " +
               (it->second.source.empty() ? std::string("the game's code") : it->second.source));
  }
}

ClipLoadReport AnimationClipLibrary::loadFile(const std::string& path) {
  std::string text;
  if (!readTextFile(path, text)) {
    ClipLoadReport report;
    report.errors.push_back(path + ": cannot open the clip file");
    return report;
  }
  // The path serves as the source and is compared as text, so a reload must spell it the same way
  // or its names clash with those of the first load.
  return loadText(text, path);
}

ClipLoadReport AnimationClipLibrary::loadDirectory(const std::string& directory) {
  ClipLoadReport total;
  auto found = jsonFilesIn(directory);
  if (!found) {
    total.errors.push_back(directory + ": not a directory of clip files");
    return total;
  }
  const std::vector<std::filesystem::path>& files = *found;
  // A file that fails does not stop the rest. With three files of two clips each and one of them
  // broken, the total is four clips and one error. When two files define the same name, the one
  // loaded first keeps it and the other is refused as a whole.
  for (const auto& file : files) {
    ClipLoadReport one = loadFile(file.string());
    total.clipsLoaded += one.clipsLoaded;
    total.errors.insert(total.errors.end(), one.errors.begin(), one.errors.end());
  }
  return total;
}

}  // namespace morva
