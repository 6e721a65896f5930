/*
 * Follows the result screen from its arrival through a black fade to the way back to the title.
 * The fixture's arrive() swaps the screen in for a running scene and keeps the pointer that
 * panel() reads; the tests then step frames and check when the buttons show, when they block
 * touches, and what a tap triggers. Frames must pass after arrive() before panel() is used, since
 * the control is expected only once the scene has entered.
 */
#include <gtest/gtest.h>

#include "engine/event/EventListenerTouch.h"
#include "engine/ui/Button.h"
#include "scene/SceneUtil.h"
#include "scene/result/ResultControl.h"
#include "scene/result/ResultEvents.h"
#include "scene/result/ResultScene.h"
#include "scene/result/ResultUIButton.h"
#include "scene/result/ResultView.h"
#include "scene/title/SceneTitle.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using minigametest::EventCounter;

class ResultTest : public minigametest::MiniGameTest {
 protected:
  // The result screen arriving from a running scene through black, as the mini game sends it.
  Result::ResultScene* arrive() {
    runScene();
    engine::Scene* scene = Result::ResultScene::createScene();
    // createScene() returns an outer scene whose first child is the result screen itself.
    result_ = dynamic_cast<Result::ResultScene*>(scene->getChildren().front());
    SceneUtil::replaceScene(scene, engine::Color3B::BLACK);
    return result_;
  }
  Result::ResultUIButton* panel() const { return result_->getControl()->getView()->getButton(); }

  Result::ResultScene* result_ = nullptr;
};

TEST_F(ResultTest, TheButtonsOpenWhenTheEntryFadeIsOverAndFadeInOver04s) {
  arrive();
  step();
  ASSERT_NE(result_->getControl(), nullptr) << "entered with the fade";
  step(46);
  EXPECT_FALSE(panel()->isVisible()) << "hidden during the fade";
  EXPECT_FALSE(panel()->getBgTouchListener()->isEnabled());

  ASSERT_GT(stepUntil([this] { return panel()->isVisible(); }, 5), 0);
  EXPECT_EQ(SceneUtil::getRunningBaseScene(), result_);
  EXPECT_TRUE(panel()->getBgTouchListener()->isEnabled()) << "blocking at once";
  EXPECT_FALSE(panel()->isPaused());
  EXPECT_EQ(panel()->getOpacity(), 0);
  // 0.4 s is 24 frames; the halfway look must find the opacity strictly between its ends.
  step(12);
  EXPECT_GT(panel()->getOpacity(), 0);
  EXPECT_LT(panel()->getOpacity(), 255);
  step(12);
  EXPECT_EQ(panel()->getOpacity(), 255);
}

TEST_F(ResultTest, RetryAndTouchesBesideTheButtonsDoNothingAndBackGoesToANewTitle) {
  EventCounter<Result::EventBackTitle> back;
  arrive();
  // By frame 52 at the latest the panel is open, but its 24-frame fade-in is still running at
  // frame 60, so the taps begin part-way through it.
  step(60);
  ASSERT_TRUE(panel()->isVisible());

  tapNode(panel()->getRetryButton());
  tap(100, 100);
  tap(375, 1200);
  step(60);
  EXPECT_EQ(back.count, 0);
  EXPECT_EQ(SceneUtil::getRunningBaseScene(), result_);

  tapNode(panel()->getBackTitleButton());
  EXPECT_EQ(back.count, 1);
  step(60);
  EXPECT_NE(dynamic_cast<title::SceneTitle*>(SceneUtil::getRunningBaseScene()), nullptr);
}

}  // namespace
