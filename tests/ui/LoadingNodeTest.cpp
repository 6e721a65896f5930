/*
 * Checks the loading screen: the pieces it is built from, the counting of its progress and its
 * hold on touches. The fixture puts one loading node on a running scene. Progress goes in one
 * order: setCompleteInfo gives the number of steps and the callback, addCompleteCount may raise
 * that number, and each gainProgress does one step until the last one calls back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/2d/Scene.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "engine/animation/AnimationNode.h"
#include "support/AssetChecks.h"
#include "ui/FlashNode.h"
#include "ui/Gauge.h"
#include "ui/LoadingNode.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"
#include "ui/UiTest.h"

namespace {

using engine::Vec2;

class LoadingNodeTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    runScene();
    // Added after runScene(), since the node hangs on the scene that is running.
    loading_ = LoadingNode::create();
    director()->getRunningScene()->addChild(loading_);
  }
  LoadingNode* loading_ = nullptr;
};

TEST_F(LoadingNodeTest, BuildsBackgroundAnimationGaugeAndMaskInOrder) {
  const auto& children = loading_->getChildren();
  // This stops the test before the fixed indexes below could run past the end.
  ASSERT_EQ(children.size(), 5u);
  // The cast gives null for a child of another type, so the check after it tests the type as well
  // as the order.
  auto* background = dynamic_cast<engine::Sprite*>(children[0]);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getTexture()->getPath(), "image/common/loading/loading_bg.png");
  EXPECT_EQ(background->getPosition(), Vec2(375, 667));
  auto* animation = dynamic_cast<FlashNode*>(children[1]);
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->getPlayer()->getPath(), "flash/loading/loading.lwf");
  EXPECT_EQ(animation->getPosition(), Vec2(375, 580));
  auto* frame = dynamic_cast<engine::Sprite*>(children[2]);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getTexture()->getPath(), "image/common/loading/loading_gauge.png");
  EXPECT_EQ(frame->getPosition(), Vec2(375, 410));
  Gauge* gauge = loading_->getGauge();
  EXPECT_EQ(children[3], gauge);
  // The bar lies 35 below the middle of the frame picture.
  EXPECT_EQ(gauge->getPosition(), Vec2(375, 375));
  EXPECT_EQ(gauge->getDirection(), Gauge::HORIZONTAL);
  // No steps have been given yet, so the gauge stands empty at 0 of 1.
  EXPECT_EQ(gauge->getMax(), 1);
  EXPECT_EQ(gauge->getShown(), 0);
  // The frame picture is a child of the loading node itself, so the gauge's own frame sprite stays
  // without a texture.
  EXPECT_EQ(gauge->getFrameSprite()->getTexture(), nullptr);
  EXPECT_EQ(gauge->getBarSprite()->getTexture()->getPath(), "image/common/loading/loading_bar.png");
  auto* mask = dynamic_cast<Mask*>(children[4]);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->getPosition(), Vec2(375, 667));
  // The movie is looked at again after 120 frames, so one that played through and stopped would
  // fail.
  step(120);
  EXPECT_TRUE(animation->getPlayer()->isMoviePlaying("loading")) << "the animation loops";
  testsupport::expectNoMissingAssets();
}

TEST_F(LoadingNodeTest, CompletesOnTheLastStepCountingAddedSteps) {
  struct Case {
    int steps;
    int added;  // before the first gain
    int completesOn;
  };
  for (const Case& c : {Case{3, 0, 3}, Case{3, 2, 5}, Case{1, 0, 1}}) {
    // A fresh node for each case, not put on the scene: counting works without one.
    LoadingNode* loading = LoadingNode::create();
    int completions = 0;
    loading->setCompleteInfo(c.steps, [&completions] { ++completions; });
    if (c.added) loading->addCompleteCount(c.added);
    EXPECT_EQ(loading->getStepCount(), c.steps + c.added);
    // Each gain before the last must leave the callback uncalled, so a call that comes early fails
    // at its own step. With 3 steps and 2 added, gains 1 to 4 give 0 and gain 5 gives 1.
    for (int gain = 1; gain <= c.completesOn; ++gain) {
      loading->gainProgress();
      EXPECT_EQ(completions, gain == c.completesOn ? 1 : 0) << c.steps << " + " << c.added << ", gain " << gain;
    }
  }
}

TEST_F(LoadingNodeTest, StepsAddedMidwayKeepTheStepsDone) {
  int completions = 0;
  loading_->setCompleteInfo(4, [&completions] { ++completions; });
  loading_->gainProgress();
  loading_->gainProgress();
  // The goal rises from 4 to 7 while the 2 steps done stay, which leaves 5: four more gains must
  // not complete it, and the fifth must.
  loading_->addCompleteCount(3);
  EXPECT_EQ(loading_->getGauge()->getShown(), 2);
  EXPECT_EQ(loading_->getGauge()->getMax(), 7);
  for (int i = 0; i < 4; ++i) loading_->gainProgress();
  EXPECT_EQ(completions, 0);
  loading_->gainProgress();
  EXPECT_EQ(completions, 1);
}

TEST_F(LoadingNodeTest, BlocksEveryTouch) {
  int taps = 0;
  // The layer is as large as the design screen and centred on it, so both taps below fall on it.
  TouchLayer* below = TouchLayer::create(engine::Size(750, 1334));
  below->setPosition(375, 667);
  below->setClickEvent([&taps] { ++taps; });
  // The order of -1 puts it under the loading node, which is offered the touch first.
  director()->getRunningScene()->addChild(below, -1);
  tap(375, 667);
  tap(10, 10);
  EXPECT_EQ(taps, 0);
  // With the loading node gone the same tap arrives, which proves that the layer could be tapped
  // all along.
  loading_->removeFromParent();
  tap(10, 10);
  EXPECT_EQ(taps, 1);
}

}  // namespace
