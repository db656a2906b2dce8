// Sounds played at a point on a temporary emitter that goes once its clip has been heard.

#include "audio_fixture.h"

namespace morva::testing {
namespace {

using OneShotTest = AudioWorld;

// These tests follow a one-shot from playClipAtPoint, which creates an object with a playing
// AudioSource and adds a PlayRecord, to its removal from the world. Time moves through run() or
// world->frame(), and the Ref handles read null once the emitter is destroyed, so they can be
// checked where a raw pointer would dangle. The clips are "beep", one second long, and "blip",
// which ends between 0.2 and 0.3 seconds.
TEST_F(OneShotTest, EmitterStandsAtThePointFullyPositional) {
  Object* emitter = audio->playClipAtPoint(*world, clip("beep"), {4, 0, -2}, 0.6f);
  ASSERT_NE(emitter, nullptr);
  EXPECT_EQ(emitter->name(), "One shot audio");
  EXPECT_EQ(emitter->transform().position(), Vec3(4, 0, -2));
  auto* s = emitter->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(s->spatialBlend(), 1);
  EXPECT_FLOAT_EQ(s->volume(), 0.6f);

  ASSERT_EQ(audio->plays().size(), 1u);
  const PlayRecord& r = audio->plays()[0];
  EXPECT_EQ(r.clip, "beep");
  EXPECT_TRUE(r.oneShot);
  EXPECT_EQ(r.spatialBlend, 1);
  EXPECT_EQ(r.position, Vec3(4, 0, -2));
  EXPECT_EQ(r.objectPath, "One shot audio");
}

TEST_F(OneShotTest, EmitterIsRemovedAfterItsClip) {
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("beep"), {0, 0, 0});
  run(0.9f);
  EXPECT_TRUE(emitter);
  // 0.9 + 0.15 = 1.05 seconds in all, so the two checks stand on either side of the one-second
  // end.
  run(0.15f);
  EXPECT_FALSE(emitter) << "the emitter must not outlive its clip";
  EXPECT_EQ(world->find("One shot audio"), nullptr);
  EXPECT_TRUE(device->liveVoices().empty());
}

TEST_F(OneShotTest, EachEmitterGoesAfterItsOwnClip) {
  Ref<Object> longOne = audio->playClipAtPoint(*world, clip("beep"), {0, 0, 0});
  Ref<Object> shortOne = audio->playClipAtPoint(*world, clip("blip"), {1, 0, 0});
  run(0.3f);
  EXPECT_TRUE(longOne);
  EXPECT_FALSE(shortOne);
  run(0.75f);
  EXPECT_FALSE(longOne);
}

TEST_F(OneShotTest, PausedListenerKeepsTheEmitterUntilItsClipHasPlayed) {
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("beep"), {0, 0, 0});
  run(0.5f);
  audio->setListenerPaused(true);
  // These three seconds must not count towards the clip. It has played 0.5 seconds before the
  // pause, reaches 0.9 after the next run and passes its end at 1.05.
  run(3);
  EXPECT_TRUE(emitter) << "a paused game keeps its sounds, one-shots included";
  EXPECT_TRUE(emitter->getComponent<AudioSource>()->isPlaying());
  audio->setListenerPaused(false);
  run(0.4f);
  EXPECT_TRUE(emitter);
  run(0.15f);
  EXPECT_FALSE(emitter);
}

TEST_F(OneShotTest, EmitterIsRemovedInTheMenuWhereTimeStands) {
  // Emitters age by the sound's own clock; if their removal used scaled time, they would pile up
  // while the menu is open.
  world->setTimeScale(0);
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("blip"), {0, 0, 0});
  run(0.3f);
  EXPECT_FALSE(emitter);
}

TEST_F(OneShotTest, EmitterOfAnUnknownClipGoesAtOnce) {
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("nothing"), {0, 0, 0});
  world->frame(0.02f);
  EXPECT_FALSE(emitter);
  // The play is recorded even though no such clip exists, so a missing sound still shows in the
  // count.
  EXPECT_EQ(audio->playCount("nothing"), 1u);
}

TEST_F(OneShotTest, SceneLoadTakesEmittersWithIt) {
  world->setSceneLoader([](World& w, const std::string&) {
    w.create("Fresh");
    return true;
  });
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("beep"), {0, 0, 0});
  world->loadScene("Menu");
  // The checks come after a frame, which gives the requested load time to take place.
  world->frame(0.02f);
  EXPECT_FALSE(emitter);
  EXPECT_TRUE(device->liveVoices().empty());
  EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(OneShotTest, ListenerStateSurvivesASceneLoad) {
  world->setSceneLoader([](World&, const std::string&) { return true; });
  audio->setListenerVolume(0.3f);
  audio->setListenerPaused(true);
  world->loadScene("Menu");
  world->frame(0.02f);
  EXPECT_FLOAT_EQ(audio->listenerVolume(), 0.3f);
  EXPECT_TRUE(audio->listenerPaused());
}

}  // namespace
}  // namespace morva::testing
