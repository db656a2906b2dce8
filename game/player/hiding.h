#pragma once
// The hiding places of the house: the hide buttons of the three beds and the two coffins, and
// the views from under the three beds. The day's end and Morva read and clear PlayerHiding and
// lookAtMorva here.

#include "engine/core/world.h"
#include "game/player/hide_button.h"

namespace morva::game {

class CameraFollowExample;

// --- the hide buttons

// A bed: the player lies under it and looks out from its rig.
class BedHideButton : public HideButton {
 public:
  void declare(Declaration& d) override;
  void start() override { startOutside(); }

  Ref<Object> underBed;  ///< the rig under the bed, with its camera

 protected:
  using HideButton::HideButton;
  Ref<Object>& hidingView() override { return underBed; }
};

class bedButton : public BedHideButton {
 public:
  MORVA_COMPONENT(bedButton)
  bedButton();
};

class bedButton2 : public BedHideButton {
 public:
  MORVA_COMPONENT(bedButton2)
  bedButton2();
};

class bedButton3 : public BedHideButton {
 public:
  MORVA_COMPONENT(bedButton3)
  bedButton3();
};

// A coffin: its lid shuts over the player and opens again to let him out.
class CoffinHideButton : public HideButton {
 public:
  void declare(Declaration& d) override;
  void start() override { startOutside(); }

  Ref<Object> inCoffin;    ///< the view from inside the coffin
  Ref<Object> coffinLock;  ///< the lid
  float lockRotXNer = 0;   ///< the lid's local pitch when shut, degrees
  float lockRotXUpp = 0;   ///< the lid's local pitch when open, degrees

 protected:
  using HideButton::HideButton;
  Ref<Object>& hidingView() override { return inCoffin; }
  void afterHiding() override { tiltTheLid(lockRotXNer); }
  void afterComingOut() override { tiltTheLid(lockRotXUpp); }

 private:
  void tiltTheLid(float pitch);
};

class coffinButton : public CoffinHideButton {
 public:
  MORVA_COMPONENT(coffinButton)
  coffinButton();
};

class coffinButtonBackyard : public CoffinHideButton {
 public:
  MORVA_COMPONENT(coffinButtonBackyard)
  coffinButtonBackyard();
};

// --- the views from under the beds

// Found under his bed, the player sees Morva: the view turns to her at its own pace and the
// look pad lets go of it.
class BedView : public Behaviour {
 public:
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  bool lookAtMorva = false;  ///< set by Morva when she looks under this bed
  Ref<Object> morva;         ///< her body, the view turns to it
  float speed = 1.5f;        ///< [Limit: >= 0] the view's turn rate, radians per second
  Ref<Object> playerStop;    ///< the bed's camera, found by its name at start
  Ref<CameraFollowExample> playerStopscript;  ///< the look pad's hold on that camera

 protected:
  explicit BedView(const char* cameraName) : cameraName_(cameraName) {}

 private:
  void turnToMorva(const Object& her);

  const char* cameraName_;
};

class bedEyes : public BedView {
 public:
  MORVA_COMPONENT(bedEyes)
  bedEyes() : BedView("BedCam1") {}
};

class bedEyes2 : public BedView {
 public:
  MORVA_COMPONENT(bedEyes2)
  bedEyes2() : BedView("BedCam2") {}
};

class bedEyes3 : public BedView {
 public:
  MORVA_COMPONENT(bedEyes3)
  bedEyes3() : BedView("BedCam3") {}
};

}  // namespace morva::game
