#include "game/common/scene_look.h"

#include "engine/render/render_settings.h"

namespace morva::game {

void sceneLook::declare(Declaration& d) {
  d.field("fog", fog);
  d.field("fogStart", fogStart);
  d.field("fogEnd", fogEnd);
  d.field("fogColor", fogColor);
  d.field("ambientLight", ambientLight);
}

void sceneLook::awake() {
  auto* render = world().service<RenderSettings>();
  if (!render) return;
  render->fog = fog;
  render->fogStart = fogStart;
  render->fogEnd = fogEnd;
  render->fogColor = fogColor;
  render->ambientLight = ambientLight;
}

}  // namespace morva::game
