// The special-motion player on its own, over the house's state: the queue, placement, points and counts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/UserManager.h"
#include "scene/Util.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseSpecialMotionNode.h"
#include "support/HouseTest.h"
#include "support/TempDatabase.h"
#include "ui/FlashNode.h"

namespace {

using house::HouseSpecialMotionNode;

// Runs a separate motion player inside the live house, with its own copy of the house parameters,
// so its playing flags do not mix with those of the house. Requests go in through the start calls
// and endMotion finishes them, which also lets a waiting request begin. The tests act as the
// player's surroundings by answering whether a TV is shown and recording what the callbacks
// report. Owned motions reach the player in two steps: own() reloads the parameters, and
// checkNewMotion() brings them into the catalogue.
class HouseSpecialMotionTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::FRIENDLY, "0", 0, 10});
    param_ = param();
    // The copy may carry flags from motions the house has running; a leftover flag would make the
    // first request wait instead of play.
    param_.isKemboPlaying = param_.isTibboPlaying = param_.isFoodGoodsPlaying = param_.isTvPlaying = false;
    HouseSpecialMotionNode::Events events;
    events.isShowingTv = [this]() { return tvShown_; };
    events.onEndFoodMotion = [this](const std::string& id, const std::string& text) { ended_ = id + ":" + text; };
    events.onEndAutoSpecialMotion = [this](std::int64_t points) { autoPoints_ += points; };
    // The player keeps the address of param_ and callbacks that capture this fixture, so it must
    // leave the scene before the fixture is destroyed.
    node_ = HouseSpecialMotionNode::create(&param_, events);
    param().rootNode->addChild(node_, 40);
  }
  void TearDown() override {
    node_->removeFromParent();
    // Effects taken off at the next tick go before the engine is reset.
    frame(2);
    HouseTest::TearDown();
  }
  void own(const std::string& id) {
    HouseUserData::insertHouseMotion(id, false, 0, 0);
    param_.loadHouseMotions();
  }
  std::int64_t friendlyTotal() { return UserManager::getInstance()->getFriendlyInfo().totalExp; }

  house::HouseParam param_;
  HouseSpecialMotionNode* node_ = nullptr;
  // Read through isShowingTv when the player asks, so a test can make the TV vanish while a
  // request is waiting.
  bool tvShown_ = true;
  // Holds the last finished food motion as "id:text", for example "1:12".
  std::string ended_;
  std::int64_t autoPoints_ = 0;
};

TEST_F(HouseSpecialMotionTest, CatalogueHoldsFoodGoodsAndDefaultsWithTheirTotals) {
  EXPECT_EQ(node_->getMotionMap().at(HouseDefine::MOTION_FOOD).size(), 6u);
  EXPECT_EQ(node_->getMotionMap().at(HouseDefine::MOTION_GOODS).size(), 6u);
  EXPECT_EQ(node_->getMotionMap().at(HouseDefine::MOTION_KEMBO).size(), 0u);
  EXPECT_EQ(node_->getKemboFriendlyTotal(), 2);
  own("18");
  own("24");  // event only
  // Without this call the reload in own() would not show in the maps or in the friendly total.
  node_->checkNewMotion();
  EXPECT_EQ(node_->getMotionMap().at(HouseDefine::MOTION_KEMBO).count("18"), 1u);
  EXPECT_EQ(node_->getEventMotionMap().at(HouseDefine::MOTION_KEMBO).count("24"), 1u);
  // The default gives 2, motion 18 gives 4 and event motion 24 gives 5, so 11 in total; event
  // motions count although they sit in a separate map.
  EXPECT_EQ(node_->getKemboFriendlyTotal(), 2 + 4 + 5);
}

TEST_F(HouseSpecialMotionTest, ATvRequestWaitsBehindFoodAndIsDroppedWhenTheTvHasGone) {
  own("13");
  node_->startFoodEffect("1", "12");
  EXPECT_TRUE(param_.isFoodGoodsPlaying);
  node_->startTvEffect();
  EXPECT_FALSE(param_.isTvPlaying);
  EXPECT_EQ(node_->getQueue().size(), 1u);
  // Ending the food motion reports it and then starts the queued TV request in the same call.
  node_->endMotion(HouseDefine::MOTION_FOOD, "1", false);
  EXPECT_EQ(ended_, "1:12");
  EXPECT_TRUE(param_.isTvPlaying);
  node_->stopTvEffect();
  EXPECT_FALSE(param_.isTvPlaying);

  node_->startFoodEffect("2", "5");
  node_->startTvEffect();
  // Changed after the request was queued, which shows that the TV is checked when its turn comes
  // and not just when it is asked for.
  tvShown_ = false;
  node_->endMotion(HouseDefine::MOTION_FOOD, "2", false);
  EXPECT_FALSE(param_.isTvPlaying);
  EXPECT_TRUE(node_->getQueue().empty());
}

