/*
 * Turns a component's declared fields into a mesh recipe, a key for it and one or two materials,
 * and checks a light's type. awake() calls rebuild(), which fills the recipe through meshChanged()
 * and then the materials through buildMaterials(); the non-const material() triggers the same work
 * if nothing has been built yet. Unusable names and counts are logged with the object's path, and
 * building carries on with a fallback.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/core/world.h"

namespace morva {

void MeshRenderer::declare(Declaration& d) {
  d.field("mesh", mesh);
  d.field("size", size);
  d.field("radius", radius);
  d.field("height", height);
  d.field("segments", segments);
  d.field("openings", openings);
  d.field("uvMetres", uvMetres);
  d.field("bottomShade", bottomShade);
  d.field("vertexColor", vertexColor);
  d.field("materialCount", materialCount);
  d.field("kind", kind);
  d.field("shader", shader);
  d.field("color", color);
  d.field("mainTexture", mainTexture);
  d.field("tiling", tiling);
  d.field("emission", emission);
  d.field("kind2", kind2);
  d.field("shader2", shader2);
  d.field("color2", color2);
  d.field("mainTexture2", mainTexture2);
  d.field("tiling2", tiling2);
  d.field("emission2", emission2);
}

void MeshRenderer::awake() {
  rebuild();
}

void MeshRenderer::rebuild() {
  meshChanged();
  buildMaterials();
  built_ = true;
}

void MeshRenderer::meshChanged() {
  // Starting from the defaults clears the previous recipe and leaves an unknown mesh name as a
  // box.
  recipe_ = MeshRecipe{};
  if (auto k = meshKindFromName(mesh)) {
    recipe_.kind = *k;
  } else {
    world().log().error("MeshRenderer on \"" + object().path() + "\": unknown mesh \"" + mesh +
                        "\" (box, plane, cylinder, sphere, capsule, cone or wall); drawing a box");
  }
  recipe_.size = size;
  recipe_.radius = radius;
  recipe_.height = height;
  recipe_.segments = segments;
  recipe_.openings = openings;
  recipe_.uvMetres = uvMetres > 0 ? uvMetres : 2;
  recipe_.bottomShade = bottomShade;
  recipe_.vertexColor = {vertexColor.r, vertexColor.g, vertexColor.b, vertexColor.a};
  // Only walls read the openings. Six numbers still cut one opening, and the last two are ignored.
  if (recipe_.kind == MeshKind::Wall && openings.size() % 4 != 0)
    world().log().error("MeshRenderer on \"" + object().path() +
                        "\": \"openings\" needs four numbers per opening (x, y, width, height)");
  // Taken last, since the key is made from the fields set above.
  recipeKey_ = meshRecipeKey(recipe_);
}

Material MeshRenderer::materialFrom(const std::string& kindName, const std::string& shaderName,
                                    const Color& c, const TextureAsset& tex,
                                    const std::vector<float>& tile, float glow,
                                    const char* slotLabel) const {
  Material m;
  m.color = c;
  m.emission = glow < 0 ? 0 : glow;
  m.mainTexture = tex.name;
  // One number serves both directions, so {3} repeats 3 by 3; an empty list keeps 1 by 1.
  if (tile.size() >= 2)
    m.tiling = {tile[0], tile[1]};
  else if (tile.size() == 1)
    m.tiling = {tile[0], tile[0]};
  auto where = [&] { return "MeshRenderer on \"" + object().path() + "\": " + slotLabel; };
  if (auto k = materialKindFromName(kindName))
    m.kind = *k;
  else
    world().log().error(where() + " kind \"" + kindName +
                        "\" is not opaque, transparent or vertexColor; using opaque");
  // Applied after the kind name because a known shader also sets the kind and so wins over it. An
  // unknown shader leaves the kind as it was.
  if (!shaderName.empty() && !m.setShader(shaderName))
    world().log().error(where() + " shader \"" + shaderName + "\" is unknown");
  return m;
}

void MeshRenderer::buildMaterials() {
  // Discards changes made to the materials at run time and invalidates pointers that material()
  // handed out earlier.
  materials_.clear();
  materials_.push_back(materialFrom(kind, shader, color, mainTexture, tiling, emission, "kind"));
  // A count of 0 still gives one material and a count of 5 gives two; both are reported below.
  if (materialCount >= 2)
    materials_.push_back(
        materialFrom(kind2, shader2, color2, mainTexture2, tiling2, emission2, "kind2"));
  if (materialCount < 1 || materialCount > 2)
    world().log().error("MeshRenderer on \"" + object().path() + "\": materialCount " +
                        std::to_string(materialCount) + " is outside 1..2");
}

Material* MeshRenderer::material(int index) {
  // Lets other components ask for a material before this one has been built.
  if (!built_) rebuild();
  return index >= 0 && index < int(materials_.size()) ? &materials_[size_t(index)] : nullptr;
}

const Material* MeshRenderer::material(int index) const {
  // Being const, this one cannot build, so it answers null until the first rebuild.
  return index >= 0 && index < int(materials_.size()) ? &materials_[size_t(index)] : nullptr;
}

void Light::declare(Declaration& d) {
  d.field("type", type);
  d.field("color", color);
  d.field("intensity", intensity);
  d.field("range", range);
  d.field("spotAngle", spotAngle);
}

void Light::awake() {
  // Only reports: `type` keeps the text it was given.
  if (type != "point" && type != "spot")
    world().log().error("Light on \"" + object().path() + "\": type \"" + type +
                        "\" is not point or spot; using point");
}

}  // namespace morva
