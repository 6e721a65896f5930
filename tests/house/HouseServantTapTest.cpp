// Taps on visiting servants: rewards under the friendly boost, the chance drop, the tap count and the next
// motion it may unlock, the new-motion dialogs one after another, and a tap whose grant fails.
#include <gtest/gtest.h>

#include "ServantRoomTest.h"
#include "data/GoldenUserData.h"
#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "scene/house/GoldenUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "scene/house/ServantHouseNode.h"
#include "shop/ItemRewardDialog.h"
#include "support/DatabaseReader.h"
#include "ui/TouchLayer.h"

namespace {

using house::HouseServant;
using servanttest::Owned;
using testsupport::queryInt;

// Sets up servants from saved rows, taps them through onTouchServant() and reads the outcome from
// the user's item counts, the servant_motion_user table and the house's own placed nodes, pool and
// dialog queue. Ownership and room rows are written before rebuild(), which creates the nodes from
// them. Drops are then switched off, so that reward sums are exact unless a test turns them on. A
// granted tap takes the node from its place into the pool and may queue dialogs, which appear as
// frames are run.
class HouseServantTapTest : public servanttest::ServantRoomTest {
 protected:
  // The servant placed at place 0 (fixed) in the motion, with the tap count, and no drops.
  void standOne(const std::string& id, int motion, int tapCount, std::vector<int> owned = {}) {
    // With no list given, the servant owns just the motion it stands in.
    if (owned.empty()) owned = {motion};
    own({{id, owned, tapCount}});
    saveRoom(0, 0, {row(id, motion, 0)});
    rebuild();
    setDrops(0, 0, 0, 0);
    // A fatal assertion leaves this helper alone, not the calling test, which goes on to its next
    // statement.
    ASSERT_NE(placedAt(0), nullptr);
  }
  // The rate decides whether there is a drop at all; the three odds are weights that share it out
  // among the kinds.
  static void setDrops(float rate, int medal, int badge, int ticket) {
    House& tuning = MasterCacheManager::getInstance()->house;
    tuning.drop_rate = rate;
    tuning.drop_odds_medal = medal;
    tuning.drop_odds_badge = badge;
    tuning.drop_odds_goods_ticket = ticket;
  }
  // Read from the table and not from the live record, so it proves that the tap was saved.
  static int tapCount(const std::string& id, int motion) {
    return static_cast<int>(queryInt("select tap_count from servant_motion_user where id = '" + id +
                                     "' and motion_no = " + std::to_string(motion) + ";"));
  }
  static bool owns(const std::string& id, int motion) {
    return queryInt("select count(*) from servant_motion_user where id = '" + id +
                    "' and motion_no = " + std::to_string(motion) + ";") == 1;
  }
  // Items without separate kinds, such as coins and medals, are counted under id "0".
  static std::int64_t count(ItemDefine::eITEM_TYPE type, const std::string& id = "0") {
    return UserManager::getInstance()->getNowCount(type, id);
  }
  void tapAt(int place) { servants()->onTouchServant(placedAt(place)); }
};

TEST_F(HouseServantTapTest, ATapRewardsCountsAndSendsTheServantBackToThePool) {
  standOne("1", 1, 5);  // 2 coins at level 1: 3 a tap
  const std::int64_t coins = count(ItemDefine::COIN);
  ServantHouseNode* node = placedAt(0);
  tapAt(0);
  EXPECT_EQ(count(ItemDefine::COIN), coins + 3);
  EXPECT_EQ(tapCount("1", 1), 6);
  EXPECT_EQ(param().servantMotionUserMap.at("1").at(0).tap_count, 6) << "rows read back";
  EXPECT_EQ(placedCount(), 0u);
  // The same node object is kept for reuse. Its touch layer is disabled at once, while the node is
  // still fading out, so a second tap cannot land on it.
  EXPECT_EQ(poolNode("1", 1), node);
  EXPECT_TRUE(node->getTouchLayer()->isDisabled());
  EXPECT_EQ(servants()->getQueuedDialogCount(), 0u) << "not the first tap";
  frame(40);
  EXPECT_FALSE(node->isVisible()) << "faded out";
  EXPECT_TRUE(openDialogs().empty());
}

// The count after the tap has to equal the next motion's open quantity; reaching or passing it is
// not enough. With a quantity of 3, going from 2 to 3 unlocks, while going from 3 to 4 does not.
TEST_F(HouseServantTapTest, TheTapReachingOpenQtyUnlocksTheNextMotionOnlyForItsOpenType) {
  struct Case {
    const char* name;
    std::string id;
    int tapsBefore;
    std::vector<int> owned;
    bool unlocks;
  };
  for (const Case& c : {
           Case{"the third tap before motion 2's count of 3", "1", 2, {1}, true},
           Case{"the second tap", "1", 1, {1}, false},
           Case{"the fourth tap", "1", 3, {1}, false},
           Case{"motion 2 owned already", "1", 2, {1, 2}, false},
           Case{"motion 2 opens by badges", "3", 7, {1}, false},
       }) {
    SCOPED_TRACE(c.name);
    standOne(c.id, 1, c.tapsBefore, c.owned);
    const size_t pool = servants()->getPool().size();
    tapAt(0);
    EXPECT_EQ(tapCount(c.id, 1), c.tapsBefore + 1);
    // Motion 2 is owned afterwards if this tap unlocked it or if the case began with it.
    EXPECT_EQ(owns(c.id, 2), c.unlocks || c.owned.size() == 2);
    // The tapped node returns to the pool, and an unlocked motion adds a node of its own.
    EXPECT_EQ(servants()->getPool().size(), pool + 1 + (c.unlocks ? 1 : 0));
    EXPECT_EQ(servants()->getQueuedDialogCount(), c.unlocks ? 1u : 0u);
    // Effects and dialogs of this case run out before the next one rebuilds the room.
    frame(60);
    settle();
    if (HasFailure()) return;
  }
}

TEST_F(HouseServantTapTest, FriendlyRewardsTakeTheBoostTruncatedCoinsDoNot) {
  // Servant "4" gives 2 friendly points at level 1 (3 a tap), servant "1" 2 coins (3 a tap); the boost is 1.5.
  setSlot(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", 600);
  own({{"4", {1}, 1}, {"1", {1}, 1}});
  saveRoom(0, 0, {row("4", 1, 0), row("1", 1, 1)});
  rebuild();
  setDrops(0, 0, 0, 0);
  // The sums below depend on this factor, so the test stops here if the master data holds another.
  ASSERT_FLOAT_EQ(param().getFriendlyBoost(), 1.5f);
  const std::int64_t friendly = count(ItemDefine::FRIENDLY);
  const std::int64_t coins = count(ItemDefine::COIN);
  tapAt(0);
  // 3 points times 1.5 are 4.5, cut to 4. The coins below stay at 3 under the same boost.
  EXPECT_EQ(count(ItemDefine::FRIENDLY), friendly + 4);
  tapAt(1);
  EXPECT_EQ(count(ItemDefine::COIN), coins + 3);
}

TEST_F(HouseServantTapTest, TheDropFollowsItsRateAndOdds) {
  standOne("1", 1, 1);  // a cat: badge "1"
  const ServantHouseNode* node = placedAt(0);
  struct Case {
    float rate;
    int medal, badge, ticket;
    ItemDefine::eITEM_TYPE type;
    const char* id;
  };
  // Weights are listed as medal, badge, ticket. A single weight makes its kind certain; all zeros,
  // or a negative total such as -5 + 2 + 1 = -2, drop nothing, and neither does a rate of 0
  // whatever the weights.
  for (const Case& c : {Case{1, 0, 1, 0, ItemDefine::BADGE, "1"}, Case{1, 0, 0, 1, ItemDefine::GOODS_TICKET, "0"},
                        Case{1, 1, 0, 0, ItemDefine::MEDAL, "0"}, Case{1, 0, 0, 0, ItemDefine::NONE, "0"},
                        Case{1, -5, 2, 1, ItemDefine::NONE, "0"}, Case{0, 1, 1, 1, ItemDefine::NONE, "0"}}) {
    SCOPED_TRACE(testing::Message() << c.rate << " " << c.medal << "/" << c.badge << "/" << c.ticket);
    setDrops(c.rate, c.medal, c.badge, c.ticket);
    // The draw is random, so it is repeated to show that the outcome does not vary.
    for (int i = 0; i < 30; ++i) {
      const ItemDefine::ItemInfo drop = servants()->makeDropItemReward(node);
      EXPECT_EQ(drop.type, c.type);
      EXPECT_EQ(drop.id, c.id);
      // An empty drop is marked by type NONE and a quantity of -1.
      EXPECT_EQ(drop.qty, c.type == ItemDefine::NONE ? -1 : 1);
    }
  }
  // The badge and the ticket share the draw by their odds.
  setDrops(1, 0, 1, 1);
  int badges = 0;
  // Equal weights should give about 100 badges in 200 draws. The limits of 50 and 150 lie some
  // seven standard deviations away, so chance will practically never fail the test.
  for (int i = 0; i < 200; ++i) badges += servants()->makeDropItemReward(node).type == ItemDefine::BADGE;
  EXPECT_GT(badges, 50);
  EXPECT_LT(badges, 150);
  // A servant kind without a badge drops nothing.
  auto& badgeList = MasterCacheManager::getInstance()->badgeVlist;
  badgeList.erase(std::remove_if(badgeList.begin(), badgeList.end(), [](const Badge& b) { return b.id == "1"; }),
                  badgeList.end());
  // The badge is now the sole possible draw, and with its master row gone the result is an empty
  // drop, not another kind.
  setDrops(1, 0, 1, 0);
  EXPECT_EQ(servants()->makeDropItemReward(node).type, ItemDefine::NONE);
}

TEST_F(HouseServantTapTest, ADropIsGrantedWithTheReward) {
  standOne("1", 1, 1);
  // Rate 1 with a medal weight alone makes the drop certain, so a single tap is enough.
  setDrops(1, 1, 0, 0);
  const std::int64_t medals = count(ItemDefine::MEDAL);
  tapAt(0);
  EXPECT_EQ(count(ItemDefine::MEDAL), medals + 1);
}

TEST_F(HouseServantTapTest, PlacedGoldenItemsOfTheServantRaiseItsTapByPercent) {
  own({{"1", {1}, 1}, {"5", {1}, 1}});
  saveRoom(0, 0);
  rebuild();
  const Golden one = MasterCacheManager::getInstance()->getGoldenMast("1");
  const Golden five = MasterCacheManager::getInstance()->getGoldenMast("5");
  // The expected values rest on which servant each golden item belongs to, so that is checked
  // first.
  ASSERT_EQ(one.servant_id, "1");
  ASSERT_EQ(five.servant_id, "5");
  // Levels and placements go straight into the live record, without the database; the percentage
  // is worked out from these maps.
  param().goldenUserMap["1"] = GoldenUser{"1", 3};
  param().goldenUserMap["5"] = GoldenUser{"5", 2};
  param().snapshotGoldenMap["1"] = HouseSnapshotGolden{"1", 100, 100, {}};
  param().snapshotGoldenMap["5"] = HouseSnapshotGolden{"5", 100, 100, {}};
  EXPECT_EQ(servants()->getGoldenServantUpPercent("1"), GoldenUtil::calculateEffectNum(GoldenDefine::SERVANT_UP, 3, one));
  // The open event doubles golden "5".
  const std::int64_t base = GoldenUtil::calculateEffectNum(GoldenDefine::SERVANT_UP, 2, five);
  EXPECT_EQ(servants()->getGoldenServantUpPercent("5"), base * 2);
  param().snapshotGoldenMap.erase("1");
  EXPECT_EQ(servants()->getGoldenServantUpPercent("1"), 0) << "owned but not placed";
  EXPECT_EQ(servants()->getGoldenServantUpPercent("2"), 0);
}

TEST_F(HouseServantTapTest, AFirstTapThatAlsoUnlocksShowsBothDialogsInTurn) {
  // Lowering motion 2's open quantity to 1 lets the very first tap do both things: show motion 1
  // as newly obtained and unlock motion 2.
  for (ServantHouseMotion& motion : MasterCacheManager::getInstance()->servantHouseMap.at("1").motion_list) {
    if (motion.motion_no == 2) motion.open_qty = 1;
  }
  standOne("1", 1, 0);
  tapAt(0);
  EXPECT_EQ(servants()->getQueuedDialogCount(), 2u);
  EXPECT_TRUE(owns("1", 2));
  ASSERT_TRUE(frameUntil([] { return !rewardDialogs().empty(); }, 120)) << "the first shows after the tap effect";
  std::vector<ItemRewardDialog*> shown = rewardDialogs();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getItems().at(0).type, ItemDefine::SERVANT_MOTION_GET);
  EXPECT_EQ(shown[0]->getParent(), param().rootNode);
  EXPECT_EQ(shown[0]->getLocalZOrder(), HouseServant::kDialogZOrder);
  frame(30);
  // Closing a dialog is what brings up the next one in the queue.
  closeTopDialog();
  shown = rewardDialogs();
  ASSERT_EQ(shown.size(), 1u) << "the next one follows";
  EXPECT_EQ(shown[0]->getItems().at(0).type, ItemDefine::SERVANT_MOTION);
  // extraId carries the motion number, here the motion just unlocked.
  EXPECT_EQ(shown[0]->getItems().at(0).extraId, 2);
  frame(30);
  closeTopDialog();
  EXPECT_TRUE(rewardDialogs().empty());
  EXPECT_EQ(servants()->getQueuedDialogCount(), 0u);

  // The queue runs again for the next first tap.
  saveRoom(0, 0, {row("1", 2, 6)});
  // Motion 2 is still owned from the unlock above and has no taps yet, so tapping it at place 6
  // counts as a first tap.
  rebuild();
  setDrops(0, 0, 0, 0);
  servants()->onTouchServant(placedAt(6));
  ASSERT_TRUE(frameUntil([] { return !rewardDialogs().empty(); }, 120));
  EXPECT_EQ(rewardDialogs()[0]->getItems().at(0).extraId, 2);
  frame(2);  // the finished tap effect goes at the next tick
}

TEST_F(HouseServantTapTest, AFailedGrantLeavesTheServantAndShowsNoEffect) {
  standOne("1", 1, 0);
  // Only the tap count's update is made to fail. The coins must stay unchanged as well, which
  // shows that reward and count are granted together or not at all.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_taps before update on servant_motion_user begin select raise(abort, 'full'); end;");
  const std::int64_t coins = count(ItemDefine::COIN);
  const size_t children = param().rootNode->getChildrenCount();
  clearLog();
  tapAt(0);
  EXPECT_EQ(count(ItemDefine::COIN), coins);
  EXPECT_EQ(tapCount("1", 1), 0);
  // The servant has to remain in place with its touch layer enabled, so that the player can tap
  // again.
  ASSERT_NE(placedAt(0), nullptr);
  EXPECT_FALSE(placedAt(0)->getTouchLayer()->isDisabled());
  EXPECT_EQ(param().rootNode->getChildrenCount(), children) << "no effect, no dialog";
  EXPECT_EQ(servants()->getQueuedDialogCount(), 0u);
  EXPECT_EQ(logLines("tap on servant \"1\" motion 1 not granted").size(), 1u);

  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_taps;");
  // With the trigger gone the same servant takes a normal tap, so the failed one left no state
  // behind that blocks it.
  tapAt(0);
  EXPECT_EQ(count(ItemDefine::COIN), coins + 3);
  EXPECT_EQ(placedCount(), 0u);
}

}  // namespace
