// Visiting servants in the running house: the places, the room rebuilt from its snapshot, the catch-up of
// the time away, the draws of a step and the rush.
#include <gtest/gtest.h>

#include "ServantRoomTest.h"
#include "data/GoodsUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseServant.h"
#include "scene/house/HouseServantLocation.h"
#include "scene/house/ServantHouseNode.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"

namespace {

using house::HouseServant;
using house::HouseServantLocation;
using servanttest::Owned;

// The helpers write into the shared master cache, so the point at which a test calls them matters:
// the interval is set before the rebuild whose catch-up should use it, while new appear odds also
// take effect on a room that already stands.
class HouseServantTest : public servanttest::ServantRoomTest {
 protected:
  static void setInterval(int frames) { MasterCacheManager::getInstance()->house.servant_appear_frame = frames; }
  // Overwrites the base odds of all servants in the master. A weight read afterwards shows the new
  // value without a rebuild, which lets a test build a normal room first and take its odds away
  // later.
  static void setAppearOdds(int odds) {
    for (auto& servant : MasterCacheManager::getInstance()->servantHouseMap) servant.second.appear_odds = odds;
  }
  static size_t poolSize() { return servants()->getPool().size(); }
};

// Samples positions and z orders from standing and wandering places, then sweeps the whole range
// for the wandering flag alone. Both loops print the place number on failure, since the
// expectations look the same for all places.
TEST(HouseServantLocationTest, PlacesTheirZOrdersAndWhichOnesWander) {
  struct Case {
    int place;
    engine::Vec2 position;
    int z;
    bool wandering;
  };
  for (const Case& c : {Case{0, {464, 1235}, 4, false}, Case{2, {685, 1225}, 4, false}, Case{3, {305, 1056}, 5, false},
                        Case{5, {682, 934}, 1, false}, Case{6, {265, 218}, 17, true}, Case{9, {369, 519}, 17, true},
                        Case{13, {380, 709}, 17, true}}) {
    EXPECT_EQ(HouseServantLocation::getPosition(c.place), c.position) << c.place;
    EXPECT_EQ(HouseServantLocation::getZOrder(c.place), c.z) << c.place;
    EXPECT_EQ(HouseServantLocation::isMoveLocation(c.place), c.wandering) << c.place;
  }
  int mask = 0;
  for (int place = 0; place < HouseServantLocation::kCount; ++place) {
    if (HouseServantLocation::isMoveLocation(place)) mask |= 1 << place;
  }
  // Bit n stands for place n. 0x3FC0 has bits 6 to 13 set, so places 0 to 5 are for standing and
  // the eight places 6 to 13 are for wandering.
  EXPECT_EQ(mask, 0x3FC0);
  // Valid places run from 0 to 13, so 14 is the first one past the end. The three getters throw an
  // int for a place outside the range instead of returning a default.
  for (int outside : {-1, 14, 100}) {
    EXPECT_THROW(HouseServantLocation::getPosition(outside), int) << outside;
    EXPECT_THROW(HouseServantLocation::getZOrder(outside), int) << outside;
    EXPECT_THROW(HouseServantLocation::isMoveLocation(outside), int) << outside;
  }
}

TEST_F(HouseServantTest, TheSavedRoomPlacesItsServantsAndTheRestWaitInThePool) {
  ownFour();
  // The arguments are the seconds away, the saved counter and the rows; a row holds servant id,
  // motion number and place. No time has passed here, so the catch-up adds nobody and the two rows
  // are the whole room.
  saveRoom(0, 12, {row("1", 2, 7), row("3", 1, 4)});
  rebuild();

  EXPECT_FALSE(servants()->isEnabled());
  ASSERT_EQ(placedCount(), 2u);
  ServantHouseNode* walker = placedAt(7);
  ASSERT_NE(walker, nullptr);
  EXPECT_EQ(walker->getServantId(), "1");
  EXPECT_EQ(walker->getLocationType(), 7);
  EXPECT_EQ(walker->getLocalZOrder(), 17);
  EXPECT_TRUE(walker->isVisible());
  EXPECT_FALSE(walker->getTouchLayer()->isDisabled());
  ServantHouseNode* stander = placedAt(4);
  ASSERT_NE(stander, nullptr);
  EXPECT_EQ(stander->getPosition(), engine::Vec2(441, 1060));
  EXPECT_EQ(stander->getMoveTarget(), engine::Vec2(441, 1060));
  EXPECT_EQ(stander->getLocalZOrder(), 5);
  // The four servants own 13 motions between them. Two are placed, so 11 nodes wait. A motion's
  // node is either in a place or in the pool, not in both.
  EXPECT_EQ(poolSize(), 11u);
  for (ServantHouseNode* node : servants()->getPool()) EXPECT_FALSE(node->isVisible());
  frame(40);
  EXPECT_EQ(walker->getFlashNode()->getOpacity(), 255) << "faded in";
  EXPECT_TRUE(walker->isVisible());
  EXPECT_TRUE(walker->getFlashNode()->isVisible());
  // Forty frames have run since the rebuild, yet the counter still holds the saved 12: while the
  // servants are closed, steps do not count.
  EXPECT_EQ(servants()->getFrameCount(), 12);
  EXPECT_EQ(servants()->getIdOdds(), (std::map<std::string, int>{{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}}));
  EXPECT_EQ(servants()->getTypeOdds().size(), 9u);
  EXPECT_EQ(servants()->getRushFlash()->getLocalZOrder(), HouseServant::kRushZOrder);
  EXPECT_FALSE(servants()->getRushFlash()->isVisible());

  const std::vector<HouseSnapshotServant> rows = servants()->getHouseSnapshotServantVlist();
  // The walker at place 7 was saved first but comes out second, because the list follows the
  // places and not the order of the saved rows.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].location_type, 4);  // place order
  EXPECT_EQ(rows[0].id, "3");
  EXPECT_EQ(rows[1].location_type, 7);
  EXPECT_EQ(rows[1].motion_no, 2);
}

TEST_F(HouseServantTest, BadRowsGoToThePoolAndMotionsTheMasterLacksAreLeftOut) {
  // Servant "1" has no motion 9 in the master and servant "99" is not there at all. That leaves
  // four usable motions: two of servant "1" and two of servant "3".
  own({{"1", {1, 2, 9}}, {"99", {1}}, {"3", {1, 2}}});
  // The first two rows claim place 3 and the third names place 20, outside the range. The earlier
  // row keeps the place; the other two motions still exist and fall back to the pool, so one is
  // placed and three wait.
  saveRoom(0, 0, {row("1", 1, 3), row("3", 1, 3), row("3", 2, 20)});
  clearLog();
  rebuild();

  ASSERT_EQ(placedCount(), 1u);
  EXPECT_EQ(placedAt(3)->getServantId(), "1");
  EXPECT_NE(poolNode("3", 1), nullptr) << "its place was taken";
  EXPECT_NE(poolNode("3", 2), nullptr) << "no such place";
  EXPECT_EQ(poolNode("1", 9), nullptr);
  EXPECT_EQ(poolNode("99", 1), nullptr);
  EXPECT_EQ(poolSize(), 3u);
  EXPECT_EQ(logLines("servant \"1\" motion 9 is not in the master data").size(), 1u);
  EXPECT_EQ(logLines("servant \"99\" motion 1 is not in the master data").size(), 1u);

  // Asking again neither throws nor logs again, and makes no second node of a motion.
  clearLog();
  servants()->updateServant();
  servants()->updateServant();
  EXPECT_EQ(poolSize(), 3u);
  EXPECT_TRUE(logLines("servant \"").empty());
}

TEST_F(HouseServantTest, ANewlyOwnedMotionJoinsThePoolOnce) {
  own({{"1", {1}}});
  saveRoom(0, 0);
  rebuild();
  EXPECT_EQ(poolSize(), 1u);
  // The inserts reach the user data alone. The room's param has to load servants and motions again
  // before updateServant() can find them. The second updateServant() call must add nothing: one
  // old motion and two new ones make three.
  ServantUserData::insertServantMotionUser("1", 2, 0);
  ServantUserData::insertServantUser("2", 1);
  ServantUserData::insertServantMotionUser("2", 1, 0);
  param().loadServants();
  param().loadServantMotions();
  servants()->updateServant();
  servants()->updateServant();
  EXPECT_EQ(poolSize(), 3u);
  EXPECT_NE(poolNode("1", 2), nullptr);
  EXPECT_EQ(servants()->getIdOdds().count("2"), 1u);
}

// Time away, caught up at a tuned interval of 600 steps (10 s) and no food.
TEST_F(HouseServantTest, TheCatchUpCountsTheTimeAwayInIntervals) {
  // A second away counts as 60 steps, added to the saved counter. With 65 s and a counter of 100
  // that is 3900 + 100 = 4000 steps: six intervals of 600 make six servants and 400 steps stay in
  // the counter. With 25 s it is 1500 steps, so two servants and 300 left.
  struct Case {
    const char* name;
    std::vector<Owned> owned;
    std::time_t away;
    int counter;
    size_t placed;
    int counterAfter;
  };
  const std::vector<Owned> four{{"1", {1, 2, 3, 4}}, {"2", {1, 2, 3}}, {"3", {1, 2}}, {"4", {1, 2, 3, 4}}};
  const std::vector<Owned> six{{"1", {1, 2, 3, 4}}, {"2", {1, 2, 3}}, {"3", {1, 2}},
                               {"4", {1, 2, 3, 4}}, {"7", {1, 2}},    {"9", {1, 2, 3}}};
  // In the long absences the room sets the limit, not the time: 1200 s hold 120 intervals, but
  // four servants own 13 motions and six own 18 for 14 places. A clock set back counts as no time
  // at all, so the counter keeps its 50.
  for (const Case& c : {
           Case{"a minute from a fresh counter", four, 60, 0, 6, 0},
           Case{"a minute and a bit from mid-interval", four, 65, 100, 6, 400},
           Case{"25 s leaves the rest counted", four, 25, 0, 2, 300},
           Case{"less than the counter's rest", four, 5, 100, 0, 400},
           Case{"the candidates run out", {{"3", {1, 2}}}, 60, 0, 2, 0},
           Case{"every motion placed", four, 1200, 0, 13, 0},
           Case{"every place taken", six, 1200, 0, 14, 0},
           Case{"a clock set back", four, -60, 50, 0, 50},
       }) {
    SCOPED_TRACE(c.name);
    setInterval(600);
    own(c.owned);
    saveRoom(c.away, c.counter);
    rebuild();
    EXPECT_EQ(placedCount(), c.placed);
    EXPECT_EQ(servants()->getFrameCount(), c.counterAfter);
    // Whichever servants were drawn, a walking motion has to be in a wandering place and a
    // standing one in a standing place. The draw is random, so the test checks this rule and not
    // who stands where.
    for (const auto& placed : servants()->getPlacedMap()) {
      EXPECT_EQ(HouseServantLocation::isMoveLocation(placed.first), placed.second->getIsMoveFile());
    }
    // The cases share one fixture and are rebuilt on top of each other, so a failed case ends the
    // loop before its leftovers can blur the next one.
    if (HasFailure()) return;
  }
}

TEST_F(HouseServantTest, AFoodShortensTheIntervalForTheTimeItLasted) {
  // The sample's tuning waits 1800 steps, food "1" 600.
  struct Case {
    const char* name;
    std::time_t away;
    std::time_t foodEnd;  // from now
    size_t placed;
    int interval;
  };
  // A minute is 3600 steps: two servants at 1800, six at 600. In the last case the food ran for
  // the first 60 s of the 120 and gives six, then the remaining 60 s at 1800 give two more, eight
  // in all. The interval left afterwards is the one valid now.
  for (const Case& c : {
           Case{"no food", 60, -7200, 2, 1800},
           Case{"a food still on", 60, 600, 6, 600},
           Case{"a food that ended half-way", 120, -60, 8, 1800},
       }) {
    SCOPED_TRACE(c.name);
    ownFour();
    setSlot(HOUSE_ACTIVE_FOOD, "1", c.foodEnd);
    saveRoom(c.away, 0);
    rebuild();
    EXPECT_EQ(placedCount(), c.placed);
    EXPECT_EQ(servants()->getAppearFrame(), c.interval);
    EXPECT_EQ(servants()->getDefaultAppearFrame(), 1800);
  }
}

TEST_F(HouseServantTest, GoodsRaiseTheOddsWhileTheyStandAndEndedGoodsResetThem) {
  // Goods "1" raises cats by 50; level 2 rates it by 1.1.
  ownFour();
  GoodsUserData::insertGoodsUser("1", 2, 0);
  setSlot(HOUSE_ACTIVE_GOODS, "1", 600);
  saveRoom(0, 0);
  rebuild();
  EXPECT_EQ(servants()->getTypeOdds().at(ServantDefine::CAT), 55);
  EXPECT_EQ(servants()->getWeight(poolNode("1", 1)), 100 + 55 + 10) << "appear odds, cats and the open event";

  // The goods ended ten seconds ago, within the 60 s away. The catch-up passes that end, so the
  // room must come up with the cats' odds back at 0 although the slot still names the goods.
  setSlot(HOUSE_ACTIVE_GOODS, "1", -10);
  saveRoom(60, 0);
  rebuild();
  EXPECT_EQ(servants()->getTypeOdds().at(ServantDefine::CAT), 0);
}

TEST_F(HouseServantTest, AFullRoomMakesNothingAndTheCounterStands) {
  ownSix();
  setInterval(600);
  // 1200 s hold 120 intervals of 600 steps, far more than the 14 places need, so the catch-up
  // alone fills the room before the first step.
  saveRoom(1200, 0);
  openServants(true);
  rebuild();
  ASSERT_EQ(placedCount(), 14u);
  EXPECT_TRUE(servants()->isServantAppearMax());
  // Five is neither zero nor a full interval, so a counter that was reset or had moved on would
  // show. The 1200 steps that follow would be worth two servants if there were room.
  servants()->setFrameCount(5);
  for (int i = 0; i < 1200; ++i) servants()->update();
  EXPECT_EQ(placedCount(), 14u);
  EXPECT_EQ(servants()->getFrameCount(), 5);
  EXPECT_FALSE(servants()->makeServant(true));
}

TEST_F(HouseServantTest, WalkersWithEveryWanderingPlaceTakenMakeNothing) {
  // Nine motions, all of them walking, for eight wandering places. Eight get placed and one stays
  // in the pool, although the six standing places are empty: a walker does not fall back to a
  // standing place.
  own({{"1", {2, 4}}, {"2", {2, 3}}, {"3", {2}}, {"4", {2, 4}}, {"9", {2}}, {"7", {2}}});
  setInterval(600);
  saveRoom(1200, 0);
  rebuild();
  EXPECT_EQ(placedCount(), 8u);
  for (const auto& placed : servants()->getPlacedMap()) EXPECT_TRUE(HouseServantLocation::isMoveLocation(placed.first));
  EXPECT_EQ(poolSize(), 1u);
  // There is a candidate and there are free places, but no pair of the two fits. canMakeServant()
  // has to notice this too, otherwise the counter would run for a servant that cannot come.
  EXPECT_FALSE(servants()->canMakeServant(600));
  EXPECT_FALSE(servants()->makeServant(true));
  EXPECT_EQ(placedCount(), 8u);
}

TEST_F(HouseServantTest, NoWeightMakesNothingAndNegativeOddsEndEveryLoop) {
  ownFour();
  saveRoom(0, 0);
  openServants(true);
  rebuild();
  setAppearOdds(0);
  EXPECT_EQ(servants()->getWeight(poolNode("2", 1)), 0);
  // Servant "1" keeps the open event's 10, which its own odds take away again: it looks positive, yet the
  // weights sum to nothing.
  servants()->changeAppearOdds("1", -10);
  EXPECT_EQ(servants()->getWeight(poolNode("1", 1)), 0);
  // canMakeServant() still says yes although the weights sum to zero. makeServant() must therefore
  // cope with an empty draw itself and return false, even when asked right after a positive
  // answer.
  EXPECT_TRUE(servants()->canMakeServant(600));
  EXPECT_FALSE(servants()->makeServant(true));
  // This pushes the weight of servant "1" below zero. The rush and its steps keep trying to make
  // servants, and they must come to an end without placing one.
  servants()->changeAppearOdds("1", -20);
  servants()->startServantRush();
  for (int i = 0; i < 100; ++i) servants()->update();
  EXPECT_EQ(placedCount(), 0u);

  // Goods that lower cats do the same to an hour's catch-up.
  for (Goods& goods : MasterCacheManager::getInstance()->goodsVlist) {
    // At level 1 the value counts unscaled, so the cats' odds become -200 and outweigh what a cat
    // gets elsewhere. The hour away at 600 steps holds 360 intervals, all of which must pass
    // without a servant.
    if (goods.id == "1") goods.servant_up_list.at(0).up_num = -200;
  }
  GoodsUserData::insertGoodsUser("1", 1, 0);
  setSlot(HOUSE_ACTIVE_GOODS, "1", 600);
  setInterval(600);
  saveRoom(3600, 0);
  rebuild();
  EXPECT_EQ(servants()->getTypeOdds().at(ServantDefine::CAT), -200);
  EXPECT_EQ(placedCount(), 0u);
}

TEST_F(HouseServantTest, IdOddsCountFromOneTypeOddsFromAboveZero) {
  own({{"5", {1}}});
  saveRoom(0, 0);
  rebuild();
  // With the base odds gone, whether servant "5" can appear depends on its id odds and its type's
  // odds alone. Either raise is enough by itself, and it is taken back before the next check so
  // the two do not mix.
  setAppearOdds(0);
  EXPECT_FALSE(servants()->canMakeServant(600));
  servants()->changeAppearOdds("5", 1);
  EXPECT_TRUE(servants()->canMakeServant(600));
  servants()->resetAppearOdds("5");
  EXPECT_FALSE(servants()->canMakeServant(600));
  servants()->changeAppearOdds(ServantDefine::DIZOR, 1);
  EXPECT_TRUE(servants()->canMakeServant(600));
  // A negative argument is refused even while the type odds would allow a servant.
  EXPECT_FALSE(servants()->canMakeServant(-1));
  // Clears the raised type odds as well, not just the odds kept by id; otherwise the last raise
  // would still let the servant appear.
  servants()->resetAppearOddsAll();
  EXPECT_FALSE(servants()->canMakeServant(600));
  servants()->resetAppearOdds("77");
  EXPECT_EQ(servants()->getIdOdds().count("77"), 0u) << "an id without a key is left alone";
}

TEST_F(HouseServantTest, AStepCountsOnlyWhileOneCanAppearAndMakesOneAtTheInterval) {
  ownFour();
  saveRoom(0, 0);
  rebuild();
  servants()->changeAppearFrame(60);
  for (int i = 0; i < 200; ++i) servants()->update();
  EXPECT_EQ(placedCount(), 0u) << "closed";
  EXPECT_EQ(servants()->getFrameCount(), 0);

  openServants(true);
  rebuild();
  EXPECT_TRUE(servants()->isEnabled());
  // The rebuild starts from the master's interval again, so the short one has to be set a second
  // time, and the counter is put to 0 to make the step count exact.
  servants()->changeAppearFrame(60);
  servants()->setFrameCount(0);
  // The 59th step leaves the counter one short of the interval. The 60th makes the servant and
  // starts the counter from 0 in the same step.
  for (int i = 0; i < 59; ++i) servants()->update();
  EXPECT_EQ(placedCount(), 0u);
  EXPECT_EQ(servants()->getFrameCount(), 59);
  servants()->update();
  EXPECT_EQ(placedCount(), 1u);
  EXPECT_EQ(servants()->getFrameCount(), 0);
  servants()->changeAppearFrame(0);
  for (int i = 0; i < 100; ++i) servants()->update();
  EXPECT_EQ(servants()->getFrameCount(), 0) << "no interval, no count";
  servants()->resetAppearFrame();
  EXPECT_EQ(servants()->getAppearFrame(), 1800);
}

TEST_F(HouseServantTest, WalkersHeadForTargetsInsideTheWanderAreaAndSnapOntoThem) {
  own({{"4", {2}}});  // speed 2
  saveRoom(0, 0, {row("4", 2, 6)});
  rebuild();
  ServantHouseNode* node = placedAt(6);
  ASSERT_NE(node, nullptr);
  const engine::Size touch = node->getTouchSize();
  for (int leg = 0; leg < 5; ++leg) {
    const engine::Vec2 target = node->getMoveTarget();
    EXPECT_GE(target.x, touch.width / 2);
    EXPECT_LE(target.x, 750 - touch.width / 2);
    // The first target comes with the placing and is held to the side limits alone. Targets drawn
    // after an arrival must also keep half the touch size inside the wander area's upper and lower
    // edges.
    if (leg > 0) {
      EXPECT_GE(target.y, 245 + touch.height / 2);
      EXPECT_LE(target.y, 790 - touch.height / 2);
    }
    // The cap of 2000 steps just keeps a walker that misses its target from hanging the test.
    // Crossing the wander area takes under 500 steps at speed 2.
    for (int i = 0; i < 2000 && node->getPosition() != target; ++i) {
      const engine::Vec2 before = node->getPosition();
      servants()->update();
      const engine::Vec2 after = node->getPosition();
      // The last step of a leg may be shorter than the speed, because the walker snaps onto the
      // target instead of passing it. Its length is therefore left out of the check.
      if (after != target) {
        EXPECT_NEAR(before.distance(after), 2.0f, 1e-3);
      }
      EXPECT_EQ(node->getFlashNode()->isFlippedX(), before.x <= after.x);
    }
    ASSERT_EQ(node->getPosition(), target);
    servants()->update();  // draws the next target and stands
    EXPECT_EQ(node->getPosition(), target);
  }
}

TEST_F(HouseServantTest, ARushFillsTheRoomAndEndsAfterFifteenSeconds) {
  ownSix();
  saveRoom(0, 0, {row("1", 1, 0), row("1", 2, 6)});
  openServants(true);
  rebuild();
  servants()->setFrameCount(100);
  servants()->startServantRush();
  EXPECT_EQ(placedCount(), 14u);
  EXPECT_TRUE(servants()->isRush());
  EXPECT_TRUE(servants()->getRushFlash()->isVisible());
  // 899 steps leave the rush running and the 900th ends it: 15 s at 60 steps a second. The end
  // also clears the counter, which was set to 100 beforehand so that the reset shows.
  for (int i = 0; i < 899; ++i) servants()->update();
  EXPECT_TRUE(servants()->isRush());
  servants()->update();
  EXPECT_FALSE(servants()->isRush());
  EXPECT_FALSE(servants()->getRushFlash()->isVisible());
  EXPECT_EQ(servants()->getFrameCount(), 0);
}

TEST_F(HouseServantTest, ARushBelowFourMakesFiveMoreAtTheNextStep) {
  ownSix();
  saveRoom(0, 0, {row("1", 1, 0), row("1", 2, 6)});
  openServants(true);
  rebuild();
  // With no weight left the start of the rush places nobody, which holds the room at its two saved
  // servants. Raising the odds afterwards lets the next step find fewer than four and make five: 2
  // + 5 = 7.
  setAppearOdds(0);
  servants()->changeAppearOdds("1", -10);
  servants()->startServantRush();
  EXPECT_EQ(placedCount(), 2u);
  setAppearOdds(50);
  servants()->update();
  EXPECT_EQ(placedCount(), 7u);
  servants()->update();
  EXPECT_EQ(placedCount(), 7u) << "four or more: one more every 30 steps";
  // One step made the five and one made nothing, so these 28 bring the rush to its 30th step,
  // where the next single servant comes.
  for (int i = 0; i < 28; ++i) servants()->update();
  EXPECT_EQ(placedCount(), 8u);
}

TEST_F(HouseServantTest, ModeHiddenServantsStayHiddenWhenTheyAppear) {
  ownFour();
  saveRoom(0, 0, {row("1", 1, 0)});
  openServants(true);
  rebuild();
  // Hiding is a state of the room, not a one-time change to the nodes present: the servant made
  // next must come up hidden as well, and showModeServant() then shows both.
  servants()->hideModeServant();
  EXPECT_FALSE(placedAt(0)->isVisible());
  ASSERT_TRUE(servants()->makeServant(false));
  for (const auto& placed : servants()->getPlacedMap()) EXPECT_FALSE(placed.second->isVisible());
  servants()->showModeServant();
  for (const auto& placed : servants()->getPlacedMap()) EXPECT_TRUE(placed.second->isVisible());
  EXPECT_FALSE(servants()->isModeHidden());
}

TEST_F(HouseServantTest, TheTutorialServantComesToPlaceOneAndOpensTheServants) {
  own({{"1", {1}}, {"2", {1}}});
  saveRoom(0, 0);
  rebuild();
  EXPECT_FALSE(servants()->isEnabled());
  // Needs place 1 free. It takes the motion's node out of the pool, opens the servants and stores
  // that in the user defaults, so the opening outlasts this room.
  servants()->makeTutorialServant();
  ASSERT_NE(placedAt(1), nullptr);
  EXPECT_EQ(placedAt(1)->getServantId(), "1");
  EXPECT_EQ(poolNode("1", 1), nullptr);
  EXPECT_TRUE(servants()->isEnabled());
  EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::SERVANT_ENABLED));
  // 600 frames are 10 s, still inside the 11 s wait. Another 120 frames reach 12 s, by which time
  // the fade must be finished.
  frame(60 * 10);
  EXPECT_EQ(placedAt(1)->getFlashNode()->getOpacity(), 0) << "still waiting for its 11 s";
  frame(120);
  EXPECT_EQ(placedAt(1)->getFlashNode()->getOpacity(), 255);
}

