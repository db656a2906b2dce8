/*
 * Renders textures from recipes and checks the pixels by statistics and bounds rather than against
 * stored pictures. The pattern tests build small recipes in code, turn them into bitmaps and
 * compare their bytes, spread and edges. The sprite tests take their recipes from the game's own
 * asset folder, so a broken asset file fails here as well. The recipe-file tests look at parsing
 * instead: what an entry inherits from its base, and which message a bad entry yields.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/texture.h"

namespace morva {
namespace {

// Averages the absolute difference over every byte, alpha included, in the 0..255 scale of the
// bytes. The loop runs to the size of a, so b must hold at least as many bytes, and a must not be
// empty or the division is 0 by 0.
double meanDifference(const Bitmap& a, const Bitmap& b) {
  double sum = 0;
  for (size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
  return sum / double(a.rgba.size());
}

// Standard deviation of the red byte alone: one pass finds the mean, a second sums the squared
// distances from it. Half the pixels at 100 and half at 110 give a mean of 105 and a spread of 5;
// a flat image gives 0.
double spread(const Bitmap& img) {
  double mean = 0, sq = 0;
  size_t n = img.rgba.size() / 4;
  for (size_t i = 0; i < n; ++i) mean += img.rgba[i * 4];
  mean /= double(n);
  for (size_t i = 0; i < n; ++i) sq += (img.rgba[i * 4] - mean) * (img.rgba[i * 4] - mean);
  return std::sqrt(sq / double(n));
}

// A 64 × 64 recipe of a surface pattern in two clearly different colours.
TextureRecipe small(const std::string& pattern) {
  TextureRecipe r;
  r.name = pattern;
  r.pattern = texturePatternFromName(pattern).value();
  // The two reds, 0.7 and 0.2, lie far apart because spread() and the seam test read nothing but
  // red.
  r.color = {0.7f, 0.55f, 0.4f, 1};
  r.color2 = {0.2f, 0.12f, 0.08f, 1};
  r.width = r.height = 64;
  return r;
}

// The game's own recipe files, as the app loads them.
TextureLibrary gameTextures() {
  TextureLibrary lib;
  std::vector<std::string> errors;
  lib.loadFolder(std::string(MORVA_SOURCE_DIR) + "/assets/textures", errors);
  // Each load error fails the running test without stopping it, so the caller still gets the
  // library and its own checks run too.
  for (auto& e : errors) ADD_FAILURE() << e;
  return lib;
}

class SurfacePattern : public ::testing::TestWithParam<const char*> {};

TEST_P(SurfacePattern, IsRepeatableShowsDetailAndFollowsItsSeed) {
  TextureRecipe r = small(GetParam());
  // Two separate runs on one recipe must agree byte for byte, which rules out any state carried
  // from one run to the next.
  Bitmap a = generateTexture(r), b = generateTexture(r);
  ASSERT_EQ(a.width, 64);
  EXPECT_EQ(a.rgba, b.rgba);
  EXPECT_GT(spread(a), 2.0) << "a flat texture shows no pattern";
  // Nothing but the seed changes. The average counts alpha too, so if alpha stays the same the
  // colour bytes must differ by about 0.67 on average to pass 0.5.
  r.seed += 1;
  EXPECT_GT(meanDifference(a, generateTexture(r)), 0.5);
}

INSTANTIATE_TEST_SUITE_P(Patterns, SurfacePattern,
                         ::testing::Values("wood", "plaster", "wallpaper", "concrete", "brick",
                                           "metal", "fabric", "noise"));

// Neighbouring repeats of a texture meet without a seam: the jump across the wrap is no
// larger than the jumps inside the texture.
TEST(SurfacePatterns, TileWithoutASeam) {
  for (const char* name : {"plaster", "concrete", "noise", "metal"}) {
    Bitmap img = generateTexture(small(name));
    double across = 0, inside = 0;
    for (int y = 0; y < img.height; ++y) {
      // Compares the last column with the first, which touch when the texture repeats; the next
      // line measures two adjoining columns in the middle as the yardstick.
      across += std::abs(img.at(img.width - 1, y).x - img.at(0, y).x);
      inside += std::abs(img.at(img.width / 2, y).x - img.at(img.width / 2 + 1, y).x);
    }
    // The extra 0.5 is shared by 64 rows, about 0.008 a row, and keeps a texture whose inner
    // columns hardly differ from failing over rounding.
    EXPECT_LT(across, inside * 3 + 0.5) << name;
  }
}

TEST(Sprites, LogoHasInkAndTheSmearedOneDiffers) {
  TextureLibrary lib = gameTextures();
  // Stops the test here if a logo is missing, since the results of find() are dereferenced next.
  ASSERT_TRUE(lib.has("trelvikVanlig") && lib.has("trelvikUtsmetad"));
  Bitmap clean = generateTexture(*lib.find("trelvikVanlig"));
  Bitmap smeared = generateTexture(*lib.find("trelvikUtsmetad"));
  int inked = 0;
  // Starts at byte 3 and steps by 4, so it counts the pixels whose alpha is above half.
  for (size_t i = 3; i < clean.rgba.size(); i += 4) inked += clean.rgba[i] > 128;
  // Ink must cover between 2% and 50% of the picture: an empty logo fails the lower bound, a
  // filled rectangle the upper one.
  EXPECT_GT(inked, clean.width * clean.height / 50);
  EXPECT_LT(inked, clean.width * clean.height / 2);
  EXPECT_GT(meanDifference(clean, smeared), 5.0);
}

// The engine brings only the white texture; every sprite and surface the game shows is one of
// its recipe files, so they load cleanly and cover what its scenes name.
TEST(Sprites, TheEngineBringsOnlyWhiteAndTheGameItsOwnSprites) {
  EXPECT_EQ(TextureLibrary().names(), std::vector<std::string>{"white"});
  TextureLibrary lib = gameTextures();
  for (const char* name : {"menuBackground", "buttonPlate", "optionBackground", "closeCross",
                           "joystickKnob", "joystickRing", "white"})
    EXPECT_TRUE(lib.has(name)) << name;
  Bitmap ring = generateTexture(*lib.find("joystickRing"));
  EXPECT_EQ(ring.at(ring.width / 2, ring.height / 2).w, 0) << "the ring is hollow";
  // The knob is filled but see-through, so the house shows behind the thumb; its ring is
  // the stronger line.
  Bitmap knob = generateTexture(*lib.find("joystickKnob"));
  const float knobAlpha = knob.at(knob.width / 2, knob.height / 2).w;
  EXPECT_GT(knobAlpha, 0.2f) << "the knob is filled";
  EXPECT_LT(knobAlpha, 0.6f) << "the knob is see-through";
  // Four rows from the edge in the middle column is a point on the ring's line, which must be more
  // opaque than the middle of the knob.
  EXPECT_GT(ring.at(ring.width / 2, ring.height - 4).w, knobAlpha);
}

TEST(RecipeFiles, GoodEntriesLoadAndBuildOnEarlierOnes) {
  TextureLibrary lib;
  std::vector<std::string> errors;
  EXPECT_TRUE(lib.loadText(R"({"textures": [
      {"name": "floorWood", "pattern": "wood", "color": [0.4, 0.25, 0.1], "size": 32, "seed": 4},
      {"name": "floorWoodNight", "base": "floorWood", "grime": 0.8}]})",
                           "house.json", errors));
  EXPECT_TRUE(errors.empty());
  // The night entry states just its base and its grime, so the pattern, size and seed checked
  // below can have come from floorWood alone.
  const TextureRecipe* night = lib.find("floorWoodNight");
  ASSERT_NE(night, nullptr);
  EXPECT_EQ(night->pattern, TexturePattern::Wood);
  EXPECT_EQ(night->width, 32);
  EXPECT_EQ(night->seed, 4u);
  EXPECT_FLOAT_EQ(night->grime, 0.8f);
}

// The two huge numbers fail at different stages. 1e39 fits a double but not a float, so the entry
// is named; 1e400 does not fit a double, so the parser gives line and column instead. Columns
// count from 1: the unfinished text has 14 characters and is reported at 15.
TEST(RecipeFiles, BadEntriesNameTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* expected;
  } cases[] = {
      {R"({"textures": [{"name": "a", "pattern": "marble"}]})",
       "walls.json: textures[0] \"a\": unknown pattern \"marble\""},
      {R"({"textures": [{"pattern": "wood"}]})", "walls.json: textures[0]: missing \"name\""},
      {R"({"textures": [{"name": "b", "pattern": "wood", "size": 0}]})",
       "walls.json: textures[0] \"b\": \"size\" must be a whole number in 1..2048"},
      {R"({"textures": [{"name": "c", "base": "nothing"}]})",
       "walls.json: textures[0] \"c\": unknown base texture \"nothing\""},
      {R"({"textures": [{"name": "d", "pattern": "wood", "colour": [1, 0, 0]}]})",
       "walls.json: textures[0] \"d\": unknown key \"colour\""},
      {R"({"textures": [{"name": "e", "pattern": "wood", "color": [1, 0]}]})",
       "walls.json: textures[0] \"e\": \"color\" must be a colour ([r, g, b(, a)] or "
       "\"#rrggbb(aa)\")"},
      {R"({"textures": [{"name": "g", "pattern": "wood", "scale": 1e39}]})",
       "walls.json: textures[0] \"g\": \"scale\" must be a number"},
      {R"({"textures": [{"name": "f"}]})", "walls.json: textures[0] \"f\": missing \"pattern\""},
      {R"({"textures": {}})", "walls.json: top level: expected"},
      {R"({"textures": [)", "walls.json:1:15: not valid JSON"},
      {R"({"textures": [{"name": "h", "pattern": "wood", "grime": 1e400}]})",
       "walls.json:1:57: the number 1e400 is beyond the range of a double"},
  };
  for (const Case& c : cases) {
    // A new library for each case keeps an entry from one case from serving as a base or a
    // duplicate in the next.
    TextureLibrary lib;
    std::vector<std::string> errors;
    EXPECT_FALSE(lib.loadText(c.json, "walls.json", errors)) << c.json;
    ASSERT_EQ(errors.size(), 1u) << c.json;
    // rfind() from position 0 tests for a prefix, so a message may go on after the expected part,
    // as the "top level: expected" case needs.
    EXPECT_EQ(errors[0].rfind(c.expected, 0), 0u) << errors[0];
  }
}

TEST(RecipeFiles, TheGamesRecipeFolderLoadsCleanly) {
  TextureLibrary lib;
  std::vector<std::string> errors;
  EXPECT_TRUE(lib.loadFolder(std::string(MORVA_SOURCE_DIR) + "/assets/textures", errors));
  for (auto& e : errors) ADD_FAILURE() << e;
  std::vector<std::string> missing;
  // A folder that is not there is a failure with one message naming the path, not an empty but
  // successful load.
  EXPECT_FALSE(lib.loadFolder("/nonexistent/textures", missing));
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_NE(missing[0].find("/nonexistent/textures"), std::string::npos);
}

}  // namespace
}  // namespace morva
