#pragma once
// The look-ray: everything the player takes or uses is reached by looking at it. Every frame a
// short ray goes straight ahead from the eye and the tag of what it meets chooses a row: an
// item is offered with the pick-up button, the centre ring and its name; a lock, a socket or a
// machine part is offered with the button and the ring, and a press uses the held item there
// or, without the item it needs, tells for three seconds what is missing. A press stays
// pending until a row that answers presses takes it, so a tap made at the floor picks up the
// next item looked at.
//
// What others touch: `playerTaken` (a capture or the way out stops the ray), `pickUp` (the
// button's press), the hint timer, `oldShotgunLoaded` (the gun empties it when it fires) and
// `playerInPrison` (the cell's camera volume).

#include <array>
#include <string>

#include "engine/core/world.h"

namespace morva::game {

class InventoryController;
class soundEffects;

class PickUp : public Behaviour {
 public:
  MORVA_COMPONENT(PickUp)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // One item the ray offers: what it shows while looked at and what a pick-up does.
  struct ItemRow {
    const char* tag;
    Ref<Object> PickUp::*nameText;             ///< or none
    bool InventoryController::*have;           ///< the have-flag set by the pick-up
    Ref<Object> PickUp::*hand;                 ///< the copy shown in the hand
    ClipAsset PickUp::*sound;                  ///< played on the hand holder's own source
    void (PickUp::*alsoOnPickUp)() = nullptr;  ///< the row's extra steps, or none
  };
  static const std::array<ItemRow, 41>& items();

  // One lock, socket or machine part. A press with the needed item (either flag, when two are
  // given) runs `with`; without it the hint shows, with the row's extra step beside it. A row
  // without a needed item always runs `with`.
  enum class Offer { ButtonAndRing, RingOnly };
  struct UseRow {
    const char* tag;
    bool InventoryController::*needs;
    bool InventoryController::*orNeeds;
    Ref<Object> PickUp::*missingHint;     ///< or none
    void (PickUp::*alsoWhenMissing)();    ///< or none
    void (*with)(PickUp&, Object& seen);  ///< none: the press is left for another row
    Offer offer;
    bool (PickUp::*withdrawn)() const = nullptr;  ///< while true the row offers nothing
  };
  static const std::array<UseRow, 38>& uses();

  static constexpr float kReach = 5.0f;        ///< metres the ray looks
  static constexpr float kHintSeconds = 3.0f;  ///< how long a hint stays up

  // Hubs.
  Ref<Object>
      gameController;         ///< with InventoryController, CheckExitDoor, checkTheCar, startNewDay
  Ref<Object> Morva;          ///< with EnemyAIMorva
  Ref<Object> MorvaStartPos;  ///< where she is put back when the book opens the wall
  Ref<Object> soundHolder;    ///< with soundEffects: the gun's and crossbow's loading sounds

  // The ray: from SeeRay along its forward. The declared mask names the layers the ray passes
  // through; it is inverted once at start.
  Ref<Object> SeeRay;
  int layerMask = 256;

  bool playerTaken = false;     ///< the player is being taken: nothing can be looked at
  bool pickUp = false;          ///< a press is pending
  bool textTimerOnOff = false;  ///< a hint is showing ...
  float textTimer = 0;          ///< ... for this many seconds
  bool playerInPrison = false;  ///< locked in the cell: breaking the camera leaves the bars

  Ref<Object> pickUpButton, mittenRing, dropObjectButton;

  // The copies shown in the hand while an item is held.
  Ref<Object> avbitare, hammare, vas, safeKey, exitKey, hanglockKey, padlockCode, armborst,
      weaponKey, screwdriver, planka, battery, tb1, tb2, tb3, tb4, vas2, playhouseKey, melon, teddy,
      kugg1, kugg2, message, brunnsvev, oldShotgun, gunDel1, gunDel2, gunDel3, carKey, topplock,
      carbattery, gascan, wrench, sparkplug, meat, specialkey, book, pepperspray, remote, birdSeed,
      freezeTrap;
  // The hints a missing item brings up.
  Ref<Object> NeedhangLockKeyText, NeedhammerText, NeedsafeKeyText, NeedAvbitarTongText,
      NeedHusnyckelText, NeedpadlockCodeText, NeedCrossbowText, CantopenDoorYetText,
      NeedweaponKeyText, NeedscrewdriverText, NeedbatteryText, missinTavelbitarText,
      NeedplayhouseKeyText, cutThingsHereText, SomethingMissingHereText, somethingInsideMelonText,
      NeedWinchhandleText, NeedFindSwitchText, NeedShotgunText, ShotgunLoadedText, NeedcarKeyText,
      NeedCarBatteryText, NeedGasolineText, NeedEnginePartText, NeedWrenchText, NeedSparkPlugText,
      emptyPlateText, NeedSpecialKeyText, NeedRemoteControlText, MaybePutSomethingHereText,
      MaybeUsePlanksText;
  // The item names shown while an item is looked at (and the empty bowl).
  Ref<Object> hangLockKeyText, hammerText, safeKeyText, AvbitarTongText, HusnyckelText,
      padlockCodeText, CrossbowText, TranquilizerDartText, weaponKeyText, screwdriverText,
      plankText, batteryText, tavelbitText, playhouseKeyText, melonText, teddyText, cogwheelText,
      winchhandleText, PartOfShotgunText, ShotgunText, AmmoText, carKeyText, EnginePartText,
      SparkPlugText, GasolineCanText, CarBatteryText, WrenchText, MeatText, specialKeyText,
      bookText, peppersprayText, RemoteControlText, BirdSeedText, emptyBowlText, freezeTrapText;

