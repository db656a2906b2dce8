// The soak: headless days in the house on one level, one after another as the game plays
// them, with a player who wanders at random through the real controls. It watches for three
// things: Morva stuck on her way somewhere, a day whose morning or end never comes, and (by
// the process itself) a crash or a sanitizer report. At the end it prints, for the level, how
// many days ended in a capture, how long she took on average, and every stuck case with what
// reproduces it.
//
//   morva_soak --level hard --days 200 --seed 1
//   morva_soak --level hard --seed 1 --days 37 --verbose    the same run again, up to day 37
//
// It exits 1 when a day stalled or Morva got stuck (with --allow-stuck only a stall fails),
// 2 on a bad command line; a crash or a sanitizer report ends the process itself.
//
// What a day is: the morning gives the player the controls; from then on the wanderer drives
// the movement stick and the look pad with fingers, each stretch drawn from the seed. The day
// ends in a capture (Morva's grab, or her look under the bed the player hid in), a death (a
// fall), or, when neither has come after --cap seconds of play, it is counted as survived and
// the harness ends it as a capture would. The next morning follows; after the last day the
// loss plays, the menu comes, and a new game starts, as the continue button starts one.
//
// A run is the same for the same options: at each game's start the world's random generator is
// seeded from (seed, game) and the placement group and the game-over rotation are stored from
// the game's number. A stuck case prints the command that plays the run again up to its day.
// (`--first-game G` starts a run at game G with that game's draws, but not day for day as the
// long run played it: the physics world lives on from game to game.)
//
// Stuck: while she is under way to a goal, her distance to it along her path (plus what is
// left between the path's end and the goal, for a goal off her mesh; the straight distance
// when she has no path at all) has not shrunk by at least 1 m in 20 s of game time. Under way
// means: her behaviour runs, she has a goal, and she is not waiting at a waypoint, searching,
// at a door, checking a hiding place, dropping a bear trap, knocked out, blinded, shut in the
// sauna, at the shut cell, or capturing. A goal that itself moves 1 m (the player) starts the
// 20 s again, so a player who walks away from her is not her being stuck; so does a new goal,
// whose first second only sets the mark (her agent plans the way there in the frame after).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_setup.h"
#include "engine/core/world.h"
#include "engine/nav/nav_components.h"
#include "engine/nav/navigation.h"
#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/enemy/debug_overlay.h"
#include "game/enemy/morva_flags.h"
#include "game/flow/day_start.h"
#include "game/flow/player_caught.h"
#include "game/flow/settings_keys.h"
#include "game/house/car_controls.h"
#include "game/player/hide_button.h"
#include "tools/field_text.h"

using namespace morva;

namespace {

constexpr float kFrame = 0.02f;

struct Level {
  const char* name;
  int stored;  ///< what "DiffData" holds for it
};
constexpr Level kLevels[] = {
    {"normal", 0}, {"easy", 1}, {"hard", 2}, {"extreme", 3}, {"practice", 4}};

struct Options {
  Level level = kLevels[0];
  int days = 5;
  uint64_t seed = 1;
  int firstGame = 0;
  double cap = 300;           ///< seconds of play after which a day counts as survived
  double stuckSeconds = 20;   ///< without 1 m of progress
  double stallSeconds = 120;  ///< for a morning or a day's end that never comes
  bool verbose = false;
  bool allowStuck = false;  ///< stuck cases are printed and counted but do not fail the run
};

uint64_t mix(uint64_t a, uint64_t b) {
  uint64_t x = a * 0x9E3779B97F4A7C15ull ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2));
  x ^= x >> 31;
  x *= 0xBF58476D1CE4E5B9ull;
  x ^= x >> 27;
  return x;
}

std::string at(const Vec3& p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  return text;
}

// --- the wandering player

// Fingers on the movement stick and the look pad, as a thumb on a phone would hold them: a
// stretch of walking in one direction while turning at one rate, then the next stretch.
class Wanderer {
 public:
  explicit Wanderer(uint64_t seed) : random_(seed) {}

  void reseed(uint64_t seed) { random_.setSeed(seed); }

