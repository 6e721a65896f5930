// Golden items in the room: production since each item's last effect (periods, caps, events, the boost,
// the friendly cap), the bounce and its reward effect, and the edit mode with its snapshot rows.
#include <gtest/gtest.h>

#include <memory>

#include "data/HouseUserData.h"
#include "data/ServantUserData.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/testing/TestDriver.h"
#include "host/JavaHost.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseGolden.h"
#include "scene/house/HouseGoldenNode.h"
#include "scene/house/HouseParam.h"
#include "scene/house/SceneHouse.h"
#include "scene/house/TutorialConductor.h"
#include "support/HouseTest.h"
#include "tests/house/GoldenTestData.h"
#include "ui/ConfirmDialog.h"
#include "ui/TouchSprite.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"

namespace {

using goldentest::autoEffect;
using goldentest::golden;
using goldentest::master;
using goldentest::putGolden;
using goldentest::putServant;

// The fixture runs HouseGolden on its own HouseParam, apart from the scene's controller. A test
// puts master data and placements first and calls build() last, because the constructor already
// works off the idle time and grants the items. The callbacks only record what they were told, in
// effects_, ended_ and cancelled_.
class HouseGoldenTest : public housetest::HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    settle();
    UserDefaultManager::getInstance().setBool(
        UserDefaultManager::TUTORIAL_FINISHED,
        TutorialConductor::getInstance().getSubKey(TutorialConductor::TYPE_16), true);
    root_ = engine::Node::create();
    house()->addChild(root_, 50);
    // Assigning to the member makes a copy, so clearing the maps below empties this room and
    // leaves the maps of param() as they were.
    room_ = param();
    room_.rootNode = root_;
    room_.snapshotGoldenMap.clear();
    room_.goldenUserMap.clear();
    room_.activeMap.erase(HOUSE_ACTIVE_FRIENDLY_BOOST);
    room_.isGoldenEdit = false;
    master().gameEventVlist.clear();
    // Eight hours, far above the idle times most tests use; the cap comes into play where a test
    // lowers it.
    master().house.golden_offline_max_sec = 28800;
    master().house.friendly_boost_rate = 2;
    // Levels far apart, so the friendly cap binds only where a test sets it.
    master().friendlyLevelVlist = {level(1, 0), level(2, 1000000), level(3, 2000000), level(4, 3000000),
                                   level(5, 4000000)};
    // The callbacks must be set before build(), which hands events_ to the constructor. They
    // capture the fixture, so golden_ may not outlive it.
    events_.onGoldenEffect = [this](const ItemDefine::ItemInfo& item) { effects_.push_back(item); };
    events_.onEndEditGolden = [this] { ++ended_; };
    events_.onCancelEditGolden = [this] { ++cancelled_; };
  }

  // HouseGolden holds a pointer to room_ and works with nodes under the house, so it is released
  // while the scene still stands; the base class tears down last.
  void TearDown() override {
    frame(2);  // effects that ended are removed a frame later
    golden_.reset();
    HouseTest::TearDown();
  }

  static FriendlyLevel level(int n, std::int64_t exp) {
    FriendlyLevel record;
    record.level = n;
    record.exp = exp;
    return record;
  }

  // A placement idle for `idle` seconds at (x, y), owned at the level.
  void place(const std::string& id, long idle, int level = 1, int x = 200, int y = 500) {
    HouseSnapshotGolden row;
    row.id = id;
    row.x = x;
    row.y = y;
    row.last_effect_time = DateUtil::getTm(GameClock::nowSeconds() - idle);
    room_.snapshotGoldenMap[id] = row;
    room_.goldenUserMap[id] = GoldenUser{id, level};
  }

  // On a second call the new object is constructed, and grants its production, before the
  // assignment destroys the old one. Both then share room_ for a moment.
  house::HouseGolden& build() {
    golden_ = std::make_unique<house::HouseGolden>(&room_, house::HouseGolden::Data(), events_);
    return *golden_;
  }

  // A type that getNowCount() throws for counts as zero. Tests compare a count before and after
  // build(), so this lets the very first grant of a type show as a plain difference.
  static std::int64_t count(ItemDefine::eITEM_TYPE type) {
    try {
      return UserManager::getInstance()->getNowCount(type);
    } catch (...) {
      return 0;
    }
  }

  // The snapshot row of the item; its id is empty when there is none.
  HouseSnapshotGolden row(const std::string& id) const {
    for (const HouseSnapshotGolden& r : golden_->getSnapshotData()) {
      if (r.id == id) return r;
    }
    return HouseSnapshotGolden();
  }

  // Zero means the item's time was moved up to now; an unchanged idle time means the production
  // did not use it. at() throws for an item that was left out, so this is for items known to be in
  // the map.
  long lastEffectAgo(const std::string& id) const {
    return static_cast<long>(GameClock::nowSeconds() - DateUtil::getTime(golden_->getGoldenMap().at(id).lastEffectTime));
  }

  house::HouseGoldenNode* node(const std::string& id) const { return golden_->getGoldenMap().at(id).node; }

  // Drags the item from where it stands to where the finger ends.
  static void drag(house::HouseGoldenNode* item, const engine::Vec2& to) {
    // The touch has to begin on the item itself, so its position is taken from the parent's space
    // into world space. While held, the item hangs kHoldAbove over the finger: a finger ending at
    // (300, 600) leaves it at (300, 675).
    const engine::Vec2 from = item->getParent()->convertToWorldSpace(item->getPosition());
    engine::TestDriver::touchBegan(from);
    engine::TestDriver::touchMoved(engine::Vec2(from.x + 30, from.y + 30));
    engine::TestDriver::touchMoved(to);
    engine::TestDriver::touchEnded(to);
    engine::TestDriver::step();
  }

  // Drops item "1" into the removal area; the buttons of the confirmation it asks (no, yes).
  std::vector<TouchSprite*> dropIntoRemovalArea() {
    const engine::Rect area = golden_->getRemoveArea()->getChildren().front()->getBoundingBox();
    // The finger aims kHoldAbove below the middle of the area, so that the held item, not the
    // finger, ends up in the middle.
    drag(node("1"), engine::Vec2(area.getMidX(), area.getMidY() - house::HouseGoldenNode::kHoldAbove));
    frame(30);
    // The size is checked first because back() on an empty list is undefined. Anything but a
    // single confirmation gives an empty result, which callers must rule out before they take
    // front() or back().
    if (openDialogs().size() != 1u || !dynamic_cast<ConfirmDialog*>(openDialogs().back())) return {};
    return touchSprites(openDialogs().back());
  }

  engine::Node* root_ = nullptr;
  house::HouseParam room_;
  house::HouseGolden::Events events_;
  std::unique_ptr<house::HouseGolden> golden_;
  std::vector<ItemDefine::ItemInfo> effects_;
  int ended_ = 0;
  int cancelled_ = 0;
};

