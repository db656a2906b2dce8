/*
 * Decides every frame whether Morva sees the player and stores the answer in seePlayer on her
 * EnemyAIMorva. update() runs look(), which works out this frame's range, casts a line from the
 * eye to the player's eye point, then tests blocking, distance and picture in that order. Some
 * outcomes leave seePlayer as it was, so it can carry over from earlier frames.
 */
#include "game/enemy/enemy_eye.h"

#include "engine/core/settings.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/settings_keys.h"
#include "game/player/player_crawl.h"

namespace morva::game {

namespace {

constexpr int kHard = 2, kExtreme = 3, kNormal = 0;

// The edge itself counts as outside. The depth test is needed because a point behind the camera
// can still project between 0 and 1.
bool insidePicture(const Vec3& p) {
  return p.x > 0 && p.x < 1 && p.y > 0 && p.y < 1 && p.z > 0;
}

}  // namespace

void EnemyEye::declare(Declaration& d) {
  d.field("layerMask", layerMask);
  d.field("myTransform", myTransform);
  d.field("target", target);
  d.field("morva", morva);
  d.field("seeRange", seeRange);
  d.field("playerCrouch", playerCrouch);
}

float EnemyEye::sightRange(int storedDifficulty, bool crouching, bool hiding) {
  // Rows: crouching and hiding, one of them, neither. Columns: hard and extreme, normal, the
  // rest (easy, practice and anything unknown).
  static constexpr float kRange[3][3] = {{400, 300, 100}, {600, 500, 150}, {800, 700, 200}};
  // Crouched in the open on normal gives row 1, column 1: 500 square metres, about 22.4 m. A
  // stored 1 falls into the last column.
  int row = crouching && hiding ? 0 : (crouching || hiding ? 1 : 2);
  int column = storedDifficulty == kHard || storedDifficulty == kExtreme ? 0
               : storedDifficulty == kNormal                             ? 1
                                                                         : 2;
  return kRange[row][column];
}

void EnemyEye::start() {
  // Flipped in place, so this must run only once: a second flip would bring back the original
  // mask.
  layerMask = ~layerMask;
  cam = object().getComponent<Camera>();
  seeRange = world().settings().getInt(keys::kDifficulty) == kHard ? 250 : 200;
}

void EnemyEye::update() {
  lastVerdict = look();
}

EnemyEye::Verdict EnemyEye::look() {
  auto* physics = world().service<PhysicsWorld>();
  auto* her = morva ? morva->getComponent<EnemyAIMorva>() : nullptr;
  if (!cam || !myTransform || !target || !physics || !her) return Verdict::NothingHit;

  const Vec3 eye = myTransform->transform().position();
  const Vec3 player = target->transform().position();
  const Vec3 inPicture = cam->worldToViewportPoint(player, kPictureAspect);
  const Vec3 apart = player - eye;
  lastSquaredDistance = glm::dot(apart, apart);

  bool crouching = false;
  useComponent<playerCrawl>(playerCrouch, [&](playerCrawl& c) { crouching = c.PlayerHukarSig; });
  seeRange = sightRange(world().settings().getInt(keys::kDifficulty), crouching, her->playerHiding);

  RaycastHit hit;
  // A line that hits nothing does not count as sight: it must strike the target itself, recognised
  // by name. A miss leaves seePlayer unchanged.
  if (!physics->linecast(eye, player, static_cast<unsigned>(layerMask), hit))
    return Verdict::NothingHit;
  if (!hit.object || hit.object->name() != target->name()) {
    her->seePlayer = false;  // something stands between them
    return Verdict::Blocked;
  }
  // Tested before the picture, so beyond the range he can leave the picture without seePlayer
  // changing. A distance equal to the range is already too far.
  if (!(lastSquaredDistance < seeRange)) return Verdict::TooFar;
  if (!insidePicture(inPicture)) {
    her->seePlayer = false;
    return Verdict::OutOfPicture;
  }
  // In the cell or a hole he is not seen anew, nor lost while she looks at him.
  if (her->playerInPrison || her->playerInHole) return Verdict::InPictureButHidden;
  her->seePlayer = true;
  return Verdict::InPicture;
}

const char* verdictName(EnemyEye::Verdict verdict) {
  switch (verdict) {
    case EnemyEye::Verdict::NothingHit:
      return "nothing hit";
    case EnemyEye::Verdict::Blocked:
      return "blocked";
    case EnemyEye::Verdict::TooFar:
      return "too far";
    case EnemyEye::Verdict::InPicture:
      return "seen";
    case EnemyEye::Verdict::InPictureButHidden:
      return "in view, hidden";
    case EnemyEye::Verdict::OutOfPicture:
      return "out of view";
  }
  return "?";
}

void letAwakeMorvaSeeFar(const Ref<Object>& morva, const Ref<Object>& eye, float squaredRange) {
  useComponent<EnemyAIMorva>(morva, [&](EnemyAIMorva& m) {
    if (m.hitByArrow || m.hitByGun || m.hitByCar || m.bastuKilled || m.freeze) return;
    Object* open = eye.get();
    if (!open || !open->activeInHierarchy()) return;
    if (auto* sight = open->getComponent<EnemyEye>()) sight->seeRange = squaredRange;
  });
}

}  // namespace morva::game
