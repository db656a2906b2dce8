/*
 * Translates between material kinds and their names, and applies material changes that are given
 * by property or shader name. A shader name is looked up among the full shader names first and
 * among the kind names second, and setShader writes to the material only once that lookup has
 * succeeded. Matching is exact, including upper and lower case.
 */
#include "engine/render/material.h"

#include <array>

namespace morva {
namespace {

constexpr std::array<std::pair<MaterialKind, const char*>, 3> kKindNames{{
    {MaterialKind::Opaque, "opaque"},
    {MaterialKind::Transparent, "transparent"},
    {MaterialKind::VertexColor, "vertexColor"},
}};

constexpr std::array<std::pair<const char*, MaterialKind>, 6> kShaders{{
    {"Legacy Shaders/Transparent/VertexLit", MaterialKind::Transparent},
    {"Legacy Shaders/Transparent/Diffuse", MaterialKind::Transparent},
    {"Mobile/Transparent/Vertex Color", MaterialKind::VertexColor},
    {"Standard", MaterialKind::Opaque},
    {"Legacy Shaders/Diffuse", MaterialKind::Opaque},
    {"Mobile/Diffuse", MaterialKind::Opaque},
}};

}  // namespace

const char* materialKindName(MaterialKind kind) {
  for (auto& [k, n] : kKindNames)
    if (k == kind) return n;
  // Reached only by a value that is not in the table.
  return "opaque";
}

std::optional<MaterialKind> materialKindFromName(const std::string& name) {
  for (auto& [k, n] : kKindNames)
    if (name == n) return k;
  return std::nullopt;
}

std::optional<MaterialKind> materialKindForShader(const std::string& shaderName) {
  for (auto& [n, k] : kShaders)
    if (shaderName == n) return k;
  return materialKindFromName(shaderName);
}

bool Material::setColor(const std::string& property, const Color& c) {
  if (property != "_Color" && property != "_TintColor") return false;
  color = c;
  return true;
}

bool Material::setTexture(const std::string& property, const std::string& textureName) {
  if (property != "_MainTex") return false;
  // The name is stored without checking that such a texture exists.
  mainTexture = textureName;
  return true;
}

bool Material::setShader(const std::string& shaderName) {
  auto k = materialKindForShader(shaderName);
  if (!k) return false;
  kind = *k;
  // Several names share a kind ("Standard" and "Mobile/Diffuse" are both opaque), so the name
  // cannot be recovered from `kind` and is kept as given.
  shader = shaderName;
  return true;
}

}  // namespace morva
