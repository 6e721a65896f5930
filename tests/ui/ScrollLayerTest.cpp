/*
 * Tests a clipped scrolling view by touch on a running scene, and then an alert dialog that stacks
 * its items inside such a view. The first fixture places the view by hand, so touch points can be
 * worked out from its corner. The second builds the dialog in a fixed order: add the items, lay
 * them out with make(), put the dialog on the screen, show it, and let the opening run. Expected
 * positions come from whole-number layout arithmetic, and waits are counted in steps, because the
 * spring back to a bound takes a set number of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/ClippingRectangleNode.h"
#include "engine/2d/Label.h"
#include "engine/base/RefPtr.h"
#include "support/AssetChecks.h"
#include "ui/AlertScrollDialog.h"
#include "ui/Scroll.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchLayer.h"
#include "ui/UiTest.h"

namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;

// A vertical list of 500 x 1000 in a 500 x 500 view whose corner is at (100, 200).
class ScrollLayerTest : public uitest::UiTest {
 protected:
  // The spring test calls this again after an engine reset, so it has to rebuild all that the
  // tests use. The scene must be running before the layer can be added to it.
  void SetUp() override {
    UiTest::SetUp();
    runScene();
    content_ = Node::create();
    ScrollLayer::Option option;
    option.vertical = true;
    layer_ = ScrollLayer::create(Size(500, 500), content_, Size(500, 1000), option);
    layer_->setPosition(100, 200);
    director()->getRunningScene()->addChild(layer_);
  }
  // Pulls the list 40 past its near end (10 after the quarter) and lets go.
  void overscrollAndRelease() {
    // The first 30 points only start the drag. The next 40 would carry the content from 0 to 40,
    // past its bound, so it moves a quarter of that: 10.
    touchBegan(300, 400);
    touchMoved(300, 430);
    touchMoved(300, 470);
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_EQ(content_->getPositionY(), 10);
    touchEnded(300, 470);
  }

  // Both pointers are borrowed: the layer belongs to the scene and the content to the layer's
  // tree. An engine reset makes them invalid until SetUp() runs again.
  Node* content_ = nullptr;
  ScrollLayer* layer_ = nullptr;
};

TEST_F(ScrollLayerTest, ClipsToTheViewAndStartsWhereTheContentIs) {
  auto* clip = dynamic_cast<engine::ClippingRectangleNode*>(content_->getParent());
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getClippingRegion(), engine::Rect(0, 0, 500, 500));
  EXPECT_EQ(clip->getParent(), layer_);
  EXPECT_EQ(layer_->getContentSize(), Size(500, 500));
  layer_->moveToTop();
  // The shift is view height less content height, 500 - 1000 = -500. It is added to the present
  // position, so a second call goes down by another 500.
  EXPECT_EQ(content_->getPosition(), Vec2(0, -500));
  layer_->moveToTop();
  EXPECT_EQ(content_->getPosition(), Vec2(0, -1000)) << "relative to where the content is";
}

TEST_F(ScrollLayerTest, OnlyTouchesStartingInsideTheViewScroll) {
  struct Case {
    Vec2 at;
    bool inside;
  };
  // The view covers x from 100 to 600 and y from 200 to 700, edges included. Both corners count as
  // inside, while 99, 601 and 199 are one point out.
  const std::vector<Case> cases = {{{100, 200}, true}, {{600, 700}, true},  {{350, 450}, true},
                                   {{99, 450}, false}, {{601, 450}, false}, {{350, 199}, false}};
  for (const Case& c : cases) {
    engine::Touch* touch = touchBegan(c.at.x, c.at.y);
    EXPECT_EQ(layer_->isTouchInLayer(touch), c.inside) << c.at.x << ", " << c.at.y;
    EXPECT_EQ(layer_->getScroll()->getState(), c.inside ? Scroll::STATE_TOUCHED : Scroll::STATE_IDLE);
    // Lifting the finger each time leaves the engine idle with no touch held, so the next case
    // starts afresh.
    touchEnded(c.at.x, c.at.y);
  }
}

TEST_F(ScrollLayerTest, TheSpringTakesTheSameStepsAtAnyFrameRate) {
  struct Case {
    float dt;
    int framesToRest;
  };
  // The spring needs 46 steps of 1/60 second. A frame of 1/30 runs two of them, hence 23 frames. A
  // frame of 1/20 runs three: 15 frames give 45 steps, one short, so it takes 16.
  for (const Case& c : {Case{1.0f / 60, 46}, Case{1.0f / 30, 23}, Case{1.0f / 20, 16}}) {
    resetEngine();
    SetUp();
    overscrollAndRelease();
    // Stops one frame early, so the test catches a spring that ends too soon as well as one that
    // ends too late.
    step(c.framesToRest - 1, c.dt);
    EXPECT_NE(content_->getPositionY(), 0) << c.dt;
    step(1, c.dt);
    EXPECT_EQ(content_->getPositionY(), 0) << c.dt;
    EXPECT_EQ(layer_->getScroll()->getState(), Scroll::STATE_IDLE) << c.dt;
  }
}

TEST_F(ScrollLayerTest, ItemsStayTappableAndOnlyInsideTheView) {
  int taps = 0;
  // One item inside the view, one scrolled out below it.
  for (float y : {100.0f, -100.0f}) {
    TouchLayer* item = TouchLayer::create(Size(100, 50), true);
    // The layer's corner is at (100, 200), so the items lie at (350, 300) and (350, 100) on the
    // screen. The second is below the view's lower edge at 200.
    item->setPosition(250, y);
    item->setClickEvent([&taps] { ++taps; });
    // Ties the item to the view: the second item does lie under the second tap, and this test is
    // what turns that touch down.
    item->setAdditionalTouchTest([this](engine::Touch* t) { return layer_->isTouchInLayer(t); });
    content_->addChild(item);
  }
  tap(350, 300);  // the item inside
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(layer_->getScroll()->getState(), Scroll::STATE_IDLE) << "the list saw the tap too";
  tap(350, 100);  // where the other item is, outside the view
  EXPECT_EQ(taps, 1);
}

TEST_F(ScrollLayerTest, CancelEndsTheDrag) {
  touchBegan(300, 400);
  touchMoved(300, 430);
  touchMoved(300, 470);
  layer_->cancel();
  // The drag had pulled the content 10 past its end, and 50 steps leave time for the whole 46-step
  // spring.
  step(50);
  EXPECT_EQ(content_->getPositionY(), 0);
  // The real finger is still down after the cancel, so its late end has to be harmless.
  touchEnded(300, 470);
  EXPECT_EQ(layer_->getScroll()->getState(), Scroll::STATE_IDLE);
}

// --- The scrolling alert -----------------------------------------------------------------------------------

class AlertScrollDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
  }
  // A missing gap counts as 0, so the list may be shorter than the heights. Items are appended to
  // items_, so the indexes used in the tests hold for one call per test.
  AlertScrollDialog* makeDialog(const std::vector<float>& heights, const std::vector<int>& gaps = {}) {
    AlertScrollDialog* dialog = AlertScrollDialog::create([this](AlertScrollDialog* d) { closed_.push_back(d); });
    for (size_t i = 0; i < heights.size(); ++i) {
      Node* item = Node::create();
      items_.push_back(item);
      dialog->addNode(item, Size(300, heights[i]), i < gaps.size() ? gaps[i] : 0);
    }
    dialog->make();
    screen_->addChild(dialog, 4000);
    dialog->show();
    step(30);
    return dialog;
  }
  // An item's centre within the view (0 at its bottom edge).
  float inView(const Node* item) const {
    // The position is given in the parent's space, so the parent has to do the conversion. This
    // way both the stack's offset and the scroll offset are included.
    return item->getParent()->convertToWorldSpace(item->getPosition()).y - viewBottom();
  }
  // The view is 500 x 500 with its corner at (-250, -235) from the content area at (375, 779).
  static float viewBottom() { return 779 - 235; }

  BaseScene* screen_ = nullptr;
  std::vector<Node*> items_;
  std::vector<AlertScrollDialog*> closed_;
};

TEST_F(AlertScrollDialogTest, AShortStackIsCentredAndOnlyStretches) {
  AlertScrollDialog* dialog = makeDialog({40, 40, 40});
  // First item on top; together they span 190..310 in the view.
  EXPECT_FLOAT_EQ(inView(items_[0]), 290);
  EXPECT_FLOAT_EQ(inView(items_[1]), 250);
  EXPECT_FLOAT_EQ(inView(items_[2]), 210);
  // The three items add up to 120, and (500 - 120) / 2 = 190 centres them. The first item's centre
  // is then 190 + 120 - 20 = 290.
  EXPECT_EQ(dialog->getStackNode()->getPositionY(), 190);
  EXPECT_EQ(dialog->getScrollContent()->getPositionY(), 0);
  // The scroll content is never smaller than the view. Here both are 500 high, so the range is
  // zero and a drag can only stretch.
  EXPECT_EQ(dialog->getScrollLayer()->getScrollContentSize(), Size(500, 500));

  touchBegan(375, 700);
  touchMoved(375, 730);
  touchMoved(375, 770);
  EXPECT_EQ(dialog->getScrollContent()->getPositionY(), 10) << "stretched at a quarter";
  touchEnded(375, 770);
  step(60);
  EXPECT_EQ(dialog->getScrollContent()->getPositionY(), 0) << "and sprung back";
  testsupport::expectNoMissingAssets();
}

TEST_F(AlertScrollDialogTest, GapsOpenAboveTheirItemAndHalvesAreTruncated) {
  AlertScrollDialog* dialog = makeDialog({41, 30, 25}, {5, 10, 0});
  // From the last item up: 25 (centre 12), gap 0; 30 (centre 27 + 15), gap 10; 41 (centre 87).
  EXPECT_EQ(items_[2]->getPositionY(), 12);
  // Half of 25 is cut to 12 below and above the centre, so the last item ends at 24, and 24 + 15 =
  // 39.
  EXPECT_EQ(items_[1]->getPositionY(), 39);
  // The middle item ends at 54 and its gap of 10 leads to 64. Half of 41 is cut to 20, which gives
  // 84. Another 20 and the top gap of 5 make 109.
  EXPECT_EQ(items_[0]->getPositionY(), 84);
  EXPECT_EQ(items_[0]->getPositionX(), 250);
  // Total 109: the stack sits at 250 - 54.
  EXPECT_EQ(dialog->getStackNode()->getPositionY(), 196);
}

TEST_F(AlertScrollDialogTest, ATallStackOpensAtItsTopAndScrollsToItsEnd) {
  AlertScrollDialog* dialog = makeDialog({300, 300, 300});
  EXPECT_EQ(dialog->getScrollLayer()->getScrollContentSize(), Size(500, 900));
  EXPECT_EQ(dialog->getStackNode()->getPositionY(), 0);
  // The content opens at 500 - 900 = -400. The first item's centre is 750 up the stack, so it
  // appears at 350 in the view, with its top at 500.
  EXPECT_EQ(dialog->getScrollContent()->getPositionY(), -400);
  EXPECT_FLOAT_EQ(inView(items_[0]), 350) << "the first item's top at the top of the view";

  // Pushing up shows the rest; the list stops at its end.
  touchBegan(375, 600);
  touchMoved(375, 630);
  // Ten moves of 50 are more than the 400 available: eight reach the end at 0 and the last two
  // only stretch, so the release has to spring back.
  for (int i = 0; i < 10; ++i) {
    touchMoved(375, 630 + 50.0f * (i + 1));
    step();
  }
  touchEnded(375, 1130);
  step(120);
  EXPECT_EQ(dialog->getScrollContent()->getPositionY(), 0);
  EXPECT_FLOAT_EQ(inView(items_[2]), 150);
}

TEST_F(AlertScrollDialogTest, MessagesAreLabelsSizedByTheirBox) {
  AlertScrollDialog* dialog = AlertScrollDialog::create();
  dialog->addMsg("rate 1%");
  dialog->addMsg("rate 2%");
  dialog->make();
  // The stack is filled from the last item up, so the last message is child 0 and the first
  // message child 1.
  const auto& stacked = dialog->getStackNode()->getChildren();
  ASSERT_EQ(stacked.size(), 2u);
  auto* top = dynamic_cast<engine::Label*>(stacked[1]);  // the first message, added last to the stack
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->getString(), "rate 1%");
  EXPECT_FLOAT_EQ(top->getFontSize(), 36);
  EXPECT_EQ(top->getTextColor().r, 0);
  // Two lines 45 high, every running height truncated: centres at 22 and 66, a stack of 88 at 250 - 44.
  EXPECT_EQ(stacked[0]->getPositionY(), 22);
  EXPECT_EQ(top->getPositionY(), 66);
  EXPECT_EQ(dialog->getStackNode()->getPositionY(), 206);
}

TEST_F(AlertScrollDialogTest, TheCloseButtonHidesAndTheDialogRemovesItself) {
  // The dialog removes itself from the screen, and this reference keeps it alive so that its
  // parent can be read afterwards.
  RefPtr<AlertScrollDialog> dialog = makeDialog({40});
  const float closeY = 717 + 47 - 312;  // content 500 high: a panel of 625
  tap(375, closeY);
  step(12);
  // Comparing the whole list also proves that the close callback ran exactly once.
  EXPECT_EQ(closed_, std::vector<AlertScrollDialog*>{dialog.get()});
  step(10);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(AlertScrollDialogTest, UnmadeItemsAreReleasedWithTheDialog) {
  RefPtr<Node> item = Node::create();
  {
    RefPtr<AlertScrollDialog> dialog = AlertScrollDialog::create();
    // make() is never called, so the item stays in the dialog's own keeping, and the dialog must
    // drop that reference when it is destroyed.
    dialog->addNode(item.get());
    EXPECT_EQ(item->getReferenceCount(), 3u);  // ours, the dialog's and the pool's
  }
  step();  // the pool lets go
  EXPECT_EQ(item->getReferenceCount(), 1u);
}

}  // namespace
