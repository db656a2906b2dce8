#include "game/enemy/register.h"

#include "game/enemy/cam_lamp_blink.h"
#include "game/enemy/enemy_eye.h"
#include "game/enemy/furniture_controlls.h"
#include "game/enemy/morva_flags.h"

namespace morva::game {

void registerEnemyBehaviours(ComponentRegistry& registry) {
  registry.add<EnemyAIMorva>();
  registry.add<EnemyEye>();
  registry.add<furnitureControlls>();
  registry.add<camLampBlink>();
}

}  // namespace morva::game
