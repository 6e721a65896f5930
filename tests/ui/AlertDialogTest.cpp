/*
 * Checks the alert and confirmation dialogs in two ways: some tests only create them and read
 * labels, sizes and flags, others put them on a running screen, tap and step frames. The second
 * kind follows a tap through the callback, the hiding and the removal from the screen. Those tests
 * hold the dialog in a RefPtr, since it may leave its parent while the test still has to inspect
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/base/RefPtr.h"
#include "support/AssetChecks.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/UiTest.h"

namespace {

using engine::Label;
using engine::RefPtr;

// Heights of one text line, taken as 1.25 times the font size: 34 gives 42.5 and 24 gives 30.
constexpr float kMsgHeight = 34 * 1.25f;
constexpr float kSubHeight = 24 * 1.25f;

class AlertDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    // The base fixture has to be set up before a screen can be run on it.
    UiTest::SetUp();
    screen_ = runScreen();
  }
  // Adds the dialog to the screen, shows it and lets it settle, so that a following tap meets a
  // dialog at rest.
  template <typename T>
  T* put(T* dialog) {
    screen_->addChild(dialog, 4000);
    dialog->show();
    settle();
    return dialog;
  }

  BaseScene* screen_ = nullptr;
};

TEST_F(AlertDialogTest, LabelsStackTopAndBottomOfTheirArea) {
  struct Case {
    const char* what;
    Dialog* dialog;
    Label* msg;
    float msgY;
  };
  AlertDialog* plain = AlertDialog::create("Hello");
  AlertDialog* twoLines = AlertDialog::create("Hello", "World");
  ConfirmDialog* question = ConfirmDialog::create("Hello", [](ConfirmDialog*) {});
  // An alert without a second line is exactly the message's height; a confirmation always counts the gap
  // and the (empty) second line.
  const std::vector<Case> cases = {
      {"alert", plain, plain->getMsgLabel(), 0},
      {"alert with a second line", twoLines, twoLines->getMsgLabel(), (kMsgHeight + 25 + kSubHeight) / 2 - kMsgHeight / 2},
      {"confirmation", question, question->getMsgLabel(), (kMsgHeight + 25 + kSubHeight) / 2 - kMsgHeight / 2},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.msg->getPositionY(), c.msgY) << c.what;
    EXPECT_FLOAT_EQ(c.msg->getPositionX(), 0) << c.what;
    EXPECT_EQ(c.msg->getParent(), c.dialog->getContentNode()) << c.what;
  }
  EXPECT_FLOAT_EQ(twoLines->getSubLabel()->getPositionY(), kSubHeight / 2 - (kMsgHeight + 25 + kSubHeight) / 2);

  // The labels' looks.
  const Label* msg = twoLines->getMsgLabel();
  const Label* sub = twoLines->getSubLabel();
  EXPECT_EQ(msg->getTTFConfig().fontFilePath, "fonts/logotypejp_mp_b_1.1.ttf");
  EXPECT_EQ(sub->getTTFConfig().fontFilePath, "fonts/logotypejp_mp_b_1.1.ttf");
  EXPECT_FLOAT_EQ(msg->getFontSize(), 34);
  EXPECT_FLOAT_EQ(sub->getFontSize(), 24);
  EXPECT_EQ(msg->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  EXPECT_EQ(sub->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
  const engine::Color4B black = msg->getTextColor();
  const engine::Color4B grey = sub->getTextColor();
  EXPECT_EQ(std::vector<int>({black.r, black.g, black.b, black.a}), std::vector<int>({0, 0, 0, 255}));
  EXPECT_EQ(std::vector<int>({grey.r, grey.g, grey.b, grey.a}), std::vector<int>({51, 51, 51, 255}));
  // A string literal converts to bool more readily than to std::string in overload resolution, so
  // a form taking a flag in second place could catch this call.
  EXPECT_EQ(twoLines->getMsgSub(), "World") << "a literal second line is not taken for the auto-close flag";
  EXPECT_TRUE(twoLines->isAutoClose());
}

TEST_F(AlertDialogTest, ChangingTheTextKeepsThePanel) {
  AlertDialog* alert = AlertDialog::create("short", "sub");
  // Taken before the texts change: going from one line to three must not resize the panel.
  const engine::Size panel = alert->getFrameCenter()->getContentSize();
  alert->changeMsg("a much longer message than before\nover two lines\nor three");
  alert->changeMsgSub("new sub");
  EXPECT_EQ(alert->getMsgLabel()->getString(), "a much longer message than before\nover two lines\nor three");
  EXPECT_EQ(alert->getSubLabel()->getString(), "new sub");
  EXPECT_EQ(alert->getMsg(), "a much longer message than before\nover two lines\nor three");
  EXPECT_EQ(alert->getFrameCenter()->getContentSize(), panel);
  ConfirmDialog* confirm = ConfirmDialog::create("q", [](ConfirmDialog*) {});
  confirm->changeMsg("other");
  EXPECT_EQ(confirm->getMsgLabel()->getString(), "other");
}

// The callback comes right with the tap, while the dialog is still a child of the screen; removal
// follows within ten steps. The count is checked again at the end to show that finishing the hide
// does not call the owner a second time.
TEST_F(AlertDialogTest, AutoCloseHidesTellsTheOwnerAtTheStartAndRemovesItself) {
  std::vector<AlertDialog*> told;
  RefPtr<AlertDialog> alert = put(AlertDialog::create("m", "", [&told](AlertDialog* d) { told.push_back(d); }, true));
  tapClose();
  EXPECT_EQ(told, std::vector<AlertDialog*>{alert.get()});
  EXPECT_EQ(alert->getParent(), screen_) << "still shrinking";
  step(10);
  EXPECT_EQ(alert->getParent(), nullptr);
  EXPECT_EQ(told.size(), 1u);
  testsupport::expectNoMissingAssets();
}

TEST_F(AlertDialogTest, WithoutAutoCloseTheButtonOnlyTellsTheOwner) {
  // No callback either: the button cannot close it.
  RefPtr<AlertDialog> stuck = put(AlertDialog::create("m", false));
  tapClose();
  step(20);
  EXPECT_TRUE(stuck->isVisible());
  EXPECT_EQ(stuck->getParent(), screen_);
  stuck->removeFromParent();

  // With a callback the tap reports once and changes nothing else. Hiding is then left to the
  // owner, and even a hidden dialog stays a child of the screen until someone removes it.
  int told = 0;
  RefPtr<AlertDialog> owned = put(AlertDialog::create("m", [&told](AlertDialog*) { ++told; }, false));
  tapClose();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(owned->isVisible());
  owned->hide();  // the owner decides
  step(10);
  EXPECT_FALSE(owned->isVisible());
  EXPECT_EQ(told, 1) << "hiding does not call it without auto-close";
  EXPECT_EQ(owned->getParent(), screen_) << "never removed by itself";
}

TEST_F(AlertDialogTest, TheShortCloseCallbackFormRunsWithoutTheDialog) {
  int closed = 0;
  RefPtr<AlertDialog> alert = put(AlertDialog::create("m", std::function<void()>([&closed] { ++closed; })));
  EXPECT_TRUE(alert->isAutoClose());
  // Called directly, without a tap or a frame step, so the count below shows that the callback
  // runs inside hide() itself.
  alert->hide();
  EXPECT_EQ(closed, 1);
}

// Each row taps one button, at x 475 for yes and 275 for no, and lists what was called and what
// became of the dialog. Auto-hide concerns the no button only: yes leaves the dialog up even with
// the flag set, while no closes it with or without a callback.
TEST_F(AlertDialogTest, ConfirmButtons) {
  struct Case {
    const char* what;
    bool autoHide;
    bool withNo;
    float tapX;
    std::vector<std::string> said;
    bool visibleAfter;
    bool removedAfter;
  };
  const std::vector<Case> cases = {
      {"yes leaves hiding to the owner", true, true, 475, {"yes"}, true, false},
      {"no with auto-hide", true, true, 275, {"no"}, false, true},
      {"no without a callback, auto-hide", true, false, 275, {}, false, true},
      {"no without auto-hide", false, true, 275, {"no"}, true, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> said;
    ConfirmDialog::Callback onNo;
    // Left empty in the row without a callback, which shows that auto-hide does not depend on one.
    if (c.withNo) onNo = [&said](ConfirmDialog*) { said.push_back("no"); };
    RefPtr<ConfirmDialog> confirm = put(
        ConfirmDialog::create("q", "", [&said](ConfirmDialog*) { said.push_back("yes"); }, onNo, c.autoHide));
    tapDialogButton(c.tapX);
    // Gives a closing dialog time to shrink and leave the screen before its state is read.
    step(10);
    EXPECT_EQ(said, c.said) << c.what;
    EXPECT_EQ(confirm->isVisible(), c.visibleAfter) << c.what;
    EXPECT_EQ(confirm->getParent() == nullptr, c.removedAfter) << c.what;
    // The first and last rows leave their dialog on the screen, where it would still be present
    // during the next row's tap.
    confirm->removeFromParent();
  }
}

// An empty yes callback makes that button do nothing, so the dialog must survive the first tap and
// close on the second. This form, without a no callback, has auto-hide on by default.
TEST_F(AlertDialogTest, AConfirmWithoutAYesActionIgnoresYes) {
  RefPtr<ConfirmDialog> confirm = put(ConfirmDialog::create("q", ConfirmDialog::Callback()));
  EXPECT_TRUE(confirm->isAutoHide());
  tapYes();
  step(10);
  EXPECT_TRUE(confirm->isVisible());
  tapNo();
  step(10);
  EXPECT_EQ(confirm->getParent(), nullptr);
}

// Passing a no callback without a flag turns auto-hide off, with or without a second line, so the
// owner has to hide the dialog in that callback.
TEST_F(AlertDialogTest, ShortFormsOfTheConfirmation) {
  ConfirmDialog* four = ConfirmDialog::create("q", "s", [](ConfirmDialog*) {}, [](ConfirmDialog*) {});
  EXPECT_EQ(four->getMsgSub(), "s");
  EXPECT_FALSE(four->isAutoHide());
  ConfirmDialog* three = ConfirmDialog::create("q", [](ConfirmDialog*) {}, [](ConfirmDialog*) {});
  EXPECT_EQ(three->getMsgSub(), "");
  EXPECT_FALSE(three->isAutoHide());
}

}  // namespace