TEST_F(HouseServantTest, TheTutorialServantLeavesATakenPlaceOneAlone) {
  own({{"1", {1}}, {"2", {1}}});
  saveRoom(0, 0, {row("2", 1, 1)});
  rebuild();
  ServantHouseNode* standing = placedAt(1);
  ASSERT_NE(standing, nullptr);
  // Place 1 already holds servant "2". The call must not replace or hide it, and servant "1" stays
  // in the pool, but the servants are opened all the same.
  servants()->makeTutorialServant();
  EXPECT_EQ(placedAt(1), standing);
  EXPECT_TRUE(standing->isVisible());
  EXPECT_NE(poolNode("1", 1), nullptr);
  EXPECT_EQ(placedCount(), 1u);
  EXPECT_TRUE(servants()->isEnabled());
}

}  // namespace

namespace {

using house::HouseServant;
using house::HouseServantLocation;

// Goes through the controller and the running frame instead of calling the servants directly, so
// these tests fail when a connection between the parts is missing.
class HouseServantWiringTest : public servanttest::ServantRoomTest {};

TEST_F(HouseServantWiringTest, TheFirstFoodOpensTheServantsAndShortensTheInterval) {
  own({{"1", {1}}});  // as the level-2 reward grants it
  saveRoom(0, 0);
  openServants(false);
  rebuild();
  ASSERT_FALSE(servants()->isEnabled());
  // A first food: the servant tutorial has not run yet (the fixture counts every tutorial as done).
  UserDefaultManager::getInstance().setBool(UserDefaultManager::TUTORIAL_FINISHED, "4", false);
  // One call has two effects to check: the tutorial servant comes to place 1, and the food's
  // interval of 600 steps replaces the default of 1800.
  controller()->onPutFood("1", 0);
  ASSERT_NE(placedAt(1), nullptr);
  EXPECT_EQ(placedAt(1)->getServantId(), "1");
  EXPECT_TRUE(servants()->isEnabled());
  EXPECT_EQ(servants()->getAppearFrame(), 600) << "food \"1\"";
  // The goods' and food's ends put the defaults back.
  controller()->onEndFoodEffect();
  EXPECT_EQ(servants()->getAppearFrame(), 1800);
}

TEST_F(HouseServantWiringTest, TheSnapshotSavesThePlacedServantsAndTheCounter) {
  ownFour();
  saveRoom(0, 0, {row("2", 1, 0), row("1", 2, 8)});
  rebuild();
  servants()->setFrameCount(321);
  // The room is saved from within a frame once the clock has moved on. The servants are closed, so
  // the frame itself does not add to the 321.
  clock_.advanceSeconds(1);
  frame();
  EXPECT_EQ(param().snapshot.servant_frame_count, 321);
  const auto& saved = param().snapshotServantMap;
  ASSERT_EQ(saved.size(), 2u);
  // The saved rows are keyed by servant id and then by motion number.
  EXPECT_EQ(saved.at("2").at(1).location_type, 0);
  EXPECT_EQ(saved.at("1").at(2).location_type, 8);
}

}  // namespace
