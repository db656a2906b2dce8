// morva_icon OUT.png [SIZE]: the game's desktop icon, a smeared blood-red M on a worn dark plate,
// made by the same texture recipes the game draws its menus with, so nothing is drawn by hand
// and the icon always matches the game's look.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/texture.h"

namespace {

using morva::Bitmap;
using morva::Color;
using morva::TexturePattern;
using morva::TextureRecipe;

TextureRecipe plate(int size) {
  TextureRecipe r;
  r.name = "iconPlate";
  r.pattern = TexturePattern::Panel;
  r.color = Color{0.07f, 0.06f, 0.06f, 1};
  r.color2 = Color{0.42f, 0.09f, 0.06f, 1};
  r.width = r.height = size;
  r.scale = 0.5f;
  r.grime = 0.4f;
  r.seed = 17;
  return r;
}

TextureRecipe letter(int size) {
  TextureRecipe r;
  r.name = "iconLetter";
  r.pattern = TexturePattern::Text;
  r.text = "M";
  r.color = Color{0.62f, 0.04f, 0.03f, 1};
  r.color2 = Color{0, 0, 0, 0};
  r.width = r.height = size;
  r.smear = 0.7f;
  r.seed = 13;
  return r;
}

// `top` over `bottom` with straight (not premultiplied) alpha, as the recipes make them.
Bitmap over(const Bitmap& top, const Bitmap& bottom) {
  Bitmap out(bottom.width, bottom.height);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      morva::Vec4 t = top.at(x, y), b = bottom.at(x, y);
      float alpha = t.w + b.w * (1 - t.w);
      morva::Vec4 c = alpha > 0 ? (t * t.w + b * b.w * (1 - t.w)) / alpha : morva::Vec4(0);
      c.w = alpha;
      out.set(x, y, c);
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fputs("usage: morva_icon OUT.png [SIZE]\n", stderr);
    return 2;
  }
  int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::fputs("morva_icon: SIZE must be 16..1024\n", stderr);
    return 2;
  }
  Bitmap icon = over(morva::generateTexture(letter(size)), morva::generateTexture(plate(size)));
  if (!morva::writePng(argv[1], icon)) {
    std::fprintf(stderr, "morva_icon: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