  // One frame: pushes the fingers while the controls are shown, lifts them when they go.
  void frame(World& world, Input& input, bool controls) {
    if (!controls) {
      lift(input);
      return;
    }
    Object* stick = findByPath(world, "UI/JoystickParent/joystickTexture");
    Object* pad = findByPath(world, "UI/swipe");
    std::optional<Rect> stickRect = stick ? screenRectOf(*stick, input.screenSize()) : std::nullopt;
    std::optional<Rect> padRect = pad ? screenRectOf(*pad, input.screenSize()) : std::nullopt;
    if (!stickRect || !padRect) {
      lift(input);
      return;
    }
    // A stretch that has walked into a wall for a second gives way to the next one.
    if (Object* player = world.find("Player")) {
      Vec3 p = player->transform().position();
      blocked_ = glm::length(p - lastSpot_) < 0.3f ? blocked_ + kFrame : 0;
      if (blocked_ == 0) lastSpot_ = p;
      if (blocked_ >= 1.0f && push_ != Vec2(0, 0)) left_ = 0;
    }
    if (left_ <= 0) {
      drawStretch();
      blocked_ = 0;
    }
    left_ -= kFrame;
    holdStick(input, *stickRect);
    turn(input, *padRect);
    tapButtons(world, input);
  }

  void lift(Input& input) {
    if (stickDown_) input.fingerUp(kStickFinger, stickAt_);
    if (lookDown_) input.fingerUp(kLookFinger, lookAt_);
    if (tapDown_) input.fingerUp(kTapFinger, tapAt_);
    stickDown_ = lookDown_ = tapDown_ = false;
    left_ = 0;
  }

 private:
  static constexpr int kStickFinger = 11, kLookFinger = 12, kTapFinger = 13;

  // The buttons the thumb taps when they show, and how often a second it does: doors are
  // opened at once, things taken and dropped now and then, a bed or a coffin hidden in for a
  // while (the same button gets him out again).
  struct Tap {
    const char* button;
    float perSecond;
  };
  static constexpr Tap kTaps[] = {{"openDoorButton", 2.0f},    {"pickUpButton", 0.5f},
                                  {"dropObjectButton", 0.05f}, {"bedButton1", 0.15f},
                                  {"bedButton2", 0.15f},       {"bedButton3", 0.15f},
                                  {"coffinButton1", 0.15f},    {"coffinButton2", 0.15f}};

  void drawStretch() {
    left_ = random_.range(0.5f, 4.0f);
    // Mostly forward, as people walk; now and then sideways, back, or standing still.
    float still = random_.value();
    if (still < 0.08f) {
      push_ = {0, 0};
    } else {
      float angle =
          random_.value() < 0.7f ? random_.range(-0.6f, 0.6f) : random_.range(-3.14159f, 3.14159f);
      float strength = random_.range(0.5f, 1.0f);
      push_ = {std::sin(angle) * strength, std::cos(angle) * strength};
    }
    // Pixels of look-pad drag per second: a glance, a slow turn or a quick one either way.
    turnRate_ = random_.value() < 0.3f ? 0.0f : random_.range(-420.0f, 420.0f);
  }

  void holdStick(Input& input, const Rect& rect) {
    Vec2 centre = rect.center();
    if (!stickDown_) {
      input.fingerDown(kStickFinger, centre);
      stickDown_ = true;
      stickAt_ = centre;
      return;  // the stick takes the finger this frame; it is pushed from the next
    }
    stickAt_ = centre + Vec2(push_.x * rect.width * 0.5f, push_.y * rect.height * 0.5f);
    input.fingerMove(kStickFinger, stickAt_);
  }

  void turn(Input& input, const Rect& pad) {
    // The finger lands at the same spot of the pad and is lifted and put back before it
    // would run off it.
    Vec2 home{pad.x + pad.width * 0.55f, pad.y + pad.height * 0.45f};
    if (lookDown_ && std::fabs(lookAt_.x - home.x) > pad.width * 0.3f) {
      input.fingerUp(kLookFinger, lookAt_);
      lookDown_ = false;
      return;
    }
    if (!lookDown_) {
      if (turnRate_ == 0) return;
      input.fingerDown(kLookFinger, home);
      lookDown_ = true;
      lookAt_ = home;
      return;
    }
    lookAt_.x += turnRate_ * kFrame;
    input.fingerMove(kLookFinger, lookAt_);
  }

