/*
 * Checks a button that pays out an item for watching a video and then stays disabled for a
 * cool-down. The time of the last video is kept in the user settings, so a test sets up a running
 * cool-down by writing a stamp before it creates the button, then advances clock_ and steps to see
 * the button change. reply delivers the video's answer. The owner's callbacks write to journal,
 * while coins and the stored stamp show what happened independently of the owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/UserDefaultManager.h"
#include "support/AssetChecks.h"
#include "support/FixedTimeZone.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "ui/ItemVideoButton.h"
#include "ui/ShaderManager.h"
#include "ui/TouchLayer.h"
#include "ui/VideoTest.h"

namespace {

using Journal = std::vector<std::string>;

constexpr UserDefaultManager::eTYPE kKey = UserDefaultManager::TRADE_VIDEO_TIME;
constexpr int kCoolDown = 3600;

class ItemVideoButtonTest : public uitest::VideoTest {
 protected:
  void SetUp() override {
    VideoTest::SetUp();
    ShaderManager::getInstance().initialize();
    UserManager::getInstance()->reset();
    UserManager::getInstance()->initialize(nullptr);
    mainThread_ = std::this_thread::get_id();
  }
  void TearDown() override {
    UserManager::getInstance()->reset();
    VideoTest::TearDown();
  }

  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static long long coins() { return UserManager::getInstance()->getNowCount(ItemDefine::COIN); }
  // Stays fixed while clock_ advances, so a stamp written after a wait is expected at now() plus
  // that wait.
  static long long now() { return 1700000000; }

  ItemVideoButton* put() {
    ItemVideoButton::Events events;
    events.onStart = [this] { note("start"); };
    events.onGet = [this](const ItemDefine::ItemInfo& item) { note("get " + std::to_string(item.qty)); };
    ItemVideoButton* button = ItemVideoButton::create({ItemDefine::createItemReward(ItemDefine::COIN, 250), kKey, kCoolDown}, events);
    // The test that taps the button aims at this same point, so the two have to change together.
    button->setPosition(375, 400);
    screen_->addChild(button);
    return button;
  }
  static bool ready(const ItemVideoButton* button) {
    const bool enabled = !button->getTouchLayer()->isDisabled();
    // The look is checked along with the answer: pictures, countdown label and icon shader must
    // all agree with the touch layer, so a half-switched button fails even where a test only asks
    // whether it is ready.
    EXPECT_EQ(button->getNormalSprite()->isVisible(), enabled);
    EXPECT_EQ(button->getDisabledSprite()->isVisible(), !enabled);
    EXPECT_EQ(button->getLabel()->isVisible(), !enabled);
    const auto shader = enabled ? ShaderManager::NORMAL : ShaderManager::GRAY_SCALE;
    EXPECT_EQ(button->getIcon()->getGLProgramState(), ShaderManager::getInstance().getProgramState(shader));
    return enabled;
  }
  void note(const std::string& what) {
    journal.push_back(what);
    // The extra entry makes the exact journal comparisons fail if a callback arrives on another
    // thread.
    if (std::this_thread::get_id() != mainThread_) journal.push_back("off the main thread");
  }

  Journal journal;

 private:
  // Members are built before SetUp and destroyed after TearDown, so the temporary database and
  // settings exist during both.
  FixedTimeZone zone_;
  testsupport::TempDatabase database_;
  testsupport::TempSettings settings_;
  std::thread::id mainThread_;
};

TEST_F(ItemVideoButtonTest, ReadyAtOnceWhenNoVideoWasEverWatched) {
  ItemVideoButton* button = put();
  EXPECT_TRUE(ready(button));
  EXPECT_EQ(button->getIcon()->getPositionX(), 19);
  EXPECT_EQ(button->getIcon()->getPositionY(), 12);
  EXPECT_EQ(button->getLabel()->getPositionY(), -22);
  EXPECT_EQ(button->getLabel()->getFontSize(), 24);
  testsupport::expectNoMissingAssets();
}

TEST_F(ItemVideoButtonTest, TheCountdownReadsMinutesThenSecondsTwoDigitsEach) {
  struct Case {
    long long left;
    const char* text;
  };
  const std::vector<Case> cases = {{61, "01:01"}, {3600, "60:00"}, {59, "00:59"}, {1, "00:01"}, {600, "10:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Dates the last video back so that c.left seconds remain: for 61 the stamp lies 3539 seconds
    // in the past. For 3600 it is now, which reads 60:00 because minutes do not roll over into
    // hours.
    settings().setLong(kKey, static_cast<std::int32_t>(now() - kCoolDown + c.left));
    ItemVideoButton* button = put();
    EXPECT_FALSE(ready(button));
    EXPECT_EQ(button->getLabel()->getString(), c.text);
    button->removeFromParent();
  }
}

TEST_F(ItemVideoButtonTest, ItTicksDownAndTurnsReadyTheFrameTheCoolDownEnds) {
  settings().setLong(kKey, static_cast<std::int32_t>(now() - kCoolDown + 61));
  ItemVideoButton* button = put();
  clock_.advanceSeconds(60);
  step();
  EXPECT_FALSE(ready(button));
  EXPECT_EQ(button->getLabel()->getString(), "00:01");
  clock_.advanceSeconds(1);
  step();
  EXPECT_TRUE(ready(button)) << "no time left counts as passed";
}

TEST_F(ItemVideoButtonTest, AWatchedVideoStampsTheCoolDownGrantsTheItemAndTellsTheOwner) {
  ItemVideoButton* button = put();
  const long long before = coins();
  tap(375, 400);
  step(12);
  EXPECT_EQ(ad02Count(), 1u);
  EXPECT_EQ(settings().getLong(kKey), 0) << "nothing before the video starts";
  clock_.advanceSeconds(5);
  // The stamp is taken when the answer arrives, not at the tap: the clock has moved on by five
  // seconds in between, and the setting must include them.
  reply(Vrelmanager::ANSWER_AD02_OK);
  EXPECT_EQ(journal, (Journal{"start", "get 250"}));
  EXPECT_EQ(settings().getLong(kKey), now() + 5);
  EXPECT_EQ(coins(), before + 250);
  step();
  EXPECT_FALSE(ready(button));
  EXPECT_EQ(button->getLabel()->getString(), "60:00");
}

TEST_F(ItemVideoButtonTest, NoVideoGrantsNothingAndKeepsTheButtonReady) {
  ItemVideoButton* button = put();
  const long long before = coins();
  button->onClick();
  reply(Vrelmanager::ANSWER_AD02_NO_OK);
  settle();
  tapClose();
  settle();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(settings().getLong(kKey), 0);
  EXPECT_EQ(coins(), before);
  EXPECT_TRUE(ready(button));
}

TEST_F(ItemVideoButtonTest, OnceTheButtonIsGoneTheGrantAndTheStampStillHappen) {
  auto token = std::make_shared<int>(0);
  ItemVideoButton::Events events;
  events.onStart = [this, token] { note("start"); };
  events.onGet = [this, token](const ItemDefine::ItemInfo&) { note("get"); };
  ItemVideoButton* button =
      ItemVideoButton::create({ItemDefine::createItemReward(ItemDefine::COIN, 250), kKey, kCoolDown}, events);
  // Drops this function's own copies, leaving token itself and one copy in each of the button's
  // two callbacks, which makes 3. The later count of 1 proves that both callbacks were destroyed.
  events = {};
  screen_->addChild(button);
  EXPECT_EQ(token.use_count(), 3) << "held by the button's events";
  const long long before = coins();
  button->onClick();
  button->removeFromParent();
  step();
  ASSERT_EQ(token.use_count(), 1) << "the button and its owner's events are gone";

  // The answer comes after the button has left the scene and its callbacks are destroyed, so the
  // grant and the stamp cannot depend on them.
  reply(Vrelmanager::ANSWER_AD02_OK);
  EXPECT_TRUE(journal.empty()) << "the owner is not called";
  EXPECT_EQ(settings().getLong(kKey), now());
  EXPECT_EQ(coins(), before + 250);
  EXPECT_EQ(masks().getSkeltonMaskCount(), 0);
}

TEST_F(ItemVideoButtonTest, TheCountdownWaitsWhileAVideoIsOnScreen) {
  settings().setLong(kKey, static_cast<std::int32_t>(now() - kCoolDown + 10));
  ItemVideoButton* button = put();
  AdvertiseManager::getInstance().jniCallbackStartedVideo(AdvertiseManager::ITEM_VIDEO);
  // The 10 seconds left run out here, yet the label must stand still until the video closes; the
  // step after that finds the cool-down over.
  clock_.advanceSeconds(30);
  step();
  EXPECT_FALSE(ready(button));
  EXPECT_EQ(button->getLabel()->getString(), "00:10");
  AdvertiseManager::getInstance().jniCallbackClosedVideo(AdvertiseManager::ITEM_VIDEO);
  step();
  EXPECT_TRUE(ready(button));
}

}  // namespace
