/*
 * Checks how long the shared services behind the global pointers MiniGame::common and
 * Result::common live, and what the mini game's own services report and switch. The first test
 * runs one scenario over both screens through function objects and ends scenes by reference count
 * alone. The second makes the services directly, with no scene around them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/2d/LayerColor.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/result/ResultCommon.h"
#include "scene/result/ResultScene.h"
#include "tests/miniGame/MiniGameTest.h"

namespace {

class CommonTest : public minigametest::MiniGameTest {};

// Two scenes of a kind alive at once: the first goes while the second still plays.
TEST_F(CommonTest, ASceneDestroysOnlyTheCommonServicesItMade) {
  struct Case {
    const char* what;
    std::function<engine::Scene*()> make;
    std::function<const void*()> current;
    std::function<float()> width;
  };
  const std::vector<Case> cases = {
      {"mini game", [] { return MiniGame::MGScene::createScene(); }, [] { return MiniGame::common; },
       [] { return MiniGame::common->getWinWidth(); }},
      {"result", [] { return Result::ResultScene::createScene(); }, [] { return Result::common; },
       [] { return Result::common->getWinWidth(); }},
  };
  for (const Case& c : cases) {
    engine::Scene* first = c.make();
    // The test's own reference outlasts the pool's, so each release further down is the last one
    // and destroys that scene at a known point.
    first->retain();
    engine::Scene* second = c.make();
    second->retain();
    // Read once both scenes exist, so it is the instance the second one plays with. As a plain
    // address it is only compared, and both service types fit one table.
    const void* secondCommon = c.current();
    ASSERT_NE(secondCommon, nullptr) << c.what;
    step();  // the autorelease pool lets go of both

    first->release();
    EXPECT_EQ(c.current(), secondCommon) << c.what << ": the second keeps its services";
    EXPECT_FLOAT_EQ(c.width(), 750.0f) << c.what;

    second->release();
    EXPECT_EQ(c.current(), nullptr) << c.what << ": the last one clears them";
  }
}

TEST_F(CommonTest, TheWindowSizeIsTakenOnceAndSetActiveSwitchesTheWholeSubtree) {
  MiniGame::MGCommon* services = MiniGame::MGCommon::create();
  EXPECT_EQ(services->getWinSize(), engine::Size(750, 1334));
  EXPECT_FLOAT_EQ(services->getWinHeight(), 1334.0f);
  useFrameSize(1080, 1920, 1080, 1920);
  EXPECT_EQ(services->getWinSize(), engine::Size(750, 1334)) << "captured when made";

  runScene();
  auto* root = engine::Node::create();
  auto* child = engine::Node::create();
  auto* grandchild = engine::LayerColor::create();
  child->addChild(grandchild);
  root->addChild(child);
  director()->getRunningScene()->addChild(root);

  services->setActive(root, false);
  EXPECT_FALSE(root->isVisible());
  // A braced list needs a single element type, hence the cast of the LayerColor pointer.
  for (const engine::Node* node : {root, child, static_cast<engine::Node*>(grandchild)}) EXPECT_TRUE(node->isPaused());
  EXPECT_TRUE(child->isVisible()) << "only the node itself is hidden";

  services->setActive(root, true);
  EXPECT_TRUE(root->isVisible());
  for (const engine::Node* node : {root, child, static_cast<engine::Node*>(grandchild)}) EXPECT_FALSE(node->isPaused());
  // No scene owns these services, so the test has to end them itself or the global would outlive
  // it.
  MiniGame::MGCommon::destroy();
  EXPECT_EQ(MiniGame::common, nullptr);
}

}  // namespace
