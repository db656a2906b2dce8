/*
 * Enters the house's behaviours in the component registry, one add call per class. The classes are
 * passed as template arguments, which is why the headers that define them are included above. One
 * group is entered by a function of its own that is handed the same registry. A new house
 * behaviour needs its header among the includes and a line in the list.
 */
#include "game/house/register.h"

#include "game/house/bear_trap.h"
#include "game/house/bear_trap_free.h"
#include "game/house/car_controls.h"
#include "game/house/car_drive.h"
#include "game/house/car_fuel.h"
#include "game/house/car_hints.h"
#include "game/house/car_parts.h"
#include "game/house/car_sensors.h"
#include "game/house/check_the_car.h"
#include "game/house/crossbow.h"
#include "game/house/crow.h"
#include "game/house/doors.h"
#include "game/house/exit_door.h"
#include "game/house/freeze_trap.h"
#include "game/house/gas_can.h"
#include "game/house/guillotine.h"
#include "game/house/open_doors.h"
#include "game/house/pepper_spray.h"
#include "game/house/player_in_beartrap.h"
#include "game/house/pressure_plate.h"
#include "game/house/prison_door.h"
#include "game/house/rats.h"
#include "game/house/sauna.h"
#include "game/house/scares.h"
#include "game/house/screw_plates.h"
#include "game/house/shotgun.h"
#include "game/house/shotgun_parts.h"
#include "game/house/small_devices.h"
#include "game/house/spider.h"
#include "game/house/spider_hatch.h"
#include "game/house/spider_volumes.h"
#include "game/house/window.h"

namespace morva::game {

void registerHouseBehaviours(ComponentRegistry& registry) {
  registry.add<openDoors>();
  registry.add<pressOpenDoor>();
  // Takes the same registry and enters a group of door classes, so look there too before adding a
  // door. The prison door's two classes are entered in this list instead.
  registerDoorBehaviours(registry);
  // Works on EnemyAIMorva, as prisonDoorOpenClose further down does. That class comes from the
  // enemy headers and is not entered here.
  registry.add<closePrisonDoorSimple>();
  registry.add<PlayerWindowController>();
  registry.add<CanJumpIn>();
  registry.add<CanJumpOut>();
  registry.add<SkjutplattaDoor>();
  registry.add<openSecretDoorTrigger>();
  registry.add<CheckExitDoor>();
  registry.add<insideCarButton>();
  registry.add<spiderControll>();
  // Also used by ratBite, which calls playerStuck on the game controller when a rat bites the
  // player.
  registry.add<playerInBeartrap>();
  registry.add<checkTheCar>();
  registry.add<startTheCar>();
  registry.add<forwardCar>();
  registry.add<reverseCar>();
  registry.add<carFrontSensor>();
  registry.add<carBackSensor>();
  registry.add<fillingFuel>();
  registry.add<pressFueltankButton>();
  registry.add<motorhuvLoss>();
  registry.add<carbumberTrigger>();
  registry.add<destroyCarDoor>();
  registry.add<NeedToGetOuttrigger>();
  registry.add<TextInactivate>();
  // Holds the state of the cell door; closePrisonDoorSimple above shares no data with it except
  // through Morva's flags.
  registry.add<prisonDoorOpenClose>();
  registry.add<skruvplatta>();
  registry.add<skruvplattaOutside>();
  registry.add<giljotinTrigger>();
  registry.add<BearTrap>();
  registry.add<organicBeartrap>();
  registry.add<seeBearTrap>();
  registry.add<removeBeartrap>();
  registry.add<freezeTrap>();
  // This class and the two after it form one device: the plate looks up doorSlide and haveObjects
  // by type on the objects it refers to, and writes their flags.
  registry.add<tryckplatta>();
  registry.add<doorSlide>();
  registry.add<haveObjects>();
  registry.add<CrowControl>();
  registry.add<crowArrowShot>();
  registry.add<spiderSoundEffects>();
  registry.add<spiderTrigger>();
  registry.add<playerLeaveSpider>();
  registry.add<spiderHuntPlayer>();
  registry.add<SpiderBackoff>();
  registry.add<resetSpider>();
  registry.add<spiderHitPlayer>();
  // The rat and its bite volume belong together: ratBite finds this class on the rat it refers to
  // and writes its Waittimer.
  registry.add<ratController>();
  registry.add<ratBite>();
  registry.add<BastuTrigger>();
  registry.add<TriggerBastuOn>();
  registry.add<TriggerBastuOff>();
  registry.add<kelmiraAppear>();
  registry.add<deactivateKelmira>();
  registry.add<manikinMove>();
  registry.add<MomHead>();
  registry.add<startMomHead>();
  registry.add<selfDestructMomFly>();
  registry.add<skullTrigger>();
  registry.add<TriggerBats>();
  registry.add<destroyBats>();
  registry.add<sprayPepper>();
  registry.add<checkSprayCounter>();
  registry.add<PepperSprayHit>();
  registry.add<shootGun>();
  registry.add<shootGunButton>();
  registry.add<DeliverShotgunParts>();
  registry.add<ShootArrow>();
  registry.add<shootArrowButton>();
  registry.add<arrowHit>();
  registry.add<arrowFalls>();
  registry.add<explode>();
  registry.add<explodeTrigger>();
  registry.add<shootSpiderButton>();
}

}  // namespace morva::game
