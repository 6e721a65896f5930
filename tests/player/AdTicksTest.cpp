// The player's ad polling: the thread posts exactly one update per frame, however fast the frames run.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/MainThreadQueue.h"
#include "platform/AdvertiseManager.h"
#include "support/EngineTest.h"
#include "tools/player/Determinism.h"

namespace {

class AdTicksTest : public testsupport::EngineTest {
 protected:
  void TearDown() override {
    if (ticks) ticks->open();
    AdvertiseManager::getInstance().reset();
    AdvertiseManager::getInstance().setSleep(nullptr);
    engine::MainThreadQueue::getInstance().clear();
    EngineTest::TearDown();
  }
  std::shared_ptr<player::AdTicks> ticks;
};

TEST_F(AdTicksTest, OneUpdateIsPostedPerFrame) {
  AdvertiseManager& manager = AdvertiseManager::getInstance();
  manager.reset();
  engine::MainThreadQueue::getInstance().clear();
  ticks = player::AdTicks::install();
  manager.initialize();
  ASSERT_TRUE(manager.isPolling());
  for (int frame = 0; frame < 30; ++frame) {
    ticks->tick();
    EXPECT_EQ(engine::MainThreadQueue::getInstance().drain(), 1u) << "frame " << frame;
  }
  // Without a frame's tick the thread stays in its wait and posts nothing.
  EXPECT_EQ(engine::MainThreadQueue::getInstance().drain(), 0u);
}

}  // namespace
