/*
 * Picks one of two textures from the nightmare setting when the object starts and puts it on the
 * material slot the subclass names.
 */
#include "game/ui/nightmare_textures.h"

#include "engine/render/mesh_renderer.h"
#include "game/flow/settings_keys.h"

namespace morva::game {

void NightmareTextureSwap::declare(Declaration& d) {
  d.field("normalTexture", normalTexture);
  d.field("nightmareTexture", nightmareTexture);
}

void NightmareTextureSwap::start() {
  auto* renderer = object().getComponent<MeshRenderer>();
  Material* material = renderer ? renderer->material(materialSlot()) : nullptr;
  // An object without a renderer, or without a material in that slot, keeps what it shows.
  if (!material) return;
  bool nightmare = settings().getInt(keys::kNightmare) == 1;
  material->setTexture("_MainTex", (nightmare ? nightmareTexture : normalTexture).name);
}

}  // namespace morva::game
