// The characters' offers and draws in the running house: the medal offer, its rate, the joint motion's
// share, and a master set without default tap motions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseField.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseSpecialMotionNode.h"
#include "scene/house/HouseTibboNode.h"
#include "support/HouseTest.h"
#include "support/LogCapture.h"
#include "ui/FlashNode.h"

namespace {

using house::HouseSpecialMotionNode;
using house::HouseTibboNode;

// Each test starts from a settled house and steers the characters through the cached house record,
// setting a rate or a count there and then forcing a state instead of waiting for one. The record
// is shared by whatever reads the cache, so it is put back before the base fixture tears the
// engine down.
class HouseCharacterTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    // A copy by value: the tests write through references into the cache, and those writes must
    // not reach the saved record.
    saved_ = MasterCacheManager::getInstance()->house;
  }
  void TearDown() override {
    MasterCacheManager::getInstance()->house = saved_;
    // Effects taken off at the next tick go before the engine is reset.
    frame(2);
    HouseTest::TearDown();
  }
  house::HouseField* field() { return controller()->getField(); }
  static int medals() { return UserManager::getInstance()->getMedalInfo().total; }
  // Tests that need a motion to start call this first; the level-one test further down leaves it
  // out and sees nothing start.
  static void raiseToLevelTwo() {
    UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, 10});
  }
  House saved_;
};

// The step counter is set directly, so the test needs no 9000 real steps. Rate 0 shows the
// refusal, rate 1 the threshold itself: 8999 gives nothing, 9000 gives the offer.
TEST_F(HouseCharacterTest, TheMedalOfferIsDrawnAfter9000StepsUnlessTheRateIsBelowOne) {
  HouseTibboNode* tibbo = field()->getTibbo();
  MasterCacheManager::getInstance()->house.pr_medal_rate = 0;
  tibbo->setWaitMoveCount(9000);
  tibbo->changeState(HouseTibboNode::WAIT);
  EXPECT_EQ(tibbo->getState(), HouseTibboNode::WAIT);
  // The counter is back at zero although no offer came, so a refused offer has to wait for another
  // 9000 steps.
  EXPECT_EQ(tibbo->getWaitMoveCount(), 0);

  MasterCacheManager::getInstance()->house.pr_medal_rate = 1;
  tibbo->setWaitMoveCount(8999);
  tibbo->changeState(HouseTibboNode::WAIT);
  EXPECT_EQ(tibbo->getState(), HouseTibboNode::WAIT);
  tibbo->setWaitMoveCount(9000);
  // The change asks for MOVE, yet the state becomes PR_MEDAL: the offer replaces whichever of the
  // two states was asked for.
  tibbo->changeState(HouseTibboNode::MOVE);
  EXPECT_EQ(tibbo->getState(), HouseTibboNode::PR_MEDAL);
  EXPECT_TRUE(tibbo->getMotionNode(HouseTibboNode::MOTION_PR_MEDAL)->isVisible());
}

TEST_F(HouseCharacterTest, TappingTheMedalOfferGrantsItsMedalsThenOffersTheVideo) {
  House& tuning = MasterCacheManager::getInstance()->house;
  tuning.pr_medal_rate = 1;
  tuning.pr_medal_count = 7;
  HouseTibboNode* tibbo = field()->getTibbo();
  tibbo->setWaitMoveCount(9000);
  tibbo->changeState(HouseTibboNode::WAIT);
  ASSERT_EQ(tibbo->getState(), HouseTibboNode::PR_MEDAL);
  const int before = medals();
  // Counted before the tap, so that one more child afterwards stands for the effect alone.
  const size_t children = param().rootNode->getChildrenCount();
  tap(350, 550);
  frame();
  EXPECT_EQ(medals(), before + 7);
  EXPECT_EQ(tibbo->getState(), HouseTibboNode::WAIT);
  EXPECT_EQ(param().rootNode->getChildrenCount(), children + 1);
  FlashNode* effect = nullptr;
  for (engine::Node* child : param().rootNode->getChildren()) {
    // The effect is known only by its z-order of 25. The cast gives null for a node of another
    // type, which the assertion below catches before the position is read.
    if (child->getLocalZOrder() == 25) effect = dynamic_cast<FlashNode*>(child);
  }
  ASSERT_NE(effect, nullptr);
  // The effect sits 35 px above the tapped point: 550 + 35 = 585.
  EXPECT_EQ(effect->getPosition(), engine::Vec2(350, 585));
  EXPECT_TRUE(openDialogs().empty());
  ASSERT_TRUE(frameUntil([] { return !openDialogs().empty(); }));
  // The medals came with the tap, so the dialog that follows the effect must leave the total
  // alone.
  EXPECT_EQ(medals(), before + 7);
}

