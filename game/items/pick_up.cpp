/*
 * Turns what the player looks at into a prompt and, on a press, into an action. Each frame
 * update() casts the look ray and lookAt() picks a handler by the object's tag: an item row, one
 * of the two loads, a use row, or the inert cases. Items empty the hand through the inventory
 * before filling it; uses test an inventory flag and then change the house, the car or a creature.
 * A press waits in pickUp until a handler takes it. Hints shown here are hidden by the inventory's
 * NoText() when this component's own count ends.
 */
#include "game/items/pick_up.h"

#include <string_view>
#include <unordered_map>

#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/colliders.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/look_ray.h"
#include "game/common/sound_effects.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/house/check_the_car.h"
#include "game/house/crow.h"
#include "game/house/exit_door.h"
#include "game/house/guillotine.h"
#include "game/house/open_doors.h"
#include "game/house/pepper_spray.h"
#include "game/house/prison_door.h"
#include "game/house/screw_plates.h"
#include "game/house/spider.h"
#include "game/items/inventory.h"
#include "game/items/well_crank.h"

namespace morva::game {

namespace {

using P = PickUp;
using I = InventoryController;

// A declared name with a pointer to the PickUp field it stands for. The field type is a parameter,
// so the same pair serves object references, clips and flags, and declare() handles them with
// identical loops.
template <class Member>
struct Named {
  const char* name;
  Member P::*member;
};
using NamedObject = Named<Ref<Object>>;

// The hand copies, under the inventory's names.
const NamedObject kHands[] = {
    {"avbitare", &P::avbitare},
    {"hammare", &P::hammare},
    {"vas", &P::vas},
    {"safeKey", &P::safeKey},
    {"exitKey", &P::exitKey},
    {"hanglockKey", &P::hanglockKey},
    {"padlockCode", &P::padlockCode},
    {"armborst", &P::armborst},
    {"weaponKey", &P::weaponKey},
    {"screwdriver", &P::screwdriver},
    {"planka", &P::planka},
    {"battery", &P::battery},
    {"tb1", &P::tb1},
    {"tb2", &P::tb2},
    {"tb3", &P::tb3},
    {"tb4", &P::tb4},
    {"vas2", &P::vas2},
    {"playhouseKey", &P::playhouseKey},
    {"melon", &P::melon},
    {"teddy", &P::teddy},
    {"kugg1", &P::kugg1},
    {"kugg2", &P::kugg2},
    {"message", &P::message},
    {"brunnsvev", &P::brunnsvev},
    {"oldShotgun", &P::oldShotgun},
    {"gunDel1", &P::gunDel1},
    {"gunDel2", &P::gunDel2},
    {"gunDel3", &P::gunDel3},
    {"carKey", &P::carKey},
    {"topplock", &P::topplock},
    {"carbattery", &P::carbattery},
    {"gascan", &P::gascan},
    {"wrench", &P::wrench},
    {"sparkplug", &P::sparkplug},
    {"meat", &P::meat},
    {"specialkey", &P::specialkey},
    {"book", &P::book},
    {"pepperspray", &P::pepperspray},
    {"remote", &P::remote},
    {"birdSeed", &P::birdSeed},
    {"freezeTrap", &P::freezeTrap},
};

// PickUp shows a text through its own reference, while NoText() and NoObjectText() hide it through
// the inventory's reference of the same name. Both must point at the same object, and a text added
// here needs its entry in the inventory's tables as well, or those calls will not clear it.
const NamedObject kTexts[] = {
    // hints
    {"NeedhangLockKeyText", &P::NeedhangLockKeyText},
    {"NeedhammerText", &P::NeedhammerText},
    {"NeedsafeKeyText", &P::NeedsafeKeyText},
    {"NeedAvbitarTongText", &P::NeedAvbitarTongText},
    {"NeedHusnyckelText", &P::NeedHusnyckelText},
    {"NeedpadlockCodeText", &P::NeedpadlockCodeText},
    {"NeedCrossbowText", &P::NeedCrossbowText},
    {"CantopenDoorYetText", &P::CantopenDoorYetText},
    {"NeedweaponKeyText", &P::NeedweaponKeyText},
    {"NeedscrewdriverText", &P::NeedscrewdriverText},
    {"NeedbatteryText", &P::NeedbatteryText},
    {"missinTavelbitarText", &P::missinTavelbitarText},
    {"NeedplayhouseKeyText", &P::NeedplayhouseKeyText},
    {"cutThingsHereText", &P::cutThingsHereText},
    {"SomethingMissingHereText", &P::SomethingMissingHereText},
    {"somethingInsideMelonText", &P::somethingInsideMelonText},
    {"NeedWinchhandleText", &P::NeedWinchhandleText},
    {"NeedFindSwitchText", &P::NeedFindSwitchText},
    {"NeedShotgunText", &P::NeedShotgunText},
    {"ShotgunLoadedText", &P::ShotgunLoadedText},
    {"NeedcarKeyText", &P::NeedcarKeyText},
    {"NeedCarBatteryText", &P::NeedCarBatteryText},
    {"NeedGasolineText", &P::NeedGasolineText},
    {"NeedEnginePartText", &P::NeedEnginePartText},
    {"NeedWrenchText", &P::NeedWrenchText},
    {"NeedSparkPlugText", &P::NeedSparkPlugText},
    {"emptyPlateText", &P::emptyPlateText},
    {"NeedSpecialKeyText", &P::NeedSpecialKeyText},
    {"NeedRemoteControlText", &P::NeedRemoteControlText},
    {"MaybePutSomethingHereText", &P::MaybePutSomethingHereText},
    {"MaybeUsePlanksText", &P::MaybeUsePlanksText},
    // names
    {"hangLockKeyText", &P::hangLockKeyText},
    {"hammerText", &P::hammerText},
    {"safeKeyText", &P::safeKeyText},
    {"AvbitarTongText", &P::AvbitarTongText},
    {"HusnyckelText", &P::HusnyckelText},
    {"padlockCodeText", &P::padlockCodeText},
    {"CrossbowText", &P::CrossbowText},
    {"TranquilizerDartText", &P::TranquilizerDartText},
    {"weaponKeyText", &P::weaponKeyText},
    {"screwdriverText", &P::screwdriverText},
    {"plankText", &P::plankText},
    {"batteryText", &P::batteryText},
    {"tavelbitText", &P::tavelbitText},
    {"playhouseKeyText", &P::playhouseKeyText},
    {"melonText", &P::melonText},
    {"teddyText", &P::teddyText},
    {"cogwheelText", &P::cogwheelText},
    {"winchhandleText", &P::winchhandleText},
    {"PartOfShotgunText", &P::PartOfShotgunText},
    {"ShotgunText", &P::ShotgunText},
    {"AmmoText", &P::AmmoText},
    {"carKeyText", &P::carKeyText},
    {"EnginePartText", &P::EnginePartText},
    {"SparkPlugText", &P::SparkPlugText},
    {"GasolineCanText", &P::GasolineCanText},
    {"CarBatteryText", &P::CarBatteryText},
    {"WrenchText", &P::WrenchText},
    {"MeatText", &P::MeatText},
    {"specialKeyText", &P::specialKeyText},
    {"bookText", &P::bookText},
    {"peppersprayText", &P::peppersprayText},
    {"RemoteControlText", &P::RemoteControlText},
    {"BirdSeedText", &P::BirdSeedText},
    {"emptyBowlText", &P::emptyBowlText},
    {"freezeTrapText", &P::freezeTrapText},
};

const Named<ClipAsset> kSounds[] = {
    {"klippKabel", &P::klippKabel},
    {"taBortPlanka", &P::taBortPlanka},
    {"doorLocked", &P::doorLocked},
    {"safeDoordoorLocked", &P::safeDoordoorLocked},
    {"safeDoorOpen", &P::safeDoorOpen},
    {"vapenDoorOpen", &P::vapenDoorOpen},
    {"hitCam", &P::hitCam},
    {"plockaUppObject", &P::plockaUppObject},
    {"plockaUppNyckel", &P::plockaUppNyckel},
    {"plockaUppCrossbow", &P::plockaUppCrossbow},
    {"placeBattery", &P::placeBattery},
    {"pickUpTeddy", &P::pickUpTeddy},
    {"placebrunnsvev", &P::placebrunnsvev},
    {"placeMelon", &P::placeMelon},
    {"drarIspak", &P::drarIspak},
    {"meatPlate", &P::meatPlate},
    {"vind2Dooropen", &P::vind2Dooropen},
    {"vind2Lockopen", &P::vind2Lockopen},
    {"pickUpGascan", &P::pickUpGascan},
    {"skruva", &P::skruva},
    {"fillSeed", &P::fillSeed},
};

// Everything else the rows switch, and the hubs.
const NamedObject kObjects[] = {
    {"gameController", &P::gameController},
    {"Morva", &P::Morva},
    {"MorvaStartPos", &P::MorvaStartPos},
    {"soundHolder", &P::soundHolder},
    {"SeeRay", &P::SeeRay},
    {"pickUpButton", &P::pickUpButton},
    {"mittenRing", &P::mittenRing},
    {"dropObjectButton", &P::dropObjectButton},
    {"LampaDoor1", &P::LampaDoor1},
    {"avklipptKabel", &P::avklipptKabel},
    {"LampaDoor2", &P::LampaDoor2},
    {"avklipptKabelCellar", &P::avklipptKabelCellar},
    {"fan", &P::fan},
    {"fanCollider", &P::fanCollider},
    {"KabelVind", &P::KabelVind},
    {"avklipptKabelVind", &P::avklipptKabelVind},
    {"Bom", &P::Bom},
    {"doorRayHolder", &P::doorRayHolder},
    {"playhouseDoor", &P::playhouseDoor},
    {"DdoorLock", &P::DdoorLock},
    {"batterySpak", &P::batterySpak},
    {"batteryOnPlace", &P::batteryOnPlace},
    {"skruvPlatta", &P::skruvPlatta},
    {"skruvPlattaOutside", &P::skruvPlattaOutside},
    {"kamera", &P::kamera},
    {"kameraBroken", &P::kameraBroken},
    {"kameraSeeTrigger", &P::kameraSeeTrigger},
    {"galler", &P::galler},
    {"gallerColliders", &P::gallerColliders},
    {"giljoCutArea", &P::giljoCutArea},
    {"melonInPlace", &P::melonInPlace},
    {"giljotin", &P::giljotin},
    {"kugg1inPlace", &P::kugg1inPlace},
    {"kugg2inPlace", &P::kugg2inPlace},
    {"playHouseLucka", &P::playHouseLucka},
    {"brunnsvevInPlace", &P::brunnsvevInPlace},
    {"brunnsvevsHolder", &P::brunnsvevsHolder},
    {"topplockInPlace", &P::topplockInPlace},
    {"carbatteryInPlace", &P::carbatteryInPlace},
    {"sparkPlugInPlace", &P::sparkPlugInPlace},
    {"sparkPlugCable", &P::sparkPlugCable},
    {"spider", &P::spider},
    {"meatOnPlate", &P::meatOnPlate},
    {"spiderTrigger", &P::spiderTrigger},
    {"specialkeyLock", &P::specialkeyLock},
    {"specialkeyDoor", &P::specialkeyDoor},
    {"specialkeyInPlace", &P::specialkeyInPlace},
    {"secretWall", &P::secretWall},
    {"bookInPlace", &P::bookInPlace},
    {"extremeLockOn", &P::extremeLockOn},
    {"extremeLockOff", &P::extremeLockOff},
    {"crow", &P::crow},
    {"prisonDoor", &P::prisonDoor},
    {"arrowButton", &P::arrowButton},
    {"arrowArmborst", &P::arrowArmborst},
    {"Armborstladdad", &P::Armborstladdad},
    {"ArmborstOladdad", &P::ArmborstOladdad},
    {"shootArrowRay", &P::shootArrowRay},
    {"newArrow", &P::newArrow},
    {"dropPoint", &P::dropPoint},
    {"oldShotgunAnim", &P::oldShotgunAnim},
    {"shootButton", &P::shootButton},
    {"shootRay", &P::shootRay},
    {"ammo", &P::ammo},
    {"sprayButton", &P::sprayButton},
    {"sprayParticle", &P::sprayParticle},
    {"useRemoteButton", &P::useRemoteButton},
};

// State declared by name next to the references. pickUp is the pending press, the two kugg flags
// remember which cogs are already in, and oldShotgunLoaded outlasts a drop of the gun.
const Named<bool> kFlags[] = {
    {"playerTaken", &P::playerTaken},
    {"pickUp", &P::pickUp},
    {"textTimerOnOff", &P::textTimerOnOff},
    {"playerInPrison", &P::playerInPrison},
    {"kugg1OK", &P::kugg1OK},
    {"kugg2OK", &P::kugg2OK},
    {"haveSeenMelonText", &P::haveSeenMelonText},
    {"oldShotgunLoaded", &P::oldShotgunLoaded},
};

// A row of a table, found by its tag.
template <class Row, size_t N>
const Row* rowFor(const std::array<Row, N>& rows, const std::string& tag) {
  // Built once per row type and table size, from the table passed on the first call; later calls
  // use the index and ignore their rows argument. A second table of the same type and size would
  // therefore be searched through the first one's index. The index keeps views of the tags and
  // pointers to the rows, which works because items() and uses() return tables that live until the
  // program ends.
  static const auto byTag = [&rows] {
    std::unordered_map<std::string_view, const Row*> index;
    // emplace() keeps the entry already present, so of two rows with the same tag the earlier one
    // would answer and the later one would never be found.
    for (const Row& row : rows) index.emplace(row.tag, &row);
    return index;
  }();
  auto it = byTag.find(tag);
  // Null means the tag is not in this table, and lookAt() then goes on to its next case.
  return it == byTag.end() ? nullptr : it->second;
}

// Plays a clip on an object known by reference; the overload below takes an object already at
// hand. Without an Animation component the overload does nothing.
void playClip(const Ref<Object>& holder, const char* clip) {
  useComponent<Animation>(holder, [clip](Animation& a) { a.play(clip); });
}

void playClip(Object& holder, const char* clip) {
  if (auto* a = holder.getComponent<Animation>()) a->play(clip);
}

// This is how a one-time use is spent: no table has a row for the new tag, so the next look at the
// object ends in lookAtInert(), which takes the prompt away.
void untag(Object& o) {
  o.setTag("Untagged");
}

}  // namespace

// --- the tables

const std::array<P::ItemRow, 41>& PickUp::items() {
  // Columns are the tag, the name shown while looking, the inventory flag, the hand copy, the
  // sound and any extra step. A null name means the item is offered without a label, as for the
  // vases and the message. Rows are found by tag, so their order is free and differs from the
  // inventory's table, where order decides which item a drop finds first.
  static const std::array<ItemRow, 41> rows = {{
      {"avbitare", &P::AvbitarTongText, &I::haveAvbitare, &P::avbitare, &P::plockaUppObject},
      {"hammer", &P::hammerText, &I::haveHammare, &P::hammare, &P::plockaUppObject},
      {"vas", nullptr, &I::havevas, &P::vas, &P::plockaUppObject},
      {"vas2", nullptr, &I::havevas2, &P::vas2, &P::plockaUppObject},
      {"safekey", &P::safeKeyText, &I::havesafeKey, &P::safeKey, &P::plockaUppNyckel},
      {"exitkey", &P::HusnyckelText, &I::haveexitKey, &P::exitKey, &P::plockaUppNyckel},
      {"hanglockkey", &P::hangLockKeyText, &I::havehanglockKey, &P::hanglockKey,
       &P::plockaUppNyckel},
      {"dpadlockCode", &P::padlockCodeText, &I::havepadlockCode, &P::padlockCode,
       &P::plockaUppObject},
      {"armborst", &P::CrossbowText, &I::havearmborst, &P::armborst, &P::plockaUppCrossbow,
       &P::takeCrossbowUnloaded},
      {"weaponkey", &P::weaponKeyText, &I::haveweaponKey, &P::weaponKey, &P::plockaUppObject},
      {"screwdriver", &P::screwdriverText, &I::havescrewdriver, &P::screwdriver,
       &P::plockaUppObject},
      {"plankawalk", &P::plankText, &I::haveplanka, &P::planka, &P::plockaUppObject},
      {"battery", &P::batteryText, &I::havebattery, &P::battery, &P::plockaUppObject},
      {"tb1", &P::tavelbitText, &I::havetb1, &P::tb1, &P::plockaUppObject},
      {"tb2", &P::tavelbitText, &I::havetb2, &P::tb2, &P::plockaUppObject},
      {"tb3", &P::tavelbitText, &I::havetb3, &P::tb3, &P::plockaUppObject},
      {"tb4", &P::tavelbitText, &I::havetb4, &P::tb4, &P::plockaUppObject},
      {"playhousekey", &P::playhouseKeyText, &I::haveplayhouseKey, &P::playhouseKey,
       &P::plockaUppNyckel},
      {"melon", &P::melonText, &I::havemelon, &P::melon, &P::plockaUppObject, &P::takeMelon},
      {"teddy", &P::teddyText, &I::haveteddy, &P::teddy, &P::pickUpTeddy, &P::takeTeddy},
      {"kugg1", &P::cogwheelText, &I::havekugg1, &P::kugg1, &P::plockaUppObject},
      {"kugg2", &P::cogwheelText, &I::havekugg2, &P::kugg2, &P::plockaUppObject},
      {"message", nullptr, &I::havemessage, &P::message, &P::plockaUppObject},
      {"brunnsvevpickup", &P::winchhandleText, &I::havebrunnsvev, &P::brunnsvev,
       &P::plockaUppObject},
      {"shotgun", &P::ShotgunText, &I::haveoldShotgun, &P::oldShotgun, &P::plockaUppObject,
       &P::takeShotgun},
      {"shotgunp1", &P::PartOfShotgunText, &I::havegunDel1, &P::gunDel1, &P::plockaUppObject},
      {"shotgunp2", &P::PartOfShotgunText, &I::havegunDel2, &P::gunDel2, &P::plockaUppObject},
      {"shotgunp3", &P::PartOfShotgunText, &I::havegunDel3, &P::gunDel3, &P::plockaUppObject},
      {"carkey", &P::carKeyText, &I::havecarKey, &P::carKey, &P::plockaUppObject, &P::takeCarKey},
      {"topplock", &P::EnginePartText, &I::havetopplock, &P::topplock, &P::plockaUppObject},
      {"carbattery", &P::CarBatteryText, &I::havecarbattery, &P::carbattery, &P::plockaUppObject},
      {"gascan", &P::GasolineCanText, &I::havegascan, &P::gascan, &P::pickUpGascan},
      {"wrench", &P::WrenchText, &I::havewrench, &P::wrench, &P::plockaUppObject},
      {"sparkplug", &P::SparkPlugText, &I::havesparkplug, &P::sparkplug, &P::plockaUppObject},
      {"meat", &P::MeatText, &I::havemeat, &P::meat, &P::plockaUppObject},
      {"specialkey", &P::specialKeyText, &I::havespecialkey, &P::specialkey, &P::plockaUppObject},
      {"book", &P::bookText, &I::havebook, &P::book, &P::plockaUppObject},
      {"pepperspray", &P::peppersprayText, &I::havepepperspray, &P::pepperspray,
       &P::plockaUppObject, &P::takePepperSpray},
      {"remotecontrol", &P::RemoteControlText, &I::haveremote, &P::remote, &P::plockaUppObject,
       &P::takeRemote},
      {"birdseed", &P::BirdSeedText, &I::havebirdSeed, &P::birdSeed, &P::plockaUppObject},
      {"freezetrap", &P::freezeTrapText, &I::havefreezeTrap, &P::freezeTrap, &P::plockaUppObject},
  }};
  return rows;
}

// Columns are the tag, the flag needed, an alternative flag, the hint and the extra step when it
// is missing, the action, the kind of prompt, and a test that withdraws the row. A null need means
// a press works with whatever is in the hand, as for the lever spak and the prison pins. Actions
// are lambdas so that one method can serve several tags: screwout1 to screwout4 all call
// turnOutdoorBoxScrew() with their own number.
const std::array<P::UseRow, 38>& PickUp::uses() {
  using O = Object;
  constexpr auto both = Offer::ButtonAndRing;
  static const std::array<UseRow, 38> rows = {{
      {"bluekabel", &I::haveAvbitare, nullptr, &P::NeedAvbitarTongText, nullptr,
       [](P& p, O& o) { p.cutLampCable(o, 1); }, both},
      {"bluekabelcellar", &I::haveAvbitare, nullptr, &P::NeedAvbitarTongText, nullptr,
       [](P& p, O& o) { p.cutLampCable(o, 2); }, both},
      {"bluekabelvind", &I::haveAvbitare, nullptr, &P::NeedAvbitarTongText, nullptr,
       [](P& p, O&) { p.cutFanCable(); }, both},
      {"planka", &I::haveHammare, nullptr, &P::NeedhammerText, nullptr,
       [](P& p, O& o) { p.hammerExitPlank(o); }, both},
      {"plankavind", &I::haveHammare, nullptr, &P::NeedhammerText, nullptr,
       [](P& p, O& o) { p.knockAtticPlankDown(o); }, both},
      {"exitdoor", &I::haveexitKey, nullptr, &P::NeedHusnyckelText, &P::lockedDoorRattles,
       [](P& p, O&) { p.openExitDoor(); }, both},
      {"hanglock", &I::havehanglockKey, nullptr, &P::NeedhangLockKeyText, nullptr,
       [](P& p, O& o) { p.unlockExitPadlock(o); }, both},
      {"hanglockgarage", &I::havehanglockKey, nullptr, &P::NeedhangLockKeyText, nullptr,
       [](P& p, O& o) { p.unlockGaragePadlock(o); }, both},
      {"phpadlock", &I::haveplayhouseKey, nullptr, &P::NeedplayhouseKeyText, nullptr,
       [](P& p, O& o) { p.unlockPlayhousePadlock(o); }, both},
      {"dpadlock", &I::havepadlockCode, nullptr, &P::NeedpadlockCodeText, nullptr,
       [](P& p, O& o) { p.openCodePadlock(o); }, both},
      {"batteryholder", &I::havebattery, nullptr, &P::NeedbatteryText, &P::batteryLeverRefuses,
       [](P& p, O& o) { p.fitBattery(o); }, both},
      {"safedoor", &I::havesafeKey, nullptr, &P::NeedsafeKeyText, &P::safeRattles,
       [](P& p, O& o) { p.openSafe(o); }, both},
      {"vapenskopdoor", &I::haveweaponKey, nullptr, &P::NeedweaponKeyText, &P::safeRattles,
       [](P& p, O& o) { p.openWeaponCabinet(o); }, both},
      {"tavelbitar", nullptr, nullptr, nullptr, nullptr, [](P& p, O&) { p.askForPicturePieces(); },
       both, &P::paintingComplete},
      {"screw1", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnFuseBoxScrew(o, 1); }, both},
      {"screw2", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnFuseBoxScrew(o, 2); }, both},
      {"screwout1", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnOutdoorBoxScrew(o, 1); }, both},
      {"screwout2", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnOutdoorBoxScrew(o, 2); }, both},
      {"screwout3", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnOutdoorBoxScrew(o, 3); }, both},
      {"screwout4", &I::havescrewdriver, nullptr, &P::NeedscrewdriverText, nullptr,
       [](P& p, O& o) { p.turnOutdoorBoxScrew(o, 4); }, both},
      {"camera", &I::haveHammare, nullptr, &P::NeedhammerText, nullptr,
       [](P& p, O& o) { p.smashCamera(o); }, both},
      {"giljocutarea", &I::havemelon, nullptr, &P::cutThingsHereText, nullptr,
       [](P& p, O&) { p.layMelonUnderBlade(); }, both},
      {"stortkugg", &I::havekugg1, &I::havekugg2, &P::SomethingMissingHereText, nullptr,
       [](P& p, O& o) { p.fitCog(o); }, both},
      {"brunn", &I::havebrunnsvev, nullptr, &P::NeedWinchhandleText, nullptr,
       [](P& p, O& o) { p.fitWellCrank(o); }, both},
      {"topplocksskruv", &I::havewrench, nullptr, &P::NeedWrenchText, nullptr,
       [](P& p, O& o) { p.fastenEngineBolt(o); }, both},
      {"topplockPlace", &I::havetopplock, nullptr, &P::NeedEnginePartText, nullptr,
       [](P& p, O& o) { p.fitEnginePart(o); }, both},
      {"carbatteryPlace", &I::havecarbattery, nullptr, &P::NeedCarBatteryText, nullptr,
       [](P& p, O& o) { p.fitCarBattery(o); }, both},
      // The can is poured with the filler's own button.
      {"fueltankPlace", &I::havegascan, nullptr, &P::NeedGasolineText, nullptr, nullptr,
       Offer::RingOnly},
      {"sparkplugPlace", &I::havesparkplug, nullptr, &P::NeedSparkPlugText, nullptr,
       [](P& p, O&) { p.fitSparkPlug(); }, both},
      {"platevind", &I::havemeat, nullptr, &P::emptyPlateText, nullptr,
       [](P& p, O& o) { p.layMeatOnPlate(o); }, both},
      {"vind2lock", &I::havespecialkey, nullptr, &P::NeedSpecialKeyText, nullptr,
       [](P& p, O& o) { p.openAtticRoom(o); }, both},
      {"bookplace", &I::havebook, nullptr, &P::MaybePutSomethingHereText, nullptr,
       [](P& p, O& o) { p.slideBookIn(o); }, both},
      {"spak", nullptr, nullptr, nullptr, nullptr, [](P& p, O& o) { p.pullExtraLockLever(o); },
       both},
      {"lockmotor", nullptr, nullptr, nullptr, nullptr, [](P& p, O&) { p.askForTheSwitch(); },
       both},
      {"remoteLock", &I::haveremote, nullptr, &P::NeedRemoteControlText, nullptr,
       [](P& p, O&) { p.keepRemoteForItsButton(); }, both},
      {"birdseedplate", &I::havebirdSeed, nullptr, &P::emptyBowlText, nullptr,
       [](P& p, O& o) { p.fillBirdSeed(o); }, both},
      {"sprint1", nullptr, nullptr, nullptr, nullptr, [](P& p, O& o) { p.pullPrisonPin(o, 1); },
       both},
      {"sprint2", nullptr, nullptr, nullptr, nullptr, [](P& p, O& o) { p.pullPrisonPin(o, 2); },
       both},
  }};
  return rows;
}

