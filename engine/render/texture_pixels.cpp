#include "engine/render/texture_pixels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <random>

namespace morva {
namespace {

namespace fs = std::filesystem;

// Bumped when the cache file's layout changes.
constexpr uint32_t kCacheFormat = 1;
constexpr char kMagic[8] = {'M', 'O', 'R', 'V', 'A', 'T', 'E', 'X'};

struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void bytes(const void* data, size_t n) {
    auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void value(const T& v) {
    bytes(&v, sizeof v);
  }
  void color(const Color& c) {
    for (float f : {c.r, c.g, c.b, c.a}) value(f);
  }
};

// A small picture of every pattern, with grime and smear on, hashed: a change to the
// generator's code changes it, and with it every key, so pictures cached by an older build
// are never taken for this one's.
uint64_t generatorFingerprint() {
  static const uint64_t fingerprint = [] {
    Fnv f;
    f.value(kCacheFormat);
    for (int p = 0; p <= int(TexturePattern::Disc); ++p) {
      TextureRecipe probe;
      probe.pattern = TexturePattern(p);
      probe.width = probe.height = 16;
      probe.grime = 0.5f;
      probe.smear = 0.5f;
      probe.scale = 0.5f;
      probe.text = "Ag";
      Bitmap image = generateTexture(probe);
      f.bytes(image.rgba.data(), image.rgba.size());
    }
    return f.h;
  }();
  return fingerprint;
}

uint64_t pixelChecksum(const Bitmap& image) {
  Fnv f;
  f.bytes(image.rgba.data(), image.rgba.size());
  return f.h;
}

// The size generateTexture draws a recipe at.
std::pair<uint32_t, uint32_t> drawnSize(const TextureRecipe& r) {
  return {uint32_t(std::clamp(r.width, 1, 2048)), uint32_t(std::clamp(r.height, 1, 2048))};
}

struct CacheHeader {
  char magic[8];
  uint32_t format;
  uint32_t width;
  uint64_t key;
  uint32_t height;
  uint32_t reserved;
  uint64_t checksum;
};

unsigned workerCount(unsigned asked, size_t recipes) {
  unsigned n = asked ? asked : std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
  return unsigned(std::min<size_t>(n, recipes));
}

// One level down: each pixel the rounded mean of the source pixels it covers (two by two, or
// fewer where an odd source edge has no partner).
Bitmap halve(const Bitmap& src) {
  Bitmap dst(std::max(1, src.width / 2), std::max(1, src.height / 2));
  for (int y = 0; y < dst.height; ++y)
    for (int x = 0; x < dst.width; ++x) {
      int x0 = std::min(2 * x, src.width - 1), x1 = std::min(2 * x + 1, src.width - 1);
      int y0 = std::min(2 * y, src.height - 1), y1 = std::min(2 * y + 1, src.height - 1);
      uint8_t* out = &dst.rgba[(size_t(y) * dst.width + x) * 4];
      for (int c = 0; c < 4; ++c) {
        auto at = [&](int sx, int sy) {
          return int(src.rgba[(size_t(sy) * src.width + sx) * 4 + c]);
        };
        out[c] = uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
      }
    }
  return dst;
}

}  // namespace

std::vector<Bitmap> mipLevels(const Bitmap& image) {
  std::vector<Bitmap> levels;
  const Bitmap* last = &image;
  while (!last->empty() && (last->width > 1 || last->height > 1)) {
    levels.push_back(halve(*last));
    last = &levels.back();
  }
  return levels;
}

uint64_t textureRecipeKey(const TextureRecipe& r) {
  Fnv f;
  f.value(generatorFingerprint());
  f.value(int(r.pattern));
  f.color(r.color);
  f.color(r.color2);
  auto [w, h] = drawnSize(r);
  f.value(w);
  f.value(h);
  f.value(r.seed);
  f.value(r.scale);
  f.value(r.grime);
  f.value(r.smear);
  f.value(r.text.size());
  f.bytes(r.text.data(), r.text.size());
  return f.h;
}

fs::path defaultTextureCacheFolder() {
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "morva" / "textures";
  if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute())
    return fs::path(home) / ".cache" / "morva" / "textures";
  return {};
}

fs::path cachedTexturePath(const fs::path& folder, const TextureRecipe& recipe) {
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.rgba",
                static_cast<unsigned long long>(textureRecipeKey(recipe)));
  return folder / name;
}

