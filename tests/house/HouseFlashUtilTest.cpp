// The house's reward effects: digit pictures by place value, and removal one tick after the effects end,
// also when the scene changes in between.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/2d/Scene.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseNodeUtil.h"
#include "support/AssetChecks.h"
#include "support/EngineTest.h"
#include "engine/animation/AnimationNode.h"
#include "ui/FlashNode.h"

namespace {

using house::HouseFlashUtil;

std::string digit(int d) { return HouseFlashUtil::getDigitImage(d); }

TEST(HouseFlashUtilDigits, OnlyTheKeysOfTheCountsDigitGroupGetDigits) {
  struct Case {
    long long count;
    std::map<std::string, std::string> filled;  // every other key is blank
  };
  const Case cases[] = {
      {7, {{"num_1_1.png", digit(7)}}},
      {0, {{"num_1_1.png", digit(0)}}},
      {42, {{"num_2_10.png", digit(4)}, {"num_2_01.png", digit(2)}}},
      {305, {{"num_3_100.png", digit(3)}, {"num_3_010.png", digit(0)}, {"num_3_001.png", digit(5)}}},
      {1000,
       {{"num_4_1000.png", digit(1)}, {"num_4_0100.png", digit(0)}, {"num_4_0010.png", digit(0)},
        {"num_4_0001.png", digit(0)}}},
      // Too large for five digits: shown as the largest five-digit count.
      {123456,
       {{"num_5_10000.png", digit(9)}, {"num_5_01000.png", digit(9)}, {"num_5_00100.png", digit(9)},
        {"num_5_00010.png", digit(9)}, {"num_5_00001.png", digit(9)}}},
      // The item-get effect passes -1: no digit at all.
      {-1, {}},
  };
  for (const Case& c : cases) {
    const auto replace = HouseFlashUtil::makeReplaceRewardCount(c.count);
    EXPECT_EQ(replace.size(), 15u) << c.count;
    for (const auto& [key, image] : replace) {
      auto filled = c.filled.find(key);
      const std::string expected = filled == c.filled.end() ? HouseFlashUtil::kBlankImage : filled->second;
      EXPECT_EQ(image, expected) << "count " << c.count << " key " << key;
    }
  }
}

class HouseFlashRemovalTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = runScene();
    step();
    // A house test that ended with effects waiting leaves them in the shared list; one removal drains them.
    if (!HouseFlashUtil::getEndFlashVlist().empty()) {
      FlashNode* flash = HouseFlashUtil::makeCoinGetFlash(1);
      scene_->addChild(flash);
      HouseFlashUtil::removeFlashFromParent(flash);
      step();
    }
  }

  // An effect in a holder of the scene that hands itself to the remover when it ends, as callers do.
  FlashNode* addEffect(engine::Node* parent) {
    FlashNode* flash = HouseFlashUtil::makeCoinGetFlash(12);
    flash->addEvent("FINISH", [](FlashNode* self) { HouseFlashUtil::removeFlashFromParent(self); });
    parent->addChild(flash);
    return flash;
  }
  static size_t removalNodes(engine::Scene* scene) {
    size_t n = 0;
    for (engine::Node* child : scene->getChildren()) n += child->getName() == HouseFlashUtil::kRemovalNodeName;
    return n;
  }
  // Steps until the effects raised "FINISH" (30 frames at 30 per second).
  static void stepUntilFinished(const std::function<bool()>& finished) {
    for (int i = 0; i < 120 && !finished(); ++i) step();
  }

  engine::Scene* scene_ = nullptr;
};

TEST_F(HouseFlashRemovalTest, EffectsEndingInOneTickGoTogetherAtTheNextUnderOneRemovalNode) {
  engine::Node* holder = engine::Node::create();
  scene_->addChild(holder);
  FlashNode* effects[] = {addEffect(holder), addEffect(holder), addEffect(holder)};
  stepUntilFinished([&] { return !HouseFlashUtil::getEndFlashVlist().empty(); });

  ASSERT_EQ(HouseFlashUtil::getEndFlashVlist().size(), 3u);
  EXPECT_TRUE(HouseFlashUtil::isRemovalPending());
  EXPECT_EQ(removalNodes(scene_), 1u);
  for (FlashNode* effect : effects) {
    EXPECT_EQ(effect->getParent(), holder);
    EXPECT_FALSE(effect->isVisible());
    EXPECT_TRUE(effect->isStopped());
  }

  step();
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  EXPECT_TRUE(HouseFlashUtil::getEndFlashVlist().empty());
  EXPECT_FALSE(HouseFlashUtil::isRemovalPending());

  // The next effect reuses the removal node.
  FlashNode* later = addEffect(holder);
  stepUntilFinished([&] { return !later->isVisible(); });
  step();
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  EXPECT_EQ(removalNodes(scene_), 1u);
  testsupport::expectNoMissingAssets();
}