// The tables supply names and fields, so most additions go into a table. layerMask and textTimer
// have types no table covers and are declared by hand.
void PickUp::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("textTimer", textTimer);
  for (const auto& f : kFlags) d.field(f.name, this->*f.member);
  for (const auto& f : kObjects) d.field(f.name, this->*f.member);
  for (const auto& f : kHands) d.field(f.name, this->*f.member);
  for (const auto& f : kTexts) d.field(f.name, this->*f.member);
  for (const auto& f : kSounds) d.field(f.name, this->*f.member);
}

// --- every frame

// The declared mask names what the ray passes through.
void PickUp::start() {
  // A declared mask of 4 becomes all bits except bit 2. The flip has to happen exactly once,
  // before the first look: a second one would restore the declared value and make the ray hit just
  // the layers it should ignore.
  layerMask = ~layerMask;
}

// Looking and the hint count are separate: the count runs in all three branches, so a hint also
// ends on time while the player is taken or looks at nothing.
void PickUp::update() {
  if (playerTaken) {
    // While the player is taken no handler runs, so a press is neither answered nor cleared here.
    setActive(pickUpButton, false);
  } else if (Object* seen = lookAlong(SeeRay, kReach, static_cast<unsigned>(layerMask))) {
    lookAt(*seen);
  } else {
    lookAway();
  }
  runHintTimer();
}

