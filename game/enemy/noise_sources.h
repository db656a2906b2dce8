#pragma once
// The things in the house that call Morva: a trigger volume that hears a collider of the right
// tag and raises the one alert (noise_alert.h), each source with its own rule (kNoiseFamily in
// noise_sources.cpp) and its own way of settling afterwards.
//
// A source of a falling thing sits on a trigger child of the thing itself (`ParentObject`),
// placed where the thing touches the floor only once it has fallen. Once settled, a piece of
// furniture gets "(Clone)" after its name: Morva's clean-up finds it by that name and puts a
// fresh copy back in its place.

#include <array>
#include <vector>

#include "engine/core/world.h"
#include "game/enemy/noise_alert.h"

namespace morva::game {

// The sources, in the order of their rows in kNoiseFamily.
enum class NoiseSourceKind {
  MorvaHear,
  klockaTrigger,
  noiceObjectFalls,
  objectFallFloor,
  ObjectFallFloorMultiple,
  ObjectFallFloorDestroys,
  ljusstakeFallFloar,
  objectsFallFloorTavla,
  HandObjectFalls,
  PlanksMakesSound,
  KartongMakeSound,
  objectSoundAndDestroys,
};

struct NoiseRow {
  std::array<const char*, 2> tags;  ///< the tags of the colliders that set it off
  bool once;                        ///< latched by touchGround: alerts at the first contact only
  bool morvaFromScene;              ///< keeps the scene's Morva instead of looking her up
  noise::Rule rule;
};

const NoiseRow& noiseRow(NoiseSourceKind kind);

// What every source shares: whom it tells, the marker template, and the alert it raises.
class NoiseSource : public Behaviour {
 public:
  explicit NoiseSource(NoiseSourceKind kind) : row_(noiseRow(kind)) {}
  void declare(Declaration& d) override;
  void start() override;
  void onTriggerEnter(Component& other) override;

  const NoiseRow& row() const { return row_; }
  bool setsOff(const Object& other) const;

  Ref<Object> Morva;        ///< "MorvaParent", carries EnemyAIMorva
  Ref<Object> spawnObject;  ///< the marker template "TempNavObjects"

 protected:
  // A collider came in: the sources with more to do than alerting override this.
  virtual void touched(Component& other);
  // Raises the alert as a timed sequence and settles after it.
  void makeNoise();
  virtual void playSound() = 0;
  // What happens to the thing once the alert is over; nothing by default.
  virtual Sequence settle();
  void playOnOwnSource(const ClipAsset& clip);
  void disableOwnCollider();

 private:
  Sequence alertAndSettle();
  const NoiseRow& row_;
};

// A creaking floorboard under the player's feet.
class MorvaHear : public NoiseSource {
 public:
  MORVA_COMPONENT(MorvaHear)
  MorvaHear() : NoiseSource(NoiseSourceKind::MorvaHear) {}
  void declare(Declaration& d) override;
  ClipAsset PlayerLjud;  ///< the creak

 protected:
  void playSound() override { playOnOwnSource(PlayerLjud); }
};

// The volume in front of the grandfather clock: walking past it makes the clock strike.
class klockaTrigger : public NoiseSource {
 public:
  MORVA_COMPONENT(klockaTrigger)
  klockaTrigger() : NoiseSource(NoiseSourceKind::klockaTrigger) {}
  void declare(Declaration& d) override;
  Ref<Object> ljudHolder;  ///< the clock, carries klockaRinger

 protected:
  void playSound() override;
};

// A small thing dropped to call her once (the shotgun's shot, the crow, the rats, the prison's
// and the sauna's callers): it hears the floor or the gravel, stops and is gone 5 s later.
class noiceObjectFalls : public NoiseSource {
 public:
  MORVA_COMPONENT(noiceObjectFalls)
  noiceObjectFalls() : NoiseSource(NoiseSourceKind::noiceObjectFalls) {}
  Sequence destroy();
  static constexpr float kGoneAfter = 5.0f;

 protected:
  void playSound() override {}
  Sequence settle() override;
};

// Something of the house that falls.
class FallingNoise : public NoiseSource {
 public:
  using NoiseSource::NoiseSource;
  void declare(Declaration& d) override;

  Ref<Object> ParentObject;  ///< the thing whose trigger this is
  bool touchGround = false;  ///< latch of the sources that alert once

 protected:
  void touched(Component& other) override;
  // The thing stops where it lies: its collider (or all of them) off, its body kinematic.
  void layDown(bool allColliders);
  // Marks it knocked over for the clean-up.
  void markKnockedOver();
  // Own collider off, a wait, the thing laid down and marked.
  Sequence settleAsFallenPiece(float wait, bool allColliders);
};

// A falling thing with one impact sound.
class ImpactNoise : public FallingNoise {
 public:
  using FallingNoise::FallingNoise;
  void declare(Declaration& d) override;

