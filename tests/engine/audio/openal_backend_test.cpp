// The device backend, on OpenAL Soft's null driver (a real device without a sound card).

#include <gtest/gtest.h>

#include <cstdlib>

#include "audio_fixture.h"
#include "engine/audio/openal_backend.h"

namespace morva::testing {
namespace {

// These tests run the Audio system on a real OpenAL backend and check its voice count against what
// the sources report. The fixture opens the backend, hands it to Audio together with the two test
// clips, and registers Audio with the world both as a system and as a service. From then on frames
// drive everything, and soundingVoices() tells how many voices are audible at that moment. The
// last test stands apart from the fixture, since it needs a process in which no device can be
// opened.
class OpenAlTest : public ::testing::Test {
 protected:
  // The last argument of setenv is 0, so a driver list already set in the environment wins over
  // the null driver.
  void SetUp() override {
    // OpenAL reads this once, at its first call in the process; nothing before has called it.
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::string why;
    auto backend = openOpenAlBackend(&why);
    ASSERT_NE(backend, nullptr) << why;
    EXPECT_STREQ(backend->name(), "openal");
    audio = std::make_unique<Audio>(std::move(backend), twoTestClips());
    world = std::make_unique<World>();
    world->addSystem(audio.get());
    world->provide<Audio>(audio.get());
  }
  // The world goes first, so its sources and listeners are destroyed while the audio system is
  // still there.
  void TearDown() override { world.reset(); }
  void run(float seconds) {
    // Steps of 0.05 seconds, so run(0.1f) is two frames. The small margin keeps rounding in the
    // summed t from adding one frame too many.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) world->frame(0.05f);
  }

  std::unique_ptr<Audio> audio;
  std::unique_ptr<World> world;
};

TEST_F(OpenAlTest, SourcesPlayPauseAndEndOnTheDevice) {
  Object* camera = world->create("Main Camera");
  camera->addComponent<AudioListener>();
  auto* music = world->create("Music")->addComponent<AudioSource>();
  music->setClip(clip("beep"));
  music->setLoop(true);
  music->play();
  Ref<Object> emitter = audio->playClipAtPoint(*world, clip("blip"), {3, 0, 1});
  EXPECT_EQ(audio->backend().soundingVoices(), 2);

  run(0.1f);
  audio->setListenerPaused(true);
  EXPECT_EQ(audio->backend().soundingVoices(), 0);
  // Pausing the music while the listener is paused sets two pauses at once. Lifting the listener's
  // brings back only the blip, hence one voice.
  music->pause();
  audio->setListenerPaused(false);
  EXPECT_EQ(audio->backend().soundingVoices(), 1)
      << "the source's own pause outlasts the listener's";
  music->unPause();
  EXPECT_EQ(audio->backend().soundingVoices(), 2);

  audio->setListenerVolume(0.5f);
  // With the 0.1 seconds before the pause the blip has now had 0.4, more than its length, while
  // the music goes on because it loops.
  run(0.3f);
  EXPECT_FALSE(emitter);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(audio->backend().soundingVoices(), 1);
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(audio->backend().soundingVoices(), 0);
}

TEST_F(OpenAlTest, SoundStartedDuringThePauseStartsAtTheUnpause) {
  audio->setListenerPaused(true);
  auto* s = world->create("Clock")->addComponent<AudioSource>();
  s->setClip(clip("beep"));
  s->play();
  EXPECT_EQ(audio->backend().soundingVoices(), 0);
  audio->setListenerPaused(false);
  EXPECT_EQ(audio->backend().soundingVoices(), 1);
}

TEST_F(OpenAlTest, ManyVoicesAtOnceDoNotBreakTheBookkeeping) {
  auto* s = world->create("Crowd")->addComponent<AudioSource>();
  for (int i = 0; i < 80; ++i) s->playOneShot(clip("blip"));  // more than the device pool
  EXPECT_TRUE(s->isPlaying());
  // Sounds beyond the pool must end by the clock like the others, or the source would report
  // playing forever.
  run(0.3f);
  EXPECT_FALSE(s->isPlaying());
  for (int i = 0; i < 10; ++i) s->playOneShot(clip("blip"));
  run(0.3f);
  EXPECT_FALSE(s->isPlaying());
}

// Without a sound device the game runs silent after one warning. A fresh process is needed,
// because OpenAL reads its driver list once.
TEST(NoSoundDevice, FallsBackToTheSilentBackendWithOneWarning) {
  // The threadsafe style starts the test binary anew for the child instead of only forking, so a
  // driver list read by earlier tests is not carried over.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code: 0 needs both the silent backend and exactly one
  // warning.
  EXPECT_EXIT(
      {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        Log log;
        int warnings = 0;
        log.setSink([&](Log::Level level, const std::string&) {
          if (level == Log::Level::Warning) ++warnings;
        });
        auto backend = openAudioBackend(log);
        bool silent = std::string(backend->name()) == "null";
        std::exit(silent && warnings == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace morva::testing
