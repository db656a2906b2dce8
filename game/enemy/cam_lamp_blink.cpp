/*
 * Blinks a lamp through a loop that restarts itself: update() turns startBlink into one run of
 * blink(), which raises the flag again after its red half so that a later frame begins the next.
 * Setting soundOff ends the loop, because blink() then returns on grey without raising the flag.
 */
#include "game/enemy/cam_lamp_blink.h"

#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"

namespace morva::game {

void camLampBlink::declare(Declaration& d) {
  d.field("startBlink", startBlink);
  d.field("soundOff", soundOff);
  d.field("red", red);
  d.field("grey", grey);
  d.field("pipljud", pipljud);
}

void camLampBlink::update() {
  if (!startBlink) return;
  startBlink = false;
  startSequence(blink());
}

Sequence camLampBlink::blink() {
  show(false);
  if (soundOff) co_return;
  co_await seconds(kHalfBlink);
  show(true);
  // Tested again because soundOff may be set during the grey half: that last red is silent, and
  // the next blink stops on grey.
  if (!soundOff && !pipljud.empty()) {
    ++beeps;
    if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(pipljud);
  }
  co_await seconds(kHalfBlink);
  startBlink = true;
}

// The bulb is the lamp's own renderer or, as the house builds it, its first child's.
void camLampBlink::show(bool redLamp) {
  showingRed = redLamp;
  const TextureAsset& texture = redLamp ? red : grey;
  MeshRenderer* bulb = object().getComponent<MeshRenderer>();
  for (size_t i = 0; !bulb && i < object().children().size(); ++i)
    bulb = object().children()[i]->getComponent<MeshRenderer>();
  if (bulb && !texture.empty())
    if (Material* m = bulb->material(0)) m->setMainTexture(texture.name);
  if (auto* light = object().getComponent<Light>()) light->setEnabled(redLamp);
}

}  // namespace morva::game
