// The droppings: how many the schedule wants, the room rebuilt from its snapshot and what came while the
// game was closed, one more a step at the second character's drop point, and cleaning.
#include <gtest/gtest.h>

#include "data/HouseUserData.h"
#include "engine/2d/Sprite.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/base/Random.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HousePoo.h"
#include "support/HouseTest.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using house::HousePoo;

// Drives the droppings of a settled house around one stored value, the due time in POO_FULL_TIME.
// dueIn() sets it relative to now, calcShouldBePooCount() turns it into a wanted count, and a
// rebuild or repeated update() calls bring the slot map up to that count. Where a test needs its
// own due time, open() normally comes before dueIn(), because opening moves the schedule and would
// overwrite it. Cleaning moves a slot from the dropping map to the cleaning map, where it stays
// until its effects end.
class HousePooTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    // The boost is made to end a minute ago, so points start out unmultiplied; loadActive() then
    // brings the stored row into the live record.
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", DateUtil::getTm(GameClock::nowSeconds() - 60));
    param().loadActive();
  }
  // Effects that finished at the last frame leave at the next tick.
  void TearDown() override {
    frame(2);
    HouseTest::TearDown();
  }
  static HousePoo* poo() { return controller()->getPoo(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static std::int64_t now() { return GameClock::nowSeconds(); }
  // The running house takes the flag up at once (and moves its schedule), before a test sets its own.
  void open(bool on) {
    settings().setBool(UserDefaultManager::UNLOCK_POO, on);
    frame();
  }
  // A negative number of seconds puts the due time in the past.
  static void dueIn(std::int64_t seconds) {
    settings().setLong(UserDefaultManager::POO_FULL_TIME, static_cast<std::int32_t>(now() + seconds));
  }
  static std::int64_t due() { return settings().getLong(UserDefaultManager::POO_FULL_TIME); }
  // The kind travels in the bonus field, and friendly stays at -1, matching what
  // getHouseSnapshotPooVlist() returns.
  static HouseSnapshotPoo saved(int slot, int kind, int x, int y) {
    HouseSnapshotPoo row;
    row.seq = slot;
    row.x = x;
    row.y = y;
    row.friendly = -1;
    row.bonus = kind;
    return row;
  }
  // The saved room's droppings, then a house built anew.
  void rebuildWith(const std::vector<HouseSnapshotPoo>& rows) {
    // Earlier rows are removed so that the rebuilt room sees just the given ones.
    HouseUserData::deleteHouseSnapshotPoo();
    HouseUserData::insertHouseSnapshotPoo(rows);
    engine::Random::seed(3);
    rebuildHouse();
  }
  static size_t count() { return poo()->getPooMap().size(); }
  static void boost() {
    HouseUserData::updateHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", DateUtil::getTm(now() + 600));
    param().loadActive();
  }
  static std::int64_t friendly() { return UserManager::getInstance()->getNowCount(ItemDefine::FRIENDLY); }
};

// The wanted count is 12 less the hours left, rounded up, and capped at 12. With 9000 seconds
// left, 2.5 hours round up to 3 and give 9; with 3601 they round up to 2 and give 10. There is no
// floor at zero: 50000 seconds round up to 14 hours and give -2.
TEST_F(HousePooTest, TheScheduleWantsOneMoreEachHourUpToTwelve) {
  struct Case {
    std::int64_t left;
    int count;
  };
  for (const Case& c : {Case{-3600, 12}, Case{0, 12}, Case{1, 11}, Case{3600, 11}, Case{3601, 10}, Case{9000, 9},
                        Case{39600, 1}, Case{43200, 0}, Case{50000, -2}}) {
    dueIn(c.left);
    EXPECT_EQ(poo()->calcShouldBePooCount(), c.count) << c.left;
  }
}

// Kinds run from 0 to 2; a number outside that range is worth no points.
TEST_F(HousePooTest, KindsHaveTheirPicturesAndPoints) {
  EXPECT_EQ(HousePoo::PooData::getImagePath(0), "image/house/poo/bg_parts_garbage_01.png");
  EXPECT_EQ(HousePoo::PooData::getImagePath(2), "image/house/poo/bg_parts_garbage_03.png");
  EXPECT_EQ(HousePoo::PooData::getFriendly(0), 5);
  EXPECT_EQ(HousePoo::PooData::getFriendly(1), 10);
  EXPECT_EQ(HousePoo::PooData::getFriendly(2), 2);
  EXPECT_EQ(HousePoo::PooData::getFriendly(3), 0);
  EXPECT_EQ(HousePoo::PooData::getFriendly(-1), 0);
}

TEST_F(HousePooTest, TheSavedDroppingsComeBackAndBadRowsAreDropped) {
  open(false);
  clearLog();
  // Three rows must go: slot 12 is past the last slot, 11, kind 3 does not exist, and the second
  // row for slot 5 is a duplicate, where the first one wins.
  rebuildWith({saved(0, 2, 256, 329), saved(5, 0, 429, 695), saved(12, 0, 10, 10), saved(3, 3, 10, 10),
               saved(5, 1, 20, 20)});
  ASSERT_EQ(count(), 2u);
  EXPECT_EQ(poo()->getPooMap().at(0).kind, 2);
  TouchSprite* node = poo()->getPooMap().at(5).node;
  EXPECT_EQ(node->getPosition(), engine::Vec2(429, 695));
  EXPECT_EQ(node->getLocalZOrder(), HousePoo::kZOrder);
  EXPECT_EQ(node->getParent(), param().rootNode);
  EXPECT_EQ(logLines("saved dropping of slot").size(), 3u);
  EXPECT_EQ(poo()->getToiletSheet()->getPosition(), engine::Vec2(375, 332));
  EXPECT_EQ(poo()->getToiletSheet()->getLocalZOrder(), HousePoo::kZOrder);

  // What is handed out for saving has the same form as the rows read in, so kind 0 comes back in
  // bonus.
  const std::vector<HouseSnapshotPoo> rows = poo()->getHouseSnapshotPooVlist();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].seq, 5);
  EXPECT_EQ(rows[1].x, 429);
  EXPECT_EQ(rows[1].friendly, -1);
  EXPECT_EQ(rows[1].bonus, 0);
  frame(60);
  EXPECT_EQ(node->getOpacity(), 255) << "faded in";
}

