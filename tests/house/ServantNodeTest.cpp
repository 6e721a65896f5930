// House servant nodes: which motions walk, the touch area, touch only after the fade-in, the flip.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/MasterCacheManager.h"
#include "scene/house/ServantFactory.h"
#include "scene/house/ServantHouseNode.h"
#include "support/EngineTest.h"
#include "ui/FlashNode.h"
#include "ui/TouchDataManager.h"

namespace {

// The two flags are independent: is_flip_reverse concerns which way the picture faces,
// is_move_reverse whether the motion walks.
ServantHouseMotion motion(int no, bool flipReverse = false, bool moveReverse = false) {
  ServantHouseMotion m;
  m.motion_no = no;
  m.is_flip_reverse = flipReverse;
  m.is_move_reverse = moveReverse;
  return m;
}

// Puts two servants in the process-wide master cache so that each flag can be tested alone: "1"
// has a flip-reversed motion 4, "2" has move-reversed motions 1 and 2. Cache and touch
// registrations outlive a test, so both are emptied before and after.
class ServantNodeTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TouchDataManager::getInstance().release();
    MasterCacheManager* master = MasterCacheManager::getInstance();
    master->clear();
    ServantHouse one;
    one.id = "1";
    one.motion_list = {motion(1), motion(2), motion(4, true)};
    master->servantHouseMap["1"] = one;
    ServantHouse two;
    two.id = "2";
    two.motion_list = {motion(1, false, true), motion(2, false, true), motion(3, true)};
    master->servantHouseMap["2"] = two;
  }
  void TearDown() override {
    MasterCacheManager::getInstance()->clear();
    TouchDataManager::getInstance().release();
    EngineTest::TearDown();
  }
};

TEST_F(ServantNodeTest, FactoryTypes) {
  EXPECT_EQ(ServantFactory::create(ServantFactory::MINI_GAME, "1", 1, true), nullptr);
  EXPECT_THROW(ServantFactory::create(2, "1", 1, true), int);
  EXPECT_THROW(ServantFactory::create(-1, "1", 1, true), int);
  EXPECT_NE(dynamic_cast<ServantHouseNode*>(ServantFactory::create(ServantFactory::HOUSE, "1", 1, true)), nullptr);
  // A known servant without the motion throws an int, while an unknown id throws
  // std::out_of_range, so a caller has two kinds of failure to expect.
  EXPECT_THROW(ServantFactory::makeHouseServant("1", 3, true), int);
  EXPECT_THROW(ServantFactory::makeHouseServant("99", 1, true), std::out_of_range);
  // The id is padded to two digits but the motion is not: "7" and 2 give other_07_2.
  EXPECT_EQ(ServantFactory::makeFlashPath("7", 2), "flash/servant/other_07_2/other_07_2.lwf");
}

// A motion walks when its number is even, and is_move_reverse inverts that: servant "2" walks in
// motion 1 and stands in motion 2. The flip flag has no say, so motion 4 of "1" still walks and
// motion 3 of "2" still stands.
TEST_F(ServantNodeTest, EvenMotionsWalkUnlessReversed) {
  struct Case {
    const char* id;
    int motion;
    bool walks;
  };
  for (const Case& c : {Case{"1", 1, false}, Case{"1", 2, true}, Case{"1", 4, true}, Case{"2", 1, true},
                        Case{"2", 2, false}, Case{"2", 3, false}}) {
    ServantHouseNode* node = ServantFactory::makeHouseServant(c.id, c.motion, true);
    EXPECT_EQ(node->getIsMoveFile(), c.walks) << c.id << "/" << c.motion;
  }
}

TEST_F(ServantNodeTest, TouchAreaIsThreeQuartersOfThePicture) {
  ServantHouseNode* node = ServantFactory::makeHouseServant("1", 1, true);
  const engine::Size flash = node->getFlashSize();
  // With an empty picture the size checks below would compare 0 with 0 and pass.
  ASSERT_GT(flash.width, 0);
  EXPECT_FLOAT_EQ(node->getTouchSize().width, flash.width * 0.75f);
  EXPECT_FLOAT_EQ(node->getTouchSize().height, flash.height * 0.75f);
  EXPECT_TRUE(node->getFlashNode()->isCascadeOpacityEnabled());
}

TEST_F(ServantNodeTest, TapsReachTheOwnerOnlyAfterTheFadeIn) {
  engine::Scene* scene = runScene();
  ServantHouseNode* node = ServantFactory::makeHouseServant("1", 1, true);
  node->setPosition(375, 667);
  scene->addChild(node);
  int taps = 0;
  node->setTouchEvent([&](ServantBase* tapped) {
    EXPECT_EQ(tapped, node);
    ++taps;
  });
  tap(375, 667);
  step(20);
  EXPECT_EQ(taps, 0);

  node->startFadeAppear(0.2f);
  EXPECT_EQ(node->getFlashNode()->getOpacity(), 0);
  step(60);
  EXPECT_EQ(node->getFlashNode()->getOpacity(), 255);
  tap(375, 667);
  step(20);
  EXPECT_EQ(taps, 1);
  // Half of 150 is 75, so a tap 80 to the side misses although the node is touchable.
  tap(375 + 80, 667);  // outside the 150 px area
  step(20);
  EXPECT_EQ(taps, 1);

  // Hiding stops touches at once but keeps the node visible until the fade ends, so this tap lands
  // on a visible node and must not count.
  node->hide();
  tap(375, 667);
  step(20);
  EXPECT_TRUE(node->isVisible());  // still fading out
  step(20);
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(node->isVisible());
}

// The picture's flip is the requested flip, inverted when the motion has is_flip_reverse. Motion 4
// therefore shows unflipped for true and flipped for false.
TEST_F(ServantNodeTest, FlipIsReversedForMotionsThatFaceTheOtherWay) {
  ServantHouseNode* plain = ServantFactory::makeHouseServant("1", 1, true);
  ServantHouseNode* reversed = ServantFactory::makeHouseServant("1", 4, true);
  plain->setFlippedX(true);
  reversed->setFlippedX(true);
  EXPECT_TRUE(plain->getFlashNode()->isFlippedX());
  EXPECT_FALSE(reversed->getFlashNode()->isFlippedX());
  reversed->setFlippedX(false);
  EXPECT_TRUE(reversed->getFlashNode()->isFlippedX());
}

}  // namespace