// Tags are matched exactly: the item catalogue, then the two loads, then the uses.
void PickUp::lookAt(Object& seen) {
  // Exact matching keeps close names apart: topplock is an item to carry, topplockPlace the spot
  // it goes into. No tag stands in two of the groups, so the order of the tests does not affect
  // the result.
  const std::string& tag = seen.tag();
  if (const ItemRow* item = rowFor(items(), tag)) return lookAtItem(*item, seen);
  if (tag == "arrow") return lookAtDart(seen);
  if (tag == "ammo") return lookAtAmmo(seen);
  if (const UseRow* use = rowFor(uses(), tag)) return lookAtUse(*use, seen);
  lookAtInert(tag);
}

// The button and the ring are hidden directly as well as through NoObjectText(), so they also go
// when no inventory can be found.
void PickUp::lookAway() {
  setActive(pickUpButton, false);
  setActive(mittenRing, false);
  if (auto* inv = inventory()) inv->NoObjectText();
}

// Called on each frame of a look, so the prompt returns by itself after something else has hidden
// it. RingOnly actively hides the button, which may still be showing from the object looked at
// before.
void PickUp::offer(Offer how) {
  setActive(pickUpButton, how == Offer::ButtonAndRing);
  setActive(mittenRing, true);
}

// The pending press, taken by the row that answers it.
bool PickUp::takePress() {
  // Looking repeats every frame, so the press is cleared as it is read; otherwise one press would
  // act again on the following frames.
  if (!pickUp) return false;
  pickUp = false;
  return true;
}