// 150 seconds hold two periods of 60, so 20 coins, and the last effect moves to now: the 30
// seconds left over are lost. With no whole period, or a period of zero or less, nothing is
// granted and the old time stays.
TEST_F(HouseGoldenTest, ProductionCountsWholePeriodsAndDropsTheRemainder) {
  struct Case {
    const char* name;
    long idle;
    int sec;
    std::int64_t coins;
    long lastAgo;  // the last effect time afterwards, seconds before now
  };
  const Case cases[] = {
      {"two periods and a remainder", 150, 60, 20, 0},
      {"less than one period", 59, 60, 0, 59},
      {"a period that is not positive", 600, 0, 0, 600},
      {"a negative period", 600, -60, 0, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    putGolden(golden("1", autoEffect(c.sec, 10)));
    room_.snapshotGoldenMap.clear();
    place("1", c.idle);
    // Counted before build(), since the construction itself grants the coins.
    const std::int64_t before = count(ItemDefine::COIN);
    build();
    EXPECT_EQ(count(ItemDefine::COIN) - before, c.coins);
    EXPECT_EQ(lastEffectAgo("1"), c.lastAgo);
    // The longest absence is the plain idle time here, even in the cases where nothing was
    // produced.
    EXPECT_EQ(golden_->getMaxElapsedSec(), c.idle);
  }
}

// Ten periods would be worth 100 coins, but without an event none are granted. The time still
// moves to now, so idle time cannot be saved up for an event that opens later.
TEST_F(HouseGoldenTest, EventOnlyItemWithoutAnOpenEventProducesNothingButUsesItsTime) {
  Golden g = golden("1", autoEffect(60, 10));
  g.is_event_only = true;
  putGolden(g);
  place("1", 600);
  const std::int64_t before = count(ItemDefine::COIN);
  build();
  EXPECT_EQ(count(ItemDefine::COIN), before);
  EXPECT_EQ(lastEffectAgo("1"), 0);
  EXPECT_TRUE(golden_->getOfflineRewardVlist().empty());
}

TEST_F(HouseGoldenTest, AnOpenEventCountsAnEventOnlyItemFromItsStartAtItsRate) {
  putServant("90", ItemDefine::COIN);
  Golden g = golden("1", autoEffect(60, 10), "90");
  g.is_event_only = true;
  putGolden(g);
  GameEvent event;
  event.id = "9";
  // The event opened 120 seconds ago while the item stood idle for 1000. Only the 120 seconds
  // count: two periods of 10 make 20, and the event's rate of 2 makes 40.
  event.from = DateUtil::getTm(GameClock::nowSeconds() - 120);
  event.to = DateUtil::getTm(GameClock::nowSeconds() + 3600);
  event.golden_map["1"] = GameEventGolden{"1", 2.0f};
  master().gameEventVlist = {event};
  place("1", 1000);
  const std::int64_t before = count(ItemDefine::COIN);
  build();
  // Two periods since the event opened, doubled.
  EXPECT_EQ(count(ItemDefine::COIN) - before, 40);
}

TEST_F(HouseGoldenTest, TimeAwayIsCappedByTheTuning) {
  master().house.golden_offline_max_sec = 3600;
  putGolden(golden("1", autoEffect(600, 1)));
  // Eight hours would hold 48 periods of 600 seconds. The cap of 3600 leaves six, and the reported
  // absence is the capped value too.
  place("1", 8 * 3600);
  const std::int64_t before = count(ItemDefine::COIN);
  build();
  EXPECT_EQ(count(ItemDefine::COIN) - before, 6);
  EXPECT_EQ(golden_->getMaxElapsedSec(), 3600);
}

TEST_F(HouseGoldenTest, AtTheLastLevelAFriendlyServantsItemGivesNothing) {
  // With a single level in the table the player is already at the last one, so there are no
  // friendly points left to earn. Item "2" runs beside it to show that coins are not affected: 600
  // / 60 × 10 = 100.
  master().friendlyLevelVlist = {level(1, 0)};
  putServant("90", ItemDefine::FRIENDLY);
  putGolden(golden("1", autoEffect(60, 10), "90"));
  putGolden(golden("2", autoEffect(60, 10)));
  place("1", 600);
  place("2", 600);
  const std::int64_t friendly = count(ItemDefine::FRIENDLY);
  const std::int64_t coins = count(ItemDefine::COIN);
  build();
  EXPECT_EQ(count(ItemDefine::FRIENDLY), friendly);
  EXPECT_EQ(count(ItemDefine::COIN) - coins, 100);
  // The item that gave nothing has still used its time.
  EXPECT_EQ(lastEffectAgo("1"), 0);
}

TEST_F(HouseGoldenTest, FriendlyPointsStopThreeLevelsAboveTheCurrentOne) {
  const std::int64_t total = count(ItemDefine::FRIENDLY);
  // Level 2 starts at the player's points; three levels up lies 600 points away.
  master().friendlyLevelVlist = {level(1, 0),           level(2, total),       level(3, total + 100),
                                 level(4, total + 300), level(5, total + 600), level(6, total + 5000)};
  putServant("90", ItemDefine::FRIENDLY);
  putGolden(golden("1", autoEffect(60, 40), "90"));
  putGolden(golden("2", autoEffect(60, 40), "90"));
  place("1", 600);  // 400 each
  place("2", 600);
  build();
  // The two items ask for 800 together and get 600, so the cap holds for their sum and not for
  // each item alone. The reward list shows the granted amount, not the amount asked for.
  EXPECT_EQ(count(ItemDefine::FRIENDLY) - total, 600);
  ASSERT_EQ(golden_->getOfflineRewardVlist().size(), 1u);
  EXPECT_EQ(golden_->getOfflineRewardVlist()[0].qty, 600);
}

TEST_F(HouseGoldenTest, TheBoostedPartOfTheSpanCountsAtTheBoostRate) {
  putServant("90", ItemDefine::FRIENDLY);
  putGolden(golden("1", autoEffect(60, 10), "90"));
  place("1", 600);
  // The boost ran for the first 120 seconds of the ten minutes.
  HouseActive boost;
  boost.type = HOUSE_ACTIVE_FRIENDLY_BOOST;
  // This lies 480 seconds in the past: the start of the idle span plus 120. A boost that is over
  // by now still counts for the part of the span it covered.
  boost.finish_time = DateUtil::getTm(GameClock::nowSeconds() - 600 + 120);
  room_.activeMap[HOUSE_ACTIVE_FRIENDLY_BOOST] = boost;
  const std::int64_t before = count(ItemDefine::FRIENDLY);
  build();
  // 8 plain periods of 10 and 2 boosted ones at twice that.
  EXPECT_EQ(count(ItemDefine::FRIENDLY) - before, 80 + 40);
}

TEST_F(HouseGoldenTest, OfflineRewardsAreMergedAndSortedByType) {
  // The ticket item comes first by id, yet the coins are expected first in the list, so the order
  // follows the type. The coins of items "2" and "3" add up to one entry of 15.
  putGolden(golden("1", autoEffect(60, 1, ItemDefine::GOODS_TICKET)));
  putGolden(golden("2", autoEffect(60, 5)));
  putGolden(golden("3", autoEffect(60, 10)));
  place("1", 120);
  place("2", 60);
  place("3", 60);
  build();
  const std::vector<ItemDefine::ItemInfo>& rewards = golden_->getOfflineRewardVlist();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].type, ItemDefine::COIN);
  EXPECT_EQ(rewards[0].qty, 15);
  EXPECT_EQ(rewards[1].type, ItemDefine::GOODS_TICKET);
  EXPECT_EQ(rewards[1].qty, 2);
  EXPECT_TRUE(effects_.empty());  // nothing bounces offline
}

