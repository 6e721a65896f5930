/*
 * Checks paging from the bottom up: a layer that turns swipes into directions, a pager that slides
 * its pages on them, and a dialog that builds pages as they are reached. A flick or an arrow first
 * calls the pager's before hook and changes the page index, then the slide runs for some frames,
 * and the after hook comes at its end. The hooks, the page builder and the close callback write
 * into one journal, so the tests check their order as well. Time passes only through step(), so a
 * test must step past a slide before it reads the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "support/AssetChecks.h"
#include "ui/DialogConductor.h"
#include "ui/FlickLayer.h"
#include "ui/PageDialog.h"
#include "ui/SlidePageView.h"
#include "ui/TouchDataManager.h"
#include "ui/TouchSprite.h"
#include "ui/UiTest.h"

namespace {

using engine::Node;
using engine::Size;
using engine::Vec2;
using Journal = std::vector<std::string>;

constexpr int kSlideFrames = 31;  // a little over 0.5 s

// The pages are empty nodes, since the tests look only at their position, visibility and index.
std::vector<Node*> makePages(int count) {
  std::vector<Node*> pages;
  for (int i = 0; i < count; ++i) pages.push_back(Node::create());
  return pages;
}

class PagerTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    screen_ = runScreen();
  }

  // A swipe from (375, 667) through the given offsets, one move each.
  static void swipe(const std::vector<Vec2>& offsets) {
    // The offsets are all measured from the start, not from the move before. With none given, the
    // swipe is a plain tap at the start.
    const Vec2 start(375, 667);
    touchBegan(start.x, start.y);
    for (const Vec2& offset : offsets) touchMoved(start.x + offset.x, start.y + offset.y);
    const Vec2 last = offsets.empty() ? start : start + offsets.back();
    touchEnded(last.x, last.y);
  }
  // 80 is beyond the 50 that a flick needs, so one move is enough.
  static void flickLeft() { swipe({Vec2(-80, 0)}); }
  static void flickRight() { swipe({Vec2(80, 0)}); }

  // A 600 x 400 pager of `count` pages whose middle is on the screen's (375, 667).
  SlidePageView* putPager(int count, SlidePageView::Option option) {
    // The option is a copy, so setting the hooks here does not touch the caller's. The arrows in
    // it are pointers, which is why tests can still read them through their own option.
    option.flick = true;
    option.beforeMove = [this](unsigned to, unsigned from) {
      journal.push_back("before " + std::to_string(to) + " from " + std::to_string(from));
    };
    option.afterMove = [this](unsigned page) { journal.push_back("after " + std::to_string(page)); };
    SlidePageView* pager = SlidePageView::create(makePages(count), Size(600, 400), option);
    // The position is the pager's lower left corner: 375 - 300 = 75 and 667 - 200 = 467. Swipes
    // therefore start in its middle.
    pager->setPosition(75, 467);
    screen_->addChild(pager);
    return pager;
  }
  static std::vector<bool> visiblePages(const SlidePageView* pager) {
    std::vector<bool> out;
    for (unsigned i = 0; i < pager->getPageCount(); ++i) out.push_back(pager->getPage(i)->isVisible());
    return out;
  }
  static void tapNode(const Node* node) {
    // The position is relative to the parent, so the parent converts it to where the screen is
    // tapped.
    const Vec2 at = node->getParent()->convertToWorldSpace(node->getPosition());
    tap(at.x, at.y);
    step(12);
  }

  BaseScene* screen_ = nullptr;
  // What the hooks and callbacks reported, in the order it happened.
  Journal journal;
};

TEST_F(PagerTest, AFlickReportsVerticalBeforeHorizontal) {
  struct Case {
    Vec2 offset;
    Journal reported;
  };
  // The vertical offset is tested first: 80, 60 counts as up although it goes further sideways. A
  // distance of exactly 50 is enough and 49 is not.
  const std::vector<Case> cases = {
      {Vec2(80, 60), {"up"}},     {Vec2(-80, 10), {"left"}},  {Vec2(10, -70), {"down"}}, {Vec2(60, 0), {"right"}},
      {Vec2(-50, -50), {"down"}}, {Vec2(50, 50), {"up"}},     {Vec2(49, -49), {}},       {Vec2(0, 50), {"up"}},
  };
  // Indexed by the direction's value, so the order must match the enum: 2 is right and 3 is left.
  const char* names[] = {"up", "down", "right", "left"};
  FlickLayer* layer = FlickLayer::create(Size(600, 400));
  layer->setPosition(375, 667);
  screen_->addChild(layer);
  layer->addFlickEvent([&](FlickLayer::eFLICK_DIRECTION direction) { journal.push_back(names[direction]); });
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << ", " << c.offset.y);
    journal.clear();
    swipe({c.offset});
    EXPECT_EQ(journal, c.reported);
  }
}

TEST_F(PagerTest, EveryLaterMoveBeyondFiftyReportsAgainAndTheTouchIsGivenUp) {
  FlickLayer* layer = FlickLayer::create(Size(600, 400));
  layer->setPosition(375, 667);
  screen_->addChild(layer);
  layer->addFlickEvent([&](FlickLayer::eFLICK_DIRECTION direction) { journal.push_back(std::to_string(direction)); });
  // The distances count from where the touch began. At 60 and at 70 the move reports right, though
  // 70 is only 10 further. At 10 it reports nothing, and at -60 left.
  touchBegan(375, 667);
  EXPECT_TRUE(TouchDataManager::getInstance().isTouching());
  touchMoved(375 + 60, 667);
  // The first flick gives up the touch, so that what it began on does not also take it as a tap.
  // The layer itself goes on reporting later moves.
  EXPECT_FALSE(TouchDataManager::getInstance().isTouching());
  touchMoved(375 + 70, 667);
  touchMoved(375 + 10, 667);
  touchMoved(375 - 60, 667);
  touchEnded(375 - 60, 667);
  EXPECT_EQ(journal, (Journal{"2", "2", "3"}));
}

TEST_F(PagerTest, AFlickSlidesOnePageAndASecondFlickDuringTheSlideIsIgnored) {
  SlidePageView* pager = putPager(3, {});
  EXPECT_EQ(visiblePages(pager), (std::vector<bool>{true, false, false}));
  flickLeft();
  EXPECT_EQ(journal, Journal{"before 1 from 0"});
  // The index already names the new page while it is still sliding in.
  EXPECT_EQ(pager->getPageIndex(), 1u);
  EXPECT_FLOAT_EQ(pager->getPage(1)->getPositionX(), 600) << "the new page comes in from the right";
  // 5 frames are well inside the slide, so the second flick arrives while it runs.
  step(5);
  flickLeft();
  EXPECT_EQ(journal, Journal{"before 1 from 0"}) << "ignored while sliding";
  step(kSlideFrames);
  EXPECT_EQ(journal, (Journal{"before 1 from 0", "after 1"}));
  EXPECT_EQ(pager->getPageIndex(), 1u);
  EXPECT_EQ(visiblePages(pager), (std::vector<bool>{false, true, false}));
  EXPECT_FLOAT_EQ(pager->getPage(1)->getPositionX(), 0);
  EXPECT_FLOAT_EQ(pager->getPage(0)->getPositionX(), -600);

  journal.clear();
  // Going back enters from the other side, so the page's starting x has the opposite sign.
  flickRight();
  EXPECT_FLOAT_EQ(pager->getPage(0)->getPositionX(), -600) << "the old page comes back from the left";
  step(kSlideFrames);
  EXPECT_EQ(journal, (Journal{"before 0 from 1", "after 0"}));
  EXPECT_EQ(visiblePages(pager), (std::vector<bool>{true, false, false}));
  EXPECT_FLOAT_EQ(pager->getPage(1)->getPositionX(), 600);
}

TEST_F(PagerTest, TheEndsWrapOnlyWhenLooping) {
  struct Case {
    const char* what;
    bool loop;
    unsigned initial;
    bool forward;  // left flick, else right
    Journal journal;
    unsigned page;
    float enterX;  // where the new page starts
  };
  // When nothing moves, enterX is 0, because the page on show stays in place. A looping pager
  // enters from the side of the flick even when the index jumps from 2 to 0. An initial page of 7
  // with three pages becomes 2.
  const std::vector<Case> cases = {
      {"last page, forward", false, 2, true, {}, 2, 0},
      {"last page, forward, looping", true, 2, true, {"before 0 from 2", "after 0"}, 0, 600},
      {"first page, back", false, 0, false, {}, 0, 0},
      {"first page, back, looping", true, 0, false, {"before 2 from 0", "after 2"}, 2, -600},
      {"an initial page past the end shows the last", false, 7, true, {}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    SlidePageView::Option option;
    option.loop = c.loop;
    option.initialPage = c.initial;
    SlidePageView* pager = putPager(3, option);
    if (c.forward) {
      flickLeft();
    } else {
      flickRight();
    }
    EXPECT_FLOAT_EQ(pager->getPage(c.page)->getPositionX(), c.enterX);
    step(kSlideFrames);
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(pager->getPageIndex(), c.page);
    EXPECT_TRUE(pager->getPage(c.page)->isVisible());
    // The pager is removed so that the swipe of the next case reaches only its own pager.
    pager->removeFromParent();
  }
}

TEST_F(PagerTest, ArrowsSitAroundTheMiddleAndShowOnlyWhereTheyLead) {
  struct Case {
    const char* what;
    int pages;
    bool loop;
    bool fixed;
    int moves;  // forward, each finished
    bool back, next;
  };
  // An arrow shows only if a page lies that way, or on both sides when looping. Being fixed hides
  // both even on the middle page, and a single page has none although it loops.
  const std::vector<Case> cases = {
      {"first page", 3, false, false, 0, false, true},
      {"middle page", 3, false, false, 1, true, true},
      {"last page", 3, false, false, 2, true, false},
      {"looping", 3, true, false, 0, true, true},
      {"fixed", 3, false, true, 1, false, false},
      {"a single page", 1, true, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SlidePageView::Option option;
    option.loop = c.loop;
    option.backArrow = TouchSprite::create(PageDialog::kBackButtonPath);
    option.nextArrow = TouchSprite::create(PageDialog::kNextButtonPath);
    option.arrowYOffset = 30;
    SlidePageView* pager = putPager(c.pages, option);
    // With no inset given, the arrows sit half the page width from the middle: 300 - 300 = 0 and
    // 300 + 300 = 600. Their height is the middle, 200, plus the offset of 30.
    EXPECT_FLOAT_EQ(option.backArrow->getPositionX(), 0) << "inset: half the page width";
    EXPECT_FLOAT_EQ(option.nextArrow->getPositionX(), 600);
    EXPECT_FLOAT_EQ(option.nextArrow->getPositionY(), 230);
    for (int n = 0; n < c.moves; ++n) {
      pager->moveNext();
      // Each slide is finished first, because the arrows are brought up to date when it ends.
      step(kSlideFrames);
    }
    // Called with false as well in most cases, where it must leave the arrows as the page asks.
    pager->setSlideFixed(c.fixed);
    EXPECT_EQ(option.backArrow->isVisible(), c.back);
    EXPECT_EQ(option.nextArrow->isVisible(), c.next);
    pager->removeFromParent();
  }
}

TEST_F(PagerTest, TheArrowsTurnThePagesAndAFixedPagerIgnoresFlicks) {
  SlidePageView::Option option;
  option.backArrow = TouchSprite::create(PageDialog::kBackButtonPath);
  option.nextArrow = TouchSprite::create(PageDialog::kNextButtonPath);
  // The inset counts from the middle of the page, so the back arrow goes to 300 - 250 = 50.
  option.arrowInset = 250;
  // This takes the place of the page width of 600 for where pages enter and leave.
  option.slideDistance = 700;
  SlidePageView* pager = putPager(3, option);
  EXPECT_FLOAT_EQ(option.backArrow->getPositionX(), 50);
  pager->moveNext();
  EXPECT_FLOAT_EQ(pager->getPage(1)->getPositionX(), 700) << "comes in from the given distance";
  step(kSlideFrames);
  EXPECT_FLOAT_EQ(pager->getPage(0)->getPositionX(), -700);
  tapNode(option.backArrow);
  step(kSlideFrames);
  EXPECT_EQ(pager->getPageIndex(), 0u);
  tapNode(option.nextArrow);
  step(kSlideFrames);
  EXPECT_EQ(pager->getPageIndex(), 1u);

  journal.clear();
  pager->setSlideFixed(true);
  flickLeft();
  step(kSlideFrames);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(pager->getPageIndex(), 1u);
  // Releasing the pager must bring the flicks back, from the page where it was fixed.
  pager->setSlideFixed(false);
  flickLeft();
  step(kSlideFrames);
  EXPECT_EQ(pager->getPageIndex(), 2u);
}

// Adds a dialog around the pager, with a builder and a close callback that write into the same
// journal.
class PageDialogTest : public PagerTest {
 protected:
  PageDialog* open(int count, bool closeAlways = false) {
    PageDialog* dialog = PageDialog::create(
        makePages(count), Size(600, 400),
        [this](int index, Node* page, const Size& size) {
          journal.push_back("build " + std::to_string(index));
          engine::Sprite* art = engine::Sprite::create();
          art->setPosition(size.width / 2, size.height / 2);
          page->addChild(art);
        },
        [this] { journal.push_back("close"); }, closeAlways);
    DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
    // The dialog is given time to finish opening before a test touches it.
    step(30);
    return dialog;
  }
  static std::vector<bool> buttons(const PageDialog* dialog) {
    return {dialog->getBackButton()->isVisible(), dialog->getNextButton()->isVisible(),
            dialog->getCloseButton()->isVisible()};
  }
};

TEST_F(PageDialogTest, PagesAreBuiltAsTheyComeAndCloseShowsOnTheLast) {
  // The reference keeps the dialog alive after it has been closed and taken off the screen, so
  // that its parent can still be read at the end.
  engine::RefPtr<PageDialog> dialog = open(3);
  EXPECT_EQ(journal, Journal{"build 0"});
  EXPECT_FLOAT_EQ(dialog->getCloseButton()->getPositionY(), 50);
  EXPECT_EQ(buttons(dialog.get()), (std::vector<bool>{false, true, false}));
  const Vec2 pagerAt = dialog->getPager()->getPosition();
  // Half the page size to the left and down, which centres the pager on the dialog's own origin.
  EXPECT_FLOAT_EQ(pagerAt.x, -300);
  EXPECT_FLOAT_EQ(pagerAt.y, -200);

  // tapNode() steps 12 frames, fewer than a slide takes, so the next two checks see the slide
  // while it is still running.
  tapNode(dialog->getNextButton());
  EXPECT_EQ(journal, (Journal{"build 0", "build 1"})) << "built before it slides in";
  EXPECT_EQ(buttons(dialog.get()), (std::vector<bool>{false, true, false})) << "buttons follow once it has slid";
  step(kSlideFrames);
  EXPECT_EQ(buttons(dialog.get()), (std::vector<bool>{true, true, false}));

  tapNode(dialog->getBackButton());
  step(kSlideFrames);
  EXPECT_EQ(journal, (Journal{"build 0", "build 1"})) << "a built page is not built again";
  // Two flicks from page 0: the first shows page 1, built earlier, and the second reaches the last
  // page, where close takes the place of next.
  flickLeft();
  step(kSlideFrames);
  flickLeft();
  step(kSlideFrames);
  EXPECT_EQ(dialog->getPageIndex(), 2u);
  EXPECT_EQ(buttons(dialog.get()), (std::vector<bool>{true, false, true}));

  tapNode(dialog->getCloseButton());
  step(30);
  EXPECT_EQ(journal.back(), "close");
  EXPECT_EQ(dialog->getParent(), nullptr) << "removed once hidden";
  testsupport::expectNoMissingAssets();
}

TEST_F(PageDialogTest, CloseAlwaysAndAFixedDialog) {
  struct Case {
    const char* what;
    int pages;
    bool closeAlways;
    bool fixed;
    std::vector<bool> buttons;  // back, next, close
  };
  // A lone page is first and last at once, so only close shows. With closeAlways, close is there
  // from the first page on.
  const std::vector<Case> cases = {
      {"one page", 1, false, false, {false, false, true}},
      {"close always", 3, true, false, {false, true, true}},
      {"fixed", 3, false, true, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::RefPtr<PageDialog> dialog = open(c.pages, c.closeAlways);
    // Set after the dialog has opened, so the buttons already on show have to follow it.
    dialog->setSlideFixed(c.fixed);
    EXPECT_EQ(buttons(dialog.get()), c.buttons);
    flickLeft();
    step(kSlideFrames);
    // A fixed dialog and one with a single page stay on page 0. The other case moves to page 1.
    EXPECT_EQ(dialog->getPageIndex(), c.fixed || c.pages == 1 ? 0u : 1u);
    // Taken away without the close button, to clear the screen for the next case.
    dialog->removeFromParent();
  }
}

}  // namespace