TEST_F(HouseFlashRemovalTest, APendingRemovalSurvivesASceneChange) {
  engine::Node* holder = engine::Node::create();
  scene_->addChild(holder);
  engine::Scene* next = engine::Scene::create();
  next->retain();
  FlashNode* effect = addEffect(holder);
  // The scene goes in the tick the effect ends, before its removal ran.
  effect->addEvent("FINISH", [next] { engine::Director::getInstance()->replaceScene(next); });
  stepUntilFinished([&] { return director()->getRunningScene() == next; });
  ASSERT_EQ(director()->getRunningScene(), next);
  EXPECT_FALSE(HouseFlashUtil::isRemovalPending());
  step(3);

  // The effect of the old scene is still held, and goes with the first removal in the new scene.
  EXPECT_EQ(HouseFlashUtil::getEndFlashVlist().size(), 1u);
  engine::Node* newHolder = engine::Node::create();
  next->addChild(newHolder);
  addEffect(newHolder);
  stepUntilFinished([&] { return HouseFlashUtil::getEndFlashVlist().size() == 2; });
  EXPECT_TRUE(HouseFlashUtil::isRemovalPending());
  step();
  EXPECT_TRUE(HouseFlashUtil::getEndFlashVlist().empty());
  EXPECT_EQ(newHolder->getChildrenCount(), 0u);
  EXPECT_EQ(removalNodes(next), 1u);
  next->release();
}

TEST_F(HouseFlashRemovalTest, EachEffectReplacesItsDigitsAndIcon) {
  ItemDefine::ItemInfo medal = ItemDefine::createItemReward(ItemDefine::MEDAL, 3);
  FlashNode* effects[] = {
      HouseFlashUtil::makeCoinGetFlash(42),
      HouseFlashUtil::makeFriendlyGetFlash(5),
      HouseFlashUtil::makeFriendlyLikeGetFlash(medal),
      HouseFlashUtil::makeItemGetFlash(ItemDefine::COIN),
      HouseFlashUtil::makeItemGetFlash(ItemDefine::FOOD, "2"),
  };
  for (FlashNode* effect : effects) scene_->addChild(effect);
  auto pathOf = [](FlashNode* flash, const std::string& name) {
    for (const auto& [texture, path] : flash->getPlayer()->getTexturePaths()) {
      if (texture == name) return path;
    }
    return std::string("(none)");
  };
  EXPECT_EQ(pathOf(effects[0], "num_2_10.png"), digit(4));
  EXPECT_EQ(pathOf(effects[0], "num_1_1.png"), HouseFlashUtil::kBlankImage);
  EXPECT_EQ(pathOf(effects[1], "num_1_1.png"), digit(5));
  EXPECT_EQ(pathOf(effects[2], "friend_exp_s.png"), "image/common/icon/medal_s.png");
  EXPECT_EQ(pathOf(effects[3], "itemicon.png"), "image/common/item/coin.png");
  EXPECT_EQ(pathOf(effects[3], "num_1_1.png"), HouseFlashUtil::kBlankImage);
  EXPECT_EQ(pathOf(effects[4], "itemicon.png"), "image/common/food/item_food_02.png");
  step();
  testsupport::expectNoMissingAssets();
}

TEST(HouseNodeUtilMove, StepsTowardTheTargetAndLandsExactlyOnIt) {
  engine::Node* node = engine::Node::create();
  node->retain();
  node->setPosition(0, 0);
  EXPECT_FALSE(house::HouseNodeUtil::moveGradually(node, engine::Vec2(30, 40), 10));
  EXPECT_FLOAT_EQ(node->getPositionX(), 6);
  EXPECT_FLOAT_EQ(node->getPositionY(), 8);
  // The rest of the way is 40: a step of 100 lands on the target.
  EXPECT_TRUE(house::HouseNodeUtil::moveGradually(node, engine::Vec2(30, 40), 100));
  EXPECT_EQ(node->getPosition(), engine::Vec2(30, 40));
  EXPECT_TRUE(house::HouseNodeUtil::moveGradually(node, engine::Vec2(30, 40), 10));
  node->release();
}

}  // namespace
