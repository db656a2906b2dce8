#pragma once
// The main menu's play button, drawn as a screen texture that fades in: it only answers once
// the fade has finished, so a player cannot start a game while the menu is still appearing.

#include "engine/core/world.h"

namespace morva {
class ScreenTexture;
}

namespace morva::game {

// A screen texture whose alpha runs from one level to another at `fadeTextSpeed` per second.
class ScreenFade : public Behaviour {
 public:
  Ref<ScreenTexture> text;
  float fadeTextSpeed = 1;  ///< fade progress per second of scaled time [Limit: > 0]

 protected:
  void declareFade(Declaration& d);
  // Sets the alpha to the blend at t, then moves t on by the frame's share, every frame until
  // t reaches `until`: a fade from 0 to 1 ending at 0.5 leaves the texture just below 0.5,
  // which draws it at full strength.
  Sequence fadeAlpha(float startLevel, float endLevel, float until);
};

class fadeText : public ScreenFade {
 public:
  MORVA_COMPONENT(fadeText)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  Sequence Fade(float startLevel, float endLevel) { return fadeAlpha(startLevel, endLevel, 0.5f); }
  // The fade-in again, after the player came back to the menu.
  Sequence StartFade();

  bool buttonReady = false;  ///< the fade-in has finished and the button was not pressed since
  bool scriptReady = false;  ///< a fade-in is asked for
  Ref<Object> ljudHolder, difficultyMenu, Menu, helpButton, quitButton, moreGamesButton;
  SpriteAsset buttonEffect;  ///< the lit image it flashes as it becomes ready
  SpriteAsset playButton;    ///< its normal image

 private:
  Sequence fadeIn(double flashSeconds);
  bool pressedThisFrame() const;
  void press();
  void setSprite(const SpriteAsset& sprite);
};

// Fades a screen texture out two seconds after the menu starts.
class fadeText1 : public ScreenFade {
 public:
  MORVA_COMPONENT(fadeText1)
  void declare(Declaration& d) override { declareFade(d); }
  void start() override { startSequence(fadeOut()); }

 private:
  Sequence fadeOut();
};

// While `Menu` shows, asks the play button for its fade-in; the panel it watches decides how
// often the fade runs again.
class checkIfEnabled : public Behaviour {
 public:
  MORVA_COMPONENT(checkIfEnabled)
  void declare(Declaration& d) override;
  void update() override;

  Ref<Object> Menu, playButton;
};

}  // namespace morva::game
