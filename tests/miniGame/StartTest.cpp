/*
 * Walks the game scene through its entry: built by createScene(), set up when it enters the stage,
 * held still during the black fade, and started one frame after the fade ends. The single test
 * steps through these stages and checks the manager, pool, limits and timer after entry, then the
 * order in which hand-over, timer start and first label text happen.
 */
#include <gtest/gtest.h>

#include "engine/2d/Label.h"
#include "scene/SceneUtil.h"
#include "scene/miniGame/MGUITimer.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

class StartTest : public minigametest::MiniGameTest {};

TEST_F(StartTest, EnteringSetsTheStageUpAndTheEndOfTheFadeStartsPlayAFrameLater) {
  runScene();
  engine::Scene* scene = MiniGame::MGScene::createScene();
  game_ = dynamic_cast<MiniGame::MGScene*>(scene->getChildren().front());
  ASSERT_NE(game_, nullptr);
  EXPECT_EQ(game_->getControl(), nullptr) << "built when it enters the stage";
  SceneUtil::replaceScene(scene, engine::Color3B::BLACK);
  step();

  ASSERT_NE(game_->getControl(), nullptr);
  MiniGame::MGManager* manager = MiniGame::MGManager::getInstance();
  EXPECT_EQ(manager->getModel(), game_->getModel());
  EXPECT_EQ(manager->getTimer(), timer());
  EXPECT_EQ(timer()->getParent(), game_);
  EXPECT_EQ(view()->getParent(), game_);
  EXPECT_EQ(pool()->getAll().size(), 10u);
  // Right after entry all ten characters are free and in the pool's own order.
  EXPECT_EQ(pool()->getFree(), pool()->getAll());
  EXPECT_EQ(stage()->getLimitPosLeft(), MiniGame::MGConst::LimitPos(100, 1234));
  EXPECT_EQ(stage()->getLimitPosRight(), MiniGame::MGConst::LimitPos(100, 1234));
  EXPECT_EQ(stage()->getLimitPosUp(), MiniGame::MGConst::LimitPos(50, 700));
  EXPECT_EQ(stage()->getLimitPosButtom(), MiniGame::MGConst::LimitPos(50, 700));
  EXPECT_FLOAT_EQ(stage()->getIntervalMin(), 3.0f);
  EXPECT_FLOAT_EQ(stage()->getIntervalMax(), 5.0f);
  EXPECT_FLOAT_EQ(timer()->getRemainingTime(), 30.0f);

  // Through the fade the game waits: no count-down, no play.
  step(46);
  EXPECT_FALSE(timer()->getIsStart());
  EXPECT_EQ(view()->getTimer()->getLabel()->getString(), "");

  // 47 frames have passed by now; the scene must become the running one within the next five.
  const int handOver = stepUntil([this] { return SceneUtil::getRunningBaseScene() == game_; }, 5);
  ASSERT_GT(handOver, 0);
  EXPECT_FALSE(timer()->getIsStart()) << "the fade's end only readies the game";
  step();
  EXPECT_TRUE(timer()->getIsStart()) << "play starts on the next frame";
  step();
  // The timer's first update leaves 30 - 1/60, about 29.98, which is rounded up to 30.
  EXPECT_EQ(view()->getTimer()->getLabel()->getString(), "30");
}

}  // namespace
