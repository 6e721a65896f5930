// The hearts display: hearts shown up to the count, the time to the next heart while not full, and the
// recovery confirmation that only closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/Stamina.h"
#include "support/AssetChecks.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/TouchSprite.h"
#include "ui/UiTest.h"

namespace {

using engine::RefPtr;

constexpr std::int64_t kNow = 1700000000;  // the fixture's clock

// StaminaManager is shared by the whole process, so it is reset on both sides of each test. The
// root back handler counts the key presses that no dialog has taken.
class StaminaTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    StaminaManager::getInstance()->reset();
    screen_ = runScreen();
    DeviceKeyManager::getInstance().setRootBackEvent([this] { ++rootPresses_; });
  }
  void TearDown() override {
    StaminaManager::getInstance()->reset();
    UiTest::TearDown();
  }

  // The hearts are full `ahead` seconds from now.
  static void fullIn(std::int64_t ahead) {
    // Only the moment when all hearts are full is stored; initialize reads it back, and hearts and
    // countdown follow from it. The offset counts from kNow, not from the current clock, so call
    // this before advancing the clock.
    UserDefaultManager::getInstance().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(kNow + ahead));
    StaminaManager::getInstance()->initialize();
  }

  // After autorelease the screen's reference keeps the display alive. A test that removes it from
  // the screen needs a reference of its own.
  Stamina* put(bool isStatic = false, bool offset = false) {
    auto* display = new Stamina(isStatic, offset);
    EXPECT_TRUE(display->init());
    display->autorelease();
    screen_->addChild(display);
    return display;
  }

  static int visibleHearts(const Stamina* display) {
    int n = 0;
    // Missing hearts are hidden, not removed, so the size of the list says nothing about the
    // count.
    for (const engine::Sprite* heart : display->getHearts()) n += heart->isVisible();
    return n;
  }

  testsupport::TempDatabase folder_{false};
  testsupport::TempSettings settings_;
  BaseScene* screen_ = nullptr;
  int rootPresses_ = 0;
};

TEST_F(StaminaTest, ThreeHeartsShowTheButtonAndTheTimeToTheNext) {
  // A heart takes 240 seconds. 365 is one full heart and 125 seconds of another, so two are
  // missing and the next comes in 2:05.
  fullIn(365);  // two hearts short, 2:05 to the next
  Stamina* display = put();
  ASSERT_EQ(display->getHearts().size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const engine::Sprite* heart = display->getHearts()[i];
    EXPECT_EQ(heart->isVisible(), i < 3) << "heart " << i;
    EXPECT_FLOAT_EQ(heart->getPositionX(), 30 + 50 * static_cast<float>(i));
    EXPECT_FLOAT_EQ(heart->getPositionY(), 1265);
    EXPECT_EQ(uitest::texturePath(heart), "image/common/stamina/stamina01.png");
  }
  EXPECT_TRUE(display->getRecoveryButton()->isVisible());
  EXPECT_TRUE(display->getTimeLabel()->isVisible());
  EXPECT_EQ(display->getTimeLabel()->getString(), "2:05");
  EXPECT_FLOAT_EQ(display->getTimeLabel()->getFontSize(), 29);
  EXPECT_EQ(display->getTimeLabel()->getTTFConfig().fontFilePath, "fonts/logotypejp_mp_b_1.1.ttf");
  EXPECT_EQ(display->getTimeLabel()->getPosition(), engine::Vec2(204, 1228));
  EXPECT_EQ(display->getRecoveryButton()->getPosition(), engine::Vec2(295, 1250));
  EXPECT_EQ(display->getHolder()->getPosition(), engine::Vec2(0, 0));

  // Every frame follows the manager: the next heart comes, then all.
  clock_.advanceSeconds(126);
  step();
  EXPECT_EQ(visibleHearts(display), 4);
  EXPECT_EQ(display->getTimeLabel()->getString(), "3:59");
  clock_.advanceSeconds(239);
  step();
  EXPECT_EQ(visibleHearts(display), 5);
  EXPECT_FALSE(display->getRecoveryButton()->isVisible());
  EXPECT_FALSE(display->getTimeLabel()->isVisible());
  testsupport::expectNoMissingAssets();
}