  // A press this frame and the lift on the next, on the first shown button the draw picks.
  void tapButtons(World& world, Input& input) {
    if (tapDown_) {
      input.fingerUp(kTapFinger, tapAt_);
      tapDown_ = false;
      return;
    }
    for (const Tap& tap : kTaps) {
      Object* button = world.find(tap.button);
      if (!button || random_.value() >= tap.perSecond * kFrame) continue;
      std::optional<Rect> rect = screenRectOf(*button, input.screenSize());
      if (!rect) continue;
      tapAt_ = rect->center();
      input.fingerDown(kTapFinger, tapAt_);
      tapDown_ = true;
      return;
    }
  }

  Random random_;
  float left_ = 0;
  Vec2 push_{0, 0};
  float turnRate_ = 0;
  float blocked_ = 0;  ///< seconds the player has not got 0.3 m from lastSpot_
  Vec3 lastSpot_{0, 0, 0};
  bool stickDown_ = false, lookDown_ = false, tapDown_ = false;
  Vec2 stickAt_{0, 0}, lookAt_{0, 0}, tapAt_{0, 0};
};

// --- Morva stuck

struct Stuck {
  int game = 0, day = 0, runDay = 0;
  double dayTime = 0;
  Vec3 her, goal, pathEnd;
  std::string goalName, path;
  float measure = 0;
};

struct Where {
  int game = 0, day = 0;
  double dayTime = 0;
  int runDay = 0;  ///< the day's number in the whole run, from 1
};

// Turning to a bed, a coffin or the car she saw him hide in, for its 3 s.
bool checkingHidingPlace(const game::EnemyAIMorva& m) {
  return m.morvaIsFollow && m.timerBed > 0;
}

// Whether she is on her way to a goal at all (the header says when).
bool underWay(const game::EnemyAIMorva& m) {
  if (!m.isActiveAndEnabled() || !m.target) return false;
  return !m.waypointStop && !m.startTimerSearch && !m.MorvaSearching && !m.morvaSeeDoor &&
         !m.morvaSeeLockedDoor && !m.knockedOut() && !m.playerGetCaught && !m.attackingPlayer &&
         !m.morvaLookUnderBed && !m.droppingBeartrap && !m.hitByPepper && !m.morvaInBastu &&
         !m.prisondoorClosed && !checkingHidingPlace(m);
}

class StuckWatch {
 public:
  explicit StuckWatch(double seconds) : seconds_(seconds) {}

  void reset() { watching_ = false; }

  // Answers a stuck case the moment one shows; one per stretch without progress.
  std::optional<Stuck> observe(double now, const game::EnemyAIMorva& m, const Where& where) {
    if (!underWay(m)) {
      watching_ = false;
      return std::nullopt;
    }
    const Object* goal = m.target.get();
    Vec3 goalAt = goal->transform().position();
    Vec3 her = m.object().transform().position();
    const NavMeshAgent* agent = m.navComponent;
    float measure = glm::length(goalAt - her);
    std::string path = "none";
    Vec3 pathEnd = her;
    if (agent && agent->hasPath()) {
      // A goal off her mesh, or cut off from her part of it, leaves a partial path: what is
      // left beyond its end counts too.
      if (!agent->pathCorners().empty()) pathEnd = agent->pathCorners().back();
      measure = agent->remainingDistance() + glm::length(goalAt - pathEnd);
      path = agent->pathStatus() == NavPathStatus::Complete ? "complete" : "partial";
    }
    // Her agent plans the way to a new goal in the frame after she picks it; until then its
    // path is still the old one, so the first second of a goal only sets the starting mark.
    if (goal != goal_) goalSince_ = now;
    bool settling = now - goalSince_ < kSettleSeconds;
    if (!watching_ || goal != goal_ || settling || measure <= best_ - 1.0f ||
        glm::length(goalAt - goalStart_) >= 1.0f) {
      watching_ = true;
      reported_ = false;
      goal_ = goal;
      goalStart_ = goalAt;
      best_ = measure;
      since_ = now;
      return std::nullopt;
    }
    if (reported_ || now - since_ < seconds_) return std::nullopt;
    reported_ = true;
    return Stuck{where.game, where.day, where.runDay, where.dayTime, her,
                 goalAt,     pathEnd,   goal->name(), path,          measure};
  }