TEST_F(HousePooTest, AFirstScheduleIsDueInTwelveHoursLessAnHourADropping) {
  open(false);
  settings().setLong(UserDefaultManager::POO_FULL_TIME, 0);
  rebuildWith({saved(0, 0, 256, 329), saved(1, 0, 416, 393)});
  // A stored time of 0 counts as no schedule yet. Two droppings take two hours off the twelve,
  // leaving 36000 seconds.
  EXPECT_EQ(due(), now() + 43200 - 2 * 3600);
  EXPECT_FALSE(poo()->isEnabled());
  for (int i = 0; i < 10; ++i) poo()->update();
  EXPECT_EQ(count(), 2u) << "closed";

  // Opening moves the schedule: the next one comes an hour later.
  dueIn(-100);
  open(true);
  poo()->update();
  EXPECT_TRUE(poo()->isEnabled());
  EXPECT_EQ(due(), now() + 43200 - 2 * 3600);
  // 36000 seconds are ten hours, so 12 - 10 = 2 are wanted, which is what the room already holds.
  // The overdue time set before opening would have wanted 12.
  EXPECT_EQ(poo()->calcShouldBePooCount(), 2);
}

TEST_F(HousePooTest, TwentyHoursAwayFillTheSlotsAtTheirPlacesAndTheDueTimeIsNow) {
  open(true);
  dueIn(-8 * 3600);
  rebuildWith({saved(0, 2, 300, 300), saved(4, 1, 60, 680)});
  // Eight hours overdue wants the full 12, so the rebuild itself fills the ten free slots without
  // waiting for steps. Saved droppings keep their saved positions; new ones stand at the fixed
  // place of their slot.
  ASSERT_EQ(count(), 12u);
  EXPECT_EQ(due(), now());
  EXPECT_EQ(poo()->getPooMap().at(0).node->getPosition(), engine::Vec2(300, 300));
  for (int slot : {1, 2, 3, 5, 11}) {
    EXPECT_EQ(poo()->getPooMap().at(slot).node->getPosition(), HousePoo::POO_LOCATION[slot]) << slot;
  }
}

