#pragma once
// How a surface is drawn: its kind, colour and main texture. Behaviours change these at run
// time (a lamp turning green, a ragdoll fading out, nightmare wallpaper).

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace morva {

enum class MaterialKind {
  Opaque,       // lit, depth-writing
  Transparent,  // lit, alpha-blended, drawn after the opaque surfaces, far to near
  VertexColor,  // as transparent; stands for the mobile vertex-colour shader family
};

const char* materialKindName(MaterialKind kind);
std::optional<MaterialKind> materialKindFromName(const std::string& name);

// The shader names scenes and behaviours use, mapped onto our three kinds:
// "Legacy Shaders/Transparent/VertexLit" → transparent, "Mobile/Transparent/Vertex Color" →
// vertex colour, "Standard" / "Legacy Shaders/Diffuse" / "Mobile/Diffuse" → opaque; the kind
// names themselves are accepted too.
std::optional<MaterialKind> materialKindForShader(const std::string& shaderName);

struct Material {
  MaterialKind kind = MaterialKind::Opaque;
  Color color{1, 1, 1, 1};  ///< "_Color"
  std::string mainTexture;  ///< "_MainTex": a texture recipe name; empty draws plain colour
  Vec2 tiling{1, 1};        ///< texture repeats per mesh texture unit
  /// How many times over the surface gives off its own colour, lit or not: 0 for a surface that
  /// only shows what light falls on it, more for eyes and lamps that glow in the dark.
  float emission = 0;
  std::string shader;  ///< last shader name applied, for behaviours that read it back

  void setColor(const Color& c) { color = c; }
  void setAlpha(float a) { color.a = a; }
  void setMainTexture(const std::string& name) { mainTexture = name; }
  // Answers false (and changes nothing) for a shader name we do not know.
  bool setShader(const std::string& shaderName);
  // By shader property name, as scenes and behaviours name them: "_Color" and "_MainTex" (and
  // "_TintColor", which our shaders treat as the colour). Answers false, changing nothing, for
  // a property our materials do not have.
  bool setColor(const std::string& property, const Color& c);
  bool setTexture(const std::string& property, const std::string& textureName);
  bool blended() const { return kind != MaterialKind::Opaque; }
};

}  // namespace morva