 private:
  static constexpr double kSettleSeconds = 1.0;

  double seconds_;
  double goalSince_ = 0;
  bool watching_ = false, reported_ = false;
  const Object* goal_ = nullptr;
  Vec3 goalStart_{0, 0, 0};
  float best_ = 0;
  double since_ = 0;
};

// --- the days

struct Tally {
  int days = 0, captures = 0, deaths = 0, survived = 0, games = 0;
  double captureTime = 0;
  std::vector<Stuck> stuck;
  std::vector<std::string> stalls;
};

class Soak {
 public:
  explicit Soak(const Options& o) : o_(o), wanderer_(o.seed), watch_(o.stuckSeconds) {
    settings_ = std::filesystem::temp_directory_path() /
                ("morva-soak-" + std::string(o.level.name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(settings_);
    GameOptions options;
    options.assets = assetsFolder("");
    options.settings = settings_;
    options.seed = o.seed;
    game_ = std::make_unique<Game>(options);
    if (!o.verbose) game_->world->log().setSink([](Log::Level, const std::string&) {});
  }
  ~Soak() {
    game_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(settings_, ignored);
  }

  Tally run() {
    World& world = *game_->world;
    Input& input = *game_->input;
    startGame(o_.firstGame);
    while (tally_.days < o_.days && !world.quitRequested()) {
      world.frame(kFrame);
      now_ += kFrame;
      if (world.sceneName() == "Scene")
        inHouse(world, input);
      else
        elsewhere(world);
    }
    wanderer_.lift(input);
    return tally_;
  }

 private:
  enum class Phase { Morning, Playing, Ending };

  void startGame(int number) {
    World& world = *game_->world;
    game_number_ = number;
    ++tally_.games;
    world.random().setSeed(mix(o_.seed, uint64_t(number)));
    wanderer_.reseed(mix(o_.seed, uint64_t(number) + 0x5EED));
    SettingsStore& s = world.settings();
    flow::writeDifficulty(s, o_.level.stored);
    s.setInt(keys::kPlacementGroup, 1 + number % flow::kPlacementGroups);
    s.setInt(keys::kGameOverScene, number % 4);
    world.loadScene("Scene");
    day_ = 0;
    phase_ = Phase::Ending;  // until the first morning counts day 1
    phaseStart_ = now_;
    watch_.reset();
    if (o_.verbose) std::printf("game %d starts\n", number);
  }

  void inHouse(World& world, Input& input) {
    auto* days = component<game::startNewDay>(world, "GameController");
    auto* morva = component<game::EnemyAIMorva>(world, "MorvaParent");
    auto* caught = component<game::playerCaught>(world, "Player");
    int day = days ? int(days->daysCounter) : 0;
    if (day != day_ && day > 0) {
      day_ = day;
      phase_ = Phase::Morning;
      phaseStart_ = now_;
      watch_.reset();
    }
    bool controls = findByPath(world, "UI/JoystickParent") != nullptr;
    switch (phase_) {
      case Phase::Morning:
        if (controls) {
          phase_ = Phase::Playing;
          phaseStart_ = now_;
          walked_ = 0;
        } else {
          stallCheck("the morning of day " + std::to_string(day_) + " never gave the controls");
        }
        break;
      case Phase::Playing:
        play(world, input, morva, caught, controls);
        break;
      case Phase::Ending:
        stallCheck("day " + std::to_string(day_) + " never ended");
        break;
    }
    if (phase_ != Phase::Playing) wanderer_.lift(input);
  }

  void play(World& world, Input& input, game::EnemyAIMorva* morva, game::playerCaught* caught,
            bool controls) {
    double played = now_ - phaseStart_;
    if (morva) {
      Where where{game_number_, day_, played, tally_.days + 1};
      if (auto stuck = watch_.observe(now_, *morva, where)) report(*stuck);
    }
    bool captured =
        morva && !morva->playerFallDeath && (morva->playerGetCaught || morva->morvaLookUnderBed);
    bool died = morva && morva->playerFallDeath;
    if (captured || died || (caught && caught->morvaTakePlayer)) {
      if (died) {
        ++tally_.deaths;
      } else {
        ++tally_.captures;
        tally_.captureTime += played;
      }
      endOfDay(died ? "died" : "caught", played);
      return;
    }
    if (played >= o_.cap) {
      ++tally_.survived;
      endOfDay("survived", played);
      // The day is over as a capture would end it: the player's side of a capture. Hiding
      // under a bed, in a coffin or in the car, his body, and that side with it, is switched
      // off: he comes out first.
      if (!caught) {
        comeOutOfHiding(world);
        caught = component<game::playerCaught>(world, "Player");
      }
      if (caught) caught->morvaTakePlayer = true;
      return;
    }
    wanderer_.frame(world, input, controls);
    if (Object* player = world.find("Player")) {
      Vec3 p = player->transform().position();
      if (played > 0) walked_ += glm::length(p - lastPlayer_);
      lastPlayer_ = p;
    }
  }

  static void comeOutOfHiding(World& world) {
    std::vector<game::ButtonBehaviour*> places;
    world.eachObject([&](Object& o) {
      if (auto* bed = o.getComponent<game::HideButton>(); bed && bed->PlayerHiding)
        places.push_back(bed);
      if (auto* car = o.getComponent<game::insideCarButton>(); car && car->PlayerHiding)
        places.push_back(car);
    });
    for (auto* place : places) place->TaskOnClick();
  }

  void endOfDay(const char* how, double played) {
    ++tally_.days;
    if (o_.verbose) {
      World& world = *game_->world;
      Object* player = world.find("Player");
      Object* morva = world.find("MorvaParent");
      std::printf(
          "game %d day %d: %s after %.1f s; the player walked %.0f m, ends at %s, Morva at %s\n",
          game_number_, day_, how, played, walked_,
          player ? at(player->transform().position()).c_str() : "-",
          morva ? at(morva->transform().position()).c_str() : "-");
    }
    phase_ = Phase::Ending;
    phaseStart_ = now_;
    watch_.reset();
  }

  // The menu after a lost game (or the ending after a won one): the next game.
  void elsewhere(World& world) {
    if (world.sceneLoadPending()) return;
    if (world.sceneName() == "Menu") {
      startGame(game_number_ + 1);
      return;
    }
    stallCheck("the game stayed in the scene \"" + world.sceneName() + "\"");
  }

  void stallCheck(const std::string& what) {
    if (now_ - phaseStart_ < o_.stallSeconds) return;
    std::string line = "stall: level " + std::string(o_.level.name) + " seed " +
                       std::to_string(o_.seed) + " game " + std::to_string(game_number_) + ": " +
                       what;
    std::printf("%s\n", line.c_str());
    tally_.stalls.push_back(line);
    // Carry on with a fresh game rather than hang here.
    startGame(game_number_ + 1);
  }

  // What plays this run again (everything but its length).
  std::string runOptions() const {
    char text[160];
    std::snprintf(text, sizeof text, "--level %s --seed %llu --cap %g --stuck %g", o_.level.name,
                  static_cast<unsigned long long>(o_.seed), o_.cap, o_.stuckSeconds);
    std::string options = text;
    if (o_.firstGame) options += " --first-game " + std::to_string(o_.firstGame);
    return options;
  }

  void report(const Stuck& s) {
    std::printf(
        "stuck: level %s seed %llu game %d day %d at %.1f s of play: she stands at %s, goal "
        "\"%s\" at %s, %.1f m away (path %s, ending at %s), not 1 m closer in %.0f s; again "
        "with: morva_soak %s --days %d --verbose\n",
        o_.level.name, static_cast<unsigned long long>(o_.seed), s.game, s.day, s.dayTime,
        at(s.her).c_str(), s.goalName.c_str(), at(s.goal).c_str(), s.measure, s.path.c_str(),
        at(s.pathEnd).c_str(), o_.stuckSeconds, runOptions().c_str(), s.runDay);
    if (o_.verbose) {
      std::printf("  her mind: %s\n", game::morvaMindLine(*game_->world).c_str());
      if (auto* m = component<game::EnemyAIMorva>(*game_->world, "MorvaParent"))
        if (const NavMeshAgent* agent = m->navComponent)
          std::printf("  her agent: speed %.2f, %s, moving at %.2f m/s\n", agent->speed,
                      agent->isStopped ? "stopped" : "not stopped", glm::length(agent->velocity()));
      if (s.path != "complete") carving(s);
    }
    std::fflush(stdout);
    tally_.stuck.push_back(s);
  }

  // What cuts her off: the obstacles carving her mesh now (open doors carve while they stand
  // open), and whether her path would reach the goal without them.
  void carving(const Stuck& s) {
    Navigation* nav = game_->navigation.get();
    if (!nav) return;
    std::vector<NavMeshObstacle*> carving;
    for (NavMeshObstacle* o : game_->world->live<NavMeshObstacle>())
      if (o->wantsCarve()) carving.push_back(o);
    for (NavMeshObstacle* o : carving) {
      Vec3 middle = o->transform().transformPoint(o->center);
      std::printf("  carving: %s (tag %s) at %s, %.1f m from her path's end\n",
                  o->object().path().c_str(), o->object().tag().c_str(), at(middle).c_str(),
                  glm::length(middle - s.pathEnd));
    }
    for (NavMeshObstacle* o : carving) o->setCarving(false);
    nav->updateCarving();
    NavPath path = nav->findPath(s.her, s.goal);
    std::printf("  without them her path would be %s\n",
                path.status == NavPathStatus::Complete ? "complete" : "partial still");
    for (NavMeshObstacle* o : carving) o->setCarving(true);
    nav->updateCarving();
    if (path.status != NavPathStatus::Complete) return;
    // The ones that cut her off alone: her path is whole with just that one not carving.
    for (NavMeshObstacle* o : carving) {
      o->setCarving(false);
      nav->updateCarving();
      if (nav->findPath(s.her, s.goal).status == NavPathStatus::Complete)
        std::printf("  cut off by %s alone\n", o->object().path().c_str());
      o->setCarving(true);
      nav->updateCarving();
    }
  }

  template <class T>
  static T* component(World& world, const char* name) {
    Object* o = world.find(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  Options o_;
  std::filesystem::path settings_;
  std::unique_ptr<Game> game_;
  Wanderer wanderer_;
  StuckWatch watch_;
  Tally tally_;
  double now_ = 0, phaseStart_ = 0;
  double walked_ = 0;
  Vec3 lastPlayer_{0, 0, 0};
  Phase phase_ = Phase::Ending;
  int game_number_ = 0, day_ = 0;
};

int usage() {
  std::fprintf(stderr,
               "usage: morva_soak --level normal|easy|hard|extreme|practice [--days N] "
               "[--seed S] [--first-game G] [--cap SECONDS] [--stuck SECONDS] [--allow-stuck] "
               "[--verbose]\n");
  return 2;
}

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (flag == "--verbose" || flag == "--allow-stuck") {
      (flag == "--verbose" ? o.verbose : o.allowStuck) = true;
      continue;
    }
    const char* v = value();
    if (!v) return false;
    char* end = nullptr;
    double n = std::strtod(v, &end);
    bool isNumber = end != v && *end == '\0' && std::isfinite(n) && n >= 0;
    if (flag == "--level") {
      auto it = std::find_if(std::begin(kLevels), std::end(kLevels),
                             [&](const Level& l) { return std::string(l.name) == v; });
      if (it == std::end(kLevels)) return false;
      o.level = *it;
    } else if (!isNumber) {
      return false;
    } else if (flag == "--days") {
      o.days = int(n);
    } else if (flag == "--seed") {
      o.seed = uint64_t(n);
    } else if (flag == "--first-game") {
      o.firstGame = int(n);
    } else if (flag == "--cap") {
      o.cap = n;
    } else if (flag == "--stuck") {
      o.stuckSeconds = n;
    } else {
      return false;
    }
  }
  return o.days > 0 && o.cap > 0 && o.stuckSeconds > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!parse(argc, argv, o)) return usage();
  Tally t = Soak(o).run();
  double mean = t.captures ? t.captureTime / t.captures : 0;
  std::printf(
      "level %s: %d days in %d games, %d captures (mean %.1f s to capture), %d deaths, %d "
      "survived (%.0f s cap), %zu stuck, %zu stalls\n",
      o.level.name, t.days, t.games, t.captures, mean, t.deaths, t.survived, o.cap, t.stuck.size(),
      t.stalls.size());
  bool failed = !t.stalls.empty() || (!t.stuck.empty() && !o.allowStuck);
  return failed ? 1 : 0;
}