// Motion 15 must keep 150 from either edge: x 40 becomes 150, and width - 10 becomes width - 150.
// Motion 20 is lifted by 65, from y 500 to 565, while default motion 16 stays where it was put.
TEST_F(HouseSpecialMotionTest, MotionsAreClampedIntoTheVisibleWidthAndTallTibboMotionsRaised) {
  const float width = Util::getDisplayVisibleSize().width;
  struct Case {
    HouseDefine::eHOUSE_MOTION_TYPE type;
    const char* id;
    engine::Vec2 at, expected;
  };
  own("20");
  for (const Case& c : {Case{HouseDefine::MOTION_KEMBO_TAP_DEFAULT, "15", {40, 600}, {150, 600}},
                        Case{HouseDefine::MOTION_KEMBO_TAP_DEFAULT, "15", {width - 10, 600}, {width - 150, 600}},
                        Case{HouseDefine::MOTION_TIBBO, "20", {300, 500}, {300, 565}},
                        Case{HouseDefine::MOTION_TIBBO_TAP_DEFAULT, "16", {300, 500}, {300, 500}}}) {
    node_->playStartMotionQueue(c.type, c.id, c.at, false, false, "");
    FlashNode* motion = node_->getMotionNode(c.type, c.id, false);
    EXPECT_EQ(motion->getPosition(), c.expected) << c.id;
    // Ended before the next case, which would otherwise find a motion still playing.
    node_->endMotion(c.type, c.id, false);
  }
}

TEST_F(HouseSpecialMotionTest, AutomaticPointsAreTheGroupTotalGrantedAtTheStartAndCountedAsAuto) {
  own("15");
  own("18");
  node_->checkNewMotion();
  const std::int64_t before = friendlyTotal();
  node_->playStartMotionQueue(HouseDefine::MOTION_KEMBO, "18", {300, 600}, true, false, "");
  // The whole group pays, not just the motion played: 2 for the default plus 4 for motion 18.
  // Owning 15 adds nothing, as it is that default. The check stands before endMotion because the
  // points come at the start.
  EXPECT_EQ(friendlyTotal(), before + 2 + 4);
  EXPECT_EQ(testsupport::queryInt("select motion_auto_count from house_motion_user where id = '18';"), 1);
  node_->endMotion(HouseDefine::MOTION_KEMBO, "18", false);
  // The same motion played as a tap raises the tap count and leaves the friendly total at before +
  // 6.
  node_->playStartMotionQueue(HouseDefine::MOTION_KEMBO, "18", {300, 600}, false, false, "");
  EXPECT_EQ(friendlyTotal(), before + 6);
  EXPECT_EQ(testsupport::queryInt("select motion_tap_count from house_motion_user where id = '18';"), 1);
}

TEST_F(HouseSpecialMotionTest, FoodPlaysAreCountedOnTheFoodsOwnMotion) {
  own("7");  // goods 1's motion
  // Motion 1 is owned so that its row exists; a count of 0 then proves that goods id 1 was not
  // taken for motion id 1.
  own("1");
  node_->startGoodsEffect("1", "3");
  EXPECT_EQ(testsupport::queryInt("select motion_tap_count from house_motion_user where id = '7';"), 1);
  EXPECT_EQ(testsupport::queryInt("select motion_tap_count from house_motion_user where id = '1';"), 0);
}

TEST_F(HouseSpecialMotionTest, ChoicesTakeTheOpenEventsMotionOneInThreeAndTheDefaultAsOftenAsEachOwnMotion) {
  for (const char* id : {"15", "18", "19", "24"}) own(id);
  node_->checkNewMotion();
  // Event "2" of the sample data is open and lists motion 24.
  ASSERT_EQ(node_->getEventTargetMotionVlist(HouseDefine::MOTION_KEMBO), std::vector<std::string>{"24"});
  // Just 18 and 19: the default 15 is not listed among the own motions, and 24 belongs to the
  // event map.
  ASSERT_EQ(node_->getMotionMap().at(HouseDefine::MOTION_KEMBO).size(), 2u);
  std::map<std::string, int> plays;
  const int draws = 240;
  for (int i = 0; i < draws; ++i) {
    node_->startKemboSpecialEffect(engine::Vec2(400, 600), false);
    ASSERT_EQ(node_->getPlayingMap().size(), 1u);
    // Copied, because endMotion below takes the entry out of the playing map.
    const HouseSpecialMotionNode::SpecialEffectInfo info = node_->getPlayingMap().begin()->second;
    ++plays[info.id];
    EXPECT_EQ(info.isEvent, info.id == "24");
    node_->endMotion(info.type, info.id, info.isEvent);
  }
  // 1/3 event; of the other 2/3, d in 0..2: the default 1/3, each own motion 1/3.
  EXPECT_NEAR(plays["24"], draws / 3, draws / 10);
  // 240 * 2 / 9 is 53 in integer arithmetic and the tolerance is 24, so counts from 29 to 77 pass.
  EXPECT_NEAR(plays["15"], draws * 2 / 9, draws / 10);
  EXPECT_NEAR(plays["18"], draws * 2 / 9, draws / 10);
  EXPECT_NEAR(plays["19"], draws * 2 / 9, draws / 10);
}

}  // namespace