void PickUp::runHintTimer() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  // The count must exceed the limit, so a total of exactly kHintSeconds waits one more frame. Only
  // hints are cleared here; the names depend on where the player looks.
  if (textTimer <= kHintSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  if (auto* inv = inventory()) inv->NoText();
}

// Looked up anew at each call instead of being kept. The result is null when the reference is
// unset or the component is absent, so callers test it unless an earlier check has settled the
// matter, as for loadDart() and fitCog().
InventoryController* PickUp::inventory() const {
  Object* o = gameController.get();
  return o ? o->getComponent<InventoryController>() : nullptr;
}

// Null under the same conditions as inventory(); callers then go without the sound.
soundEffects* PickUp::oneShots() const {
  Object* o = soundHolder.get();
  return o ? o->getComponent<soundEffects>() : nullptr;
}

// --- items

void PickUp::lookAtItem(const ItemRow& row, Object& seen) {
  offer(Offer::ButtonAndRing);
  if (row.nameText) setActive(this->*row.nameText, true);
  // The press is asked for after the prompt is up, so an object answers a press that was already
  // pending on the first frame it is seen.
  if (takePress()) pickUpItem(row, seen);
}

// Whatever is in the hand is dropped first: one item is held at a time.
void PickUp::pickUpItem(const ItemRow& row, Object& seen) {
  if (auto* inv = inventory()) {
    // This must come before the new flag is raised. Taking the hammer while holding the vase, it
    // clears havevas and makes a copy from newvas, and then haveHammare goes up. The other way
    // round, heldItem() would meet the hammer first, drop that and leave the vase in the hand.
    inv->CheckInventory();
    inv->*row.have = true;
  }
  world().destroy(&seen);
  // Shown after the drop because CheckInventory() hides the old hand copy and the drop button. If
  // the old and the new item are of the same kind, both steps act on the same hand copy, and the
  // reverse order would leave it hidden.
  setActive(this->*row.hand, true);
  setActive(dropObjectButton, true);
  setActive(mittenRing, false);
  if (row.nameText) setActive(this->*row.nameText, false);
  play(this->*row.sound);
  // Last for the same reason: dropping one pepper spray hides the spray button, and
  // takePepperSpray() then has to show it for the next one.
  if (row.alsoOnPickUp) (this->*row.alsoOnPickUp)();
}