// Item "1" names a servant that does not exist and item "98" has no master record; only "2" is
// complete. Its master record is put after its placement, which works because nothing is looked up
// before build().
TEST_F(HouseGoldenTest, AnItemOrServantMissingFromTheMasterDataIsLeftOutAndDropped) {
  putGolden(golden("1", autoEffect(60, 10), "999"));
  place("1", 60);
  place("98", 60);
  place("2", 60);
  putGolden(golden("2", autoEffect(60, 10)));
  // Cleared right before build(), so that the line counts below cover this construction alone.
  clearLog();
  build();
  EXPECT_EQ(golden_->getGoldenMap().size(), 1u);
  EXPECT_EQ(golden_->getGoldenMap().count("2"), 1u);
  const std::vector<HouseSnapshotGolden> rows = golden_->getSnapshotData();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, "2");
  EXPECT_EQ(logLines("golden item \"1\" or its servant is not in the master data").size(), 1u);
  EXPECT_EQ(logLines("golden item \"98\" or its servant is not in the master data").size(), 1u);
  EXPECT_EQ(room_.goldenUserMap.count("1"), 1u);  // still owned
}

TEST_F(HouseGoldenTest, AProductionThatCannotBeGrantedKeepsItsTimeForLater) {
  putGolden(golden("1", autoEffect(60, 1)));
  putGolden(golden("2", autoEffect(60, 10)));
  place("1", 120);
  place("2", 120);
  const std::int64_t before = count(ItemDefine::COIN);
  // The coins' row refuses every change: the grant's statement fails and the list is rolled back.
  SqliteManager::getInstance()->insertOrUpdate(
      "create trigger keep_items before update on item_user begin select raise(abort, 'kept'); end;");
  clearLog();
  build();
  // Dropped straight after build(), before the expectations, so that later writes to item_user
  // work again even when one of them fails.
  SqliteManager::getInstance()->insertOrUpdate("drop trigger keep_items;");
  EXPECT_EQ(logLines("golden production not granted").size(), 1u);
  // Both times stay at 120 seconds, so the same two periods can be produced again later. Moving
  // them on without a grant would lose the production.
  EXPECT_EQ(lastEffectAgo("1"), 120);
  EXPECT_EQ(lastEffectAgo("2"), 120);
  EXPECT_EQ(count(ItemDefine::COIN), before);  // the whole list went back
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
  EXPECT_TRUE(golden_->getOfflineRewardVlist().empty());
}