TEST_F(HousePooTest, TwoAndAHalfHoursAheadWithThreeMakesSixMoreOnePerStep) {
  open(true);
  // A due time twelve hours ahead wants none, so the rebuild adds nothing to the three saved ones.
  dueIn(43200);
  rebuildWith({saved(0, 0, 256, 329), saved(1, 0, 416, 393), saved(2, 0, 490, 317)});
  ASSERT_EQ(count(), 3u);
  // A busy second character holds new droppings back, so the flags are cleared before stepping.
  param().isTvPlaying = param().isTibboPlaying = param().isFoodGoodsPlaying = false;
  dueIn(9000);
  ASSERT_EQ(poo()->calcShouldBePooCount(), 9);
  for (int step = 1; step <= 6; ++step) {
    poo()->update();
    EXPECT_EQ(count(), 3u + step);
  }
  // Further steps must not go past the wanted nine.
  for (int i = 0; i < 10; ++i) poo()->update();
  EXPECT_EQ(count(), 9u);
}

TEST_F(HousePooTest, NoDroppingWhileTheSecondCharacterIsBusy) {
  open(true);
  dueIn(43200);
  rebuildWith({});
  // Twelve are wanted from here on, so the busy flag is what keeps the count at 0.
  dueIn(0);
  param().isTibboPlaying = true;
  for (int i = 0; i < 10; ++i) poo()->update();
  EXPECT_EQ(count(), 0u);
  param().isTibboPlaying = false;
  poo()->update();
  EXPECT_EQ(count(), 1u);
}

TEST_F(HousePooTest, ADroppingCloseToAnotherGoesToItsSlotsPlace) {
  open(false);
  rebuildWith({});
  poo()->makePoo(0, 0, 100, 500);
  // This point is 3 across and 4 down from the first, a distance of 5, which is too close; the
  // next one, 20 away, keeps the position it was given.
  poo()->makePoo(3, 1, 103, 496);
  poo()->makePoo(6, 1, 120, 500);
  EXPECT_EQ(poo()->getPooMap().at(3).node->getPosition(), HousePoo::POO_LOCATION[3]);
  EXPECT_EQ(poo()->getPooMap().at(6).node->getPosition(), engine::Vec2(120, 500));
}

TEST_F(HousePooTest, CleaningGivesTheKindsPointsUnderTheBoost) {
  open(false);
  rebuildWith({saved(0, 0, 256, 329), saved(1, 1, 416, 393), saved(2, 2, 490, 317), saved(3, 2, 170, 468)});
  std::int64_t before = friendly();
  poo()->onCleanPoo(3);
  EXPECT_EQ(friendly(), before + 2) << "unboosted";
  boost();  // 1.5
  struct Case {
    int slot;
    int points;
  };
  // The points are multiplied by 1.5 and cut to a whole number: 5 gives 7.5 and so 7, 10 gives 15,
  // and 2 gives 3.
  for (const Case& c : {Case{0, 7}, Case{1, 15}, Case{2, 3}}) {
    before = friendly();
    poo()->onCleanPoo(c.slot);
    EXPECT_EQ(friendly(), before + c.points) << c.slot;
    EXPECT_EQ(poo()->getPooMap().count(c.slot), 0u);
    EXPECT_EQ(poo()->getCleaningMap().count(c.slot), 1u);
  }
  before = friendly();
  // Slot 2 has left the dropping map, so cleaning it again must grant nothing, even while its
  // effects are still running.
  poo()->onCleanPoo(2);
  EXPECT_EQ(friendly(), before) << "a slot no longer holding one";
  frame(120);
  EXPECT_TRUE(poo()->getCleaningMap().empty());
  // The points were granted when the cleaning began; the end of the effects must not add them
  // again.
  EXPECT_EQ(friendly(), before);
}

