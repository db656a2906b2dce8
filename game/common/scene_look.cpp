/*
 * Swaps a scene's fog and ambient light into the shared render settings in awake() and puts the
 * saved values back in onDestroy().
 */
#include "game/common/scene_look.h"

#include "engine/render/render_settings.h"
#include "game/flow/settings_keys.h"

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
  // Saved before the first write, or the scene would record its own values and hand those back.
  found_ =
      Look{render->fog, render->fogStart, render->fogEnd, render->fogColor, render->ambientLight};
  render->fog = fog;
  render->fogStart = fogStart;
  render->fogEnd = fogEnd;
  render->fogColor = fogColor;
  applyBrightness();
}

void sceneLook::applyBrightness() {
  // Starts from the declared ambientLight, not the light now in force, so repeated calls do not
  // add up.
  if (auto* render = world().service<RenderSettings>())
    render->ambientLight = flow::brightenedAmbient(settings(), ambientLight);
}

void sceneLook::onDestroy() {
  auto* render = world().service<RenderSettings>();
  if (!render || !found_) return;
  render->fog = found_->fog;
  render->fogStart = found_->fogStart;
  render->fogEnd = found_->fogEnd;
  render->fogColor = found_->fogColor;
  render->ambientLight = found_->ambientLight;
}

}  // namespace morva::game