// A crossbow found lying about is never loaded.
void PickUp::takeCrossbowUnloaded() {
  setActive(arrowButton, false);
  setActive(arrowArmborst, false);
  setActive(Armborstladdad, false);
  setActive(ArmborstOladdad, true);
}

// Something rattles inside the first melon of the game.
void PickUp::takeMelon() {
  // Restarts the count so that this hint gets its full time. The pick-up has also started the
  // inventory's own count, which ends in NoText() too, so whichever count finishes first hides the
  // hint.
  textTimer = 0;
  if (haveSeenMelonText) return;
  haveSeenMelonText = true;
  setActive(somethingInsideMelonText, true);
  textTimerOnOff = true;
}

// Raises the flag that the inventory's dropTeddy() lowers, so Morva's view of the teddy follows
// the hand.
void PickUp::takeTeddy() {
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& m) { m.playerHaveTeddy = true; });
}

// The gun remembers its shell between pick-ups.
void PickUp::takeShotgun() {
  // The loaded flag decides everything the player sees and may press: the shell, the animation,
  // the fire button and the aim. dropShotgun() hid the controls, so a loaded gun has to show them
  // again.
  if (oldShotgunLoaded) {
    setActive(ammo, true);
    playClip(oldShotgunAnim, "Load");
    setActive(shootButton, true);
    setActive(shootRay, true);
    if (auto* s = oneShots()) s->loadedPickup();
    return;
  }
  playClip(oldShotgunAnim, "OpenEmpty");
  setActive(shootButton, false);
  setActive(shootRay, false);
  setActive(ammo, false);
  if (auto* s = oneShots()) s->emptyShotgun();
}

// Raises the car's copy of the key state, which the inventory's dropCarKey() lowers again.
void PickUp::takeCarKey() {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.playerHaveCarKey = true; });
}

void PickUp::takePepperSpray() {
  // Spraying is switched off in the component and its particles are hidden before the button
  // appears, so a can is always taken up at rest.
  useComponent<sprayPepper>(sprayButton, [](sprayPepper& s) { s.sprayTime = false; });
  setActive(sprayParticle, false);
  setActive(sprayButton, true);
}

void PickUp::takeRemote() {
  setActive(useRemoteButton, true);
}

// --- the two loads: they go into the held weapon and never drop it

void PickUp::lookAtDart(Object& dart) {
  offer(Offer::ButtonAndRing);
  // The dart has no item row: it never has a hand copy of its own and CheckInventory() is not
  // called for it, so the crossbow stays in the hand.
  setActive(TranquilizerDartText, true);
  if (!takePress()) return;
  InventoryController* inv = inventory();
  if (inv && inv->havearmborst) return loadDart(dart);
  // Clears other hints first, as shortHint() does not do so itself. The dart stays where it is.
  if (inv) inv->NoText();
  shortHint(NeedCrossbowText);
}