TEST_F(StaminaTest, FullHeartsHideTheButtonAndTheTime) {
  Stamina* display = put();
  EXPECT_EQ(visibleHearts(display), 5);
  EXPECT_FALSE(display->getRecoveryButton()->isVisible());
  EXPECT_FALSE(display->getTimeLabel()->isVisible());

  StaminaManager::StaminaInfo none;
  none.heart = 0;
  none.minute = 4;
  // Checked without a step in between, because the next frame would bring back the manager's full
  // state.
  display->setInfo(none);
  EXPECT_EQ(visibleHearts(display), 0);
  EXPECT_EQ(display->getTimeLabel()->getString(), "4:00");
  EXPECT_TRUE(display->getRecoveryButton()->isVisible());
}

// A static display takes the manager's state once and ignores later frames. The offset shifts its
// holder by (-175, -1250), which allows it to be placed by its own position.
TEST_F(StaminaTest, AStaticDisplayKeepsItsFirstStateAndItsButtonCannotBePressed) {
  fullIn(365);
  Stamina* display = put(true, true);
  EXPECT_EQ(display->getHolder()->getPosition(), engine::Vec2(-175, -1250)) << "the base at the node's origin";
  EXPECT_EQ(visibleHearts(display), 3);
  // 400 is past the 365 needed for full hearts, so a display that followed the manager would now
  // show five.
  clock_.advanceSeconds(400);
  step();
  EXPECT_EQ(visibleHearts(display), 3);
  EXPECT_EQ(display->getTimeLabel()->getString(), "2:05");
  EXPECT_TRUE(display->getRecoveryButton()->isDisabled());

  display->setPosition(175, 1250);  // the button back at (295, 1250) on the screen
  tap(295, 1250);
  settle();
  // The tap lands on the button's place, so a closed dialog and no back handler show that the
  // button is disabled, not missed.
  EXPECT_FALSE(display->getRecoveryConfirm()->isVisible());
  EXPECT_EQ(backHandlerCount(), 0u);
}

// One dialog serves every opening: it is hidden after an answer and stays under the holder. The
// loop reuses it, so each answer must leave it ready for the next tap, with its back handler
// registered only while it is open.
TEST_F(StaminaTest, TheConfirmationClosesByEachAnswerAndTheBackKey) {
  fullIn(365);
  Stamina* display = put();
  ConfirmDialog* confirm = display->getRecoveryConfirm();
  EXPECT_FALSE(confirm->isVisible());
  EXPECT_FALSE(display->getThankAlert()->isVisible());
  EXPECT_FALSE(display->getErrorAlert()->isVisible());
  EXPECT_EQ(confirm->getMsg(), "recovery_stamina_video_confirm");
  EXPECT_EQ(display->getThankAlert()->getMsg(), "recovery_stamina_video_thank");
  EXPECT_EQ(display->getErrorAlert()->getMsg(), "video_error");

  enum class Answer { YES, NO, BACK_KEY };
  for (Answer answer : {Answer::YES, Answer::NO, Answer::BACK_KEY}) {
    tap(295, 1250);
    step(12);
    settle();
    ASSERT_TRUE(confirm->isVisible());
    EXPECT_EQ(backHandlerCount(), 1u);
    switch (answer) {
      case Answer::YES: tapYes(); break;
      case Answer::NO: tapNo(); break;
      case Answer::BACK_KEY: pressBack(); break;
    }
    settle();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(confirm->getParent(), display->getHolder()) << "kept for the next time";
    EXPECT_EQ(backHandlerCount(), 0u);
  }
  EXPECT_EQ(StaminaManager::getInstance()->getInfo().heart, 3) << "nothing recovered";
  pressBack();
  // A count of one also shows that the back key pressed inside the loop was taken by the dialog
  // and did not reach the root handler.
  EXPECT_EQ(rootPresses_, 1) << "a second back key goes to the handler below";
}

TEST_F(StaminaTest, ADisplayRemovedWhileItsConfirmationIsOpenLeavesNoBackKeyHandler) {
  fullIn(365);
  // The RefPtr keeps the display valid after it leaves the screen, until it is set to null below.
  RefPtr<Stamina> display = put();
  tap(295, 1250);
  step(12);
  settle();
  ASSERT_TRUE(display->getRecoveryConfirm()->isVisible());
  ASSERT_EQ(backHandlerCount(), 1u);
  display->removeFromParent();
  display = nullptr;
  // A handler left behind would outlive its display and take the next back key, so the press below
  // must reach the root.
  EXPECT_EQ(backHandlerCount(), 0u);
  pressBack();
  EXPECT_EQ(rootPresses_, 1);
}

}  // namespace
