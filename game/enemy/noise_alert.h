#pragma once
// Morva has no ears. A noise is a protocol: whatever makes it raises her flag, plays its
// sound and drops a marker where it happened; on her next physics step she runs to the newest
// marker. Every noise of the house goes through the one alert below: the creaking boards, the
// clock, everything that falls on the floor, and the weapons and traps.
//
// Markers are copies of the template "TempNavObjects", so they are named
// "TempNavObjects(Clone)". There is one current marker; when a new one is placed, the one
// before it is renamed "TempNavObjects(Clone)Old". Nothing keeps a reference to a marker: they
// are found by these two names only.

#include <functional>

#include "engine/core/world.h"

namespace morva::game {

class EnemyAIMorva;

namespace noise {

inline constexpr const char* kMarker = "TempNavObjects(Clone)";
inline constexpr const char* kOldMarker = "TempNavObjects(Clone)Old";
inline constexpr const char* kMorvaName = "MorvaParent";
// A marker renamed old by a source that cleans up is destroyed this long after.
inline constexpr float kOldMarkerLifetime = 0.5f;

// Which of her flags a noise writes. Three: morvaHearObject set, startTimerSearch and
// MorvaSearching cleared (a search under way stops). Four: also timerSearch to 0. Five: also
// resetSafeTimer cleared, so her safety timer restarts once for the new goal. None: a marker
// without telling her (the freeze trap).
enum class Flags { None, Three, Four, Five };
// When the source's own sound plays: before the marker step, right after placing a marker
// (so not at all when none is placed), or never.
enum class Sound { None, Before, After };
// What a source does when it finds only an old marker: it destroys it, and then places a new
// one (Always) or none (OldOnly).
enum class Marker { Always, OldOnly };

struct Rule {
  Flags flags = Flags::Three;
  Sound sound = Sound::None;
  Marker marker = Marker::OldOnly;
  bool cleanUp = false;  ///< destroys the renamed old marker kOldMarkerLifetime later
};

// One noise at one place.
struct Noise {
  Ref<Object> morva;        ///< carries EnemyAIMorva; empty: nobody is told
  Ref<Object> spawnObject;  ///< the marker template; empty: no marker is placed
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  std::function<void()> sound;  ///< the source's sound; may be empty
};

// The alert, in its order: tell her, the sound when it comes first, the marker (and the sound
// when it comes after it), and the clean-up of the old marker. Start it on the source
// (startSequence, or co_await it from the source's own sequence): it runs to its end at once
// unless it has an old marker to clean up.
Sequence alert(World& world, Rule rule, Noise noise);

// Step one alone: the flags of `flags` written on her.
void tellMorva(EnemyAIMorva& morva, Flags flags);

}  // namespace noise
}  // namespace morva::game
