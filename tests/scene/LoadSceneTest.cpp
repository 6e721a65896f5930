/*
 * Checks that the load screen arrives as the only child of its scene, owns a control, and over
 * three frames neither gains children of its own nor gives up its place as running scene.
 */
#include <gtest/gtest.h>

#include "engine/2d/Scene.h"
#include "scene/load/LoadScene.h"
#include "support/EngineTest.h"

namespace {

using LoadSceneTest = testsupport::EngineTest;

TEST_F(LoadSceneTest, ShowsAnEmptyScreenHoldingItsControl) {
  engine::Scene* scene = GameLoad::LoadScene::createScene();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->getChildrenCount(), 1u);
  auto* layer = dynamic_cast<GameLoad::LoadScene*>(scene->getChildren()[0]);
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  EXPECT_NE(layer->getControl(), nullptr);

  runScene(scene);
  step(3);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
}

}  // namespace
