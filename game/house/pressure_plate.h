#pragma once
// The pressure plate in the cellar corridor and the sliding door it works. The door slides
// open while the player stands on the plate and shut again when he steps off, at 3 m/s
// between its closed place (x 20.607349) and its open one (x 16.31), its sound running while
// it moves. The iron weight laid on the plate keeps it open for good.
//
// tryckplatta: on the plate's trigger volume. doorSlide: on the door, with the audio source of
// its sliding sound. haveObjects: where the house notes that the player stands on the plate.

#include "engine/core/world.h"
#include "engine/render/texture.h"

namespace morva::game {

class haveObjects : public Behaviour {
 public:
  MORVA_COMPONENT(haveObjects)
  void declare(Declaration& d) override { d.field("playerStandOnPlatta", playerStandOnPlatta); }
  bool playerStandOnPlatta = false;  ///< the player stands on the pressure plate
};

class doorSlide : public Behaviour {
 public:
  MORVA_COMPONENT(doorSlide)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // The sliding sound, from the door's own audio source.
  void StartSound();
  // Stops it, once per stop of the door.
  void StopSound();

  static constexpr float kClosedX = 20.607349f;  ///< world x of the shut door
  static constexpr float kOpenX = 16.31f;        ///< world x of the open door
  static constexpr float kSpeed = 3.0f;          ///< metres per second either way

  bool plattaTryck = false;  ///< the plate is pressed
  bool maxH = false;         ///< fully open
  bool maxV = false;         ///< fully closed
  ClipAsset slidingDoor;     ///< the sliding sound; the source's own clip when empty
  bool stopsound = false;    ///< the sound was stopped for this stop
  bool startsound = false;   ///< the sound was started and not stopped since

 private:
  void slide(float dx);
  void noteWhereItIs();
};

class tryckplatta : public Behaviour {
 public:
  MORVA_COMPONENT(tryckplatta)
  void declare(Declaration& d) override;
  void update() override;
  void onTriggerEnter(Component& other) override;
  void onTriggerExit(Component& other) override;

  Ref<Object> slideDoor;          ///< carries doorSlide
  bool ironKlumpOnPlace = false;  ///< the iron weight lies on the plate
  TextureAsset bildVit, bildGreen;
  Ref<Object> standOnPlatta;  ///< carries haveObjects
  ClipAsset tryckplattaLjud;  ///< the plate's click
  Ref<Object> soundHolder;    ///< carries the doorSlide whose source plays the sliding sound

 private:
  void press(bool down);
};

}  // namespace morva::game