TEST_F(HousePooTest, CleaningTheLastIsDueInTwelveHours) {
  open(true);
  // Eleven hours left want exactly one, the saved dropping, so the rebuild adds none.
  dueIn(43200 - 3600);
  rebuildWith({saved(7, 0, 332, 318)});
  ASSERT_EQ(count(), 1u);
  poo()->onCleanPoo(7);
  EXPECT_EQ(due(), now() + 43200);
  EXPECT_EQ(poo()->calcShouldBePooCount(), 0);
  // After an hour eleven of the twelve hours are left, and the first new dropping is wanted.
  clock_.advanceSeconds(3600);
  EXPECT_EQ(poo()->calcShouldBePooCount(), 1);
}

TEST_F(HousePooTest, ATapCleansThroughTheEffectsAndTheGauge) {
  open(false);
  rebuildWith({saved(7, 1, 332, 318)});
  TouchSprite* node = poo()->getPooMap().at(7).node;
  // The fade-in runs its course before the tap.
  frame(60);
  const std::int64_t before = friendly();
  tapSprite(node);
  EXPECT_EQ(friendly(), before + 10);
  EXPECT_EQ(poo()->getCleaningMap().count(7), 1u);
  frame(120);
  EXPECT_TRUE(poo()->getCleaningMap().empty());
  EXPECT_EQ(count(), 0u);
  EXPECT_TRUE(poo()->getHouseSnapshotPooVlist().empty());
}

TEST_F(HousePooTest, AFailedCleaningLeavesTheDroppingAndTheSchedule) {
  open(true);
  // 40000 seconds round up to 12 hours and want none, so the saved dropping stays the single one.
  dueIn(40000);
  rebuildWith({saved(7, 1, 332, 318)});
  // A grant may update an existing item row or insert a new one, so both paths are made to fail;
  // raise(abort) undoes the statement and reports an error.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_points before update on item_user begin select raise(abort, 'full'); end;");
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger no_rows before insert on item_user begin select raise(abort, 'full'); end;");
  const std::int64_t before = friendly();
  const std::int64_t scheduled = due();
  clearLog();
  poo()->onCleanPoo(7);
  EXPECT_EQ(friendly(), before);
  EXPECT_EQ(due(), scheduled);
  // The slot must stay in the dropping map and the node stay opaque, so that the dropping can be
  // cleaned later.
  EXPECT_EQ(count(), 1u);
  EXPECT_TRUE(poo()->getCleaningMap().empty());
  EXPECT_EQ(poo()->getPooMap().at(7).node->getOpacity(), 255);
  EXPECT_EQ(logLines("cleaning not granted").size(), 1u);
  // The triggers would make later item writes in this database fail as well, so they are removed
  // again.
  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_points;");
  SqliteManager::getInstance()->insertOrUpdate("drop trigger no_rows;");
}

TEST_F(HousePooTest, ModeHiddenDroppingsStayHiddenWhenMade) {
  open(false);
  rebuildWith({saved(0, 0, 256, 329)});
  poo()->hideModePoo();
  EXPECT_FALSE(poo()->getPooMap().at(0).node->isVisible());
  // This overload takes just a position and finds the slot itself. The hidden mode has to be
  // remembered, since it was set before this node existed.
  poo()->makePoo(400, 400);
  ASSERT_EQ(count(), 2u);
  for (const auto& entry : poo()->getPooMap()) EXPECT_FALSE(entry.second.node->isVisible());
  poo()->showModePoo();
  for (const auto& entry : poo()->getPooMap()) EXPECT_TRUE(entry.second.node->isVisible());
}

}  // namespace
