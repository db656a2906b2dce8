#include "game/house/register.h"

#include "game/house/car_controls.h"
#include "game/house/exit_door.h"
#include "game/house/open_doors.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/spider.h"

namespace morva::game {

void registerHouseBehaviours(ComponentRegistry& registry) {
  registry.add<openDoors>();
  registry.add<CheckExitDoor>();
  registry.add<insideCarButton>();
  registry.add<spiderControll>();
  registry.add<playerInBeartrap>();
}

}  // namespace morva::game
