#pragma once
// The two ways the game is won. The exit door loads the ending scene, where startEndScene
// plays one of two short films (the teddy film when the teddy was put back in this game) and
// returns to the menu; endSound and playEndMusic are the films' sound cues, called by their
// clips. The car breaks out of the garage inside the house, and theEndCarEscape on the escape
// camera shows the end title and goes back to the menu.
//
// No ending keeps a record of the win; both forget the teddy.

#include "engine/core/world.h"

namespace morva {
class Image;
class MeshRenderer;
}  // namespace morva

namespace morva::game {

class startEndScene : public Behaviour {
 public:
  MORVA_COMPONENT(startEndScene)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Sequence startTheEnd1();  ///< the film without the teddy: Morva outside the house
  Sequence startTheEnd2();  ///< the teddy film: the ghost fades away
  void readyToMainMenu();
  // The advertising layer may call this once an interstitial has been closed.
  void InterstitialAdClosedEvent() { readyToMainMenu(); }

  float fadeBlackSpeed = 0;  ///< set late in both films; nothing reads it
  Ref<Image> blackScreen;
  bool fog = false;  ///< the fog closes in while set
  Ref<Object> morva1, morva1Anim, morvaAnim;
  Ref<Object> morva2, morva2Gone, morva3Home, MorvaGoneTeddy;
  Ref<Object> teddy;
  Ref<Object> cam1, cam2;
  Ref<Object> soundEffects;
  Ref<MeshRenderer> kelmiraTexture;
  float fadeSpeed = 1;
  bool kelmiraFade = false;  ///< the ghost fades out while set
  Ref<Object> theEndText1, theEndText2;

  static constexpr float kFogClosingSpeed = 9;   ///< fog end distance lost per second
  static constexpr float kGhostFadeRate = 0.3f;  ///< alpha per second, times fadeSpeed
  static constexpr float kBlackFade = 3;         ///< seconds of each fade of the black screen

 private:
  bool practice() const;
  void fadeBlackScreenTo(float alpha);
  void closeInFog(float dt);
  void fadeGhost(float dt);
  void showInterstitialIfReady();
};

// The first film's late sound, on the object the film switches on when Morva comes at the
// camera. Its start clears the fog the film had closed in, so she is seen plainly.
class endSound : public Behaviour {
 public:
  MORVA_COMPONENT(endSound)
  void declare(Declaration& d) override;
  void start() override;
  void startEndSound();

  ClipAsset playerEnd;
};

// The teddy film's music, on an object with its own sound player.
class playEndMusic : public Behaviour {
 public:
  MORVA_COMPONENT(playEndMusic)
  void declare(Declaration& d) override;
  void play();
};

// On an escape camera of the house: runs each time the camera is switched on.
class theEndCarEscape : public Behaviour {
 public:
  MORVA_COMPONENT(theEndCarEscape)
  void declare(Declaration& d) override;
  void onEnable() override;

  Ref<Object> GameController;
  Ref<Object> theEndText;
  float time = 0;   ///< seconds of the escape before the title
  float time2 = 0;  ///< seconds of the title before the menu
  Ref<Object> MorvaHuntMusicHolder;

 private:
  Sequence escape();
};

}  // namespace morva::game
