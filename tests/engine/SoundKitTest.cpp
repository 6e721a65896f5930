/*
 * Exercises the sound kit without real audio: sounds play by counting frames, and
 * SoundSystem::update() advances them by one. Lengths come from a small JSON file in a temporary
 * folder, turned into frames at 60 per second. The kit is static state shared by the tests, so the
 * fixture shuts it down, clears its call record and starts it again each time. One last test
 * stands outside the fixture and reads the resources the program ships with.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "support/TempFolder.h"

namespace {

using engine::Sound;
using engine::SoundBank;
using engine::SoundCall;
using engine::SoundSystem;

// A started kit reading its lengths from a temporary resource folder.
class SoundKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& files = engine::FileUtils::getInstance();
    savedPaths_ = files.getSearchPaths();
    resources_.write("audio/lengths.json", R"({
      "streams": {"audio/bgm/bgm_house.cks": 0.5},
      "banks": {"audio/se/se.ckb": {"btn": 0.05, "poo_clean": 0.2, "odd": "not a number"}}
    })");
    // The search path has to lead to the temporary folder before the kit starts, or the lengths
    // would be looked up among the real resources.
    files.setSearchPaths({resources_.path()});
    SoundSystem::shutdown();
    // Clearing after the shutdown and before init makes "init" the first recorded call, which the
    // call-order test relies on.
    SoundSystem::clearCalls();
    // Stands in for an Android context. Its address is what matters: it is handed to init and
    // compared later.
    context_ = std::make_unique<_jobject>();
    ASSERT_TRUE(SoundSystem::init({nullptr, context_.get()}));
  }
  void TearDown() override {
    // The kit is stopped while context_ is still alive, since it was given a bare pointer to it.
    SoundSystem::shutdown();
    SoundSystem::clearCalls();
    engine::FileUtils::getInstance().setSearchPaths(savedPaths_);
  }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) SoundSystem::update();
  }

  testsupport::TempFolder resources_;
  std::unique_ptr<_jobject> context_;

 private:
  std::vector<std::string> savedPaths_;
};

TEST_F(SoundKitTest, LengthsComeFromTheLengthsFileWithOneSecondAsDefault) {
  struct Case {
    const char* bank;  // null for a stream
    const char* name;
    int frames;
  };
  // Seconds times 60 gives the frames: 0.5 is 30, 0.05 is 3 and 0.2 is 12. Anything unlisted or
  // not numeric falls back to one second, 60 frames. The last row shows that lengths are looked up
  // by bank and name together.
  const std::vector<Case> cases = {
      {nullptr, "audio/bgm/bgm_house.cks", 30},
      {nullptr, "audio/bgm/bgm_title.cks", 60},  // not listed
      {"audio/se/se.ckb", "btn", 3},
      {"audio/se/se.ckb", "poo_clean", 12},
      {"audio/se/se.ckb", "odd", 60},            // not a number
      {"audio/se/other.ckb", "btn", 60},         // same name, other bank
  };
  auto bank = SoundBank::load("audio/se/se.ckb");
  auto otherBank = SoundBank::load("audio/se/other.ckb");
  for (const Case& c : cases) {
    std::shared_ptr<Sound> sound =
        c.bank ? Sound::newBankSound(std::string(c.bank) == "audio/se/se.ckb" ? bank : otherBank, c.name)
               : Sound::newStreamSound(c.name);
    ASSERT_TRUE(sound) << c.name;
    EXPECT_EQ(sound->getLengthFrames(), c.frames) << c.name;
    // It plays for exactly its length, then stops by itself.
    sound->play();
    frames(c.frames - 1);
    EXPECT_TRUE(sound->isPlaying()) << c.name;
    frames(1);
    EXPECT_FALSE(sound->isPlaying()) << c.name;
  }
}

TEST_F(SoundKitTest, LoopCountRepeatsAndMinusOneNeverEnds) {
  auto bank = SoundBank::load("audio/se/se.ckb");
  auto twice = Sound::newBankSound(bank, "btn");  // 3 frames
  auto forever = Sound::newStreamSound("audio/bgm/bgm_house.cks");
  // The count is the number of repeats after the first run, so 1 means two runs: 2 x 3 = 6 frames.
  twice->setLoopCount(1);
  forever->setLoopCount(Sound::kLoopForever);
  twice->play();
  forever->play();
  frames(5);
  EXPECT_TRUE(twice->isPlaying());
  frames(1);
  EXPECT_FALSE(twice->isPlaying());
  // Ten seconds, or 20 runs of the 30-frame stream.
  frames(10 * 60);
  EXPECT_TRUE(forever->isPlaying());
  forever->stop();
  EXPECT_FALSE(forever->isPlaying());
}

TEST_F(SoundKitTest, PlayRestartsAndSuspendHoldsTime) {
  auto sound = Sound::newBankSound(SoundBank::load("audio/se/se.ckb"), "poo_clean");  // 12 frames
  sound->play();
  frames(10);
  // Ten of twelve frames had passed. Without the restart the sound would end after two more, so
  // the later checks would fail.
  sound->play();  // back to the start
  EXPECT_EQ(sound->getPlayedFrames(), 0);
  SoundSystem::suspend();
  // Far more updates than the sound is long, yet the count stays at 0 and the sound still reports
  // that it is playing.
  frames(100);
  EXPECT_TRUE(sound->isPlaying());
  EXPECT_EQ(sound->getPlayedFrames(), 0);
  SoundSystem::resume();
  frames(11);
  EXPECT_TRUE(sound->isPlaying());
  frames(1);
  EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundKitTest, VoicesOfOneBankSoundAreIndependent) {
  auto bank = SoundBank::load("audio/se/se.ckb");
  std::vector<std::shared_ptr<Sound>> voices;
  for (int i = 0; i < 3; ++i) voices.push_back(Sound::newBankSound(bank, "btn"));
  voices[0]->play();
  frames(1);
  voices[1]->play();
  frames(2);
  // Voice 0 has had 1 + 2 = 3 frames and is over, while voice 1 has had two of its three. Voice 2
  // was not started, though it shares their bank and name.
  EXPECT_FALSE(voices[0]->isPlaying());
  EXPECT_TRUE(voices[1]->isPlaying());
  EXPECT_FALSE(voices[2]->isPlaying());
}

TEST_F(SoundKitTest, EveryCallIsRecordedInOrder) {
  auto bank = SoundBank::load("audio/se/se.ckb");
  auto se = Sound::newBankSound(bank, "btn");
  auto bgm = Sound::newStreamSound("audio/bgm/bgm_house.cks");
  bgm->setLoopCount(-1);
  bgm->setVolume(0.25f);
  bgm->play();
  se->setVolume(0.5f);
  se->play();
  frames(2);
  SoundSystem::suspend();
  SoundSystem::resume();
  bgm->stop();
  // A bank sound is recorded as bank, '#' and name, a stream by its path. "play" carries the
  // volume in force at that moment, and the two updates leave no entry.
  const std::vector<SoundCall> expected = {
      {"init", "", 0},
      {"loadBank", "audio/se/se.ckb", 0},
      {"newBankSound", "audio/se/se.ckb#btn", 0},
      {"newStreamSound", "audio/bgm/bgm_house.cks", 0},
      {"setLoopCount", "audio/bgm/bgm_house.cks", -1},
      {"setVolume", "audio/bgm/bgm_house.cks", 0.25},
      {"play", "audio/bgm/bgm_house.cks", 0.25},
      {"setVolume", "audio/se/se.ckb#btn", 0.5},
      {"play", "audio/se/se.ckb#btn", 0.5},
      {"suspend", "", 0},
      {"resume", "", 0},
      {"stop", "audio/bgm/bgm_house.cks", 0},
  };
  EXPECT_EQ(SoundSystem::getCalls(), expected);
  EXPECT_EQ(SoundSystem::callsOf("play").size(), 2u);
  EXPECT_EQ(SoundSystem::getContext(), context_.get());
}

TEST_F(SoundKitTest, NothingIsMadeBeforeInitAndShutdownSilencesEverything) {
  auto bgm = Sound::newStreamSound("audio/bgm/bgm_house.cks");
  bgm->setLoopCount(-1);
  bgm->play();
  // The null context is not the reason for the refusal: the shipped-file test below starts a
  // stopped kit with default arguments.
  EXPECT_FALSE(SoundSystem::init({nullptr, nullptr}));  // already started
  SoundSystem::shutdown();
  EXPECT_FALSE(SoundSystem::isInitialized());
  EXPECT_FALSE(bgm->isPlaying());
  // The Sound outlives the kit it was made by, and playing it afterwards has to be a harmless
  // no-op.
  bgm->play();
  EXPECT_FALSE(bgm->isPlaying());
  // With the kit shut down, the factories return null instead of objects that could not play.
  EXPECT_EQ(SoundBank::load("audio/se/se.ckb"), nullptr);
  EXPECT_EQ(Sound::newStreamSound("x.cks"), nullptr);
  EXPECT_EQ(Sound::newBankSound(nullptr, "btn"), nullptr);
}

TEST(SoundKitLengths, ShippedLengthsFileParsesAndListsTheMusic) {
  // A kit left running by an earlier test would refuse the init below.
  SoundSystem::shutdown();
  ASSERT_TRUE(engine::FileUtils::getInstance().isFileExist(SoundSystem::kLengthsFile));
  ASSERT_TRUE(SoundSystem::init({}));
  for (const char* path : {"audio/bgm/bgm_title.cks", "audio/bgm/bgm_house.cks", "audio/bgm/bgm_album.cks"}) {
    // A stream missing from the file would get exactly one second, so a length above that proves
    // the path is listed.
    EXPECT_GT(SoundSystem::streamLengthFrames(path), SoundSystem::kFramesPerSecond) << path;
  }
  SoundSystem::shutdown();
  SoundSystem::clearCalls();
}

}  // namespace