TEST_F(HouseCharacterTest, TheCoinOfferGrantsFlyerCoinsWithItsEffectAboveTheCharacter) {
  House& tuning = MasterCacheManager::getInstance()->house;
  tuning.flyer_coin_min = 10;
  tuning.flyer_coin_max = 20;
  HouseTibboNode* tibbo = field()->getTibbo();
  tibbo->changeState(HouseTibboNode::PR_COIN);
  const std::int64_t before = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  // Called directly in place of a closing ad; the grant, the return to WAIT and the effect all
  // follow from this one call.
  field()->onCloseTibboAd();
  const std::int64_t gained = UserManager::getInstance()->getNowCount(ItemDefine::COIN) - before;
  // Both ends of the range count, so a draw of exactly 10 or 20 passes.
  EXPECT_GE(gained, 10);
  EXPECT_LE(gained, 20);
  EXPECT_EQ(tibbo->getState(), HouseTibboNode::WAIT);
  FlashNode* effect = nullptr;
  for (engine::Node* child : param().rootNode->getChildren()) {
    if (child->getLocalZOrder() == 25) effect = dynamic_cast<FlashNode*>(child);
  }
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->getPosition(), engine::Vec2(350, 585));
  ASSERT_TRUE(frameUntil([&] { return effect->getParent() == nullptr || !effect->isVisible(); }));
}

// From (400, 500) the spot lies 50 px to the right, or to the left when flipped. The drop depends
// on the state: 40 px for WAIT, 25 for MOVE and 20 for both offers.
TEST_F(HouseCharacterTest, PooFallsBesideTheSecondCharacterByStateSideAndDrag) {
  HouseTibboNode* tibbo = field()->getTibbo();
  tibbo->setPosition(400, 500);
  struct Case {
    HouseTibboNode::eSTATE state;
    bool flipped;
    engine::Vec2 expected;
  };
  for (const Case& c : {Case{HouseTibboNode::WAIT, false, {450, 460}}, Case{HouseTibboNode::WAIT, true, {350, 460}},
                        Case{HouseTibboNode::MOVE, false, {450, 475}}, Case{HouseTibboNode::PR_COIN, true, {350, 480}},
                        Case{HouseTibboNode::PR_MEDAL, false, {450, 480}}}) {
    tibbo->changeState(c.state);
    // Set again after the state change, so that the expected values count from (400, 500) even if
    // the change moved the character.
    tibbo->setPosition(400, 500);
    // The side is taken from the wait motion's flip even when another state is on: the flipped
    // PR_COIN case expects x = 350.
    tibbo->getMotionNode(HouseTibboNode::MOTION_WAIT)->setFlippedX(c.flipped);
    EXPECT_EQ(field()->getTibboPooPosition(), c.expected) << c.state << " " << c.flipped;
  }
  tibbo->changeState(HouseTibboNode::WAIT);
  tibbo->setPosition(350, 550);
  touchBegan(350, 550);
  touchMoved(400, 600);
  // While dragged at (400, 600) the offset is another one, 15 px right and 185 px down, whatever
  // the state.
  EXPECT_EQ(field()->getTibboPooPosition(), engine::Vec2(415, 415));
  touchEnded(400, 600);
}

