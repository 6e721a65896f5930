/*
 * Tests the dialog base class through a small subclass that writes its hooks and callbacks into a
 * journal, so that order can be compared as a list of words. Building asks for the content and
 * then the buttons; show() runs the show-before list, pops the panel in and runs the show list;
 * hide() mirrors this and finishes with hideEnd. A mask and a counted back-key switch guard the
 * animations, and the tests follow both frame by frame. Dialogs come from open(), which attaches
 * them without showing them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/LayerColor.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Scene.h"
#include "support/AssetChecks.h"
#include "ui/DialogUtil.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"
#include "ui/UiTest.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using Journal = std::vector<std::string>;

// A dialog with an empty content area of a chosen size and the close-only button area.
class BoxDialog : public Dialog {
 public:
  // The size and the journal are set before init(), because the two area hooks read them and may
  // be called while the dialog is being built. If init() fails the object is deleted directly, as
  // it has not been handed to the autorelease pool yet.
  static BoxDialog* create(const Size& content, Journal* journal) {
    auto* dialog = new BoxDialog();
    dialog->contentSize_ = content;
    dialog->journal_ = journal;
    if (!dialog->init()) {
      delete dialog;
      return nullptr;
    }
    dialog->autorelease();
    return dialog;
  }
  NodeInfo getContentAreaNode() override {
    note("content");
    return NodeInfo(Node::create(), contentSize_, false);
  }
  // The close button only writes to the journal and does not hide the dialog, so a test can press
  // it and still find the dialog open.
  NodeInfo getBtnAreaNode() override {
    note("buttons");
    return DialogUtil::getOnlyCloseBtnArea([this] { note("close"); });
  }
  // Does not detach the dialog, which is what lets the tests show the same one again after hiding
  // it.
  void hideEnd() override { note("hideEnd"); }

  // Adds a logging entry to each of the four lists.
  void hookAll(const std::string& tag, bool once) {
    // The tag is captured by copy since the callbacks run long after hookAll has returned.
    addShowBeforeCallback([this, tag] { note("showBefore" + tag); }, once);
    addShowCallback([this, tag] { note("show" + tag); }, once);
    addHideBeforeCallback([this, tag] { note("hideBefore" + tag); }, once);
    addHideCallback([this, tag] { note("hide" + tag); }, once);
  }
  void note(const std::string& what) {
    if (journal_) journal_->push_back(what);
  }

 private:
  BoxDialog() = default;
  Size contentSize_;
  Journal* journal_ = nullptr;
};

// A point of a node in screen space.
Vec2 onScreen(const Node* node) { return node->getParent()->convertToWorldSpace(node->getPosition()); }

class DialogTest : public uitest::UiTest {
 protected:
  // The dialog is attached above the rest of the screen but not shown. A test that resets the
  // engine must set screen_ to nullptr first, or the dialog would be added to the old screen.
  BoxDialog* open(const Size& content = Size(300, 200)) {
    if (!screen_) screen_ = runScreen();
    BoxDialog* dialog = BoxDialog::create(content, &journal_);
    screen_->addChild(dialog, 4000);
    return dialog;
  }

  BaseScene* screen_ = nullptr;
  Journal journal_;
};

TEST_F(DialogTest, ThePanelFollowsTheContentHeight) {
  struct Case {
    Size content;
    float panelHeight;  // H
    float panelWidth;   // W
  };
  // The expected height is the content height plus 125, rounded down, but at least 475: 400 gives
  // 525, 351.5 gives 476, and 350.9 still gives 475. The width is the content width but at least
  // 600, so 599.5 gives 600 and 700 stays.
  const std::vector<Case> cases = {
      {{300, 200}, 475, 600}, {{300, 400}, 525, 600},   {{300, 350.9f}, 475, 600},
      {{300, 0}, 475, 600},   {{700, 351.5f}, 476, 700}, {{599.5f, 10}, 475, 600},
  };
  for (const Case& c : cases) {
    resetEngine();
    screen_ = nullptr;
    BoxDialog* dialog = open(c.content);
    const std::string what = std::to_string(c.content.width) + " x " + std::to_string(c.content.height);
    // Half the height is rounded down before the other parts are placed. For 475 it is 237, so the
    // header's centre is at 717 + 237 + 32 = 986, the footer's at 717 - 257 = 460 and the buttons
    // at 717 + 47 - 237 = 527. The content stays at 779 whatever the height.
    const float halfH = std::floor(c.panelHeight / 2);
    EXPECT_EQ(dialog->getFrameCenter()->getContentSize(), Size(c.panelWidth, c.panelHeight)) << what;
    EXPECT_EQ(onScreen(dialog->getFrameCenter()), Vec2(375, 717)) << what;
    EXPECT_EQ(dialog->getFrameHeader()->getContentSize(), Size(c.panelWidth, 64)) << what;
    EXPECT_EQ(onScreen(dialog->getFrameHeader()), Vec2(375, 717 + halfH + 32)) << what;
    EXPECT_EQ(dialog->getFrameFooter()->getContentSize(), Size(c.panelWidth, 40)) << what;
    EXPECT_EQ(onScreen(dialog->getFrameFooter()), Vec2(375, 717 - (halfH + 20))) << what;
    EXPECT_EQ(onScreen(dialog->getContentNode()), Vec2(375, 779)) << what;
    EXPECT_EQ(onScreen(dialog->getBtnNode()), Vec2(375, 717 + 47 - halfH)) << what;
    EXPECT_EQ(journal_, (Journal{"content", "buttons"})) << "content first, then buttons";
    journal_.clear();
  }
  testsupport::expectNoMissingAssets();
}

TEST_F(DialogTest, ContentOf200HighOnTheDesignScreen) {
  BoxDialog* dialog = open(Size(300, 200));
  EXPECT_EQ(dialog->getFrameCenter()->getContentSize().height, 475);
  EXPECT_EQ(onScreen(dialog->getContentNode()), Vec2(375, 779));
  EXPECT_EQ(onScreen(dialog->getBtnNode()), Vec2(375, 527));
  // The backdrop: translucent white, twice the frame, centred on the display.
  engine::LayerColor* backdrop = dialog->getBackdrop();
  const engine::Color4B colour = backdrop->getDisplayedColor4B();
  EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b, colour.a}), std::vector<int>({255, 255, 255, 100}));
  EXPECT_EQ(backdrop->getContentSize(), Size(1500, 2668));
  EXPECT_EQ(backdrop->getBoundingBox().getMidX(), 375);
  EXPECT_EQ(backdrop->getBoundingBox().getMidY(), 667);
  // Built visible at full scale with its mask down; the mask is the last child.
  EXPECT_TRUE(dialog->isVisible());
  // A dialog that was only built is already at full scale; the small starting scale is set by
  // show().
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
  EXPECT_FALSE(dialog->getMask()->isVisible());
  EXPECT_EQ(dialog->getChildren().back(), dialog->getMask());
}

TEST_F(DialogTest, ShowingPopsInWithTheBackKeyOffUntil0425Seconds) {
  BoxDialog* dialog = open();
  dialog->hookAll("", false);
  dialog->show();
  EXPECT_EQ(journal_.back(), "showBefore");
  // show() shrinks the panel within the call itself, so it is not drawn at full size before the
  // pop-in starts.
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 0.01f);
  EXPECT_TRUE(dialog->getMask()->isVisible());
  EXPECT_EQ(backDisableCount(), 1);
  float peak = 0;
  int shownAt = -1;
  int backOnAt = -1;
  // Records the first frame at which each event is seen. With steps of 1/60 s, 0.275 s is 16.5
  // frames and shows up at frame 17, and 0.425 s is 25.5 frames and shows up at frame 26. Forty
  // frames leave room after both.
  for (int frame = 1; frame <= 40; ++frame) {
    step();
    peak = std::max(peak, dialog->getRootNode()->getScale());
    if (shownAt < 0 && journal_.back() == "show") shownAt = frame;
    if (backOnAt < 0 && backDisableCount() == 0) backOnAt = frame;
  }
  // The pop-in overshoots to 1.05 before it settles at 1, so the largest scale seen is checked as
  // well as the final one.
  EXPECT_NEAR(peak, 1.05f, 1e-4);
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 1.0f);
  EXPECT_EQ(shownAt, 17) << "the show list runs when the 0.275 s pop-in has ended";
  EXPECT_EQ(backOnAt, 26) << "the back key comes back 0.15 s later, at 0.425 s";
  EXPECT_FALSE(dialog->getMask()->isVisible());
}

TEST_F(DialogTest, HideRequestsDuringEitherAnimationAreIgnored) {
  BoxDialog* dialog = open();
  dialog->hookAll("", false);
  dialog->show();
  journal_.clear();
  // These are absolute frame numbers, so the inner loop steps only the difference. Frames 1 and 16
  // fall in the pop-in, 20 and 25 in the stretch where the panel is at rest but the back key is
  // still off.
  for (int frame : {1, 16, 20, 25}) {  // pop-in, then its tail
    while (static_cast<int>(director()->getTotalFrames()) < frame) step();
    dialog->hide();
    dialog->hideImmediate();
    EXPECT_TRUE(dialog->isVisible()) << frame;
  }
  // Eight hide requests left no trace: they were dropped, not queued for when the animation ends.
  EXPECT_EQ(journal_, (Journal{"show"}));
  settle();
  journal_.clear();

  dialog->hide();
  EXPECT_EQ(journal_, (Journal{"hideBefore"}));
  EXPECT_TRUE(dialog->getMask()->isVisible());
  EXPECT_EQ(backDisableCount(), 1);
  step(3);
  dialog->hide();  // during the shrink
  dialog->hideImmediate();
  EXPECT_EQ(journal_, (Journal{"hideBefore"}));
  // Nine frames after hide() the shrink is over. The hide list runs before hideEnd, so callbacks
  // finish before a subclass does its own cleanup there.
  step(6);
  EXPECT_EQ(journal_, (Journal{"hideBefore", "hide", "hideEnd"}));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->getMask()->isVisible());
  EXPECT_EQ(backDisableCount(), 0);
  // The panel is left at scale 0, so showing the dialog again depends on show() setting the scale
  // anew.
  EXPECT_FLOAT_EQ(dialog->getRootNode()->getScale(), 0.0f);
}

TEST_F(DialogTest, AHiddenDialogCountsAsActiveAgainAndCanBeShownAgain) {
  BoxDialog* dialog = open();
  dialog->hookAll("", false);
  dialog->show();
  settle();
  dialog->hideImmediate();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(backDisableCount(), 0) << "no animation, no back-key switch";
  journal_.clear();
  // Only the panel root's animations count, so a later hide runs the hiding once more.
  dialog->hideImmediate();
  // The full hiding sequence runs although the dialog is already invisible, so a caller that hides
  // twice has its permanent callbacks run twice.
  EXPECT_EQ(journal_, (Journal{"hideBefore", "hide", "hideEnd"}));
  journal_.clear();

  dialog->show();
  settle();
  EXPECT_TRUE(dialog->isVisible());
  dialog->hideImmediate();
  EXPECT_EQ(journal_, (Journal{"showBefore", "show", "hideBefore", "hide", "hideEnd"}));
}

TEST_F(DialogTest, OneShotCallbacksRunOnceAndPermanentOnesEveryTime) {
  BoxDialog* dialog = open();
  dialog->hookAll("1", true);
  dialog->hookAll("*", false);
  // Drops the content and buttons entries written while the dialog was built.
  journal_.clear();
  for (int round = 0; round < 2; ++round) {
    dialog->show();
    settle();
    dialog->hide();
    step(10);
  }
  // Callbacks run in the order they were added, so the one-shot entry comes before the permanent
  // one in the first round. In the second round only the permanent ones are left.
  EXPECT_EQ(journal_, (Journal{"showBefore1", "showBefore*", "show1", "show*", "hideBefore1", "hideBefore*",
                               "hide1", "hide*", "hideEnd", "showBefore*", "show*", "hideBefore*", "hide*",
                               "hideEnd"}));
}

TEST_F(DialogTest, ACallbackMayAddToItsOwnList) {
  BoxDialog* dialog = open();
  dialog->addShowBeforeCallback(
      [dialog] {
        dialog->note("first");
        // Grows the list while it is being run. The new entry is expected in the same pass, after
        // those already waiting, so running the list must tolerate it changing length.
        dialog->addShowBeforeCallback([dialog] { dialog->note("added"); }, true);
      },
      true);
  dialog->addShowBeforeCallback([dialog] { dialog->note("second"); }, true);
  dialog->show();
  EXPECT_EQ(journal_, (Journal{"content", "buttons", "first", "second", "added"}));
}

TEST_F(DialogTest, WhileVisibleTheDialogBlocksEverythingBelowButNotItsOwnButtons) {
  BoxDialog* dialog = open();
  int below = 0;
  // A layer over the whole screen at z-order 0 would catch both taps below if the dialog at 4000
  // let them through.
  TouchLayer* under = TouchLayer::create(Size(750, 1334), true);
  under->setPosition(375, 667);
  under->setClickEvent([&below] { ++below; });
  screen_->addChild(under, 0);
  dialog->show();
  settle();
  tap(100, 100);  // far from the panel
  tap(375, 700);  // on the panel
  EXPECT_EQ(below, 0);
  // The dialog's own button still answers although touches to the layers below are blocked.
  tapClose();
  EXPECT_EQ(journal_.back(), "close");
  dialog->hideImmediate();
  tap(100, 100);
  EXPECT_EQ(below, 1) << "a hidden dialog lets touches through";
}

TEST_F(DialogTest, TheMaskBlocksEvenTheDialogsButtonsDuringTheAnimations) {
  BoxDialog* dialog = open();
  dialog->show();
  step(5);
  // The spot where the close button rests for content 200 high; five frames in, the mask is still
  // up and swallows the tap.
  tap(375, 527);
  // Runs past the end of the show animation so that a delayed click would be noticed and the next
  // tap meets no mask.
  step(30);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "close"), 0);
  tapClose();
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "close"), 1);
}

TEST_F(DialogTest, AnAnimationCutShortStillGivesTheBackKeyBack) {
  struct Case {
    const char* what;
    bool hiding;      // cut during the shrink rather than the pop-in
    bool replace;     // the scene is replaced rather than the dialog removed
    bool keepDialog;  // something else still holds the dialog
  };
  const std::vector<Case> cases = {
      {"removed during the pop-in", false, false, false},
      {"removed during the pop-in, kept alive", false, false, true},
      {"removed during the shrink", true, false, false},
      {"scene replaced during the pop-in", false, true, false},
      {"scene replaced during the shrink", true, true, false},
  };
  for (const Case& c : cases) {
    resetEngine();
    screen_ = nullptr;
    BoxDialog* dialog = open();
    // With an extra reference the dialog outlives its removal, so the back key has to come back on
    // leaving the scene and cannot wait for the destructor.
    if (c.keepDialog) dialog->retain();
    dialog->show();
    if (c.hiding) {
      settle();
      dialog->hide();
    }
    step(2);
    // Makes sure the cut really falls within an animation; otherwise the zero expected below would
    // prove nothing.
    ASSERT_EQ(backDisableCount(), 1) << c.what;
    if (c.replace) {
      director()->replaceScene(uitest::UiScreen::createScene());
      step(2);
    } else {
      dialog->removeFromParent();
    }
    EXPECT_EQ(backDisableCount(), 0) << c.what;
    // Forty frames are more than either animation needs, so a leftover action that switched the
    // key on a second time would show in the count.
    step(40);
    EXPECT_EQ(backDisableCount(), 0) << c.what << ": switched on exactly once";
    if (c.keepDialog) dialog->release();
  }
}

TEST_F(DialogTest, ActiveMeansVisibleAndNotAnimating) {
  EXPECT_FALSE(DialogUtil::isDialogActive(nullptr));
  runScene();
  Node* node = Node::create();
  director()->getRunningScene()->addChild(node);
  EXPECT_TRUE(DialogUtil::isDialogActive(node));
  node->setVisible(false);
  EXPECT_FALSE(DialogUtil::isDialogActive(node));
  node->setVisible(true);
  // The node is a plain one and no end callback is given: activity depends on visibility and
  // running actions, not on the Dialog class. The lock opens when the action ends, even though the
  // variable still holds it.
  auto lock = DialogUtil::applyHideAction(node, nullptr);
  EXPECT_FALSE(DialogUtil::isDialogActive(node));
  EXPECT_TRUE(lock->isLocked());
  step(10);
  EXPECT_TRUE(DialogUtil::isDialogActive(node)) << "the hide action leaves the node visible";
  EXPECT_FALSE(lock->isLocked());
  EXPECT_EQ(backDisableCount(), 0);
}

TEST_F(DialogTest, TheTwoButtonAreas) {
  runScene();
  int yes = 0;
  int no = 0;
  Dialog::NodeInfo both = DialogUtil::getOnlyYesNoBtnArea([&yes] { ++yes; }, [&no] { ++no; });
  both.node->setPosition(375, 300);
  director()->getRunningScene()->addChild(both.node);
  EXPECT_EQ(both.size, Size(180, 200));
  EXPECT_FALSE(both.flag);
  // The area is centred at 375 and its buttons sit 100 to either side, so yes is at 475 and no at
  // 275.
  tap(475, 300);  // yes on the right
  step(12);
  tap(275, 300);
  step(12);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(no, 1);
  EXPECT_EQ(sePlays(AudioManager::SE_BTN), 2u);

  Dialog::NodeInfo close = DialogUtil::getOnlyCloseBtnArea(nullptr);
  EXPECT_EQ(close.size, Size(180, 80));
  close.node->setPosition(375, 900);
  director()->getRunningScene()->addChild(close.node);
  tap(375, 900);  // no callback: nothing breaks
  step(12);
  EXPECT_EQ(yes + no, 2);
  testsupport::expectNoMissingAssets();
}

}  // namespace