// A dart already in the crossbow comes out where a drop would land it.
void PickUp::loadDart(Object& dart) {
  // The reference cannot be null here: lookAtDart() calls this only after finding an inventory
  // that holds the crossbow.
  InventoryController& inv = *inventory();
  // Read before the flags are raised below, since afterwards a reload could not be told from a
  // first load.
  const bool wasLoaded = inv.armborstArrowOK;
  inv.haveArrow = true;
  inv.armborstArrowOK = true;
  world().destroy(&dart);
  for (const auto* shown : {&arrowButton, &shootArrowRay, &arrowArmborst, &Armborstladdad})
    setActive(*shown, true);
  for (const auto* hidden : {&ArmborstOladdad, &mittenRing, &TranquilizerDartText})
    setActive(*hidden, false);
  play(plockaUppObject);
  if (!wasLoaded) {
    if (auto* s = oneShots()) s->CrossbowLoad();
    return;
  }
  // Reloading exchanges darts: the one looked at has been destroyed and a fresh one appears at the
  // drop point. There was one in the bow and one in the world before, and there is again
  // afterwards.
  Object* tmpl = newArrow.get();
  Object* at = dropPoint.get();
  if (tmpl && at)
    world().instantiate(*tmpl, at->transform().position(), at->transform().rotation());
}

void PickUp::lookAtAmmo(Object& box) {
  offer(Offer::ButtonAndRing);
  setActive(AmmoText, true);
  if (!takePress()) return;
  InventoryController* inv = inventory();
  // A missing inventory is treated like a missing gun: the press is used up, the hint shows and
  // the box stays.
  if (!inv || !inv->haveoldShotgun) {
    if (inv) inv->NoText();
    return shortHint(NeedShotgunText);
  }
  // A loaded gun refuses the box, so the shells remain in the world for later.
  if (oldShotgunLoaded) return shortHint(ShotgunLoadedText);
  loadShells(box);
}

void PickUp::loadShells(Object& box) {
  // Kept in this component and not in the inventory, so dropping the gun does not unload it;
  // takeShotgun() reads it at the next pick-up.
  oldShotgunLoaded = true;
  world().destroy(&box);
  setActive(shootButton, true);
  setActive(shootRay, true);
  setActive(ammo, true);
  playClip(oldShotgunAnim, "Load");
  setActive(mittenRing, false);
  setActive(AmmoText, false);
  play(plockaUppObject);
  if (auto* s = oneShots()) s->loadShotgun();
}

// --- uses

// Without the item a press only tells what is missing; the held item stays in the hand.
void PickUp::lookAtUse(const UseRow& row, Object& seen) {
  // Asked on each frame and before the prompt, so the row falls silent as soon as its task is
  // done. Only the painting's row has such a test.
  if (row.withdrawn && (this->*row.withdrawn)()) {
    setActive(pickUpButton, false);
    setActive(mittenRing, false);
    return;
  }
  offer(row.offer);
  // The flag is read here without being cleared, because one of the outcomes below leaves the
  // press pending.
  if (!pickUp) return;
  if (!holdsWhatRowNeeds(row)) {
    // Used up even though nothing happens in the house, so the hint and the rattle come once per
    // press.
    pickUp = false;
    if (row.missingHint) hint(this->*row.missingHint);
    if (row.alsoWhenMissing) (this->*row.alsoWhenMissing)();
    return;
  }
  // With the item in hand, a row without an action keeps the press pending. That is the fuel
  // filler, which shows the ring alone.
  if (!row.with) return;
  pickUp = false;
  row.with(*this, seen);
}

// Decides between the action and the hint. A row without a need passes even when there is no
// inventory, while a row with one fails then, so its action may rely on the inventory being there.
// The cog hatch is the row with an alternative: holding just kugg2, the first flag is false, the
// second true, and the row passes.
bool PickUp::holdsWhatRowNeeds(const UseRow& row) const {
  if (!row.needs) return true;
  const InventoryController* inv = inventory();
  if (!inv) return false;
  return inv->*row.needs || (row.orNeeds && inv->*row.orNeeds);
}

// Without a controller or a startNewDay component the painting counts as unfinished, so its prompt
// stays.
bool PickUp::paintingComplete() const {
  Object* o = gameController.get();
  auto* day = o ? o->getComponent<startNewDay>() : nullptr;
  return day && day->allaTavelbitarOnPlace;
}

// Every cut cable puts out one of the exit door's lamp locks.
void PickUp::cutLampCable(Object& cable, int lamp) {
  play(klippKabel);
  useComponent<MeshRenderer>(lamp == 1 ? LampaDoor1 : LampaDoor2, [](MeshRenderer& r) {
    if (Material* m = r.material(0)) m->setColor({0, 1, 0, 1});
  });
  useComponent<CheckExitDoor>(gameController, [lamp](CheckExitDoor& door) {
    (lamp == 1 ? door.lampa1ok : door.lampa2ok) = true;
    // From here the door's counter can grow through the two lamp cables, the second plank blow and
    // the exit padlock. The code padlock, the battery and the lever raise flags of their own and
    // leave the counter as it is.
    door.counter += 1;
  });
  // The whole cable goes and its cut version appears, so there is nothing left to cut and count
  // twice.
  world().destroy(&cable);
  setActive(lamp == 1 ? avklipptKabel : avklipptKabelCellar, true);
}

// The fan at the duct's end stops and no longer bars the way.
void PickUp::cutFanCable() {
  play(klippKabel);
  useComponent<Animation>(fan, [](Animation& a) { a.stop("FanSpinn"); });
  setActive(fanCollider, false);
  // The cable is reached through its reference, not through the object the player looked at, so
  // KabelVind must be set for it to disappear.
  use(KabelVind, [this](Object& cable) { world().destroy(&cable); });
  setActive(avklipptKabelVind, true);
}

// The first blow loosens a plank, which keeps its tag; the next blow on any plank of the
// door counts as the second.
void PickUp::hammerExitPlank(Object& plank) {
  Object* controller = gameController.get();
  auto* door = controller ? controller->getComponent<CheckExitDoor>() : nullptr;
  // The two plank flags live on the door, so without it the blow has no effect and the plank stays
  // up.
  if (!door) return;
  if (!door->planka1Bort) {
    fall(plank);
    play(taBortPlanka);
    // The first blow raises just this flag. With the second, planka2Bort goes up and the counter
    // moves by one, so the two blows together count as a single step.
    door->planka1Bort = true;
    return;
  }
  // Off its hinge it drops too: a plank counted off the door must not stay nailed on it.
  if (auto* hinge = plank.getComponent<HingeJoint>()) world().destroy(hinge);
  fall(plank);
  play(taBortPlanka);
  door->planka2Bort = true;
  door->counter += 1;
  untag(plank);
}

// A plank knocked off the attic stairs lies loose and can be carried.
void PickUp::knockAtticPlankDown(Object& plank) {
  fall(plank);
  play(taBortPlanka);
  // The new tag belongs to the item table, so from the next look the same object is offered as a
  // plank to pick up, and hammering it again is no longer possible.
  plank.setTag("plankawalk");
}

// The sequence is started on the door's component, so it belongs to the door and not to the
// player. The key stays in the hand.
void PickUp::openExitDoor() {
  useComponent<CheckExitDoor>(gameController,
                              [](CheckExitDoor& door) { door.startSequence(door.openExitdoor()); });
}

void PickUp::lockedDoorRattles() {
  play(doorLocked);
}

