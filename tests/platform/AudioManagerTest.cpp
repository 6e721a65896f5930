/*
 * Checks the audio manager against a sound kit that records each call and advances one frame per
 * SoundSystem::update(). Tables give the expected track paths, effect names and voice counts, and
 * the tests compare them with the recorded loads, plays, stops and volume changes. The working
 * order is: start the kit, hand initialize() a callback, let initializeCommon() load the sounds
 * and run that callback, then play. The kit and its record are shared by the whole process, so
 * tests clear the record just before the step they measure.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "platform/AudioManager.h"
#include "support/LogCapture.h"

namespace {

using engine::SoundCall;
using engine::SoundSystem;
using host::JavaHost;

// This path is also the first half of the target recorded for each effect voice; see voiceName().
constexpr const char* kBank = "audio/se/se.ckb";

// The voices field is the number of copies of an effect that are loaded, and so the number that
// can sound at once.
struct EffectRow {
  AudioManager::eSE_TYPE effect;
  const char* name;
  int voices;
};

const std::vector<EffectRow> kEffects = {
    {AudioManager::SE_BTN, "btn", 2},
    {AudioManager::SE_HOUSE_SERVANT_TAP, "house_servant_tap", 10},
    {AudioManager::SE_HOUSE_SERVANT_APPEAR, "house_servant_appear", 2},
    {AudioManager::SE_SERVANT_RUSH, "servant_rush", 2},
    {AudioManager::SE_SERVANT_MOTION_GET, "servant_motion_get", 2},
    {AudioManager::SE_FRIENDLY_UP, "friendly_up", 2},
    {AudioManager::SE_REWARD_GET, "reward_get", 2},
    {AudioManager::SE_POO_CLEAN, "poo_clean", 12},
    {AudioManager::SE_POO_CLEAN_UP, "poo_clean_up", 12},
    {AudioManager::SE_FLYER_APPEAR, "flyer_appear", 2},
    {AudioManager::SE_TV_APPEAR, "tv_appear", 2},
    {AudioManager::SE_BADGE_GET, "badge_get", 4},
    {AudioManager::SE_KEMBO_TIBBO_TAP, "kembo_tibbo_tap", 2},
    {AudioManager::SE_FRIENDLY_GAIN, "friendly_gain", 4},
    {AudioManager::SE_COIN_GAIN, "coin_gain", 4},
    {AudioManager::SE_LEVEL_UP, "level_up", 4},
    {AudioManager::SE_ALBUM_OPEN, "album_open", 2},
};

// The index is the track number passed to getBgmPath(), and the order is also the one in which the
// streams must be loaded.
const std::vector<std::string> kTracks = {"audio/bgm/bgm_title.cks", "audio/bgm/bgm_house.cks",
                                          "audio/bgm/bgm_album.cks"};

// With the table above this gives 70, the number of bank sounds loaded and of voices touched by a
// volume change or a full stop.
int totalVoices() {
  int total = 0;
  for (const EffectRow& row : kEffects) total += row.voices;
  return total;
}

// Builds the target the kit records for a voice, for example "audio/se/se.ckb#btn". All voices of
// one effect share it, so plays are counted per effect and not per voice.
std::string voiceName(const char* name) { return std::string(kBank) + "#" + name; }

// Each comparison adds 0 or 1. The call's value is ignored, so a play counts whatever its volume.
size_t count(const std::vector<SoundCall>& calls, const std::string& op, const std::string& target) {
  size_t n = 0;
  for (const SoundCall& call : calls) n += call.op == op && call.target == target;
  return n;
}

// A fresh manager over a started kit, reading the sound lengths from Resources/; the record starts empty.
class AudioManagerTest : public ::testing::Test {
 protected:
  // The shutdown comes first so that a kit left running by another test cannot carry over. The
  // manager is built only once the kit has started, and the second clear drops what starting and
  // building recorded.
  void SetUp() override {
    SoundSystem::shutdown();
    SoundSystem::clearCalls();
    ASSERT_TRUE(SoundSystem::init({nullptr, &context_}));
    audio_ = std::make_unique<AudioManager>();
    SoundSystem::clearCalls();
  }
  // Destroying the manager shuts the kit down, which is itself recorded, so the record is cleared
  // afterwards.
  void TearDown() override {
    audio_.reset();
    SoundSystem::clearCalls();
  }

  // Started kit and everything loaded, with the record cleared.
  void load() {
    audio_->initializeCommon();
    SoundSystem::clearCalls();
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) SoundSystem::update();
  }
  static size_t plays(const std::string& target) { return count(SoundSystem::getCalls(), "play", target); }

  // The kit is given this object's address at init, so it has to live as long as the fixture.
  // Declared before audio_, it is also destroyed after it.
  _jobject context_;
  std::unique_ptr<AudioManager> audio_;
};

TEST(AudioManagerTables, GiveEveryTrackAndEffectAndThrowMinusOneOutside) {
  for (size_t track = 0; track < kTracks.size(); ++track) {
    EXPECT_EQ(AudioManager::getBgmPath(static_cast<int>(track)), kTracks[track]);
  }
  for (const EffectRow& row : kEffects) {
    EXPECT_STREQ(AudioManager::getSeName(row.effect), row.name);
    EXPECT_EQ(AudioManager::getSeMemoryCount(row.effect), row.voices) << row.name;
  }
  // -1 and 3 are the nearest numbers on each side of the three tracks. The catch compares the
  // thrown value as well as its type.
  for (int outside : {-1, 3}) {
    try {
      AudioManager::getBgmPath(outside);
      ADD_FAILURE() << "track " << outside << " did not throw";
    } catch (int thrown) {
      EXPECT_EQ(thrown, -1);
    }
  }
  // 17 is the number of rows in kEffects, so it is the first index past a table of that size.
  // EXPECT_THROW checks only that an int is thrown, not which one.
  for (int outside : {-1, 17, static_cast<int>(AudioManager::SE_NONE)}) {
    EXPECT_THROW(AudioManager::getSeName(outside), int) << outside;
    EXPECT_THROW(AudioManager::getSeMemoryCount(outside), int) << outside;
  }
}

TEST(AudioManagerResources, TheLengthsFileListsEveryEffectAndTrack) {
  std::string text;
  ASSERT_TRUE(engine::FileUtils::getInstance().readFile(SoundSystem::kLengthsFile, text));
  rapidjson::Document document;
  document.Parse(text.c_str(), text.size());
  ASSERT_FALSE(document.HasParseError());
  const auto& bank = document["banks"][kBank];
  for (const EffectRow& row : kEffects) {
    // RapidJSON's operator[] requires the member to exist, so its presence is asserted before the
    // value is read.
    ASSERT_TRUE(bank.HasMember(row.name)) << row.name;
    EXPECT_TRUE(bank[row.name].IsNumber()) << row.name;
    EXPECT_GT(bank[row.name].GetDouble(), 0) << row.name;
  }
  for (const std::string& track : kTracks) {
    EXPECT_TRUE(document["streams"].HasMember(track.c_str())) << track;
  }
}

TEST_F(AudioManagerTest, InitializeAsksTheSecondActivityAndWaitsForTheKit) {
  JavaHost& java = JavaHost::getInstance();
  java.reset();
  // Taken before the call into Java, so that the comparison at the end shows whether a JNI string
  // was left unreleased.
  const size_t strings = engine::jni::liveStringCount();
  int ready = 0;
  // The registered method does nothing: only the recorded call matters, and ready must stay 0
  // until initializeCommon() runs.
  java.registerVoidMethod(host::kSecondActivity, "initAudio", "()V", [](const engine::jni::JavaArgs&) {});

  audio_->initialize([&ready] { ++ready; });
  auto calls = java.callsTo("initAudio");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].className, "jp/co/lumtrax/ferrin/ZorrelMainActivity");
  EXPECT_EQ(calls[0].signature, "()V");
  EXPECT_TRUE(calls[0].args.empty());
  EXPECT_EQ(ready, 0) << "the callback waits for the sound system";

  audio_->initializeCommon();
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(engine::jni::liveStringCount(), strings);
  java.reset();
}

TEST_F(AudioManagerTest, AMissingInitAudioIsSkippedSilently) {
  JavaHost& java = JavaHost::getInstance();
  struct Case {
    const char* what;
    const char* className;
    const char* signature;  // null: nothing registered
  };
  // Each registered row is a near miss, one with the right class but another signature, one with
  // the right signature on another class. The lookup must therefore match class, name and
  // signature together.
  const Case cases[] = {
      {"no Java method at all", nullptr, nullptr},
      {"another signature", host::kSecondActivity, "(I)V"},
      {"the main activity's", host::kMainActivity, "()V"},
  };
  for (const Case& c : cases) {
    java.reset();
    if (c.className) java.registerStaticMethod(c.className, "initAudio", c.signature);
    LogCapture log;
    int ready = 0;
    audio_->initialize([&ready] { ++ready; });
    EXPECT_TRUE(java.getCalls().empty()) << c.what;
    EXPECT_EQ(ready, 0) << c.what;
    EXPECT_EQ(log.count(), 0u) << c.what;
  }
  java.reset();
}

TEST_F(AudioManagerTest, InitializeCommonLoadsTheBankStreamsAndVoicesThenCallsBack) {
  size_t callsAtReady = 0;
  // The callback notes how many kit calls exist at the moment it runs. If that equals the final
  // count, nothing was loaded after it.
  audio_->initialize([&callsAtReady] { callsAtReady = SoundSystem::getCalls().size(); });
  SoundSystem::clearCalls();
  audio_->initializeCommon();
  const std::vector<SoundCall> calls = SoundSystem::getCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front(), (SoundCall{"loadBank", kBank, 0}));
  EXPECT_EQ(callsAtReady, calls.size()) << "the callback comes after everything is loaded";

  std::vector<std::string> streams;
  for (const SoundCall& call : calls) {
    if (call.op == "newStreamSound") streams.push_back(call.target);
  }
  EXPECT_EQ(streams, kTracks);
  for (const std::string& track : kTracks) {
    EXPECT_EQ(count(calls, "setLoopCount", track), 1u) << track;
  }
  // A loop count of -1 is what makes the music endless, which the one-track test relies on when it
  // runs 12000 frames.
  for (const SoundCall& call : SoundSystem::callsOf("setLoopCount")) EXPECT_EQ(call.value, -1);
  for (const EffectRow& row : kEffects) {
    EXPECT_EQ(count(calls, "newBankSound", voiceName(row.name)), static_cast<size_t>(row.voices)) << row.name;
  }
  // The total catches voices created for an effect that is not in the table, which the per-row
  // counts would miss.
  EXPECT_EQ(SoundSystem::callsOf("newBankSound").size(), static_cast<size_t>(totalVoices()));
}

TEST_F(AudioManagerTest, ResetForgetsTheCallbackTheSoundsTheVolumesAndThePause) {
  int ready = 0;
  audio_->initialize([&ready] { ++ready; });
  load();
  ASSERT_EQ(ready, 1);
  audio_->setBgmVolume(0.2f);
  audio_->setSeVolume(0.3f);
  audio_->pauseAll();

  audio_->reset();
  EXPECT_FALSE(audio_->isPaused());
  EXPECT_FLOAT_EQ(audio_->getBgmVolume(), AudioManager::kDefaultVolume);
  EXPECT_FLOAT_EQ(audio_->getSeVolume(), AudioManager::kDefaultVolume);
  // pauseAll() suspended the kit. It is resumed directly here so that a suspension cannot be the
  // reason for the silence checked next.
  SoundSystem::resume();
  audio_->playSe(AudioManager::SE_BTN);
  EXPECT_TRUE(SoundSystem::callsOf("play").empty()) << "no voices are left";
  // Loading again after the reset finds no stored callback, so the count stays at 1.
  audio_->initializeCommon();
  EXPECT_EQ(ready, 1) << "the earlier launch's callback does not run again";
}

TEST_F(AudioManagerTest, AnEffectPlaysAtMostItsVoicesAtOnce) {
  load();
  for (const EffectRow& row : kEffects) {
    SoundSystem::clearCalls();
    const int length = SoundSystem::bankSoundLengthFrames(kBank, row.name);
    // The presses below take one frame each, so the sound must last longer than the number of
    // voices, or the first voice would be free again before the extra press.
    ASSERT_GT(length, row.voices) << row.name;
    // One press per frame, one more than there are voices, all within one voice's length.
    for (int press = 0; press <= row.voices; ++press) {
      audio_->playSe(row.effect);
      frames(1);
    }
    EXPECT_EQ(plays(voiceName(row.name)), static_cast<size_t>(row.voices)) << row.name;
    // The first voice ends after its length; the next press gets it back.
    frames(length - row.voices - 1);
    // The loop ran voices + 1 frames and the wait ran length - voices - 1, so exactly one length
    // has passed since the first press. For "btn" with 2 voices that is 3 frames and then length -
    // 3.
    audio_->playSe(row.effect);
    EXPECT_EQ(plays(voiceName(row.name)), static_cast<size_t>(row.voices + 1)) << row.name;
    // Frees the voices still sounding before the next effect is tried.
    audio_->stopAll();
  }
}

TEST_F(AudioManagerTest, ElevenServantTapsPlayTenAndTheEleventhIsSilent) {
  load();
  // Taps are two frames apart, so the eleventh comes 20 frames after the first, while all ten
  // voices are still busy.
  for (int tap = 0; tap < 11; ++tap) {
    audio_->playSe(AudioManager::SE_HOUSE_SERVANT_TAP);
    frames(2);
  }
  EXPECT_EQ(plays(voiceName("house_servant_tap")), 10u);
  EXPECT_EQ(plays(voiceName("btn")), 0u) << "other effects keep their own voices";
}

TEST_F(AudioManagerTest, NothingPlaysWhilePausedAndNothingIsKeptForLater) {
  load();
  audio_->playSe(AudioManager::SE_LEVEL_UP);
  audio_->pauseAll();
  EXPECT_TRUE(audio_->isPaused());
  EXPECT_TRUE(SoundSystem::isSuspended());
  audio_->playSe(AudioManager::SE_BTN);
  audio_->playBgm(AudioManager::BGM_HOUSE);
  // The suspended kit is updated 600 times, yet the level-up sound must not advance; the timing
  // further down depends on that.
  frames(600);
  audio_->resumeAll();
  EXPECT_FALSE(audio_->isPaused());
  EXPECT_FALSE(SoundSystem::isSuspended());
  // Gives a play that had been queued during the pause a chance to show up. These five frames also
  // count towards the length of the level-up sound.
  frames(5);
  EXPECT_EQ(plays(voiceName("btn")), 0u);
  EXPECT_EQ(plays(kTracks[1]), 0u);
  EXPECT_TRUE(SoundSystem::callsOf("stop").empty()) << "a refused play stops no music";

  // The effect that was playing held its place while paused: it ends its length after the resume.
  const int length = SoundSystem::bankSoundLengthFrames(kBank, "level_up");
  // With the five frames already run this makes length - 1 since the resume, one frame before the
  // sound ends. Its voice is still busy, so only three of the four presses play: 1 + 3 = 4.
  frames(length - 6);
  audio_->playSe(AudioManager::SE_LEVEL_UP);
  audio_->playSe(AudioManager::SE_LEVEL_UP);
  audio_->playSe(AudioManager::SE_LEVEL_UP);
  audio_->playSe(AudioManager::SE_LEVEL_UP);
  EXPECT_EQ(plays(voiceName("level_up")), 4u) << "one voice still busy, three free";

  audio_->playSe(AudioManager::SE_BTN);
  EXPECT_EQ(plays(voiceName("btn")), 1u) << "plays work again";
}

TEST_F(AudioManagerTest, VolumesApplyToSoundsAlreadyPlaying) {
  load();
  EXPECT_EQ(audio_->getBgmVolume(), 0.5f);
  EXPECT_EQ(audio_->getSeVolume(), 0.5f);
  audio_->playBgm(AudioManager::BGM_TITLE);
  audio_->playSe(AudioManager::SE_POO_CLEAN);
  // A recorded play carries the volume it started with.
  EXPECT_EQ(SoundSystem::callsOf("play").front(), (SoundCall{"play", kTracks[0], 0.5f}));
  SoundSystem::clearCalls();

  audio_->setSeVolume(0.2f);
  const auto seVolumes = SoundSystem::callsOf("setVolume");
  EXPECT_EQ(seVolumes.size(), static_cast<size_t>(totalVoices())) << "every voice, playing or not";
  for (const SoundCall& call : seVolumes) {
    // Voice targets contain '#' and track paths do not, so this shows that the effect volume
    // leaves the music alone.
    EXPECT_NE(call.target.find('#'), std::string::npos) << call.target;
    EXPECT_EQ(call.value, 0.2f);
  }
  EXPECT_EQ(audio_->getSeVolume(), 0.2f);

  SoundSystem::clearCalls();
  audio_->setBgmVolume(0.75f);
  // Only the current track is changed at once. Another track gets the new volume when it is
  // started, as the album track does below.
  EXPECT_EQ(SoundSystem::getCalls(), (std::vector<SoundCall>{{"setVolume", kTracks[0], 0.75f}}));

  SoundSystem::clearCalls();
  audio_->playSe(AudioManager::SE_POO_CLEAN);
  audio_->playBgm(AudioManager::BGM_ALBUM);
  const auto played = SoundSystem::callsOf("play");
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0].value, 0.2f);
  EXPECT_EQ(played[1], (SoundCall{"play", kTracks[2], 0.75f}));
}

TEST_F(AudioManagerTest, OneMusicTrackAtATimeAndReplayingRestartsIt) {
  load();
  audio_->playBgm(AudioManager::BGM_TITLE);
  audio_->playBgm(AudioManager::BGM_TITLE);
  audio_->playBgm(AudioManager::BGM_HOUSE);
  // The first play has nothing to stop. Replaying the same track stops it and starts it again, and
  // changing tracks stops the old one first; the volume is set just before each play.
  const std::vector<SoundCall> expected = {
      {"setVolume", kTracks[0], 0.5f}, {"play", kTracks[0], 0.5f},
      {"stop", kTracks[0], 0},         {"setVolume", kTracks[0], 0.5f}, {"play", kTracks[0], 0.5f},
      {"stop", kTracks[0], 0},         {"setVolume", kTracks[1], 0.5f}, {"play", kTracks[1], 0.5f},
  };
  EXPECT_EQ(SoundSystem::getCalls(), expected);

  // At 60 frames a second this is 200 seconds. A stop is still recorded afterwards because the
  // track has not ended by itself.
  frames(60 * 200);
  SoundSystem::clearCalls();
  audio_->stopBgm();
  EXPECT_EQ(SoundSystem::getCalls(), (std::vector<SoundCall>{{"stop", kTracks[1], 0}}))
      << "music loops forever until stopped";
}

TEST_F(AudioManagerTest, StopAllStopsTheMusicAndEveryVoice) {
  load();
  audio_->playBgm(AudioManager::BGM_HOUSE);
  audio_->playSe(AudioManager::SE_BTN);
  SoundSystem::clearCalls();
  audio_->stopAll();
  // All 70 voices are stopped but only the current track, not all three, which gives 71.
  EXPECT_EQ(SoundSystem::callsOf("stop").size(), static_cast<size_t>(totalVoices()) + 1);
  // One voice was sounding before stopAll(). Two plays in a row are possible only if that voice
  // was released too.
  audio_->playSe(AudioManager::SE_BTN);
  audio_->playSe(AudioManager::SE_BTN);
  EXPECT_EQ(plays(voiceName("btn")), 2u) << "both voices are free again";
}

TEST_F(AudioManagerTest, BeforeLoadingNothingPlaysAndNothingFails) {
  // load() has not been called, so there are no voices or streams to act on. The volume setters
  // still store their value, as the last check shows.
  audio_->playSe(AudioManager::SE_BTN);
  audio_->playBgm(AudioManager::BGM_TITLE);
  audio_->setSeVolume(0.1f);
  audio_->setBgmVolume(0.1f);
  audio_->stopBgm();
  audio_->stopAll();
  EXPECT_TRUE(SoundSystem::getCalls().empty());
  EXPECT_EQ(audio_->getSeVolume(), 0.1f);
}

TEST_F(AudioManagerTest, LoadingWithoutAStartedKitKeepsNothingAndStillCallsBack) {
  SoundSystem::shutdown();
  LogCapture log;
  int ready = 0;
  audio_->initialize([&ready] { ++ready; });
  audio_->initializeCommon();
  // The callback also runs when loading failed, so a caller cannot take it as proof that there are
  // sounds to play.
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(log.contains(kBank));
  SoundSystem::clearCalls();
  audio_->playSe(AudioManager::SE_BTN);
  audio_->playBgm(AudioManager::BGM_TITLE);
  EXPECT_TRUE(SoundSystem::callsOf("play").empty());
}

TEST_F(AudioManagerTest, UpdateTicksTheKitAndDestroyingShutsItDown) {
  load();
  const uint64_t before = SoundSystem::getUpdateCount();
  audio_->update();
  EXPECT_EQ(SoundSystem::getUpdateCount(), before + 1);
  audio_->playBgm(AudioManager::BGM_HOUSE);
  audio_.reset();
  EXPECT_FALSE(SoundSystem::isInitialized());
  // The record outlasts the kit, so the shutdown can still be read from it.
  EXPECT_FALSE(SoundSystem::callsOf("shutdown").empty());
}

}  // namespace
