/*
 * Drives the dialog conductor through a running screen: dialogs are shown, closed by a button or
 * the back key, or torn out of the scene, and the tests then compare the open list, the back-key
 * handlers, the sounds and the dialog's parent. A showing adds an entry and a back handler; hiding
 * drops both at once, while the closing animation still runs, so many checks come before settle()
 * and the parent checks after it. Presses that no dialog takes end up in the fixture's
 * rootPresses_.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/base/RefPtr.h"
#include "support/AssetChecks.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/UiTest.h"

namespace {

using engine::RefPtr;

class DialogConductorTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
    DeviceKeyManager::getInstance().setRootBackEvent([this] { ++rootPresses_; });
  }
  static DialogConductor& conductor() { return DialogConductor::getInstance(); }
  // Counts showings rather than dialogs: one dialog shown twice while open counts as 2.
  size_t openCount() const { return conductor().getDialogs().size(); }

  BaseScene* screen_ = nullptr;
  int rootPresses_ = 0;
};

TEST_F(DialogConductorTest, TheBackKeyClosesTheDialogShownLastThenTheOneBelowThenReachesTheScene) {
  // The RefPtr keeps the alert alive after it has removed itself from the screen, so that its
  // parent can still be read.
  RefPtr<AlertDialog> lower = conductor().showSimpleAlert("lower");
  settle();
  RefPtr<AlertDialog> upper = conductor().showSimpleAlert("upper");
  settle();
  ASSERT_EQ(openCount(), 2u);
  EXPECT_EQ(backHandlerCount(), 2u);

  pressBack();
  EXPECT_EQ(openCount(), 1u) << "forgotten as soon as it starts to hide";
  EXPECT_EQ(conductor().getDialogs().begin()->second, lower.get());
  settle();
  EXPECT_EQ(upper->getParent(), nullptr) << "the alert removed itself";
  EXPECT_TRUE(lower->isVisible());

  pressBack();
  settle();
  EXPECT_EQ(lower->getParent(), nullptr);
  EXPECT_EQ(openCount(), 0u);
  EXPECT_EQ(rootPresses_, 0);
  // With both dialogs gone the third press is the first to reach the scene's own handler.
  pressBack();
  EXPECT_EQ(rootPresses_, 1);
  testsupport::expectNoMissingAssets();
}

TEST_F(DialogConductorTest, ADialogClosedByItsButtonNoLongerTakesTheBackKey) {
  RefPtr<AlertDialog> lower = conductor().showSimpleAlert("lower");
  settle();
  RefPtr<AlertDialog> upper = conductor().showSimpleAlert("upper");
  settle();
  tapClose();  // the upper one is in front
  settle();
  EXPECT_EQ(upper->getParent(), nullptr);
  EXPECT_EQ(backHandlerCount(), 1u);
  pressBack();
  settle();
  EXPECT_EQ(lower->getParent(), nullptr) << "the second press went to the dialog below";
  EXPECT_EQ(rootPresses_, 0);
}

TEST_F(DialogConductorTest, TheBackKeyIsRefusedWhileADialogPopsIn) {
  RefPtr<AlertDialog> alert = conductor().showSimpleAlert("hi");
  // Frame 20 lies after the pop-in has ended but before the back key is switched on again at frame
  // 26, so the press is lost. Ten more frames bring it to 30, where the same press closes the
  // alert.
  step(20);
  pressBack();
  EXPECT_TRUE(alert->isVisible());
  EXPECT_EQ(openCount(), 1u);
  step(10);
  pressBack();
  EXPECT_EQ(openCount(), 0u);
}

TEST_F(DialogConductorTest, TopLevelDialogsGoOnTheRunningScreenAt4000) {
  AlertDialog* alert = conductor().showSimpleAlert("top");
  EXPECT_EQ(alert->getParent(), screen_);
  EXPECT_EQ(alert->getLocalZOrder(), 4000);
  ConfirmDialog* confirm = conductor().showSimpleConfirm("sure?", [] {});
  EXPECT_EQ(confirm->getParent(), screen_);
  EXPECT_EQ(confirm->getLocalZOrder(), 4000);

  engine::Node* holder = engine::Node::create();
  screen_->addChild(holder);
  // This overload takes the parent and z-order from the caller instead of using the running screen
  // and 4000.
  AlertDialog* inside = conductor().showSimpleAlert(holder, 28, "inside");
  EXPECT_EQ(inside->getParent(), holder);
  EXPECT_EQ(inside->getLocalZOrder(), 28);
  EXPECT_EQ(allSePlays(), 0u) << "the simple dialogs open silently";
}

TEST_F(DialogConductorTest, TheOpeningSoundPlaysAtEveryShowingOfThatDialog) {
  RefPtr<AlertDialog> dialog = AlertDialog::create("again", false);
  conductor().showWithBackKey(dialog.get(), screen_, 100, AudioManager::SE_POO_CLEAN);
  EXPECT_EQ(sePlays(AudioManager::SE_POO_CLEAN), 1u);
  const int firstId = conductor().getNextId() - 1;
  settle();
  // Shown again while still open: a second presentation, whose sound joins the first one's.
  conductor().showWithBackKey(dialog.get(), AudioManager::SE_POO_CLEAN);
  // The first showing played once. The second plays the sound twice, because the first showing's
  // callback is still on the dialog: 1 + 2 = 3.
  EXPECT_EQ(sePlays(AudioManager::SE_POO_CLEAN), 3u);
  EXPECT_EQ(openCount(), 2u);
  EXPECT_EQ(conductor().getNextId(), firstId + 2) << "ids are never reused";
  settle();
  pressBack();
  EXPECT_EQ(openCount(), 0u) << "one hide ends both presentations";
  EXPECT_EQ(backHandlerCount(), 0u);
  settle();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->getParent(), screen_) << "without auto-close it stays in its parent";
}

TEST_F(DialogConductorTest, SoundSeventeenIsNoSound) {
  struct Case {
    AudioManager::eSE_TYPE se;
    size_t plays;
  };
  for (const Case& c : {Case{AudioManager::SE_NONE, 0}, Case{AudioManager::SE_REWARD_GET, 1},
                        Case{AudioManager::SE_SERVANT_MOTION_GET, 1}}) {
    // The alerts of earlier rounds stay open, so the recorded calls are cleared to count this
    // round's sound alone.
    engine::SoundSystem::clearCalls();
    conductor().showTopWithBackKey(AlertDialog::create("x"), c.se);
    EXPECT_EQ(allSePlays(), c.plays) << c.se;
    if (c.plays) {
      EXPECT_EQ(sePlays(c.se), 1u) << c.se;
    }
  }
}

TEST_F(DialogConductorTest, ADialogThatLeavesWithoutHidingIsForgotten) {
  struct Case {
    const char* what;
    int framesBefore;  // shown for this long first
    bool replaceScene;
  };
  const std::vector<Case> cases = {
      {"removed while popping in", 5, false},
      {"removed once shown", 40, false},
      {"scene replaced while popping in", 5, true},
      {"scene replaced once shown", 40, true},
  };
  for (const Case& c : cases) {
    // Each round starts from a clean engine and back-key state. The root handler is registered
    // again after the reset, and the press counter goes back to 0 so that exactly one press can be
    // expected below.
    resetEngine();
    resetBackKey();
    screen_ = runScreen();
    rootPresses_ = 0;
    DeviceKeyManager::getInstance().setRootBackEvent([this] { ++rootPresses_; });
    AlertDialog* alert = conductor().showSimpleAlert("gone");
    // After 5 frames the pop-in is still running and holds the back key off; after 40 the dialog
    // is fully shown and the key is back on.
    step(c.framesBefore);
    if (c.replaceScene) {
      director()->replaceScene(uitest::UiScreen::createScene());
      // The old scene is given two frames to go away before the counts are read.
      step(2);
    } else {
      alert->removeFromParent();  // freed: the screen held the last reference
    }
    // The alert pointer may dangle from here on, so only the conductor and the back-key counters
    // are consulted.
    EXPECT_EQ(openCount(), 0u) << c.what;
    EXPECT_EQ(backHandlerCount(), 0u) << c.what;
    EXPECT_EQ(backDisableCount(), 0) << c.what;
    pressBack();
    EXPECT_EQ(rootPresses_, 1) << c.what << ": the back key is not left dead";
  }
}

TEST_F(DialogConductorTest, ASimpleAlertClosesByItsButtonOrTheBackKeyAndTellsItsOwner) {
  int closed = 0;
  RefPtr<AlertDialog> alert = conductor().showSimpleAlert("bye", [&closed] { ++closed; });
  settle();
  tapClose();
  EXPECT_EQ(closed, 1) << "told when it starts to close";
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 1u);
  settle();
  EXPECT_EQ(alert->getParent(), nullptr);

  RefPtr<AlertDialog> second = conductor().showSimpleAlert("bye", [&closed] { ++closed; });
  settle();
  pressBack();
  EXPECT_EQ(closed, 2);
  settle();
  EXPECT_EQ(second->getParent(), nullptr);
  // Still 2 after the closing animation: the callback runs at the start of the close and not again
  // at its end.
  EXPECT_EQ(closed, 2);
}

TEST_F(DialogConductorTest, ASimpleConfirmWithOnlyYes) {
  struct Case {
    bool yes;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    int yes = 0;
    // With a yes callback alone the dialog removes itself after either answer, and no simply
    // leaves the counter at 0.
    RefPtr<ConfirmDialog> confirm = conductor().showSimpleConfirm("sure?", [&yes] { ++yes; });
    settle();
    if (c.yes) {
      tapYes();
    } else {
      tapNo();
    }
    EXPECT_EQ(yes, c.yes ? 1 : 0);
    EXPECT_EQ(openCount(), 0u);
    settle();
    EXPECT_EQ(confirm->getParent(), nullptr) << "removed either way";
  }
}

TEST_F(DialogConductorTest, ASimpleConfirmWithYesAndNoHidesButStaysInItsParent) {
  struct Case {
    bool yes;
  };
  for (const Case& c : {Case{true}, Case{false}}) {
    std::vector<std::string> said;
    // Giving a no callback as well changes the ending: the dialog is only hidden. The first
    // round's dialog is therefore still a child of the screen during the second round.
    RefPtr<ConfirmDialog> confirm = conductor().showSimpleConfirm(
        "sure?", [&said] { said.push_back("yes"); }, [&said] { said.push_back("no"); });
    settle();
    if (c.yes) {
      tapYes();
    } else {
      tapNo();
    }
    EXPECT_EQ(said, std::vector<std::string>{c.yes ? "yes" : "no"});
    settle();
    EXPECT_FALSE(confirm->isVisible());
    EXPECT_EQ(confirm->getParent(), screen_);
    EXPECT_EQ(openCount(), 0u);
  }
}

TEST_F(DialogConductorTest, NothingIsShownWithoutARunningScreen) {
  resetEngine();
  runScene();  // a scene without a screen
  // A refused showing must not use up an id, so the next id is noted before both attempts. screen_
  // still holds the old screen's address after the reset and is not used here.
  const int next = conductor().getNextId();
  // The alert is returned even though it was not attached, so a caller gets a usable pointer and
  // has to look at the parent to learn that nothing is shown.
  EXPECT_EQ(conductor().showSimpleAlert("nowhere")->getParent(), nullptr);
  conductor().showTopWithBackKey(AlertDialog::create("nowhere"), AudioManager::SE_REWARD_GET);
  EXPECT_EQ(conductor().getNextId(), next);
  EXPECT_EQ(backHandlerCount(), 0u);
  EXPECT_EQ(allSePlays(), 0u);
  step();
}

}  // namespace
