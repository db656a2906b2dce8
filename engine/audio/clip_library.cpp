/*
 * Turns JSON sound recipes into ClipRecipe values and, on demand, into samples. A file's text goes
 * from loadFile to loadText, which parses it, merges "base" entries with resolveBase and hands
 * each result to readRecipe; the smaller read functions each wrap one JSON object in a Reader. A
 * fault they find is thrown as a RecipeError with its place, and loadText turns it into an entry
 * in errors_ and answers false. Accepted recipes collect in recipes_, and pcm synthesizes a clip
 * the first time it is asked for and keeps the result.
 */
#include "engine/audio/clip_library.h"

#include "engine/core/files.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/audio/synth.h"
#include "engine/io/json.h"

#ifndef MORVA_DEFAULT_SOUNDS_DIR
#define MORVA_DEFAULT_SOUNDS_DIR "assets/sounds"
#endif

namespace morva {
namespace {

// A fault in a recipe, with the place: "clips.doorOpen.layers[1].filters[0].cutoff".
struct RecipeError : std::runtime_error {
  RecipeError(const std::string& where, const std::string& what)
      : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

// Reads one JSON object, remembering its place for messages and refusing unknown keys so a
// misspelt "atack" is an error rather than a silent default.
class Reader {
 public:
  Reader(const Json& j, std::string where) : j_(j), where_(std::move(where)) {
    if (!j_.is_object()) fail("expected an object");
  }
  // Call once every key has been read.
  void finish() const {
    // Only raw marks a key as used, so a read function must ask for its optional keys too before
    // it calls this, even when it ignores their values.
    for (auto it = j_.begin(); it != j_.end(); ++it)
      if (!used_.count(it.key())) throw RecipeError(where_, "unknown key \"" + it.key() + "\"");
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Does not count as reading the key: one that is only tested here is still unknown to finish.
  bool has(const char* key) const { return j_.contains(key); }
  // The root of a single-recipe file has an empty place, so its keys read "length" rather than
  // ".length".
  std::string at(const std::string& key) const { return where_.empty() ? key : where_ + "." + key; }
  [[noreturn]] void fail(const std::string& what) const { throw RecipeError(where_, what); }

  const Json* raw(const char* key) {
    used_.insert(key);
    auto it = j_.find(key);
    return it == j_.end() ? nullptr : &*it;
  }
  float number(const char* key, float fallback, float lo, float hi) {
    const Json* v = raw(key);
    // The fallback skips the range check, so a caller can use a value outside the range to mean
    // "not given", as readLayer does with -1 for a length that must otherwise be at least 0.001.
    if (!v) return fallback;
    if (!v->is_number()) throw RecipeError(at(key), "expected a number");
    float x = v->get<float>();
    // Written as a negated "inside" test so that a NaN, which fails both comparisons, is refused
    // as well.
    if (!(x >= lo && x <= hi))
      throw RecipeError(at(key),
                        "value " + v->dump() + " is outside [" + fmt(lo) + ", " + fmt(hi) + "]");
    return x;
  }
  float required(const char* key, float lo, float hi) {
    if (!has(key)) throw RecipeError(where_, "missing \"" + std::string(key) + "\"");
    return number(key, 0, lo, hi);
  }
  std::string text(const char* key, const std::string& fallback) {
    const Json* v = raw(key);
    if (!v) return fallback;
    if (!v->is_string()) throw RecipeError(at(key), "expected a string");
    return v->get<std::string>();
  }
  template <class E>
  E choice(const char* key, E fallback, const std::vector<std::pair<const char*, E>>& names) {
    const Json* v = raw(key);
    if (!v) return fallback;
    std::string list;
    for (auto& [n, e] : names) {
      // A value that is not a string matches no name and ends in the same error, by which time the
      // list holds every accepted name.
      if (v->is_string() && v->get<std::string>() == n) return e;
      list += (list.empty() ? "" : ", ") + std::string(n);
    }
    throw RecipeError(at(key), "unknown value " + v->dump() + " (expected one of " + list + ")");
  }

 private:
  static std::string fmt(float x) {
    std::ostringstream s;
    s << x;
    return s.str();
  }
  // Held by reference, so the JSON value must outlive the Reader.
  const Json& j_;
  std::string where_;
  std::set<std::string> used_;
};

constexpr float kBig = 1e6f;

Envelope readEnvelope(const Json& j, const std::string& where) {
  Reader r(j, where);
  Envelope e;
  e.attack = r.number("attack", e.attack, 0, 60);
  e.decay = r.number("decay", e.decay, 0, 60);
  e.sustain = r.number("sustain", e.sustain, 0, 1);
  e.release = r.number("release", e.release, 0, 60);
  r.finish();
  return e;
}

FilterSettings readFilter(const Json& j, const std::string& where) {
  Reader r(j, where);
  FilterSettings f;
  f.type = r.choice<FilterType>("type", f.type,
                                {{"lowpass", FilterType::LowPass},
                                 {"highpass", FilterType::HighPass},
                                 {"bandpass", FilterType::BandPass}});
  f.cutoff = r.required("cutoff", 1, 40000);
  f.cutoffTo = r.number("cutoffTo", 0, 1, 40000);
  f.q = r.number("q", f.q, 0.05f, 50);
  r.finish();
  return f;
}

Modulation readModulation(const Json& j, const std::string& where, float maxDepth) {
  Reader r(j, where);
  Modulation m;
  m.rate = r.required("rate", 0, 200);
  m.depth = r.required("depth", 0, maxDepth);
  r.finish();
  return m;
}

float readPitch(Reader& r, const char* key, const std::string& where) {
  const Json* v = r.raw(key);
  // Zero stands for "key absent". It cannot be mistaken for a real pitch, since every value
  // accepted below is greater than zero.
  if (!v) return 0;
  if (v->is_number()) {
    float hz = v->get<float>();
    if (!(hz > 0 && hz <= 20000)) throw RecipeError(where, "frequency must be in (0, 20000]");
    return hz;
  }
  if (v->is_string()) {
    float hz = noteFrequency(v->get<std::string>());
    if (hz <= 0) throw RecipeError(where, "\"" + v->get<std::string>() + "\" is not a note name");
    return hz;
  }
  throw RecipeError(where, "expected Hz or a note name such as \"A3\"");
}

Note readNote(const Json& j, const std::string& where, float fallbackFrequency) {
  Reader r(j, where);
  Note n;
  n.at = r.required("at", 0, kBig);
  n.length = r.required("length", 0.001f, kBig);
  n.gain = r.number("gain", 1, 0, 16);
  // "frequency" wins when both keys are given, yet "note" is still read and must be valid. With
  // neither, the layer's pitch is used: a bare note in a 220 Hz layer gets 220.
  n.frequency = r.has("note") ? readPitch(r, "note", r.at("note")) : 0;
  if (r.has("frequency")) n.frequency = readPitch(r, "frequency", r.at("frequency"));
  if (n.frequency <= 0) n.frequency = fallbackFrequency;
  r.finish();
  return n;
}

Layer readLayer(const Json& j, const std::string& where) {
  Reader r(j, where);
  Layer l;
  l.wave = r.choice<Wave>("wave", l.wave,
                          {{"sine", Wave::Sine},
                           {"square", Wave::Square},
                           {"saw", Wave::Saw},
                           {"triangle", Wave::Triangle},
                           {"white", Wave::White},
                           {"pink", Wave::Pink},
                           {"brown", Wave::Brown}});
  // Read before the notes, because readNote receives l.frequency as the pitch for notes that name
  // none.
  if (float hz = readPitch(r, "frequency", r.at("frequency")); hz > 0) l.frequency = hz;
  if (float hz = readPitch(r, "sweepTo", r.at("sweepTo")); hz > 0) l.sweepTo = hz;
  l.sweepCurve = r.choice<SweepCurve>(
      "sweepCurve", l.sweepCurve,
      {{"linear", SweepCurve::Linear}, {"exponential", SweepCurve::Exponential}});
  l.duty = r.number("duty", l.duty, 0.01f, 0.99f);
  l.start = r.number("start", 0, 0, kBig);
  l.length = r.number("length", -1, 0.001f, kBig);
  l.gain = r.number("gain", 1, 0, 16);
  if (const Json* e = r.raw("envelope")) l.envelope = readEnvelope(*e, r.at("envelope"));
  // The single "filter" and the "filters" array may be used together; the single one then comes
  // first in the list.
  if (const Json* f = r.raw("filter")) l.filters.push_back(readFilter(*f, r.at("filter")));
  if (const Json* fs = r.raw("filters")) {
    if (!fs->is_array()) throw RecipeError(r.at("filters"), "expected an array");
    for (size_t i = 0; i < fs->size(); ++i)
      l.filters.push_back(readFilter((*fs)[i], r.at("filters") + "[" + std::to_string(i) + "]"));
  }
  if (const Json* v = r.raw("vibrato")) l.vibrato = readModulation(*v, r.at("vibrato"), 1);
  if (const Json* t = r.raw("tremolo")) l.tremolo = readModulation(*t, r.at("tremolo"), 1);
  if (const Json* ns = r.raw("notes")) {
    if (!ns->is_array()) throw RecipeError(r.at("notes"), "expected an array");
    for (size_t i = 0; i < ns->size(); ++i)
      l.notes.push_back(
          readNote((*ns)[i], r.at("notes") + "[" + std::to_string(i) + "]", l.frequency));
  }
  if (const Json* rep = r.raw("repeat")) {
    Reader rr(*rep, r.at("repeat"));
    // The fraction is dropped after the range check, so 2.9 gives a count of 2.
    l.repeat.count = int(rr.required("count", 1, 10000));
    l.repeat.every = rr.required("every", 0, kBig);
    l.repeat.gainStep = rr.number("gainStep", 1, 0, 4);
    l.repeat.pitchStep = rr.number("pitchStep", 1, 0.01f, 100);
    rr.finish();
  }
  r.finish();
  return l;
}

ClipRecipe readRecipe(const Json& j, const std::string& where) {
  Reader r(j, where);
  ClipRecipe c;
  r.raw("base");  // consumed by the family merge
  c.length = r.required("length", 0.001f, 120);
  c.sampleRate = int(r.number("sampleRate", 22050, 0, 1e6f));
  if (c.sampleRate != 22050 && c.sampleRate != 44100)
    throw RecipeError(r.at("sampleRate"), "must be 22050 or 44100");
  c.seed = uint32_t(r.number("seed", 1, 0, 4e9f));
  c.gain = r.number("gain", 1, 0, 16);
  c.pitch = r.number("pitch", 1, 0.01f, 100);
  c.normalize = r.number("normalize", 0, 0, 1);
  c.fadeIn = r.number("fadeIn", c.fadeIn, 0, 60);
  c.fadeOut = r.number("fadeOut", c.fadeOut, 0, 60);
  // The upper bound depends on the clip's length, so "length" has to be read first: a 3 s clip
  // allows a crossfade of up to 1.5.
  c.loopCrossfade = r.number("loopCrossfade", 0, 0, c.length / 2);
  const Json* layers = r.raw("layers");
  if (!layers) r.fail("missing \"layers\"");
  if (!layers->is_array() || layers->empty())
    throw RecipeError(r.at("layers"), "expected a non-empty array");
  for (size_t i = 0; i < layers->size(); ++i)
    c.layers.push_back(readLayer((*layers)[i], r.at("layers") + "[" + std::to_string(i) + "]"));
  r.finish();
  return c;
}

// A family entry may start from another one of the same file ("base") and change a few keys.
Json resolveBase(const Json& family, const std::string& name, std::set<std::string>& seen) {
  const Json& entry = family.at(name);
  if (!entry.is_object() || !entry.contains("base")) return entry;
  const std::string where = "clips." + name + ".base";
  if (!entry["base"].is_string()) throw RecipeError(where, "expected a clip name");
  std::string base = entry["base"].get<std::string>();
  if (!family.contains(base)) throw RecipeError(where, "no clip \"" + base + "\" in this file");
  // The caller puts the starting name in the set. For a based on b and b based on a, the set goes
  // from {a} to {a, b}, then inserting a fails and the recursion stops with an error.
  if (!seen.insert(base).second) throw RecipeError(where, "\"" + base + "\" leads back to itself");
  Json merged = resolveBase(family, base, seen);
  // Keys are replaced whole, not merged deeper: an entry with its own "layers" drops all the
  // layers of its base.
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (it.key() != "base") merged[it.key()] = it.value();
  merged.erase("base");
  return merged;
}

}  // namespace

ClipLibrary::ClipLibrary() = default;
ClipLibrary::~ClipLibrary() = default;
ClipLibrary::ClipLibrary(ClipLibrary&&) noexcept = default;
ClipLibrary& ClipLibrary::operator=(ClipLibrary&&) noexcept = default;

std::string ClipLibrary::gameClipsDirectory() {
  // A variable that is set but empty counts as unset and falls back to the built-in folder.
  if (const char* root = std::getenv("MORVA_SOURCE_DIR"); root && *root)
    return std::string(root) + "/assets/sounds";
  return MORVA_DEFAULT_SOUNDS_DIR;
}

ClipLibrary ClipLibrary::loadGameClips() {
  return loadDirectory(gameClipsDirectory());
}

ClipLibrary ClipLibrary::loadDirectory(const std::string& directory) {
  ClipLibrary library;
  auto files = jsonFilesIn(directory);
  if (!files) {
    // A missing folder is no exception: the caller gets an empty library with one error in it.
    library.errors_.push_back(directory + ": no such sound recipe folder");
    return library;
  }
  // A file that fails leaves its message in errors_ and the remaining files are still loaded.
  for (const auto& file : *files) library.loadFile(file.string());
  return library;
}

bool ClipLibrary::loadFile(const std::string& path) {
  std::string text;
  if (!readTextFile(path, text)) {
    errors_.push_back(path + ": cannot be read");
    return false;
  }
  return loadText(text, path);
}

bool ClipLibrary::loadText(const std::string& text, const std::string& origin) {
  JsonDocument document = readJsonText(text, origin);
  if (!document.ok()) {
    errors_.push_back(document.error->text());
    return false;
  }
  const Json& j = document.value;
  // Recipes gather here first, so a fault in one clip rejects its whole file and leaves recipes_
  // untouched.
  std::map<std::string, std::shared_ptr<const ClipRecipe>> found;
  try {
    if (j.is_object() && j.contains("clips")) {
      if (j.size() != 1) throw RecipeError("", "a family file holds only \"clips\"");
      const Json& family = j["clips"];
      if (!family.is_object() || family.empty())
        throw RecipeError("clips", "expected an object of named clips");
      for (auto it = family.begin(); it != family.end(); ++it) {
        std::set<std::string> seen{it.key()};
        Json recipe = resolveBase(family, it.key(), seen);
        found[it.key()] =
            std::make_shared<const ClipRecipe>(readRecipe(recipe, "clips." + it.key()));
      }
    } else {
      // A file without "clips" is a single recipe named after the file: "sounds/doorOpen.json"
      // defines "doorOpen".
      std::string name = std::filesystem::path(origin).stem().string();
      found[name] = std::make_shared<const ClipRecipe>(readRecipe(j, ""));
    }
  } catch (const std::exception& e) {
    errors_.push_back(origin + ": " + e.what());
    return false;
  }
  for (auto& [name, recipe] : found) {
    // All names are checked before the first is stored, so a clash never leaves half a file
    // behind. The clip loaded earlier stays.
    if (recipes_.count(name)) {
      errors_.push_back(origin + ": clip \"" + name + "\" is already defined by another file");
      return false;
    }
  }
  for (auto& [name, recipe] : found) recipes_[name] = recipe;
  return true;
}

float ClipLibrary::length(const std::string& name) const {
  auto it = recipes_.find(name);
  // Taken from the recipe, so asking for a length never triggers synthesis. An unknown clip
  // answers 0, which AudioSource::startVoice refuses to play.
  return it == recipes_.end() ? 0 : it->second->length;
}

std::vector<std::string> ClipLibrary::names() const {
  std::vector<std::string> out;
  for (auto& [name, recipe] : recipes_) out.push_back(name);
  return out;
}

const PcmClip* ClipLibrary::pcm(const std::string& name) const {
  auto done = synthesized_.find(name);
  if (done != synthesized_.end()) return done->second.get();
  auto it = recipes_.find(name);
  if (it == recipes_.end()) return nullptr;
  // The first request pays for the synthesis and later ones find the stored clip. Each clip sits
  // in its own allocation, so pointers handed out earlier stay valid as more clips are added.
  auto clip = std::make_unique<PcmClip>(synthesize(*it->second, name));
  return synthesized_.emplace(name, std::move(clip)).first->second.get();
}

}  // namespace morva