TEST_F(HouseGoldenTest, ProductionWhileTheHouseRunsBouncesAndThenShowsItsReward) {
  putGolden(golden("1", autoEffect(60, 10)));
  // With no idle time build() has nothing to grant. The clock then moves on by one period, so the
  // 10 coins come from makeAutoGolden() alone.
  place("1", 0);
  build();
  clock_.advanceSeconds(60);
  const std::int64_t before = count(ItemDefine::COIN);
  golden_->makeAutoGolden(false);
  // The coins are there at once; only the reward effect waits for the bounce to end.
  EXPECT_EQ(count(ItemDefine::COIN) - before, 10);
  TouchSprite* picture = node("1")->getPicture();
  EXPECT_NE(picture->getActionByTag(house::HouseGoldenNode::kBounceTag), nullptr);
  EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 0.05f);
  // A fatal check, because the lines below read effects_[0]. By the time the effect is reported
  // the picture has its middle anchor and its height of 0 back.
  ASSERT_TRUE(frameUntil([this] { return !effects_.empty(); }, 600));
  EXPECT_EQ(effects_[0].type, ItemDefine::COIN);
  EXPECT_EQ(effects_[0].qty, 10);
  EXPECT_FLOAT_EQ(picture->getAnchorPoint().y, 0.5f);
  EXPECT_FLOAT_EQ(picture->getPositionY(), 0);
}