  // Sounds, played once on the hand holder's own source unless a row says otherwise.
  ClipAsset klippKabel, taBortPlanka, doorLocked, safeDoordoorLocked, safeDoorOpen, vapenDoorOpen,
      hitCam, plockaUppObject, plockaUppNyckel, plockaUppCrossbow, placeBattery, pickUpTeddy,
      placebrunnsvev, placeMelon, drarIspak, meatPlate, vind2Dooropen, vind2Lockopen, pickUpGascan,
      skruva, fillSeed;

  // What the uses switch: lamps, cut cables, the fan, locks, sockets and what they reveal.
  Ref<Object> LampaDoor1, avklipptKabel, LampaDoor2, avklipptKabelCellar;
  Ref<Object> fan, fanCollider, KabelVind, avklipptKabelVind;
  Ref<Object> Bom, doorRayHolder, playhouseDoor, DdoorLock;
  Ref<Object> batterySpak, batteryOnPlace;
  Ref<Object> skruvPlatta, skruvPlattaOutside;
  Ref<Object> kamera, kameraBroken, kameraSeeTrigger, galler, gallerColliders;
  Ref<Object> giljoCutArea, melonInPlace, giljotin;
  Ref<Object> kugg1inPlace, kugg2inPlace, playHouseLucka;
  bool kugg1OK = false, kugg2OK = false;  ///< the cogs in the playhouse hatch, for the game
  Ref<Object> brunnsvevInPlace, brunnsvevsHolder;
  Ref<Object> topplockInPlace, carbatteryInPlace, sparkPlugInPlace, sparkPlugCable;
  Ref<Object> spider, meatOnPlate, spiderTrigger;
  Ref<Object> specialkeyLock, specialkeyDoor, specialkeyInPlace;
  Ref<Object> secretWall, bookInPlace;
  Ref<Object> extremeLockOn, extremeLockOff;
  Ref<Object> crow, prisonDoor;

  // The melon's hint shows on the first melon of a scene load only.
  bool haveSeenMelonText = false;

  // The weapons' parts that a pick-up or a load switches.
  Ref<Object> arrowButton, arrowArmborst, Armborstladdad, ArmborstOladdad, shootArrowRay;
  Ref<Object> newArrow;  ///< the template of a loose dart
  Ref<Object> dropPoint;
  Ref<Object> oldShotgunAnim;
  bool oldShotgunLoaded = false;  ///< the gun holds a shell
  Ref<Object> shootButton, shootRay, ammo;
  Ref<Object> sprayButton, sprayParticle;
  Ref<Object> useRemoteButton;

 private:
  InventoryController* inventory() const;
  void lookAt(Object& seen);
  void lookAway();
  void offer(Offer how);
  bool takePress();
  void runHintTimer();

  void lookAtItem(const ItemRow& row, Object& seen);
  void pickUpItem(const ItemRow& row, Object& seen);
  void lookAtUse(const UseRow& row, Object& seen);
  bool holdsWhatRowNeeds(const UseRow& row) const;
  bool paintingComplete() const;
  void lookAtDart(Object& dart);
  void loadDart(Object& dart);
  void lookAtAmmo(Object& box);
  void loadShells(Object& box);
  void lookAtInert(const std::string& tag);

  // The items' extra steps.
  void takeCrossbowUnloaded();
  void takeMelon();
  void takeTeddy();
  void takeShotgun();
  void takeCarKey();
  void takePepperSpray();
  void takeRemote();

  // The steps the rows are made of.
  // A hint: the others go, the timer starts again, this one shows.
  void hint(const Ref<Object>& text);
  // A short hint: shown over the others, on the timer as it runs.
  void shortHint(const Ref<Object>& text);
  // The held item is left in the world: out of the hand, its flag cleared.
  void placed(Ref<Object> PickUp::*hand, bool InventoryController::*have);
  void play(const ClipAsset& clip);

  // The uses, one per row or family of rows.
  void cutLampCable(Object& cable, int lamp);
  void cutFanCable();
  void hammerExitPlank(Object& plank);
  void knockAtticPlankDown(Object& plank);
  void openExitDoor();
  void unlockExitPadlock(Object& lock);
  void unlockGaragePadlock(Object& lock);
  void unlockPlayhousePadlock(Object& lock);
  void openCodePadlock(Object& lock);
  void fitBattery(Object& holder);
  void openSafe(Object& door);
  void openWeaponCabinet(Object& door);
  void askForPicturePieces();
  void turnFuseBoxScrew(Object& screw, int number);
  void turnOutdoorBoxScrew(Object& screw, int number);
  void smashCamera(Object& camera);
  void layMelonUnderBlade();
  void fitCog(Object& socket);
  void fitWellCrank(Object& well);
  void fastenEngineBolt(Object& bolt);
  void fitEnginePart(Object& marker);
  void fitCarBattery(Object& marker);
  void fitSparkPlug();
  void layMeatOnPlate(Object& marker);
  void openAtticRoom(Object& lock);
  void slideBookIn(Object& slot);
  void pullExtraLockLever(Object& lever);
  void askForTheSwitch();
  void keepRemoteForItsButton();
  void fillBirdSeed(Object& plate);
  void pullPrisonPin(Object& pin, int number);
  void lockedDoorRattles();
  void safeRattles();
  void batteryLeverRefuses();
  void fall(Object& thing);
  // The sound holder's one-shot sounds, or none.
  soundEffects* oneShots() const;
};

}  // namespace morva::game
