#pragma once
// The hunt music and the teddy music: loops that fade up while Morva hunts or is provoked and
// fade out on their own once she stops, or faster when she catches the player. Others only set
// the flags; the tracks clear them again when they reach their volume.

#include "engine/core/world.h"

namespace morva {
class AudioSource;
}

namespace morva::game {

// The steps both tracks share. A track starts its source once per fade-in and stops it only
// once it is silent, so the loop never stutters while it rises, and a hunt that comes back
// while the last one dies away starts the track afresh from the volume it has fallen to.
class MusicFade : public Behaviour {
 public:
  bool playerCaught = false;  ///< the player is caught: the music fades out
  bool startFade = false;     ///< she hunts (or is provoked): the music fades up
  bool musicOn = false;       ///< the music has reached its full volume
  bool startMusic = false;    ///< the source was started for this fade-in
  bool stopMusic = false;     ///< kept for the scene files; nothing reads it
  float volume = 0;           ///< kept for the scene files; the source's volume is what counts

  static constexpr float kLoudest = 0.7f;      ///< the volume the fade-in stops at
  static constexpr float kFadeInRate = 0.2f;   ///< volume per second: 3.5 s from silence
  static constexpr float kIdleOutRate = 0.1f;  ///< volume per second once nobody asks for it
  static constexpr float kCaughtRate = 0.05f;  ///< volume per second after a capture: 14 s

 protected:
  void declareMusic(Declaration& d);
  // Fades out at `perSecond` whatever else is asked; answers true on the frame it falls
  // silent, having stopped the source and dropped the hunt's request.
  bool fadeOutForGood(AudioSource& source, float perSecond);
  void fadeIn(AudioSource& source);
  // Nobody asks for the music: it dies away and stops.
  void fadeOutWhenIdle(AudioSource& source);

 private:
  void silence(AudioSource& source);
};

class fadeUpDownMorvaHunt : public MusicFade {
 public:
  MORVA_COMPONENT(fadeUpDownMorvaHunt)
  void declare(Declaration& d) override;
  void update() override;

  bool morvaSmackPlayer = false;  ///< she strikes the player (nightmare): the music cuts off
  bool morvaDead = false;         ///< she is knocked out or left behind: the music fades out

  static constexpr float kStrikeRate = 1.05f;  ///< volume per second after a strike: 2/3 s
};

class fadeUpDownTeddyMusic : public MusicFade {
 public:
  MORVA_COMPONENT(fadeUpDownTeddyMusic)
  void declare(Declaration& d) override;
  void update() override;
};

}  // namespace morva::game
