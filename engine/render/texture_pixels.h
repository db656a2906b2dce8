#pragma once
// The pixels of a texture library's recipes, made ahead of the first frame: worker threads
// generate every recipe as soon as this is built, and a folder of earlier results (when given)
// lets a later run skip generating at all. Whoever asks for a recipe nobody has started yet
// makes it on its own thread, so asking never waits for unrelated work.

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/texture.h"

namespace morva {

// What a recipe's pixels depend on, as one number: its pattern, colours, size, seed and the
// rest (not its name), and the generator itself. Any change to those gives another key, so a
// cached picture keyed by it is never stale.
uint64_t textureRecipeKey(const TextureRecipe& recipe);

// The folder for cached pictures: $XDG_CACHE_HOME/morva/textures, else
// $HOME/.cache/morva/textures; empty (no cache) when neither is set.
std::filesystem::path defaultTextureCacheFolder();

// One cached picture. Loading answers nothing for a missing, short, corrupt or mismatching
// file (the caller then generates and stores it again); storing writes a temporary file and
// renames it into place, so a reader never sees half a picture.
std::optional<Bitmap> loadCachedTexture(const std::filesystem::path& folder,
                                        const TextureRecipe& recipe);
bool storeCachedTexture(const std::filesystem::path& folder, const TextureRecipe& recipe,
                        const Bitmap& image);
std::filesystem::path cachedTexturePath(const std::filesystem::path& folder,
                                        const TextureRecipe& recipe);

// The smaller pictures a sampler reads from far away: each level half the one before (rounded
// down, never below 1), every pixel the mean of the up to 2 × 2 pixels it covers, down to 1 × 1.
// Made here rather than by the GL driver, which on a software renderer costs far more.
std::vector<Bitmap> mipLevels(const Bitmap& image);

struct TexturePixelsOptions {
  std::filesystem::path cacheFolder;  ///< empty: generate every time, write nothing
  unsigned workers = 0;               ///< 0: one per hardware thread, at most 8
};

class TexturePixels {
 public:
  // Snapshots the library's recipes and starts on them at once.
  explicit TexturePixels(const TextureLibrary& library, TexturePixelsOptions options = {});
  ~TexturePixels();  // stops the workers (work in hand is finished first)
  TexturePixels(const TexturePixels&) = delete;
  TexturePixels& operator=(const TexturePixels&) = delete;

  // The pixels of `recipe`, exactly what generateTexture(recipe) gives, then its mip levels
  // (mipLevels). A recipe that differs from the snapshot's entry of its name (or has none) is
  // made here and now.
  const std::vector<Bitmap>& levels(const TextureRecipe& recipe);
  const Bitmap& pixels(const TextureRecipe& recipe) { return levels(recipe).front(); }

  struct Counts {
    int generated = 0;  ///< made by the generator
    int fromCache = 0;  ///< read back from the cache folder
  };
  Counts counts() const;

 private:
  enum class State { Pending, Working, Done };
  struct Slot {
    TextureRecipe recipe;
    uint64_t key = 0;
    State state = State::Pending;
    std::vector<Bitmap> levels;
    std::exception_ptr failure;  // what making it threw, rethrown to whoever asks for it
  };
  void work();
  std::vector<Bitmap> make(const TextureRecipe& recipe);
  Bitmap picture(const TextureRecipe& recipe);
  const std::vector<Bitmap>& madeHere(const TextureRecipe& recipe, uint64_t key);
  void fill(Slot& slot, std::unique_lock<std::mutex>& lock);

  TexturePixelsOptions options_;
  std::vector<Slot> slots_;  // never resized after construction, so references stay valid
  std::map<std::string, size_t> byName_;
  std::map<uint64_t, std::vector<Bitmap>> extras_;  // recipes outside the snapshot, by key
  size_t nextPending_ = 0;
  bool stopping_ = false;
  Counts counts_;
  mutable std::mutex mutex_;
  std::condition_variable done_;
  std::vector<std::thread> workers_;
};

}  // namespace morva