// With one in four, 120 draws give about 30 joint motions. The bounds of 12 and 48 are wide, so
// that chance alone hardly fails the test.
TEST_F(HouseCharacterTest, AnAutomaticFirstCharacterMotionBecomesJointAboutOneTimeInFour) {
  raiseToLevelTwo();
  // The three motions are recorded as owned and then loaded into the parameters, so the draws have
  // them to choose from.
  for (const char* id : {"15", "16", "17"}) HouseUserData::insertHouseMotion(id, false, 0, 0);
  param().loadHouseMotions();
  HouseSpecialMotionNode* special = field()->getSpecialMotion();
  int joint = 0;
  const int draws = 120;
  for (int i = 0; i < draws; ++i) {
    special->startKemboSpecialEffect(engine::Vec2(500, 600), true);
    ASSERT_EQ(special->getPlayingMap().size(), 1u);
    // Copied out of the map, because ending the motion takes its entry away while the type and id
    // are still being passed.
    const HouseSpecialMotionNode::SpecialEffectInfo info = special->getPlayingMap().begin()->second;
    joint += info.type == HouseDefine::MOTION_KEMBO_TIBBO_DEFAULT;
    EXPECT_GT(info.friendly, 0);
    // Each motion is ended before the next draw; otherwise the map would not hold exactly one
    // entry in the next round.
    special->endMotion(info.type, info.id, info.isEvent);
  }
  EXPECT_GT(joint, draws * 10 / 100);
  EXPECT_LT(joint, draws * 40 / 100);
}

TEST_F(HouseCharacterTest, AtLevelOneNoMotionStartsOnItsOwn) {
  HouseSpecialMotionNode* special = field()->getSpecialMotion();
  special->startKemboSpecialEffect(engine::Vec2(500, 600), true);
  special->startTibboSpecialEffect(engine::Vec2(300, 500), true);
  special->startKemboTibboSpecialEffect(engine::Vec2(300, 500), true);
  EXPECT_TRUE(special->getPlayingMap().empty());
  // The queue is empty too: the calls are dropped, not kept for a later level.
  EXPECT_TRUE(special->getQueue().empty());
  EXPECT_TRUE(param().houseMotionUserMap.empty());
}

TEST_F(HouseCharacterTest, WithoutDefaultTapMotionsNothingStartsAndThatIsLoggedOnce) {
  MasterCacheManager* master = MasterCacheManager::getInstance();
  const std::vector<HouseMotion> saved = master->houseMotionVlist;
  std::vector<HouseMotion> without;
  for (const HouseMotion& motion : saved) {
    if (motion.motion_type != HouseDefine::MOTION_KEMBO_TAP_DEFAULT) without.push_back(motion);
  }
  master->houseMotionVlist = without;
  raiseToLevelTwo();
  // A copy, so that the playing flags set here do not touch those of the running house.
  house::HouseParam own = param();
  HouseSpecialMotionNode* special = HouseSpecialMotionNode::create(&own, {});
  // The full list is back before any motion starts. The node still finds no default, so it works
  // from what it gathered when it was created.
  master->houseMotionVlist = saved;
  LogCapture log;
  special->startKemboSpecialEffect(engine::Vec2(500, 600), false);
  special->startKemboSpecialEffect(engine::Vec2(500, 600), true);
  EXPECT_TRUE(special->getPlayingMap().empty());
  EXPECT_FALSE(own.isKemboPlaying);
  size_t lines = 0;
  for (const Log::Line& line : log.lines()) lines += line.text.find("no default motion of type 3") != std::string::npos;
  // Two starts, by hand and automatic, leave a single line: the second failure is silent.
  EXPECT_EQ(lines, 1u);
  // The second character still has its own.
  special->startTibboSpecialEffect(engine::Vec2(300, 500), false);
  EXPECT_TRUE(own.isTibboPlaying);
}

}  // namespace
