#pragma once
// The inventory: the single record of what the player holds. One have-flag per item, the copy
// shown in the hand while it is held, and the template a dropped item's fresh world copy is made
// from. At most one item is held: every pick-up first drops whatever is in the hand, the drop
// button does the same on demand, and a capture does it too. A dart loaded in the crossbow is
// the one thing that rides along with its weapon.
//
// The inventory also owns the on-screen hints and item names and clears them: all hints at once,
// or the names together with the pick-up button and the centre ring.

#include <array>

#include "engine/core/world.h"
#include "game/common/button_behaviour.h"

namespace morva::game {

class InventoryController : public Behaviour {
 public:
  MORVA_COMPONENT(InventoryController)
  void declare(Declaration& d) override;
  void update() override;

  void CheckInventory();   ///< drops the held item, if any, at the drop point
  void NoText();           ///< hides every hint
  void NoObjectText();     ///< hides the pick-up button, the centre ring and every item name
  void placePlankaHole();  ///< the plank-hole button: the highlight over the hole goes away
  void PlanktextTimer();   ///< tells the player a plank might get him across

  // One row of the item table, in the order a drop looks for the held item.
  struct ItemRow {
    const char* flagName;
    const char* handName;
    const char* templateName;
    bool InventoryController::*have;
    Ref<Object> InventoryController::*hand;
    Ref<Object> InventoryController::*dropTemplate;
    Ref<Object> InventoryController::*dropAt;   ///< where the fresh copy is made
    void (InventoryController::*alsoOnDrop)();  ///< the row's extra steps, or none
  };
  static const std::array<ItemRow, 41>& items();
  // The first held item in table order, or nothing.
  const ItemRow* heldItem() const;

  static constexpr float kTextSeconds = 3.0f;  ///< how long hints and names stay after a drop

  Ref<Object> Morva;           ///< carries the enemy's flags
  Ref<Object> gameController;  ///< carries this, the car and the day controller
  Ref<Object> mittenRing, pickUpButton;
  Ref<Object> dropPoint;                   ///< in front of the player, where dropped items appear
  Ref<Object> dropPointFreezeTrap;         ///< where a dropped freeze trap appears
  Ref<Object> dropObjectButton;            ///< shown by a pick-up, hidden by every drop
  Ref<Object> arrowButton, shootArrowRay;  ///< the crossbow's fire button and aim
  Ref<Object> sprayButton;
  Ref<Object> useRemoteButton;
  Ref<Object> shootButton, shootRay;  ///< the shotgun's fire button and aim
  bool placeObject = false;
  Ref<Object> placeObjectButton;
  bool plankaHighlighted = false;  ///< the plank over the hole is shown highlighted
  Ref<Object> highlightedPlanka, highlightedPlankaTrigger, plankaHole;
  Ref<Object> newArrow;          ///< the template of a loose dart
  bool haveArrow = false;        ///< a dart is held ...
  bool armborstArrowOK = false;  ///< ... loaded in the crossbow

  // The held item: one flag per item, set by a pick-up, cleared by a drop or a use.
  bool haveAvbitare = false;
  bool haveHammare = false;
  bool havevas = false;
  bool havesafeKey = false;
  bool haveexitKey = false;
  bool havehanglockKey = false;
  bool havepadlockCode = false;
  bool havearmborst = false;
  bool haveweaponKey = false;
  bool havescrewdriver = false;
  bool haveplanka = false;
  bool havebattery = false;
  bool havetb1 = false;
  bool havetb2 = false;
  bool havetb3 = false;
  bool havetb4 = false;
  bool havevas2 = false;
  bool haveplayhouseKey = false;
  bool havemelon = false;
  bool haveteddy = false;
  bool havekugg1 = false;
  bool havekugg2 = false;
  bool havemessage = false;
  bool havebrunnsvev = false;
  bool haveoldShotgun = false;
  bool havegunDel1 = false;
  bool havegunDel2 = false;
  bool havegunDel3 = false;
  bool havecarKey = false;
  bool havetopplock = false;
  bool havecarbattery = false;
  bool havegascan = false;
  bool havewrench = false;
  bool havesparkplug = false;
  bool havemeat = false;
  bool havespecialkey = false;
  bool havebook = false;
  bool havepepperspray = false;
  bool haveremote = false;
  bool havebirdSeed = false;
  bool havefreezeTrap = false;
  // The copies shown in front of the camera while an item is held.
  Ref<Object> avbitare, hammare, vas, safeKey, exitKey, hanglockKey, padlockCode, armborst,
      weaponKey, screwdriver, planka, battery, tb1, tb2, tb3, tb4, vas2, playhouseKey, melon, teddy,
      kugg1, kugg2, message, brunnsvev, oldShotgun, gunDel1, gunDel2, gunDel3, carKey, topplock,
      carbattery, gascan, wrench, sparkplug, meat, specialkey, book, pepperspray, remote, birdSeed,
      freezeTrap;
  // The templates a dropped item's fresh world copy is made from.
  Ref<Object> newAvbitare, newHammare, newvas, newsafeKey, newexitKey, newhanglockKey,
      newpadlockCode, newarmborst, newweaponKey, newscrewdriver, newplanka, newbattery, newtb1,
      newtb2, newtb3, newtb4, newvas2, newplayhouseKey, newmelon, newteddy, newkugg1, newkugg2,
      newmessage, newbrunnsvev, newoldShotgun, newgunDel1, newgunDel2, newgunDel3, newcarKey,
      newtopplock, newcarbattery, newgascan, newwrench, newsparkplug, newmeat, newspecialkey,
      newbook, newpepperspray, newremote, newbirdSeed, newfreezeTrap;
  // The hints, hidden together by NoText(), in this order.
  Ref<Object> NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText, NeedAvbitarTongText,
      NeedHusnyckelText, NeedpadlockCodeText, NeedCrossbowText, CantopenDoorYetText,
      NeedweaponKeyText, NeedscrewdriverText, NeedbatteryText, missinTavelbitarText,
      NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText, somethingInsideMelonText,
      NeedWinchhandleText, NeedFindSwitchText, NeedShotgunText, ShotgunLoadedText, NeedcarKeyText,
      NeedCarBatteryText, NeedGasolineText, NeedEnginePartText, NeedWrenchText, NeedSparkPlugText,
      emptyPlateText, NeedSpecialKeyText, NeedRemoteControlText, MaybePutSomethingHereText,
      MaybeUsePlanksText;
  // The item names, hidden together by NoObjectText(), in this order.
  Ref<Object> hangLockKeyText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText,
      padlockCodeText, CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText,
      plankText, batteryText, tavelbitText, playhouseKeyText, melonText, teddyText, cogwheelText,
      winchhandleText, PartOfShotgunText, ShotgunText, AmmoText, carKeyText, EnginePartText,
      SparkPlugText, GasolineCanText, CarBatteryText, WrenchText, MeatText, specialKeyText,
      bookText, peppersprayText, RemoteControlText, BirdSeedText, emptyBowlText, freezeTrapText;

  bool textTimerOnOff = false;  ///< the text timer runs
  float textTimer = 0;          ///< its seconds

 private:
  void dropCrossbow();
  void dropPlank();
  void dropTeddy();
  void dropShotgun();
  void dropCarKey();
  void dropPepperSpray();
  void dropRemote();
  void makeCopyAt(const Ref<Object>& original, const Ref<Object>& at);
};

// The drop button.
class dropObjects : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(dropObjects)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> gameController;
};

// The button that lays the held plank over the hole.
class placePlankaHole : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(placePlankaHole)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> gameController;
};

}  // namespace morva::game
