#pragma once
// Morva's eye: whether she sees the player. It looks for the player's eye point through a
// camera component on its own object (used only for its picture, it renders nothing), and
// along a straight line, so that anything solid between them hides him.
//
// She loses sight at once when something comes between them or he leaves her picture, but
// keeps her last verdict while he is merely too far; the range shrinks with the difficulty,
// with crouching and with standing in a hiding volume.

#include "engine/core/world.h"

namespace morva {
class Camera;
}

namespace morva::game {

class EnemyEye : public Behaviour {
 public:
  MORVA_COMPONENT(EnemyEye)
  void declare(Declaration& d) override;
  void start() override;
  void update() override;

  // What one look found; the debug overlay shows it too.
  enum class Verdict { NothingHit, Blocked, TooFar, InPicture, InPictureButHidden, OutOfPicture };

  // Her eye camera's picture, width over height. The eye renders nothing, so the shape is
  // ours to choose: a wide 16:9, which with the eye camera's 60° vertical field of view
  // gives her about 91° across.
  static constexpr float kPictureAspect = 16.0f / 9.0f;
  // The layer of the player's capsule, which the line looks through to his eye point.
  static constexpr int kPlayerBodyLayer = 10;

  // Squared metres she sees the player at, by what he does and the stored difficulty.
  static float sightRange(int storedDifficulty, bool crouching, bool hiding);

  int layerMask = 1 << kPlayerBodyLayer;  ///< inverted at start: everything but that layer
  Ref<Object> myTransform;                ///< the eye
  Ref<Object> target;                     ///< the player's eye point ("Main Camera")
  Camera* cam = nullptr;                  ///< looked up on its own object at start
  Ref<Object> morva;                      ///< carries EnemyAIMorva
  Ref<Object> playerCrouch;               ///< carries playerCrawl
  float seeRange = 200;                   ///< square metres; recomputed every frame

  // The last look, for the debug overlay.
  Verdict lastVerdict = Verdict::NothingHit;
  float lastSquaredDistance = 0;

 private:
  Verdict look();
};

const char* verdictName(EnemyEye::Verdict verdict);

// A player held fast (frozen, caught in a trap) is seen from far by an awake Morva: her open eye
// gets `squaredRange`. One lying knocked out, shot, run over, dead in the sauna or frozen
// herself sees nothing new; pepper does not close that eye.
void letAwakeMorvaSeeFar(const Ref<Object>& morva, const Ref<Object>& eye, float squaredRange);

}  // namespace morva::game