// The key is not used up. The garage padlock needs the same havehanglockKey flag, so calling
// placed() here would lock the player out of the garage.
void PickUp::unlockExitPadlock(Object& lock) {
  fall(lock);
  use(Bom, [this](Object& bar) { fall(bar); });
  useComponent<CheckExitDoor>(gameController, [](CheckExitDoor& door) {
    door.hangLockBort = true;
    door.counter += 1;
  });
  play(klippKabel);
  untag(lock);
}

void PickUp::unlockGaragePadlock(Object& lock) {
  fall(lock);
  // The garage door is handled by the openDoors component on doorRayHolder, so all this does for
  // it is to raise the flag there.
  useComponent<openDoors>(doorRayHolder, [](openDoors& o) { o.garageportLock = true; });
  play(klippKabel);
  untag(lock);
}

// The playhouse door becomes an ordinary shut door.
void PickUp::unlockPlayhousePadlock(Object& lock) {
  fall(lock);
  // The tag has no row in the tables here, so this component stops offering the door; the
  // retagging is what hands it over.
  use(playhouseDoor, [](Object& door) { door.setTag("innerdoorClosed"); });
  play(klippKabel);
  untag(lock);
}

void PickUp::openCodePadlock(Object& lock) {
  fall(lock);
  playClip(DdoorLock, "DlockAnim");
  useComponent<CheckExitDoor>(gameController,
                              [](CheckExitDoor& door) { door.DpadlockBort = true; });
  play(klippKabel);
  untag(lock);
}

// Runs in addition to the hint when the battery is missing, so the lever visibly gives no way.
void PickUp::batteryLeverRefuses() {
  playClip(batterySpak, "BattSpakNotOK");
}

void PickUp::fitBattery(Object& holder) {
  playClip(holder, "BatteryLockOpen");
  useComponent<CheckExitDoor>(gameController,
                              [](CheckExitDoor& door) { door.batteryLockOk = true; });
  playClip(batterySpak, "BattSpakOK");
  // The battery is used up: the hand is emptied without a drop, and the fixed copy in the holder
  // takes its place.
  placed(&P::battery, &I::havebattery);
  setActive(batteryOnPlace, true);
  play(placeBattery);
  untag(holder);
}

// Shared by the safe and the weapon cabinet, whose rows both name it as their step for a missing
// key.
void PickUp::safeRattles() {
  play(safeDoordoorLocked);
}

void PickUp::openSafe(Object& door) {
  playClip(door, "safeDoorOpen");
  // Untagging keeps the open door from being opened again. The key remains in the hand, as it does
  // at the cabinet.
  untag(door);
  play(safeDoorOpen);
}

void PickUp::openWeaponCabinet(Object& door) {
  playClip(door, "VapenDoorOpen");
  untag(door);
  play(vapenDoorOpen);
}

// The pieces themselves go into the frame by standing at it with one.
void PickUp::askForPicturePieces() {
  shortHint(missinTavelbitarText);
}

namespace {

// Screw numbers start at 1 and the array at 0, so number 3 sets out[2], which is skruv3. The
// number is not checked and must lie between 1 and 4; the fuse box passes 1 or 2, the outdoor box
// 1 to 4. The sequence runs on the plate's component, so it does not depend on the screw or on the
// player.
void takeScrewOut(const Ref<Object>& holder, int number) {
  Object* o = holder.get();
  auto* plate = o ? o->getComponent<ScrewPlate>() : nullptr;
  if (!plate) return;
  bool* out[] = {&plate->skruv1, &plate->skruv2, &plate->skruv3, &plate->skruv4};
  *out[number - 1] = true;
  plate->startSequence(plate->ScrewBort(number));
}

}  // namespace

void PickUp::turnFuseBoxScrew(Object& screw, int number) {
  playClip(screw, number == 1 ? "Screw1Open" : "Screw2Open");
  // Untagged at the first turn, so a screw cannot be reported twice. The screwdriver stays in the
  // hand for the remaining ones.
  untag(screw);
  takeScrewOut(skruvPlatta, number);
}

void PickUp::turnOutdoorBoxScrew(Object& screw, int number) {
  playClip(screw, "ELscrew");
  untag(screw);
  takeScrewOut(skruvPlattaOutside, number);
}

// A blind camera no longer watches the cell and its bars can be squeezed through; from
// inside the cell the bars stay as they are.
void PickUp::smashCamera(Object& camera) {
  setActive(kamera, false);
  setActive(kameraBroken, true);
  // The swap to the broken camera happens in both cases; the trigger and the bars change only when
  // the player is outside the cell.
  if (!playerInPrison) {
    setActive(kameraSeeTrigger, false);
    useComponent<Collider>(galler, [](Collider& c) { c.setEnabled(true); });
    setActive(gallerColliders, false);
  }
  untag(camera);
  play(hitCam);
}

void PickUp::layMelonUnderBlade() {
  setActive(giljoCutArea, false);
  setActive(melonInPlace, true);
  // Tells the guillotine that a melon lies under it; the fall of the blade is not started here.
  useComponent<giljotinTrigger>(giljotin, [](giljotinTrigger& g) { g.meloninPlace = true; });
  play(placeMelon);
  placed(&P::melon, &I::havemelon);
  setActive(mittenRing, false);
}

// Either cog fits the hatch; with both in, the toy lock opens.
void PickUp::fitCog(Object& socket) {
  // The row has already made sure that one of the two cogs is held, so the inventory exists, and
  // if it is not kugg1 it must be kugg2.
  const bool first = inventory()->havekugg1;
  setActive(first ? kugg1inPlace : kugg2inPlace, true);
  (first ? kugg1OK : kugg2OK) = true;
  play(placebrunnsvev);
  if (first)
    placed(&P::kugg1, &I::havekugg1);
  else
    placed(&P::kugg2, &I::havekugg2);
  setActive(mittenRing, false);
  // With a single cog in, the hatch keeps its tag and can take the other. Bringing kugg2 first
  // sets kugg2OK and returns here; kugg1 then completes the pair, the lock opens and the hatch is
  // untagged.
  if (!kugg1OK || !kugg2OK) return;
  playClip(playHouseLucka, "openToyLock");
  untag(socket);
}

// From here the well is wound with its own button.
void PickUp::fitWellCrank(Object& well) {
  setActive(brunnsvevInPlace, true);
  // The prompt was put up earlier in this same frame by lookAtUse(), so it has to be taken down
  // here along with the ring below.
  setActive(pickUpButton, false);
  useComponent<playerVevar>(brunnsvevsHolder, [](playerVevar& v) { v.vevInPlace = true; });
  // This use is ended through the well's collider; its tag stays as it was.
  if (auto* c = well.getComponent<Collider>()) c->setEnabled(false);
  play(placebrunnsvev);
  placed(&P::brunnsvev, &I::havebrunnsvev);
  setActive(mittenRing, false);
}

void PickUp::fastenEngineBolt(Object& bolt) {
  // Counts bolts one at a time, and destroying the bolt keeps it from being counted again. The
  // wrench stays in the hand for the others.
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.topplocksskruvar += 1; });
  world().destroy(&bolt);
  play(skruva);
}

