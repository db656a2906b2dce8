#pragma once
// The losses: when the days have run out, one of four short scenes in the house plays (Morva
// over the player in the cellar, the guillotine, the car, the push down the attic stairs), the
// game-over title shows and the game returns to the main menu. Practice has no scene, only the
// title. Also the fading of Morva's ragdoll after a knock-out, which hands her back to the
// restore countdown, and the holder that keeps the game-over scenes across a load.

#include "engine/core/world.h"

namespace morva {
class Image;
class MeshRenderer;
}  // namespace morva

namespace morva::game {

// Cross-fades the alpha of `image` to `alpha` over `seconds` of scaled time; nothing when the
// image is missing.
void fadeImage(const Ref<Image>& image, float alpha, float seconds);

// On the game controller: the five loss sequences the morning chooses from.
class playerDead : public Behaviour {
 public:
  MORVA_COMPONENT(playerDead)
  void declare(Declaration& d) override;

  Sequence startEndScene();
  Sequence startEndScene2();
  Sequence startEndScene3();
  void startEndScene4();
  Sequence gameOverNoMorva();

  Ref<Image> blackScreenTexture;
  float fadeBlackSpeed = 1;
  Ref<Object> cam1, cam2, endScene2, PlayerendScene3;
  Ref<Object> player, morva;
  Ref<Object> morvaOverPlayer, morvaOverPlayerAnim, MorvaEndPos;
  Ref<Object> cellarDoor;
  Ref<Object> gameController;
  Ref<Object> bloodscreenEnd, gameOverText;
  Ref<Image> gameOverTexture;
  Ref<Object> soundHolder, musicHolder, musicHolderNM, BGnoiceHolder;
  Ref<Object> carEngineSound, carEngineStart, carCrashSound, morvaLaughSound;
  Ref<Object> playerInBed;
  bool endSceneRunning = false;
  bool endSceneRunning2 = false;
  bool endSceneRunning3 = false;
  Ref<Object> giljoAnimHolder, giljoSoundHolder, morvaAnimHolder;
  Ref<Object> morvaInCar, Motorhuv, Car, carReverseSound, carForwardSound, carSensors;
  Ref<Object> carBumper, CarStartPos;
  Ref<Object> GameOverScene4;

  static constexpr float kMorvaEndSpeed = 3;  ///< she bends over the player three times as fast

 private:
  void removeRagdoll();
  void fadeBlack(float alpha, float seconds);
  void hideMusic();
  Sequence titleAndMenu();
};

// The fourth loss scene's own object: inactive until the loss starts; becoming active plays it.
class GameOverScene4 : public Behaviour {
 public:
  MORVA_COMPONENT(GameOverScene4)
  void declare(Declaration& d) override;
  void start() override;

  Ref<Object> AdsController;
  Ref<Object> Morva;
  Ref<Object> vindSound;
  ClipAsset smack, MorvaSound, playerLand;
  Ref<Image> blackScreenTexture;
  Ref<Object> gameOverText;
  Ref<Image> gameOverTexture;
  Ref<Object> Beartrap, BeartrapNM;

 private:
  Sequence push();
  void playHere(const ClipAsset& clip);
};

// On Morva's knock-out ragdoll: after a while the body turns see-through and fades, then it
// goes and her restore countdown starts. A deadly fall of the player forces the fade at once.
class RagdollFade : public Behaviour {
 public:
  MORVA_COMPONENT(RagdollFade)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Ref<Object> gameController;
  bool ragdollFade = true;
  std::string shader1, shader2;
  Ref<MeshRenderer> rend;
  Ref<Object> ragdollTexture, leg1Texture, leg2Texture, Hair, Eyes, Tand, Bat;
  float fadeStartTime = 5;
  float timerCount = 5;
  bool checkFadeEarly = true;

  static constexpr float kExtremeFadeStart = 15;  ///< seconds before the fade on extreme
  static constexpr float kAlphaPerSecond = 0.2f;

 protected:
  // Starts the restore countdown that follows this kind of knock-out.
  virtual void startRestore();

 private:
  Sequence waitThenFade();
  bool fading() const;
  void fadeStep(float dt);
};

// The same on the ragdoll of a shot, which starts the longer countdown.
class RagdollShotFade : public RagdollFade {
 public:
  MORVA_COMPONENT(RagdollShotFade)

 protected:
  void startRestore() override;
};

// Keeps the object it sits on across scene loads.
class gameOverScenes : public Behaviour {
 public:
  MORVA_COMPONENT(gameOverScenes)
  void awake() override;
};

}  // namespace morva::game
