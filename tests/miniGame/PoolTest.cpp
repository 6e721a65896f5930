/*
 * Checks the life of a pooled character, from being taken out of the free list to coming back, and
 * the stage's choice of spawn intervals. A test sizes the pool, lets the fixture's spawn() put a
 * character on the layer, then advances frames and looks at position, parent and list membership.
 * The default step is 1/60 s, so the 2 s crossing spans 120 frames, and the frame counts in the
 * tests are built on that. The interval test uses only the model's stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/miniGame/MGCharaBase.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGMoveSimple01.h"
#include "support/LogCapture.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

using MiniGame::MGCharaBase;
using MiniGame::MGMoveSimple01;

// A pool of its own on a plain running scene, with the game's stage limits.
class PoolTest : public minigametest::MiniGameTest {
 protected:
  void SetUp() override {
    MiniGameTest::SetUp();
    runScene();
    MiniGame::MGCommon::create();
    model_ = std::make_shared<MiniGame::MGModel>();
    MiniGame::MGManager::getInstance()->init(model_, nullptr);
    model_->getStage()->setLimitPosLeft({100, 1234});
    model_->getStage()->setLimitPosRight({100, 1234});
    layer_ = MiniGame::MGCharaView::create();
    director()->getRunningScene()->addChild(layer_);
  }
  void TearDown() override {
    MiniGame::MGCommon::destroy();
    MiniGameTest::TearDown();
  }

  // Gives null when the pool has nothing free; the layer is then left alone, which the last spawn
  // of the first test relies on.
  MGCharaBase* spawn() {
    MGCharaBase* chara = pool()->getChara(std::make_shared<MGMoveSimple01>());
    if (chara) layer_->addChara(chara);
    return chara;
  }

  std::shared_ptr<MiniGame::MGModel> model_;
  MiniGame::MGCharaView* layer_ = nullptr;
};

TEST_F(PoolTest, SpawnsTakeTheFirstFreeCharacterAndACrossingReturnsItToTheEndOfTheFreeList) {
  pool()->setup(3);
  const std::vector<MGCharaBase*> all = pool()->getAll();
  ASSERT_EQ(all.size(), 3u);
  for (MGCharaBase* chara : all) {
    EXPECT_FALSE(chara->isVisible()) << "built hidden";
    EXPECT_TRUE(chara->isPaused()) << "built paused";
    EXPECT_FALSE(chara->getIsUsed());
  }

  MGCharaBase* first = spawn();
  EXPECT_EQ(first, all[0]);
  EXPECT_TRUE(first->getIsUsed());
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->getParent(), layer_);
  step(60);
  MGCharaBase* second = spawn();
  EXPECT_EQ(second, all[1]);
  EXPECT_EQ(pool()->getInUse(), (std::vector<MGCharaBase*>{all[0], all[1]}));

  step(60);  // the first crossing is over
  // The free list was {2} after the second spawn. Character 0 came back behind it, while character
  // 1 still has 60 frames to go.
  EXPECT_EQ(pool()->getFree(), (std::vector<MGCharaBase*>{all[2], all[0]}));
  EXPECT_EQ(first->getParent(), nullptr) << "off the layer, kept by the pool";
  EXPECT_TRUE(first->getIsUsed()) << "the mark is never cleared";

  EXPECT_EQ(spawn(), all[2]);
  EXPECT_EQ(spawn(), all[0]) << "in rotation";
  EXPECT_EQ(spawn(), nullptr) << "none free";
  EXPECT_EQ(layer_->getChildrenCount(), 3u);
}

TEST_F(PoolTest, ACrossingStartsJustOutsideASideAndEndsOneWindowWidthAway2sLater) {
  pool()->setup(1);
  bool fromLeft = false;
  bool fromRight = false;
  // A pool of one makes spawn() fail unless the preceding crossing gave its character back, so
  // each pass also checks the return.
  for (int crossing = 0; crossing < 12; ++crossing) {
    MGCharaBase* chara = spawn();
    ASSERT_NE(chara, nullptr) << crossing;
    const engine::Vec2 start = chara->getPosition();
    const bool left = start.x < 0;
    (left ? fromLeft : fromRight) = true;
    EXPECT_FLOAT_EQ(start.x, left ? -50.0f : 800.0f) << crossing;
    EXPECT_GE(start.y, 100.0f);
    EXPECT_LE(start.y, 1234.0f);

    step(119);
    EXPECT_EQ(chara->getParent(), layer_) << "still crossing";
    step(1);
    EXPECT_EQ(chara->getParent(), nullptr) << "over after 2 s";
    // From -50 the end is 700, from 800 it is 50.
    EXPECT_FLOAT_EQ(chara->getPositionX(), start.x + (left ? 750.0f : -750.0f)) << crossing;
    EXPECT_FLOAT_EQ(chara->getPositionY(), start.y);
    EXPECT_EQ(pool()->getFree().size(), 1u);
  }
  EXPECT_TRUE(fromLeft && fromRight) << "both sides are drawn";
}

TEST_F(PoolTest, PausingThePoolFreezesACrossingAndResumingContinuesIt) {
  pool()->setup(2);
  MGCharaBase* chara = spawn();
  step(60);
  const float halfway = chara->getPositionX();
  pool()->pause();
  // Longer than the 60 frames left, so a crossing that kept running would have ended.
  step(120);
  EXPECT_FLOAT_EQ(chara->getPositionX(), halfway);
  EXPECT_EQ(chara->getParent(), layer_);
  pool()->resume();
  step(59);
  EXPECT_EQ(chara->getParent(), layer_) << "the rest of its 2 s";
  step(1);
  EXPECT_EQ(chara->getParent(), nullptr);
}

TEST_F(PoolTest, AnInvertedIntervalIsLoggedAndFixedAtTheMinimum) {
  LogCapture log;
  auto stage = model_->getStage();
  // A minimum of 6 and a maximum of 4 are the wrong way round, so the maximum becomes 6 and a draw
  // has one possible value.
  stage->setInterval(6, 4);
  ASSERT_EQ(log.count(), 1u);
  EXPECT_EQ(log.lines()[0].level, Log::Level::Error);
  EXPECT_EQ(log.lines()[0].text, "max < min");
  EXPECT_EQ(log.lines()[0].line, 28);
  EXPECT_FLOAT_EQ(stage->getIntervalMin(), 6.0f);
  EXPECT_FLOAT_EQ(stage->getIntervalMax(), 6.0f);
  for (int draw = 0; draw < 5; ++draw) {
    // The first read comes before any updateInterval(), so setInterval() itself must already have
    // chosen a value.
    EXPECT_FLOAT_EQ(stage->getNextInterval(), 6.0f);
    stage->updateInterval();
  }

  stage->setInterval(3, 5);
  EXPECT_EQ(log.count(), 1u);
  for (int draw = 0; draw < 20; ++draw) {
    stage->updateInterval();
    EXPECT_GE(stage->getNextInterval(), 3.0f);
    EXPECT_LE(stage->getNextInterval(), 5.0f);
  }
}

}  // namespace
