#pragma once
// Draws a procedural mesh with one or two materials. Scenes describe the shape with the
// recipe fields and the look with the material fields; behaviours change materials at run
// time through material(i).

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace morva {

class MeshRenderer : public Component {
 public:
  // --- shape (see MeshRecipe for units)
  std::string mesh = "box";  ///< box | plane | cylinder | sphere | capsule | cone | wall
  Vec3 size{1, 1, 1};
  float radius = 0.5f;
  float height = 1;
  int segments = 24;
  std::vector<float> openings;  ///< wall only: x, y, width, height per opening
  float uvMetres = 2;
  float bottomShade = 0;
  Color vertexColor{1, 1, 1, 1};

  // --- materials: slot 0, and slot 1 when materialCount is 2
  int materialCount = 1;  ///< [Limit: 1..2]
  std::string kind = "opaque";
  std::string shader;  ///< a shader name; overrides `kind` when given
  Color color{1, 1, 1, 1};
  TextureAsset mainTexture;
  std::vector<float> tiling{1, 1};
  float emission = 0;  ///< the material's glow (Material::emission) [Limit: >= 0]
  std::string kind2 = "opaque";
  std::string shader2;
  Color color2{1, 1, 1, 1};
  TextureAsset mainTexture2;
  std::vector<float> tiling2{1, 1};
  float emission2 = 0;

  const char* typeName() const override { return "MeshRenderer"; }
  void declare(Declaration& d) override;
  void awake() override;

  // Null for a slot the renderer does not have.
  Material* material(int index);
  const Material* material(int index) const;
  int materialSlots() const { return int(materials_.size()); }
  // The shape as built from the fields; call meshChanged() after changing shape fields.
  const MeshRecipe& recipe() const { return recipe_; }
  const std::string& recipeKey() const { return recipeKey_; }
  void meshChanged();
  // Rebuilds shape and materials from the fields (done at awake), dropping run-time changes.
  void rebuild();

 private:
  void buildMaterials();
  Material materialFrom(const std::string& kindName, const std::string& shaderName, const Color& c,
                        const TextureAsset& tex, const std::vector<float>& tile, float glow,
                        const char* slotLabel) const;
  std::vector<Material> materials_;
  MeshRecipe recipe_;
  std::string recipeKey_;
  bool built_ = false;
};

enum class LightType { Point, Spot };

class Light : public Component {
 public:
  std::string type = "point";  ///< point | spot
  Color color{1, 0.9f, 0.75f, 1};
  float intensity = 1;   ///< [Limit: >= 0]
  float range = 10;      ///< metres the light reaches [Limit: > 0]
  float spotAngle = 30;  ///< full cone angle in degrees, spot lights only [Limit: 1..179]

  const char* typeName() const override { return "Light"; }
  void declare(Declaration& d) override;
  void awake() override;
  LightType lightType() const { return type == "spot" ? LightType::Spot : LightType::Point; }
};

}  // namespace morva
