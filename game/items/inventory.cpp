/*
 * Keeps the player's item state and empties the hand on request. Tables of pointers to members
 * drive the work: an item row ties its have-flag to the hand copy, the template and the drop spot,
 * while two more tables list the texts to hide. CheckInventory() finds the held row, hides the
 * hand copy, clears the flag, makes the world copy, runs the row's extra steps and starts a count
 * that update() finishes by hiding the texts. PickUp calls it before raising a new flag, which
 * keeps the hand to one item. The button classes at the end reach the inventory through
 * gameController.
 */
#include "game/items/inventory.h"

#include "engine/ui/controls.h"
#include "game/enemy/morva_flags.h"
#include "game/house/check_the_car.h"

namespace morva::game {

namespace {

using I = InventoryController;

// Pairs a text's declared name with a pointer to member rather than with an object, so one
// constant table serves whichever inventory applies it through this->*text. declare() and the two
// hiding methods walk the same tables, so a text added to one is both declared and hidden without
// further code.
struct TextField {
  const char* name;
  Ref<Object> I::*text;
};

// The hints, in the order NoText() hides them.
const std::array<TextField, 31> kHints = {{
    {"NeedhangLockKeyText", &I::NeedhangLockKeyText},
    {"NeedhammerText", &I::NeedhammerText},
    {"NeedsafeKeyText", &I::NeedsafeKeyText},
    {"NeedAvbitarTongText", &I::NeedAvbitarTongText},
    {"NeedHusnyckelText", &I::NeedHusnyckelText},
    {"NeedpadlockCodeText", &I::NeedpadlockCodeText},
    {"NeedCrossbowText", &I::NeedCrossbowText},
    {"CantopenDoorYetText", &I::CantopenDoorYetText},
    {"NeedweaponKeyText", &I::NeedweaponKeyText},
    {"NeedscrewdriverText", &I::NeedscrewdriverText},
    {"NeedbatteryText", &I::NeedbatteryText},
    {"missinTavelbitarText", &I::missinTavelbitarText},
    {"NeedplayhouseKeyText", &I::NeedplayhouseKeyText},
    {"cutThingsHereText", &I::cutThingsHereText},
    {"SomethingMissingHereText", &I::SomethingMissingHereText},
    {"somethingInsideMelonText", &I::somethingInsideMelonText},
    {"NeedWinchhandleText", &I::NeedWinchhandleText},
    {"NeedFindSwitchText", &I::NeedFindSwitchText},
    {"NeedShotgunText", &I::NeedShotgunText},
    {"ShotgunLoadedText", &I::ShotgunLoadedText},
    {"NeedcarKeyText", &I::NeedcarKeyText},
    {"NeedCarBatteryText", &I::NeedCarBatteryText},
    {"NeedGasolineText", &I::NeedGasolineText},
    {"NeedEnginePartText", &I::NeedEnginePartText},
    {"NeedWrenchText", &I::NeedWrenchText},
    {"NeedSparkPlugText", &I::NeedSparkPlugText},
    {"emptyPlateText", &I::emptyPlateText},
    {"NeedSpecialKeyText", &I::NeedSpecialKeyText},
    {"NeedRemoteControlText", &I::NeedRemoteControlText},
    {"MaybePutSomethingHereText", &I::MaybePutSomethingHereText},
    {"MaybeUsePlanksText", &I::MaybeUsePlanksText},
}};

// The item names (and the empty bowl), in the order NoObjectText() hides them.
const std::array<TextField, 35> kNames = {{
    {"hangLockKeyText", &I::hangLockKeyText},
    {"hammerText", &I::hammerText},
    {"safeKeyText", &I::safeKeyText},
    {"AvbitarTongText", &I::AvbitarTongText},
    {"HusnyckelText", &I::HusnyckelText},
    {"padlockCodeText", &I::padlockCodeText},
    {"CrossbowText", &I::CrossbowText},
    {"TranquilizerDartText", &I::TranquilizerDartText},
    {"weaponKeyText", &I::weaponKeyText},
    {"screwdriverText", &I::screwdriverText},
    {"plankText", &I::plankText},
    {"batteryText", &I::batteryText},
    {"tavelbitText", &I::tavelbitText},
    {"playhouseKeyText", &I::playhouseKeyText},
    {"melonText", &I::melonText},
    {"teddyText", &I::teddyText},
    {"cogwheelText", &I::cogwheelText},
    {"winchhandleText", &I::winchhandleText},
    {"PartOfShotgunText", &I::PartOfShotgunText},
    {"ShotgunText", &I::ShotgunText},
    {"AmmoText", &I::AmmoText},
    {"carKeyText", &I::carKeyText},
    {"EnginePartText", &I::EnginePartText},
    {"SparkPlugText", &I::SparkPlugText},
    {"GasolineCanText", &I::GasolineCanText},
    {"CarBatteryText", &I::CarBatteryText},
    {"WrenchText", &I::WrenchText},
    {"MeatText", &I::MeatText},
    {"specialKeyText", &I::specialKeyText},
    {"bookText", &I::bookText},
    {"peppersprayText", &I::peppersprayText},
    {"RemoteControlText", &I::RemoteControlText},
    {"BirdSeedText", &I::BirdSeedText},
    {"emptyBowlText", &I::emptyBowlText},
    {"freezeTrapText", &I::freezeTrapText},
}};

}  // namespace

// The table is built on the first call and lives until the program ends, so the row pointers
// heldItem() hands out stay valid. The size must match the number of rows: with too few, the
// trailing entries hold null member pointers that heldItem() would go through, and with too many
// the code does not compile. The freeze trap is the one row with a drop spot of its own. The last
// column is null for an item whose drop changes nothing beyond the hand and the floor.
const std::array<I::ItemRow, 41>& InventoryController::items() {
  static const std::array<ItemRow, 41> rows = {{
      {"haveAvbitare", "avbitare", "newAvbitare", &I::haveAvbitare, &I::avbitare, &I::newAvbitare,
       &I::dropPoint, nullptr},
      {"haveHammare", "hammare", "newHammare", &I::haveHammare, &I::hammare, &I::newHammare,
       &I::dropPoint, nullptr},
      {"havevas", "vas", "newvas", &I::havevas, &I::vas, &I::newvas, &I::dropPoint, nullptr},
      {"havesafeKey", "safeKey", "newsafeKey", &I::havesafeKey, &I::safeKey, &I::newsafeKey,
       &I::dropPoint, nullptr},
      {"haveexitKey", "exitKey", "newexitKey", &I::haveexitKey, &I::exitKey, &I::newexitKey,
       &I::dropPoint, nullptr},
      {"havehanglockKey", "hanglockKey", "newhanglockKey", &I::havehanglockKey, &I::hanglockKey,
       &I::newhanglockKey, &I::dropPoint, nullptr},
      {"havepadlockCode", "padlockCode", "newpadlockCode", &I::havepadlockCode, &I::padlockCode,
       &I::newpadlockCode, &I::dropPoint, nullptr},
      {"havearmborst", "armborst", "newarmborst", &I::havearmborst, &I::armborst, &I::newarmborst,
       &I::dropPoint, &I::dropCrossbow},
      {"haveweaponKey", "weaponKey", "newweaponKey", &I::haveweaponKey, &I::weaponKey,
       &I::newweaponKey, &I::dropPoint, nullptr},
      {"havescrewdriver", "screwdriver", "newscrewdriver", &I::havescrewdriver, &I::screwdriver,
       &I::newscrewdriver, &I::dropPoint, nullptr},
      {"haveplanka", "planka", "newplanka", &I::haveplanka, &I::planka, &I::newplanka,
       &I::dropPoint, &I::dropPlank},
      {"havebattery", "battery", "newbattery", &I::havebattery, &I::battery, &I::newbattery,
       &I::dropPoint, nullptr},
      {"havetb1", "tb1", "newtb1", &I::havetb1, &I::tb1, &I::newtb1, &I::dropPoint, nullptr},
      {"havetb2", "tb2", "newtb2", &I::havetb2, &I::tb2, &I::newtb2, &I::dropPoint, nullptr},
      {"havetb3", "tb3", "newtb3", &I::havetb3, &I::tb3, &I::newtb3, &I::dropPoint, nullptr},
      {"havetb4", "tb4", "newtb4", &I::havetb4, &I::tb4, &I::newtb4, &I::dropPoint, nullptr},
      {"havevas2", "vas2", "newvas2", &I::havevas2, &I::vas2, &I::newvas2, &I::dropPoint, nullptr},
      {"haveplayhouseKey", "playhouseKey", "newplayhouseKey", &I::haveplayhouseKey,
       &I::playhouseKey, &I::newplayhouseKey, &I::dropPoint, nullptr},
      {"havemelon", "melon", "newmelon", &I::havemelon, &I::melon, &I::newmelon, &I::dropPoint,
       nullptr},
      {"haveteddy", "teddy", "newteddy", &I::haveteddy, &I::teddy, &I::newteddy, &I::dropPoint,
       &I::dropTeddy},
      {"havekugg1", "kugg1", "newkugg1", &I::havekugg1, &I::kugg1, &I::newkugg1, &I::dropPoint,
       nullptr},
      {"havekugg2", "kugg2", "newkugg2", &I::havekugg2, &I::kugg2, &I::newkugg2, &I::dropPoint,
       nullptr},
      {"havemessage", "message", "newmessage", &I::havemessage, &I::message, &I::newmessage,
       &I::dropPoint, nullptr},
      {"havebrunnsvev", "brunnsvev", "newbrunnsvev", &I::havebrunnsvev, &I::brunnsvev,
       &I::newbrunnsvev, &I::dropPoint, nullptr},
      {"haveoldShotgun", "oldShotgun", "newoldShotgun", &I::haveoldShotgun, &I::oldShotgun,
       &I::newoldShotgun, &I::dropPoint, &I::dropShotgun},
      {"havegunDel1", "gunDel1", "newgunDel1", &I::havegunDel1, &I::gunDel1, &I::newgunDel1,
       &I::dropPoint, nullptr},
      {"havegunDel2", "gunDel2", "newgunDel2", &I::havegunDel2, &I::gunDel2, &I::newgunDel2,
       &I::dropPoint, nullptr},
      {"havegunDel3", "gunDel3", "newgunDel3", &I::havegunDel3, &I::gunDel3, &I::newgunDel3,
       &I::dropPoint, nullptr},
      {"havecarKey", "carKey", "newcarKey", &I::havecarKey, &I::carKey, &I::newcarKey,
       &I::dropPoint, &I::dropCarKey},
      {"havetopplock", "topplock", "newtopplock", &I::havetopplock, &I::topplock, &I::newtopplock,
       &I::dropPoint, nullptr},
      {"havecarbattery", "carbattery", "newcarbattery", &I::havecarbattery, &I::carbattery,
       &I::newcarbattery, &I::dropPoint, nullptr},
      {"havegascan", "gascan", "newgascan", &I::havegascan, &I::gascan, &I::newgascan,
       &I::dropPoint, nullptr},
      {"havewrench", "wrench", "newwrench", &I::havewrench, &I::wrench, &I::newwrench,
       &I::dropPoint, nullptr},
      {"havesparkplug", "sparkplug", "newsparkplug", &I::havesparkplug, &I::sparkplug,
       &I::newsparkplug, &I::dropPoint, nullptr},
      {"havemeat", "meat", "newmeat", &I::havemeat, &I::meat, &I::newmeat, &I::dropPoint, nullptr},
      {"havespecialkey", "specialkey", "newspecialkey", &I::havespecialkey, &I::specialkey,
       &I::newspecialkey, &I::dropPoint, nullptr},
      {"havebook", "book", "newbook", &I::havebook, &I::book, &I::newbook, &I::dropPoint, nullptr},
      {"havepepperspray", "pepperspray", "newpepperspray", &I::havepepperspray, &I::pepperspray,
       &I::newpepperspray, &I::dropPoint, &I::dropPepperSpray},
      {"haveremote", "remote", "newremote", &I::haveremote, &I::remote, &I::newremote,
       &I::dropPoint, &I::dropRemote},
      {"havebirdSeed", "birdSeed", "newbirdSeed", &I::havebirdSeed, &I::birdSeed, &I::newbirdSeed,
       &I::dropPoint, nullptr},
      {"havefreezeTrap", "freezeTrap", "newfreezeTrap", &I::havefreezeTrap, &I::freezeTrap,
       &I::newfreezeTrap, &I::dropPointFreezeTrap, nullptr},
  }};
  return rows;
}

void InventoryController::declare(Declaration& d) {
  d.field("Morva", Morva);
  d.field("gameController", gameController);
  d.field("mittenRing", mittenRing);
  d.field("pickUpButton", pickUpButton);
  d.field("dropPoint", dropPoint);
  d.field("dropPointFreezeTrap", dropPointFreezeTrap);
  d.field("dropObjectButton", dropObjectButton);
  d.field("arrowButton", arrowButton);
  d.field("shootArrowRay", shootArrowRay);
  d.field("sprayButton", sprayButton);
  d.field("useRemoteButton", useRemoteButton);
  d.field("shootButton", shootButton);
  d.field("shootRay", shootRay);
  d.field("placeObject", placeObject);
  d.field("placeObjectButton", placeObjectButton);
  d.field("plankaHighlighted", plankaHighlighted);
  d.field("highlightedPlanka", highlightedPlanka);
  d.field("highlightedPlankaTrigger", highlightedPlankaTrigger);
  d.field("plankaHole", plankaHole);
  d.field("newArrow", newArrow);
  d.field("haveArrow", haveArrow);
  d.field("armborstArrowOK", armborstArrowOK);
  // An item's flag, hand copy and template are declared from its table row, so a new row needs no
  // extra line here. The three names must differ from those of the other fields.
  for (const ItemRow& row : items()) {
    d.field(row.flagName, this->*row.have);
    d.field(row.handName, this->*row.hand);
    d.field(row.templateName, this->*row.dropTemplate);
  }
  for (const TextField& hint : kHints) d.field(hint.name, this->*hint.text);
  for (const TextField& name : kNames) d.field(name.name, this->*name.text);
  d.field("textTimerOnOff", textTimerOnOff);
  d.field("textTimer", textTimer);
  // These lambdas capture this, so they must not be called once the component is gone.
  d.operation("CheckInventory", [this] { CheckInventory(); });
  d.operation("NoText", [this] { NoText(); });
  d.operation("NoObjectText", [this] { NoObjectText(); });
  d.operation("placePlankaHole", [this] { placePlankaHole(); });
  d.operation("PlanktextTimer", [this] { PlanktextTimer(); });
}

// --- the drop

const I::ItemRow* InventoryController::heldItem() const {
  // A linear scan in which the first raised flag wins. With havevas and havebook both set, the vas
  // row is returned, as it stands earlier in the table; with an empty hand the result is null.
  for (const ItemRow& row : items())
    if (this->*row.have) return &row;
  return nullptr;
}

// Only the first held item in table order goes: were two flags ever set, one drop leaves the
// other in the hand. Names and hints clear three seconds later either way.
void InventoryController::CheckInventory() {
  // Hidden before the search, so the button goes away even when nothing is held.
  setActive(dropObjectButton, false);
  if (const ItemRow* row = heldItem()) {
    // The hand copy is a standing object that is merely hidden; what lands in the world is a new
    // object made from the template.
    setActive(this->*row->hand, false);
    // Cleared before the copy is made, so a row whose template or drop spot is unset still leaves
    // the hand empty.
    this->*row->have = false;
    makeCopyAt(this->*row->dropTemplate, this->*row->dropAt);
    // The extra steps run last and take back what holding the item had switched on, such as fire
    // buttons or a flag mirrored in another component.
    if (row->alsoOnDrop) (this->*row->alsoOnDrop)();
  }
  // Set with or without a held item. A count that is already running goes on from where it was: a
  // drop two seconds into it leaves one second until the texts go.
  textTimerOnOff = true;
}

// Takes position and rotation from the spot, so a copy does not inherit the pose its item had when
// it was picked up. Scene references may be unset; if either one is, no copy is made.
void InventoryController::makeCopyAt(const Ref<Object>& original, const Ref<Object>& at) {
  Object* from = original.get();
  Object* spot = at.get();
  if (!from || !spot) return;
  world().instantiate(*from, spot->transform().position(), spot->transform().rotation());
}

// A loaded dart comes out of the crossbow beside it.
void InventoryController::dropCrossbow() {
  // The fire button and the aim go for an unloaded crossbow too, hence before the test for a dart.
  setActive(arrowButton, false);
  setActive(shootArrowRay, false);
  // Without a loaded dart there is nothing to eject. Leaving this test out would put a new dart in
  // the world at every drop of an empty crossbow.
  if (!armborstArrowOK) return;
  makeCopyAt(newArrow, dropPoint);
  // Both flags fall together, just as PickUp::loadDart() raises them together. A crossbow picked
  // up again therefore starts unloaded, which matches the look PickUp gives it.
  haveArrow = false;
  armborstArrowOK = false;
}

// Withdraws the offer to lay the plank, since the button would otherwise outlive the plank in the
// hand.
void InventoryController::dropPlank() {
  placeObject = false;
  setActive(placeObjectButton, false);
}

// Without the teddy in the player's arms Morva is no longer provoked by it.
void InventoryController::dropTeddy() {
  useComponent<EnemyAIMorva>(Morva, [](EnemyAIMorva& morva) { morva.playerHaveTeddy = false; });
}

// Hides the controls but leaves the shell alone: whether the gun is loaded is kept in
// PickUp::oldShotgunLoaded, and PickUp::takeShotgun() brings the controls back from it.
void InventoryController::dropShotgun() {
  setActive(shootButton, false);
  setActive(shootRay, false);
}

// The car keeps its own copy of the key's state. PickUp::takeCarKey() raises it and this lowers
// it, so both must change together with havecarKey.
void InventoryController::dropCarKey() {
  useComponent<checkTheCar>(gameController, [](checkTheCar& car) { car.playerHaveCarKey = false; });
}

// Counterpart of PickUp::takePepperSpray(), which shows this button.
void InventoryController::dropPepperSpray() {
  setActive(sprayButton, false);
}

// Counterpart of PickUp::takeRemote(): the button is on screen while the remote is in the hand.
void InventoryController::dropRemote() {
  setActive(useRemoteButton, false);
}

// --- the texts

void InventoryController::NoText() {
  for (const TextField& hint : kHints) setActive(this->*hint.text, false);
}

// Hides the pick-up button and the ring along with the names. While the player still looks at
// something usable, PickUp::update() shows them again on its next pass, so calling this at any
// moment does no lasting harm to the prompt.
void InventoryController::NoObjectText() {
  setActive(pickUpButton, false);
  setActive(mittenRing, false);
  for (const TextField& name : kNames) setActive(this->*name.text, false);
}

// Counts frame time while the flag is up, then hides hints and names together. CheckInventory()
// and PlanktextTimer() start the count by raising the flag; neither touches the seconds.
void InventoryController::update() {
  if (!textTimerOnOff) return;
  textTimer += time().deltaTime;
  // The limit itself still waits. With frames of 0.5 s the sixth brings the count to 3.0 and
  // returns, and the seventh, at 3.5, clears the texts.
  if (textTimer <= kTextSeconds) return;
  textTimerOnOff = false;
  // Back to zero here because the starters do not reset it; without this the next count would end
  // on its first frame.
  textTimer = 0;
  NoText();
  NoObjectText();
}

// --- the plank

void InventoryController::placePlankaHole() {
  // A press without a highlight does nothing, and a second press finds the flag already lowered.
  if (!plankaHighlighted) return;
  plankaHighlighted = false;
  setActive(highlightedPlanka, false);
}

// The timer is not restarted: the hint goes with whatever text is already counting down.
void InventoryController::PlanktextTimer() {
  setActive(MaybeUsePlanksText, true);
  textTimerOnOff = true;
}

// --- the buttons

void dropObjects::declare(Declaration& d) {
  declareButton(d);
  d.field("gameController", gameController);
}

// Dropping leaves the texts to the three-second count, so the names, the button and the ring are
// hidden here at once. Hints stay until the count ends.
void dropObjects::TaskOnClick() {
  useComponent<InventoryController>(gameController, [](InventoryController& inventory) {
    inventory.CheckInventory();
    inventory.NoObjectText();
  });
}

void placePlankaHole::declare(Declaration& d) {
  declareButton(d);
  d.field("gameController", gameController);
}

void placePlankaHole::TaskOnClick() {
  useComponent<InventoryController>(
      gameController, [](InventoryController& inventory) { inventory.placePlankaHole(); });
}

}  // namespace morva::game
