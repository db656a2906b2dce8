/*
 * Adds the enemy behaviours to the component registry: Morva herself, her senses and voice, the
 * volumes that act on her and the noise sources.
 */
#include "game/enemy/register.h"

#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/camera_see.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_break.h"
#include "game/enemy/morva_flags.h"
#include "game/enemy/morva_triggers.h"
#include "game/enemy/morva_voice.h"
#include "game/enemy/noise_props.h"
#include "game/enemy/noise_sources.h"
#include "game/enemy/senses.h"

namespace morva::game {

// Only concrete behaviours are listed. The shared bases NoiseSource, FallingNoise, ImpactNoise and
// WalkThroughNoise stay out: they carry no MORVA_COMPONENT and cannot be built without a
// NoiseSourceKind. A new noise source needs a line here as well as its enum value and its row in
// kNoiseFamily.
void registerEnemyBehaviours(ComponentRegistry& registry) {
  registry.add<EnemyAIMorva>();
  registry.add<EnemyEye>();
  registry.add<furnitureControlls>();
  registry.add<MorvaHear>();
  registry.add<klockaTrigger>();
  registry.add<klockaRinger>();
  registry.add<noiceObjectFalls>();
  registry.add<objectFallFloor>();
  registry.add<ObjectFallFloorMultiple>();
  registry.add<ObjectFallFloorDestroys>();
  registry.add<ljusstakeFallFloar>();
  registry.add<objectsFallFloorTavla>();
  registry.add<HandObjectFalls>();
  registry.add<PlanksMakesSound>();
  registry.add<KartongMakeSound>();
  registry.add<objectSoundAndDestroys>();
  registry.add<destroyTempNav>();
  registry.add<triggerFallFloor>();
  registry.add<camLampBlink>();
  registry.add<MorvaBreak>();
  registry.add<carHitMorva>();
  registry.add<stopMorva>();
  registry.add<morvaClosePrisondoor>();
  registry.add<MorvaSounds>();
  registry.add<MorvaFootstep>();
  registry.add<cameraSeeTrigger>();
  registry.add<FoV>();
  registry.add<morvaSeePlayerTrigger>();
  registry.add<MorvaCloseSensor>();
  registry.add<morvaStandCarTrigger>();
}

}  // namespace morva::game