  ClipAsset ObjectLjud;  ///< the impact

 protected:
  void playSound() override { playOnOwnSource(ObjectLjud); }
};

// Tables, lamps, chairs, the hanger, the gate, the crate, the mannequin: one alert at the first
// floor contact.
class objectFallFloor : public ImpactNoise {
 public:
  MORVA_COMPONENT(objectFallFloor)
  objectFallFloor() : ImpactNoise(NoiseSourceKind::objectFallFloor) {}
  static constexpr float kSettleAfter = 5.0f;

 protected:
  Sequence settle() override { return settleAsFallenPiece(kSettleAfter, false); }
};

// Plates, the bedroom chair, the outhouse can: they may clatter more than once before they lie.
class ObjectFallFloorMultiple : public ImpactNoise {
 public:
  MORVA_COMPONENT(ObjectFallFloorMultiple)
  ObjectFallFloorMultiple() : ImpactNoise(NoiseSourceKind::ObjectFallFloorMultiple) {}
  static constexpr float kSettleAfter = 5.0f;

 protected:
  Sequence settle() override { return settleAsFallenPiece(kSettleAfter, false); }
};

// The flower pot: it breaks and its pieces are cleared away.
class ObjectFallFloorDestroys : public ImpactNoise {
 public:
  MORVA_COMPONENT(ObjectFallFloorDestroys)
  ObjectFallFloorDestroys() : ImpactNoise(NoiseSourceKind::ObjectFallFloorDestroys) {}
  static constexpr float kSettleAfter = 3.0f;
  static constexpr float kGoneAfter = 10.0f;

 protected:
  Sequence settle() override;
};

// A candlestick.
class ljusstakeFallFloar : public ImpactNoise {
 public:
  MORVA_COMPONENT(ljusstakeFallFloar)
  ljusstakeFallFloar() : ImpactNoise(NoiseSourceKind::ljusstakeFallFloar) {}
  static constexpr float kSettleAfter = 3.0f;

 protected:
  Sequence settle() override { return settleAsFallenPiece(kSettleAfter, true); }
};

// A painting, landing on its face with one of its sounds.
class objectsFallFloorTavla : public FallingNoise {
 public:
  MORVA_COMPONENT(objectsFallFloorTavla)
  objectsFallFloorTavla() : FallingNoise(NoiseSourceKind::objectsFallFloorTavla) {}
  void declare(Declaration& d) override;
  void nameIt();
  static constexpr float kSettleAfter = 6.0f;

  std::vector<ClipAsset> ObjectLjud;  ///< one of them plays, each as likely
  bool notMore = false;               ///< the name has its suffix already

 protected:
  void playSound() override;
  Sequence settle() override;
};

// A dropped item (the drop templates and the teddy): it calls her at every floor contact, and
// one that fell out of the world is put back on the hall table.
class HandObjectFalls : public ImpactNoise {
 public:
  MORVA_COMPONENT(HandObjectFalls)
  HandObjectFalls() : ImpactNoise(NoiseSourceKind::HandObjectFalls) {}
  void declare(Declaration& d) override;
  void start() override;
  static constexpr const char* kResetPoint = "ObjectResetPoint";

  Ref<Object> objectResetPos;  ///< "ObjectResetPoint"

 protected:
  void touched(Component& other) override;
};

// The things that, once they have made their noise, let the player walk through them: the
// attic planks, the cellar's boxes and bottles.
class WalkThroughNoise : public ImpactNoise {
 public:
  using ImpactNoise::ImpactNoise;
  void declare(Declaration& d) override;
  Sequence HaveMakedSound();
  static constexpr float kWalkThroughAfter = 2.0f;

  bool haveMakedSound = false;

 protected:
  void touched(Component& other) override;
  Sequence settle() override;
};

class PlanksMakesSound : public WalkThroughNoise {
 public:
  MORVA_COMPONENT(PlanksMakesSound)
  PlanksMakesSound() : WalkThroughNoise(NoiseSourceKind::PlanksMakesSound) {}
};

class KartongMakeSound : public WalkThroughNoise {
 public:
  MORVA_COMPONENT(KartongMakeSound)
  KartongMakeSound() : WalkThroughNoise(NoiseSourceKind::KartongMakeSound) {}
  void declare(Declaration& d) override;
  void start() override;

  Ref<Object> objectResetPos;  ///< "ObjectResetPoint", looked up; a box never needs it
};

// The bottles: they break, and the shards are gone 10 s later.
class objectSoundAndDestroys : public WalkThroughNoise {
 public:
  MORVA_COMPONENT(objectSoundAndDestroys)
  objectSoundAndDestroys() : WalkThroughNoise(NoiseSourceKind::objectSoundAndDestroys) {}
  static constexpr float kGoneAfter = 10.0f;

 protected:
  Sequence settle() override;
};

}  // namespace morva::game
