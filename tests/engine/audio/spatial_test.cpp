// How loud and from where a source is heard, as handed to the device.

#include "audio_fixture.h"

namespace morva::testing {
namespace {

using SpatialTest = AudioWorld;

// These tests check the numbers Audio works out for a source: its gain, and its position in the
// listener's axes. paramsFor() gives them directly, without playing anything, and the last test
// reads them from the device's live voice after frames have passed on a move. Where a test creates
// no listener, distances count from the origin.
struct GainCase {
  const char* what;
  float blend;
  float distance;
  bool mute;
  float expectedGain;
};

// The 3D part is minDistance over distance, with the distance held between minDistance and
// maxDistance. At 4 that is 2/4, so the gain is 0.8 * 0.5 = 0.4; at 100 it stays at 2/20. Half
// blend mixes it evenly with the 2D factor 1: 0.8 * (0.5 + 0.5 * 0.5) = 0.6.
TEST_F(SpatialTest, GainFollowsDistanceBlendAndMute) {
  const GainCase cases[] = {
      {"2D ignores distance", 0, 40, false, 0.8f},
      {"3D inside minDistance is full", 1, 1.5f, false, 0.8f},
      {"3D at twice minDistance is half", 1, 4, false, 0.4f},
      {"3D stops softening at maxDistance", 1, 100, false, 0.8f * 2 / 20},
      {"half blend is halfway", 0.5f, 4, false, 0.6f},
      {"muted plays silently", 0, 1, true, 0},
  };
  for (const GainCase& c : cases) {
    AudioSource* s = source(c.what, "beep", {c.distance, 0, 0});
    s->setVolume(0.8f);
    s->setSpatialBlend(c.blend);
    s->setMinDistance(2);
    s->setMaxDistance(20);
    s->setMute(c.mute);
    EXPECT_NEAR(audio->paramsFor(*s).gain, c.expectedGain, 1e-4f) << c.what;
  }
}

TEST_F(SpatialTest, PositionIsInTheListenersAxes) {
  Object* camera = world->create("Main Camera");
  camera->addComponent<AudioListener>();
  camera->transform().setPosition({10, 0, 0});
  // Turned this way, z in the listener's axes is world x minus 10, and x is world z negated. The
  // source at x 15 is thus 5 ahead, and the one at z -3 is 3 to the right.
  camera->transform().setEulerAngles({0, 90, 0});  // looking along +x

  AudioSource* ahead = source("Ahead", "beep", {15, 0, 0});
  ahead->setSpatialBlend(1);
  Vec3 rel = audio->paramsFor(*ahead).listenerRelative;
  EXPECT_NEAR(rel.z, 5, 1e-4f);
  EXPECT_NEAR(rel.x, 0, 1e-4f);

  AudioSource* right = source("Right", "beep", {10, 0, -3});
  right->setSpatialBlend(1);
  EXPECT_NEAR(audio->paramsFor(*right).listenerRelative.x, 3, 1e-4f);

  AudioSource* flat = source("Flat", "beep", {10, 0, -3});
  EXPECT_EQ(audio->paramsFor(*flat).listenerRelative, Vec3(0, 0, 0)) << "2D is inside the head";
}

TEST_F(SpatialTest, LatestEnabledListenerWins) {
  Object* a = world->create("A");
  a->addComponent<AudioListener>();
  Object* b = world->create("B");
  b->addComponent<AudioListener>();
  EXPECT_EQ(audio->listenerObject(), b);
  // Switching off the latest listener hands hearing back to the earlier one, so listeners that are
  // still enabled must be remembered.
  b->setActive(false);
  EXPECT_EQ(audio->listenerObject(), a);
  a->setActive(false);
  EXPECT_EQ(audio->listenerObject(), nullptr);
}

TEST_F(SpatialTest, MovingSourceIsFollowedEachFrame) {
  AudioSource* s = source("Morva", "beep", {0, 0, 2});
  s->setSpatialBlend(1);
  s->setLoop(true);
  s->play();
  world->frame(0.02f);
  s->transform().setPosition({0, 0, 8});
  world->frame(0.02f);
  ASSERT_EQ(device->liveVoices().size(), 1u);
  const VoiceParams& v = device->liveVoices().begin()->second;
  EXPECT_NEAR(v.listenerRelative.z, 8, 1e-4f);
  // Volume and minDistance are left at their defaults, which makes the gain at distance 8 one
  // eighth.
  EXPECT_NEAR(v.gain, 1.0f / 8, 1e-4f);
  EXPECT_TRUE(v.loop);
}

}  // namespace
}  // namespace morva::testing
