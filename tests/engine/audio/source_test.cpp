// An audio source's state as the game sees it, on the silent backend.

#include "audio_fixture.h"

namespace morva::testing {
namespace {

using SourceTest = AudioWorld;

// These tests pin down what an AudioSource reports (isPlaying, time, volume) and compare it with
// the voices the silent device holds and the plays Audio has recorded. A source starts voices
// through the world's Audio service, and each frame moves them on until their clip runs out. The
// timings rest on two clips: "beep" lasts one second, "blip" between 0.2 and 0.3. Many tests
// therefore look just before and just after such an end.
TEST_F(SourceTest, ClipThatDoesNotLoopStopsAfterItsLength) {
  AudioSource* s = source("Radio");
  s->play();
  EXPECT_TRUE(s->isPlaying());
  run(0.9f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.9f, 1e-3f);
  run(0.15f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
  EXPECT_TRUE(device->liveVoices().empty());
}

TEST_F(SourceTest, LoopingClipKeepsPlayingAndWraps) {
  AudioSource* s = source("Radio");
  s->setLoop(true);
  s->play();
  run(2.5f);
  EXPECT_TRUE(s->isPlaying());
  // 2.5 seconds into a one-second clip is the middle of the third pass.
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
  // Turning the loop off lets the current pass finish: 0.5 + 0.6 = 1.1 seconds, just past its end.
  s->setLoop(false);
  run(0.6f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, PlayRestartsFromTheBeginning) {
  AudioSource* s = source("Radio");
  s->play();
  run(0.6f);
  // Without a restart the clip would be over by now, at 0.6 + 0.6 = 1.2 seconds. The second play
  // also replaces the first voice instead of adding one.
  s->play();
  run(0.6f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.6f, 1e-3f);
  EXPECT_EQ(device->liveVoices().size(), 1u);
}

TEST_F(SourceTest, PitchChangesHowFastTheClipRunsOut) {
  AudioSource* s = source("Radio");
  // At pitch 2 the one-second clip lasts half a second, so it still plays at 0.45 and has ended at
  // 0.55.
  s->setPitch(2);
  s->play();
  run(0.45f);
  EXPECT_TRUE(s->isPlaying());
  run(0.1f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, ListenerPauseFreezesSoundsWithoutStoppingThem) {
  AudioSource* s = source("Radio");
  s->play();
  run(0.5f);
  audio->setListenerPaused(true);
  EXPECT_TRUE(device->paused());
  EXPECT_EQ(device->soundingVoices(), 0);
  run(5);
  // A paused listener leaves isPlaying true, unlike the source's own pause. Code that waits for a
  // sound to end keeps waiting through a paused game.
  EXPECT_TRUE(s->isPlaying()) << "a paused game keeps its sound, to go on with later";
  EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
  audio->setListenerPaused(false);
  EXPECT_FALSE(device->paused());
  // Play goes on from 0.5 seconds, so this reaches 0.9 and the next run 1.05.
  run(0.4f);
  EXPECT_TRUE(s->isPlaying());
  run(0.15f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, SoundStartedDuringListenerPauseWaitsForTheUnpause) {
  audio->setListenerPaused(true);
  AudioSource* s = source("Radio");
  s->play();
  run(3);
  EXPECT_TRUE(s->isPlaying());
  // The source counts as playing and is on the record from the call on, but its clip has not
  // moved.
  EXPECT_EQ(s->time(), 0);
  EXPECT_EQ(audio->playCount("beep"), 1u);
}

TEST_F(SourceTest, TimeScaleDoesNotSlowSounds) {
  // The in-game menu stops the game with time scale 0; its clicks must still play out.
  AudioSource* s = source("Radio");
  world->setTimeScale(0);
  s->play();
  run(1.1f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, SourcePauseHoldsItsPlaceUntilUnpaused) {
  AudioSource* s = source("Radio");
  s->play();
  run(0.3f);
  s->pause();
  // The source's own pause makes isPlaying false though the place in the clip is kept, so false
  // alone does not mean the clip has ended.
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->counts().pauses, 1);
  EXPECT_EQ(device->soundingVoices(), 0);
  run(2);
  EXPECT_NEAR(s->time(), 0.3f, 1e-3f);
  s->unPause();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(device->counts().unpauses, 1);
  // 0.3 seconds before the pause and 0.8 after it make 1.1, past the end.
  run(0.8f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, OneShotsOverlapTheMainClipAndStopEndsThemAll) {
  AudioSource* s = source("Steps", "beep");
  s->playOneShot(clip("blip"));
  s->playOneShot(clip("blip"), 0.5f);
  EXPECT_TRUE(s->isPlaying());
  // time() belongs to the main clip, which has not been started here, even though isPlaying is
  // already true because of the one-shots.
  EXPECT_EQ(s->time(), 0) << "one-shots do not move the main clip";
  EXPECT_EQ(device->liveVoices().size(), 2u);
  s->play();
  // The main clip gets a voice of its own beside the two one-shots, and stop() ends all three.
  EXPECT_EQ(device->liveVoices().size(), 3u);
  s->stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(device->liveVoices().empty());
}

TEST_F(SourceTest, OneShotEndsAfterItsOwnLength) {
  // No main clip is set, so isPlaying can be true here only because of the one-shot.
  AudioSource* s = source("Steps", nullptr);
  s->playOneShot(clip("blip"));
  run(0.2f);
  EXPECT_TRUE(s->isPlaying());
  run(0.1f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(SourceTest, ChangingTheClipStopsTheOldOne) {
  AudioSource* s = source("Wind", "beep");
  s->play();
  s->setClip(clip("blip"));
  EXPECT_FALSE(s->isPlaying());
  s->play();
  // Long enough for the blip but not for the beep, so an end here shows that the new clip was the
  // one played.
  run(0.3f);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, PlayOnAwakePlaysEachTimeTheObjectIsSwitchedOn) {
  Object* holder = world->create("ForestSound");
  // Switched off first, so that clip and flag are in place before the source is switched on; play
  // on awake is then decided with both known.
  holder->setActive(false);
  auto* s = holder->addComponent<AudioSource>();
  s->setClip(clip("beep"));
  s->setPlayOnAwake(true);
  holder->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  holder->setActive(false);
  EXPECT_FALSE(s->isPlaying()) << "a source falls silent when switched off";
  EXPECT_TRUE(device->liveVoices().empty());
  holder->setActive(true);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_EQ(audio->playCount("beep"), 2u);
}

TEST_F(SourceTest, InactiveSourceDoesNotPlay) {
  AudioSource* s = source("Radio");
  s->object().setActive(false);
  s->play();
  s->playOneShot(clip("blip"));
  EXPECT_FALSE(s->isPlaying());
  // A play on an inactive source is dropped before it reaches the record, unlike a play of an
  // unknown clip, which is counted.
  EXPECT_TRUE(audio->plays().empty());
}

TEST_F(SourceTest, DestroyingTheObjectStopsItsSound) {
  AudioSource* s = source("Radio");
  s->setLoop(true);
  s->play();
  world->destroy(&s->object());
  // Destruction takes effect at the end of a frame, so the voice is checked only after one.
  world->frame(0.05f);
  EXPECT_TRUE(device->liveVoices().empty());
  EXPECT_EQ(audio->activeSourceCount(), 0u);
}

TEST_F(SourceTest, UnknownClipIsLoggedOnceAndNotPlayed) {
  AudioSource* s = source("Radio", "noSuchClip");
  s->play();
  s->play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(audio->playCount("noSuchClip"), 2u) << "the attempt is still on the record";
  world->frame(0.05f);
  size_t warnings = 0;
  for (const auto& line : world->log().recent())
    if (line.find("noSuchClip") != std::string::npos) ++warnings;
  // Two attempts but a single line in the log: the warning comes once, so a sound asked for again
  // and again does not flood it.
  EXPECT_EQ(warnings, 1u);
}

TEST_F(SourceTest, SourceWithoutClipDoesNothing) {
  AudioSource* s = source("Radio", nullptr);
  s->play();
  // A default ClipAsset names no clip, and like a missing main clip it leaves no record.
  s->playOneShot(ClipAsset{});
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(audio->plays().empty());
}

TEST_F(SourceTest, PlayRecordDescribesThePlay) {
  Object* parent = world->create("House");
  AudioSource* s = source("Clock", "beep", {1, 2, 3});
  s->object().setParent(parent);
  s->setVolume(0.4f);
  s->setSpatialBlend(0.75f);
  s->setLoop(true);
  // Moves the clock off zero, so the recorded time has to come from the world and cannot pass as a
  // default.
  run(0.5f);
  s->play();
  s->playOneShot(clip("blip"), 0.5f);

  ASSERT_EQ(audio->plays().size(), 2u);
  const PlayRecord& main = audio->plays()[0];
  EXPECT_EQ(main.clip, "beep");
  EXPECT_FLOAT_EQ(main.volume, 0.4f);
  EXPECT_FLOAT_EQ(main.spatialBlend, 0.75f);
  EXPECT_EQ(main.position, Vec3(1, 2, 3));
  EXPECT_EQ(main.objectPath, "House/Clock");
  EXPECT_NEAR(main.time, 0.5, 1e-4);
  EXPECT_FALSE(main.oneShot);
  EXPECT_TRUE(main.loop);
  const PlayRecord& shot = audio->plays()[1];
  EXPECT_EQ(shot.clip, "blip");
  // The one-shot's scale is multiplied by the source's volume: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(shot.volume, 0.2f);
  EXPECT_TRUE(shot.oneShot);
  // The source loops, but its one-shots do not take that over; otherwise they would never end.
  EXPECT_FALSE(shot.loop);
}

TEST_F(SourceTest, VolumeIsCappedToTheUnitRange) {
  AudioSource* s = source("Crickets");
  s->setVolume(1.7f);
  // Out-of-range values are clamped when set, so the getter returns the value in use: 1.7 reads as
  // 1 and -0.2 as 0.
  EXPECT_EQ(s->volume(), 1);
  s->setVolume(-0.2f);
  EXPECT_EQ(s->volume(), 0);
  audio->setListenerVolume(3);
  EXPECT_EQ(audio->listenerVolume(), 1);
}

TEST_F(SourceTest, ListenerVolumeReachesTheDevice) {
  audio->setListenerVolume(0.25f);
  world->frame(0.05f);
  EXPECT_FLOAT_EQ(device->listenerGain(), 0.25f);
}

TEST_F(SourceTest, WithoutAudioServiceASourceIsSilent) {
  // A world with no Audio service, separate from the fixture's. The source has to cope with
  // finding none.
  World bare;
  auto* s = bare.create("Radio")->addComponent<AudioSource>();
  s->setClip(clip("beep"));
  s->play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SourceTest, CopiesFromATemplateKeepTheSettingsButNotTheSound) {
  registerAudioComponents(world->registry());
  Object* prefab = world->createTemplate("Vase");
  auto* original = prefab->addComponent<AudioSource>();
  original->setClip(clip("blip"));
  original->setVolume(0.3f);
  original->setPlayOnAwake(true);
  Object* copy = world->instantiate(*prefab, {1, 0, 0}, Quat{1, 0, 0, 0});
  auto* s = copy->getComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->volume(), 0.3f);
  EXPECT_TRUE(s->isPlaying()) << "plays on awake like any source switched on";
  // The template has the same play-on-awake setting, but templates are not active in the
  // hierarchy, so only the copy sounds.
  EXPECT_FALSE(original->isPlaying());
  EXPECT_EQ(audio->plays().back().objectPath, "Vase(Clone)");
}

TEST_F(SourceTest, DebugViewListsWhatSounds) {
  audio->setLogPlays(true);
  AudioSource* s = source("Radio");
  s->play();
  EXPECT_TRUE(world->log().contains("audio: play beep on Radio"));
  world->frame(0.5f);
  std::string view = audio->describe();
  EXPECT_NE(view.find("listener (origin)"), std::string::npos) << view;
  // The view shows place and length in seconds; a frame of 0.5 puts the one-second beep at its
  // half. With no listener in the world the origin stands in for one.
  EXPECT_NE(view.find("Radio: beep@0.50/1.00"), std::string::npos) << view;
}

TEST(AudioLifetime, SourcesOutlivingTheAudioSystemAreSafe) {
  auto world = std::make_unique<World>();
  auto audio = std::make_unique<Audio>(std::make_unique<NullAudioBackend>(), twoTestClips());
  world->addSystem(audio.get());
  world->provide<Audio>(audio.get());
  Object* o = world->create("Camera");
  o->addComponent<AudioListener>();
  auto* s = o->addComponent<AudioSource>();
  s->setClip(clip("beep"));
  s->play();
  // The world drops the system and the service before the object is freed, so it keeps no pointer
  // to it. The source must then answer isPlaying and stop without an audio system.
  world->removeSystem(audio.get());
  world->provide<Audio>(static_cast<Audio*>(nullptr));
  audio.reset();
  EXPECT_FALSE(s->isPlaying());
  s->stop();
  world.reset();  // destroys the listener and the source; neither may touch the old system
}

}  // namespace
}  // namespace morva::testing