TEST_F(HouseGoldenTest, ABounceAskedDuringABounceCallsBackAtOnce) {
  putGolden(golden("1", autoEffect(60, 10)));
  place("1", 0);
  build();
  int first = 0;
  int second = 0;
  node("1")->bounce([&] { ++first; });
  // The second request is neither queued nor dropped: its callback runs inside the call, while the
  // first one waits for the running bounce. Each callback is run once.
  node("1")->bounce([&] { ++second; });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  frame(60);
  EXPECT_EQ(first, 1);
  EXPECT_FLOAT_EQ(node("1")->getPicture()->getPositionY(), 0);
}

TEST_F(HouseGoldenTest, AnItemDroppedOffTheFloorGoesBackWhereTheDragBegan) {
  putGolden(golden("1", autoEffect(60, 10)));
  place("1", 0, 1, 200, 500);
  build().showEditMode();
  EXPECT_TRUE(room_.isGoldenEdit);
  EXPECT_EQ(node("1")->getLocalZOrder(), house::HouseGolden::kEditNodeZOrder);
  drag(node("1"), engine::Vec2(300, 600));  // held at (300, 675): on the floor
  EXPECT_EQ(node("1")->getPosition(), engine::Vec2(300, 675));
  drag(node("1"), engine::Vec2(700, 100));  // held at (700, 175): off the floor
  // The item returns to the start of this drag, (300, 675), and not to (200, 500), where the edit
  // began. Going back that far is what onCancel() does below.
  EXPECT_EQ(node("1")->getPosition(), engine::Vec2(300, 675));
  // While editing the snapshot keeps the place the edit started from.
  EXPECT_EQ(row("1").x, 200);
  EXPECT_EQ(row("1").y, 500);
  golden_->onCancel();
  EXPECT_EQ(node("1")->getPosition(), engine::Vec2(200, 500));
  EXPECT_EQ(cancelled_, 1);
  EXPECT_FALSE(room_.isGoldenEdit);
}