void PickUp::fitEnginePart(Object& marker) {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.topplockOK = true; });
  setActive(topplockInPlace, true);
  placed(&P::topplock, &I::havetopplock);
  // The marker is the tagged spot the player looked at. Destroying it ends the use, so no
  // untagging is needed.
  world().destroy(&marker);
  play(drarIspak);
}

void PickUp::fitCarBattery(Object& marker) {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.batteryOK = true; });
  setActive(carbatteryInPlace, true);
  placed(&P::carbattery, &I::havecarbattery);
  world().destroy(&marker);
  play(drarIspak);
}

void PickUp::fitSparkPlug() {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.sparkplugOK = true; });
  setActive(sparkPlugInPlace, true);
  // Fitting the plug shows one object and hides another: the plug in place appears and
  // sparkPlugCable goes.
  setActive(sparkPlugCable, false);
  placed(&P::sparkplug, &I::havesparkplug);
  play(drarIspak);
}

// The spider comes for the meat, and no longer guards its corner.
void PickUp::layMeatOnPlate(Object& marker) {
  // The spider is called only while it is active in the scene. The meat is laid and the guard
  // trigger goes off in either case, so feeding an absent spider still uses up the meat.
  if (spider && spider->activeInHierarchy())
    useComponent<spiderControll>(spider, [](spiderControll& s) { s.foodTime = true; });
  play(meatPlate);
  setActive(meatOnPlate, true);
  setActive(spiderTrigger, false);
  placed(&P::meat, &I::havemeat);
  world().destroy(&marker);
}

// The lock and the door sound where they are.
void PickUp::openAtticRoom(Object& lock) {
  playClip(specialkeyLock, "vind2LockOpen");
  playClip(specialkeyDoor, "vind2DoorOpen");
  // Played from the lock's and the door's own audio sources; play() would sound from the player's
  // side instead.
  useComponent<AudioSource>(specialkeyLock,
                            [this](AudioSource& a) { a.playOneShot(vind2Lockopen); });
  useComponent<AudioSource>(specialkeyDoor,
                            [this](AudioSource& a) { a.playOneShot(vind2Dooropen); });
  setActive(specialkeyInPlace, true);
  placed(&P::specialkey, &I::havespecialkey);
  untag(lock);
}

// The wall slides open and Morva is sent back to her start, unless she lies knocked out.
void PickUp::slideBookIn(Object& slot) {
  playClip(secretWall, "fakeWallMove");
  setActive(bookInPlace, true);
  placed(&P::book, &I::havebook);
  untag(slot);
  Object* morva = Morva.get();
  auto* ai = morva ? morva->getComponent<EnemyAIMorva>() : nullptr;
  // An arrow, pepper or freezing each counts as knocked out. Without an EnemyAIMorva component
  // there is no such state to respect, and she is moved.
  const bool knockedOut = ai && (ai->hitByArrow || ai->hitByPepper || ai->freeze);
  if (morva && !knockedOut) {
    // She is moved while inactive and switched on again afterwards, also when no start position is
    // set, in which case she stays where she was.
    morva->setActive(false);
    use(MorvaStartPos,
        [morva](Object& start) { morva->transform().setPosition(start.transform().position()); });
    morva->setActive(true);
  }
  // Reported for the mornings in every case, whether or not Morva was moved.
  useComponent<startNewDay>(gameController, [](startNewDay& day) { day.kelmiraMomAppeard = true; });
}

void PickUp::pullExtraLockLever(Object& lever) {
  playClip(lever, "Spak");
  untag(lever);
  // Raises the door's flag for this lock without touching its counter. The lever needs no item, so
  // it works with any hand.
  useComponent<CheckExitDoor>(gameController,
                              [](CheckExitDoor& door) { door.extremeLockOk = true; });
  setActive(extremeLockOn, false);
  setActive(extremeLockOff, true);
  play(drarIspak);
}

void PickUp::askForTheSwitch() {
  // Uses the full hint, so pressing again starts the display time over.
  hint(NeedFindSwitchText);
}

// The remote works through its own button; here the press is only taken.
void PickUp::keepRemoteForItsButton() {}

// The seed stays in the hand: the plate only needs filling once.
void PickUp::fillBirdSeed(Object& plate) {
  // Without its tag the plate stops asking, which is what makes the filling happen once while
  // havebirdSeed stays up.
  untag(plate);
  useComponent<CrowControl>(crow, [](CrowControl& c) { c.CrowStartEat = true; });
  play(fillSeed);
}

void PickUp::pullPrisonPin(Object& pin, int number) {
  playClip(pin, "sprintAnim");
  untag(pin);
  // Number 1 sets the first flag and any other number the second. The pins may be pulled in either
  // order, as neither looks at the other.
  useComponent<prisonDoorOpenClose>(prisonDoor, [number](prisonDoorOpenClose& door) {
    (number == 1 ? door.sprint1Bort : door.sprint2Bort) = true;
  });
}

// --- tags without a pick-up meaning

void PickUp::lookAtInert(const std::string& tag) {
  // The locked prison door swallows the press, so it cannot carry over to the next object. The
  // button and the names are left as they are.
  if (tag == "prisondoorlocked") {
    setActive(mittenRing, false);
    pickUp = false;
    return;
  }
  // Returns before NoObjectText(), which would take the ring away as well; here just the button
  // and the remote's name go.
  if (tag == "smalldoorLocked") {
    setActive(pickUpButton, false);
    setActive(RemoteControlText, false);
    return;
  }
  if (tag == "Untagged") {
    setActive(pickUpButton, false);
    setActive(mittenRing, false);
  }
  // For other unknown tags this one call removes the button, the ring and the names. The untagged
  // case hides the first two itself, so it also works without an inventory.
  if (auto* inv = inventory()) inv->NoObjectText();
}

// --- the shared steps

void PickUp::hint(const Ref<Object>& text) {
  if (auto* inv = inventory()) inv->NoText();
  textTimer = 0;
  setActive(text, true);
  textTimerOnOff = true;
}

// Leaves other hints and the running count alone. Shown one second into a count, the text has one
// second less on screen; callers that want the screen clear call NoText() first.
void PickUp::shortHint(const Ref<Object>& text) {
  setActive(text, true);
  textTimerOnOff = true;
}

// Uses up the held item. Unlike CheckInventory() it makes no world copy and skips the row's extra
// drop steps. The items passed here, such as the battery, the cogs and the book, have no such
// steps; one that does, like the teddy, would leave its flag or button behind.
void PickUp::placed(Ref<Object> PickUp::*hand, bool InventoryController::*have) {
  setActive(this->*hand, false);
  if (auto* inv = inventory()) inv->*have = false;
  setActive(dropObjectButton, false);
}

void PickUp::play(const ClipAsset& clip) {
  // An unset clip is silent, so a sound may be left out of the declared data.
  if (clip.empty()) return;
  if (auto* source = object().getComponent<AudioSource>()) source->playOneShot(clip);
}

// The body is held in place while kinematic; clearing that lets physics take over. A thing without
// a Rigidbody stays where it is, though its caller still records it as removed.
void PickUp::fall(Object& thing) {
  if (auto* body = thing.getComponent<Rigidbody>()) body->setKinematic(false);
}

}  // namespace morva::game