std::optional<Bitmap> loadCachedTexture(const fs::path& folder, const TextureRecipe& recipe) {
  fs::path file = cachedTexturePath(folder, recipe);
  auto [w, h] = drawnSize(recipe);
  // Opening a FIFO (or a link to one) would wait for a writer forever, so only a plain file of
  // exactly the size we write is opened at all.
  std::error_code ec;
  if (!fs::is_regular_file(fs::status(file, ec))) return std::nullopt;
  uintmax_t size = fs::file_size(file, ec);
  if (ec || size != sizeof(CacheHeader) + uintmax_t(w) * h * 4) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  CacheHeader header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.format != kCacheFormat ||
      header.key != textureRecipeKey(recipe) || header.width != w || header.height != h)
    return std::nullopt;
  Bitmap image{int(w), int(h)};
  if (!in.read(reinterpret_cast<char*>(image.rgba.data()), std::streamsize(image.rgba.size())))
    return std::nullopt;
  // Nothing may follow the pixels: a longer file is not one we wrote.
  if (in.peek() != std::ifstream::traits_type::eof()) return std::nullopt;
  if (pixelChecksum(image) != header.checksum) return std::nullopt;
  return image;
}

bool storeCachedTexture(const fs::path& folder, const TextureRecipe& recipe, const Bitmap& image) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) return false;
  CacheHeader header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.format = kCacheFormat;
  header.key = textureRecipeKey(recipe);
  header.width = uint32_t(image.width);
  header.height = uint32_t(image.height);
  header.checksum = pixelChecksum(image);
  fs::path target = cachedTexturePath(folder, recipe);
  // Unique per writer, so two runs filling the same cache never write into one file.
  static const unsigned run = std::random_device{}();
  fs::path temporary = target;
  temporary += ".tmp" + std::to_string(run) + "-" +
               std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id()));
  std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(&header), sizeof header);
  out.write(reinterpret_cast<const char*>(image.rgba.data()), std::streamsize(image.rgba.size()));
  out.close();  // a full disk may only show when the last bytes go out
  if (!out) {
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, target, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

TexturePixels::TexturePixels(const TextureLibrary& library, TexturePixelsOptions options)
    : options_(std::move(options)) {
  std::vector<std::string> names = library.names();
  slots_.resize(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    slots_[i].recipe = *library.find(names[i]);
    slots_[i].key = textureRecipeKey(slots_[i].recipe);
    byName_[names[i]] = i;
  }
  unsigned n = workerCount(options_.workers, slots_.size());
  for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

TexturePixels::~TexturePixels() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  for (auto& t : workers_) t.join();
}

Bitmap TexturePixels::picture(const TextureRecipe& recipe) {
  if (!options_.cacheFolder.empty()) {
    if (auto cached = loadCachedTexture(options_.cacheFolder, recipe)) {
      std::lock_guard lock(mutex_);
      ++counts_.fromCache;
      return std::move(*cached);
    }
  }
  Bitmap image = generateTexture(recipe);
  if (!options_.cacheFolder.empty()) storeCachedTexture(options_.cacheFolder, recipe, image);
  std::lock_guard lock(mutex_);
  ++counts_.generated;
  return image;
}

std::vector<Bitmap> TexturePixels::make(const TextureRecipe& recipe) {
  std::vector<Bitmap> levels;
  levels.push_back(picture(recipe));
  for (Bitmap& mip : mipLevels(levels.front())) levels.push_back(std::move(mip));
  return levels;
}

// Makes a slot's pixels with the lock released, then marks it done for whoever waits.
void TexturePixels::fill(Slot& slot, std::unique_lock<std::mutex>& lock) {
  slot.state = State::Working;
  lock.unlock();
  std::vector<Bitmap> levels;
  std::exception_ptr failure;
  // A throw here would leave the slot Working and everyone waiting on it forever; whoever asks
  // for it gets the error instead.
  try {
    levels = make(slot.recipe);
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  slot.levels = std::move(levels);
  slot.failure = failure;
  slot.state = State::Done;
  done_.notify_all();
}

void TexturePixels::work() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    while (nextPending_ < slots_.size() && slots_[nextPending_].state != State::Pending)
      ++nextPending_;
    if (nextPending_ == slots_.size()) return;
    fill(slots_[nextPending_], lock);
  }
}

const std::vector<Bitmap>& TexturePixels::madeHere(const TextureRecipe& recipe, uint64_t key) {
  {
    std::lock_guard lock(mutex_);
    auto it = extras_.find(key);
    if (it != extras_.end()) return it->second;
  }
  std::vector<Bitmap> levels = make(recipe);
  std::lock_guard lock(mutex_);
  return extras_.emplace(key, std::move(levels)).first->second;
}

const std::vector<Bitmap>& TexturePixels::levels(const TextureRecipe& recipe) {
  uint64_t key = textureRecipeKey(recipe);
  std::unique_lock lock(mutex_);
  auto found = byName_.find(recipe.name);
  if (found == byName_.end() || slots_[found->second].key != key) {
    lock.unlock();
    return madeHere(recipe, key);
  }
  Slot& slot = slots_[found->second];
  // Nobody has started it: making it here beats waiting behind the workers' queue.
  if (slot.state == State::Pending) fill(slot, lock);
  done_.wait(lock, [&] { return slot.state == State::Done; });
  if (slot.failure) std::rethrow_exception(slot.failure);
  return slot.levels;
}

TexturePixels::Counts TexturePixels::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

}  // namespace morva