TEST_F(HouseGoldenTest, OutsideEditModeTouchesPassThroughTheItem) {
  putGolden(golden("1", autoEffect(60, 10)));
  place("1", 0, 1, 200, 500);
  build();
  // The same drag moves the item in edit mode; here it must stay where it was placed.
  drag(node("1"), engine::Vec2(300, 600));
  EXPECT_EQ(node("1")->getPosition(), engine::Vec2(200, 500));
}

TEST_F(HouseGoldenTest, APlacedItemReachesTheSnapshotOnlyOnceConfirmed) {
  putGolden(golden("2", autoEffect(60, 10)));
  // Owned but without a snapshot row, so the item is not in the room until showEditMode() is given
  // its id.
  room_.goldenUserMap["2"] = GoldenUser{"2", 1};
  build().showEditMode("2");
  EXPECT_TRUE(row("2").id.empty());
  golden_->onCancel();
  // Cancelling takes a newly placed item out of the room again, while an item that was there
  // before only returns to its old place.
  EXPECT_EQ(golden_->getGoldenMap().count("2"), 0u);
  EXPECT_TRUE(row("2").id.empty());

  // Cleared after the cancelled attempt, so the single event expected below belongs to the
  // confirmed placement.
  host::JavaHost::getInstance().clearCalls();
  golden_->showEditMode("2");
  EXPECT_EQ(node("2")->getPosition(), engine::Vec2(350, 550));
  golden_->onOk();
  EXPECT_EQ(ended_, 1);
  EXPECT_EQ(row("2").x, 350);
  EXPECT_EQ(row("2").y, 550);
  EXPECT_EQ(node("2")->getLocalZOrder(), house::HouseGolden::kNodeZOrder);
  const auto sent = host::JavaHost::getInstance().callsTo("analyzeEvent");
  ASSERT_EQ(sent.size(), 1u);
  std::string args;
  // The arguments are joined into one string, so the search does not depend on which argument
  // carries the name or the id.
  for (const auto& arg : sent[0].args) args += arg.toString();
  EXPECT_NE(args.find("golden_put"), std::string::npos) << args;
  EXPECT_NE(args.find("goldenId"), std::string::npos) << args;
}

TEST_F(HouseGoldenTest, ARemovalTakesEffectOnlyOnOk) {
  putGolden(golden("1", autoEffect(60, 10)));
  place("1", 0, 1, 200, 500);
  build().showEditMode();
  std::vector<TouchSprite*> buttons = dropIntoRemovalArea();
  ASSERT_EQ(buttons.size(), 2u);
  tapSprite(buttons.back());  // yes
  frame(30);
  // A yes only marks the node. The item stays in the map and in the snapshot until onOk() takes it
  // out of both.
  EXPECT_TRUE(node("1")->isRemove());
  EXPECT_EQ(row("1").id, "1");  // still saved until OK
  golden_->onOk();
  EXPECT_EQ(golden_->getGoldenMap().count("1"), 0u);
  EXPECT_TRUE(row("1").id.empty());
}

TEST_F(HouseGoldenTest, ARemovalAnsweredNoPutsTheItemBack) {
  putGolden(golden("1", autoEffect(60, 10)));
  place("1", 0, 1, 200, 500);
  build().showEditMode();
  std::vector<TouchSprite*> buttons = dropIntoRemovalArea();
  ASSERT_EQ(buttons.size(), 2u);
  // The first button is the no. The mark stays unset and the item goes back to where the drag
  // began, out of the removal area.
  tapSprite(buttons.front());  // no
  frame(30);
  EXPECT_FALSE(node("1")->isRemove());
  EXPECT_EQ(node("1")->getPosition(), engine::Vec2(200, 500));
}

}  // namespace
