/*
 * Checks that TexturePixels hands out exactly what generateTexture() makes, whether workers made
 * the pixels, the request itself did or they were read from the cache folder. Other tests cover
 * the smaller mip levels and the key that ties a cache file to its recipe. The cache tests put
 * damaged files, another recipe's picture or a FIFO in the folder, or make the folder impossible
 * to create. Loading or storing must then report failure, and where pixels are requested they must
 * still match the generator.
 */
#include "engine/render/texture_pixels.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

namespace morva {
namespace {

namespace fs = std::filesystem;

// A fresh cache folder per test, removed afterwards.
class CacheFolder {
 public:
  // The random name keeps runs at the same time out of each other's folder. The path is cleared
  // but not created, so the code being tested has to make the folder when it stores something.
  CacheFolder() {
    std::random_device seed;
    path_ = fs::temp_directory_path() / ("morva_texture_cache_" + std::to_string(seed()));
    fs::remove_all(path_);
  }
  // Tests declare the CacheFolder before the TexturePixels that use it. Locals are destroyed in
  // reverse order, so the workers have stopped before their folder is removed.
  ~CacheFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TextureRecipe recipe(const std::string& name, TexturePattern pattern, uint32_t seed = 1) {
  TextureRecipe r;
  r.name = name;
  r.pattern = pattern;
  r.width = r.height = 32;
  r.seed = seed;
  r.grime = 0.4f;
  return r;
}

// A few recipes of different patterns, small enough to generate quickly.
TextureLibrary smallLibrary() {
  TextureLibrary lib;
  lib.add(recipe("floor", TexturePattern::Wood, 3));
  lib.add(recipe("wall", TexturePattern::Wallpaper, 5));
  lib.add(recipe("cellar", TexturePattern::Concrete, 4));
  TextureRecipe logo = recipe("logo", TexturePattern::Text);
  logo.text = "AB";
  logo.smear = 0.6f;
  lib.add(logo);
  TextureRecipe knob = recipe("knob", TexturePattern::Disc);
  knob.scale = 0.5f;
  lib.add(knob);
  return lib;
}

TEST(TexturePixels, GivesExactlyTheGeneratorsPixelsWhetherMadeByWorkersHereOrFromTheCache) {
  TextureLibrary lib = smallLibrary();
  CacheFolder cache;
  for (unsigned workers : {1u, 3u}) {
    // The first pass, with one worker, fills the folder; the second, with three, finds the files
    // already there. The same comparison therefore covers both writing and reading.
    TexturePixels filling(lib, {cache.path(), workers});
    TexturePixels uncached(lib, {{}, workers});
    for (const std::string& name : lib.names()) {
      Bitmap expected = generateTexture(*lib.find(name));
      EXPECT_EQ(filling.pixels(*lib.find(name)).rgba, expected.rgba) << name;
      EXPECT_EQ(uncached.pixels(*lib.find(name)).rgba, expected.rgba) << name;
    }
  }
  TexturePixels reading(lib, {cache.path(), 2});
  for (const std::string& name : lib.names()) {
    Bitmap expected = generateTexture(*lib.find(name));
    // Level 0 is the full picture and the mips follow it: 32 by 32 is followed by 16, 8, 4, 2 and
    // 1, which makes 6 levels.
    const std::vector<Bitmap>& levels = reading.levels(*lib.find(name));
    EXPECT_EQ(levels[0].rgba, expected.rgba) << name;
    std::vector<Bitmap> mips = mipLevels(expected);
    ASSERT_EQ(levels.size(), mips.size() + 1) << name;
    EXPECT_EQ(levels.back().rgba, mips.back().rgba) << name;
  }
  // Equal pixels do not show where they came from; the counts prove that this instance read them
  // from the files stored above.
  EXPECT_EQ(reading.counts().fromCache, int(lib.names().size()));
  EXPECT_EQ(reading.counts().generated, 0);
}

TEST(TexturePixels, TheGamesRecipesComeOutTheSameBothWays) {
  TextureLibrary lib;
  std::vector<std::string> errors;
  ASSERT_TRUE(lib.loadFolder(std::string(MORVA_SOURCE_DIR) + "/assets/textures", errors));
  CacheFolder cache;
  { TexturePixels fill(lib, {cache.path(), 0}); }  // workers finish what they hold, then stop
  // Starts after the first instance has been destroyed, so no other worker is still writing to the
  // folder.
  TexturePixels pixels(lib, {cache.path(), 0});
  for (const char* name : {"floorWood", "wallpaperFloral", "outerBrick"}) {
    ASSERT_TRUE(lib.has(name));
    EXPECT_EQ(pixels.pixels(*lib.find(name)).rgba, generateTexture(*lib.find(name)).rgba) << name;
  }
}

TEST(TexturePixels, ARecipeChangedAfterTheSnapshotIsMadeAfresh) {
  TextureLibrary lib = smallLibrary();
  TexturePixels pixels(lib, {{}, 1});
  TextureRecipe changed = *lib.find("floor");
  // The name stays the same, so a lookup by name alone would return the old picture.
  changed.seed = 99;
  EXPECT_EQ(pixels.pixels(changed).rgba, generateTexture(changed).rgba);
  EXPECT_NE(pixels.pixels(changed).rgba, pixels.pixels(*lib.find("floor")).rgba);
  TextureRecipe unknown = recipe("notInTheLibrary", TexturePattern::Brick);
  EXPECT_EQ(pixels.pixels(unknown).rgba, generateTexture(unknown).rgba);
}

TEST(MipLevels, HalveDownToOnePixelAndAverageWhatEachCovers) {
  struct Case {
    int width, height;
    // The levels below the given size, each side halved, rounded down and kept at 1 or more: 5 by
    // 3 gives 2 by 1, then 1 by 1. The given picture is not part of the list, so 1 by 1 yields an
    // empty one.
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {
      {4, 4, {{2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const Case& c : cases) {
    std::vector<Bitmap> levels = mipLevels(Bitmap(c.width, c.height));
    ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << "x" << c.height;
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << "x" << c.height << " level " << i;
      EXPECT_EQ(levels[i].height, c.sizes[i].second)
          << c.width << "x" << c.height << " level " << i;
    }
  }
  // Red 0, 10, 20, 31 over the four pixels: the mean 15.25 rounds to 15; alpha 255 stays 255.
  Bitmap square(2, 2);
  uint8_t reds[] = {0, 10, 20, 31};
  for (int i = 0; i < 4; ++i) {
    square.rgba[size_t(i) * 4] = reds[i];
    square.rgba[size_t(i) * 4 + 3] = 255;
  }
  std::vector<Bitmap> levels = mipLevels(square);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].rgba, (std::vector<uint8_t>{15, 0, 0, 255}));
  // A 3-wide row's last level-one pixel covers only the first two columns' pair.
  Bitmap row(3, 1);
  row.rgba[0] = 100;
  row.rgba[4] = 200;
  row.rgba[8] = 50;
  // The red bytes are 4 apart, and (100 + 200) / 2 = 150. Half of 3 rounds down to one pixel, so
  // the third column's 50 is left out; counting it would give about 117.
  EXPECT_EQ(mipLevels(row)[0].rgba[0], 150);
}

// Every field that shapes the pixels is part of the key; the name is not.
TEST(TextureRecipeKey, ChangesWithEveryFieldThePixelsDependOn) {
  TextureRecipe base = recipe("floor", TexturePattern::Text, 3);
  base.text = "AB";
  struct Case {
    const char* field;
    std::function<void(TextureRecipe&)> change;
  } cases[] = {
      {"pattern", [](TextureRecipe& r) { r.pattern = TexturePattern::Wood; }},
      {"color", [](TextureRecipe& r) { r.color.g += 0.01f; }},
      {"color alpha", [](TextureRecipe& r) { r.color.a = 0.5f; }},
      {"color2", [](TextureRecipe& r) { r.color2.b += 0.01f; }},
      {"width", [](TextureRecipe& r) { r.width += 1; }},
      {"height", [](TextureRecipe& r) { r.height += 1; }},
      {"seed", [](TextureRecipe& r) { r.seed += 1; }},
      {"scale", [](TextureRecipe& r) { r.scale = 2; }},
      {"grime", [](TextureRecipe& r) { r.grime = 0.5f; }},
      {"smear", [](TextureRecipe& r) { r.smear = 0.1f; }},
      {"text", [](TextureRecipe& r) { r.text = "AC"; }},
      {"text length", [](TextureRecipe& r) { r.text = "AB "; }},
  };
  uint64_t key = textureRecipeKey(base);
  for (const Case& c : cases) {
    // Each case starts from a new copy, so a changed key can be due to this one field alone.
    TextureRecipe r = base;
    c.change(r);
    EXPECT_NE(textureRecipeKey(r), key) << c.field;
  }
  TextureRecipe renamed = base;
  renamed.name = "other";
  EXPECT_EQ(textureRecipeKey(renamed), key);
  // Sizes beyond the generator's limit draw the same picture as the limit itself.
  TextureRecipe huge = base, limit = base;
  huge.width = 5000;
  limit.width = 2048;
  EXPECT_EQ(textureRecipeKey(huge), textureRecipeKey(limit));
}

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are in the file
  // before the caller goes on.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// A damaged cache file is never believed: it reads as missing, the pixels are generated
// again, and the file is written anew.
TEST(TextureCache, DamagedFilesAreIgnoredAndRewritten) {
  TextureRecipe r = recipe("floor", TexturePattern::Plaster, 7);
  Bitmap image = generateTexture(r);
  // The edits to single bytes keep the file's length, so a size check alone cannot catch them. The
  // changed pixel leaves the header intact as well, so it takes the checksum to notice it.
  struct Case {
    const char* damage;
    std::function<void(std::string&)> apply;
  } cases[] = {
      {"empty", [](std::string& b) { b.clear(); }},
      {"cut short", [](std::string& b) { b.resize(b.size() - 1); }},
      {"header only", [](std::string& b) { b.resize(48); }},
      {"one byte longer", [](std::string& b) { b.push_back('x'); }},
      {"a pixel changed", [](std::string& b) { b[b.size() - 5] ^= 0x10; }},
      {"wrong magic", [](std::string& b) { b[0] = 'X'; }},
      {"wrong format", [](std::string& b) { b[8] ^= 1; }},
      {"wrong width", [](std::string& b) { b[12] ^= 1; }},
      {"wrong key", [](std::string& b) { b[16] ^= 1; }},
      {"wrong height", [](std::string& b) { b[24] ^= 1; }},
      {"wrong checksum", [](std::string& b) { b[32] ^= 1; }},
  };
  for (const Case& c : cases) {
    CacheFolder cache;
    ASSERT_TRUE(storeCachedTexture(cache.path(), r, image)) << c.damage;
    fs::path file = cachedTexturePath(cache.path(), r);
    std::string good = readAll(file);
    // Shows that the file could be read before the damage, so the refusal below is due to the
    // damage.
    ASSERT_TRUE(loadCachedTexture(cache.path(), r)) << c.damage;
    std::string bad = good;
    c.apply(bad);
    writeAll(file, bad);
    EXPECT_FALSE(loadCachedTexture(cache.path(), r)) << c.damage;

    TextureLibrary lib;
    lib.add(r);
    TexturePixels pixels(lib, {cache.path(), 1});
    EXPECT_EQ(pixels.pixels(r).rgba, image.rgba) << c.damage;
    EXPECT_EQ(pixels.counts().fromCache, 0) << c.damage;
    // Read while the instance still exists, so the file must have been rewritten by the time
    // pixels() returns. It also requires that storing the same picture twice gives the same bytes.
    EXPECT_EQ(readAll(file), good) << c.damage << ": not rewritten";
  }
}

TEST(TextureCache, AChangedRecipeNeverReadsTheOldPicture) {
  CacheFolder cache;
  TextureRecipe before = recipe("floor", TexturePattern::Wood, 3);
  ASSERT_TRUE(storeCachedTexture(cache.path(), before, generateTexture(before)));
  TextureRecipe after = before;
  after.grime = 0.9f;
  // The changed grime gives another file name, so the old file is not even looked at.
  EXPECT_NE(cachedTexturePath(cache.path(), after), cachedTexturePath(cache.path(), before));
  EXPECT_FALSE(loadCachedTexture(cache.path(), after));
  // Even a file of the old picture put under the new name is refused by its key.
  fs::copy_file(cachedTexturePath(cache.path(), before), cachedTexturePath(cache.path(), after));
  EXPECT_FALSE(loadCachedTexture(cache.path(), after));
}

// Opening a FIFO for reading waits for a writer. While the load runs, a writer tries to join
// the FIFO without waiting: it gets in only if the loader has it open, and then lets it go.
bool loaderOpens(const fs::path& fifo, const fs::path& folder, const TextureRecipe& r) {
  std::atomic<bool> loaded{false}, opened{false};
  // Opening for writing with O_NONBLOCK fails while no reader has the FIFO open, so success proves
  // that the loader opened it. It also releases a loader that was waiting, and closing at once
  // lets that loader reach end of file, so the load can return and the test does not hang.
  std::thread writer([&] {
    while (!loaded && !opened) {
      int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) {
        opened = true;
        ::close(fd);
      }
      std::this_thread::yield();
    }
  });
  EXPECT_FALSE(loadCachedTexture(folder, r));
  // Ends the writer's loop when the FIFO was not opened; without it the join would wait for good.
  loaded = true;
  writer.join();
  return opened;
}

TEST(TextureCache, AFifoOrALinkToOneIsNeverOpened) {
  TextureRecipe r = recipe("floor", TexturePattern::Plaster, 7);
  for (bool throughLink : {false, true}) {
    CacheFolder cache;
    fs::create_directories(cache.path());
    fs::path entry = cachedTexturePath(cache.path(), r);
    // Either the cache entry is the FIFO itself, or it is a link to a FIFO under another name in
    // the same folder.
    fs::path fifo = throughLink ? cache.path() / "elsewhere" : entry;
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (throughLink) fs::create_symlink(fifo, entry);
    bool opened = loaderOpens(fifo, cache.path(), r);
    EXPECT_FALSE(opened) << (throughLink ? "link" : "fifo");
    if (opened) continue;  // the workers would wait on it for good

    TextureLibrary lib;
    lib.add(r);
    TexturePixels pixels(lib, {cache.path(), 1});
    EXPECT_EQ(pixels.pixels(r).rgba, generateTexture(r).rgba);
  }
}

TEST(TextureCache, AFolderThatCannotBeMadeStoresNothingAndStillGivesPixels) {
  CacheFolder cache;
  // CacheFolder leaves its path free, so a plain file can take it. No folder can be made beneath a
  // file, which makes the failure independent of the user's permissions.
  writeAll(cache.path(), "a file where the folder should be");
  TextureRecipe r = recipe("floor", TexturePattern::Noise);
  EXPECT_FALSE(storeCachedTexture(cache.path() / "textures", r, generateTexture(r)));
  TextureLibrary lib;
  lib.add(r);
  TexturePixels pixels(lib, {cache.path() / "textures", 1});
  EXPECT_EQ(pixels.pixels(r).rgba, generateTexture(r).rgba);
  fs::remove(cache.path());
}

}  // namespace
}  // namespace morva
