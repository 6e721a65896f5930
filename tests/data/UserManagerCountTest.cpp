// The user manager's counts: loading, the count of every item type, medals, affection levels with short
// master lists, listeners, and the cloud-side reward receipt.
#include <stdexcept>

#include "data/UserManagerTest.h"

namespace usertest {
namespace {

TEST_F(UserManagerTest, InitializeMirrorsTheItemTableAndLoadsTheBlankUser) {
  users().reset();
  // A leftover value that loading has to replace: paidMedal is expected to be 0 again below.
  users().user.paidMedal = 7;
  // Changed directly in the table after the reset, so 1234 can reach memory just through the load.
  sql("update item_user set qty = 1234 where type = 0;");
  bool done = false;
  users().initialize([&] {
    // The flag has to be set before the callback runs, so that a callback can already rely on the
    // loaded data.
    EXPECT_TRUE(users().initialized);
    done = true;
  });
  // Nothing is delivered in between, so the callback must have run by the time initialize()
  // returns.
  EXPECT_TRUE(done);
  EXPECT_EQ(memory(ItemDefine::COIN), 1234);
  EXPECT_EQ(memory(ItemDefine::MEDAL), 100);
  EXPECT_EQ(users().user.paidMedal, 0);
  EXPECT_EQ(users().user.receivedRewardIndex, -1);
  EXPECT_TRUE(users().user.rewardVlist.empty());
  EXPECT_THROW(users().getItem(ItemDefine::GOLDEN), std::out_of_range);
}

TEST_F(UserManagerTest, NowCountByItemType) {
  // These rows go straight into the tables and no load follows, so the counts below have to come
  // from the database and not from a copy made at loading.
  sql("insert into golden_user values ('3', 2);");
  sql("insert into food_user values ('2', 4, 1);");
  sql("insert into goods_user values ('5', 1, 0);");
  sql("update badge_user set qty = 6 where id = '4';");
  users().user.paidMedal = 5;

  struct CountCase {
    Item item;
    long long count;
  };
  // What counts depends on the type. Medals add the paid ones held in the user to the free ones,
  // 100 + 5. Golden item 3 counts 1 although its second column is 2, because owning it is what
  // counts, while food and badges give their quantity. An id without a row gives 0 and no error.
  const std::vector<CountCase> cases = {
      {item(ItemDefine::COIN, 0), 30},           {item(ItemDefine::MEDAL, 0), 105},
      {item(ItemDefine::GOLDEN, 0, "3"), 1},     {item(ItemDefine::GOLDEN, 0, "4"), 0},
      {item(ItemDefine::FOOD, 0, "2"), 4},       {item(ItemDefine::FOOD, 0, "9"), 0},
      {item(ItemDefine::GOODS, 0, "5"), 1},      {item(ItemDefine::GOODS, 0, "6"), 0},
      {item(ItemDefine::BADGE, 0, "4"), 6},      {item(ItemDefine::BADGE, 0, "42"), 0},
      {item(ItemDefine::FRIENDLY_BOOST, 0), 1},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.item.type) + " " + c.item.id);
    EXPECT_EQ(users().getNowCount(c.item), c.count);
  }
  EXPECT_TRUE(users().hasItem(ItemDefine::COIN));
  EXPECT_FALSE(users().hasItem(ItemDefine::GOODS_TICKET));

  // These four types have no count to give and fail through expectMinusOne, while NONE fails with
  // std::out_of_range. The two failures differ in type, so a handler for one does not catch the
  // other.
  for (auto type : {ItemDefine::SERVANT, ItemDefine::SERVANT_MOTION, ItemDefine::SPECIAL_MOTION, ItemDefine::ALBUM}) {
    SCOPED_TRACE(type);
    expectMinusOne([type] { users().getNowCount(type, "1"); });
  }
  EXPECT_THROW(users().getNowCount(ItemDefine::NONE), std::out_of_range);
}

TEST_F(UserManagerTest, MedalInfoSplitsPaidAndFree) {
  store(ItemDefine::MEDAL, 25);
  users().user.paidMedal = 3;
  // The free part comes from the item table and the paid part from the user, so a change to either
  // alone moves the total.
  const MedalInfo info = users().getMedalInfo();
  EXPECT_EQ(info.paid, 3);
  EXPECT_EQ(info.free, 25);
  EXPECT_EQ(info.total, 28);
}

struct FriendlyCase {
  Levels levels;
  std::int64_t points;
  FriendlyInfo expected;
};

TEST_F(UserManagerTest, FriendlyInfoPlacesThePointsAmongTheLevels) {
  const Levels three = {{1, 0}, {2, 10}, {3, 30}};
  // Expected values are level, nextLevel, nowExp, needExp, totalExp, baseExp. baseExp is where the
  // level starts, nowExp the points since then, needExp the width of the level: 29 points give
  // base 10, so 19 of 20. Exactly at the top, now and need are both 30, a full bar. Above the top,
  // nowExp exceeds needExp (35 of 20), and with a single level or none needExp is 0, so a ratio of
  // the two needs care.
  const std::vector<FriendlyCase> cases = {
      {three, 0, {1, 2, 0, 10, 0, 0}},
      {three, 9, {1, 2, 9, 10, 9, 0}},
      {three, 10, {2, 3, 0, 20, 10, 10}},
      {three, 29, {2, 3, 19, 20, 29, 10}},
      {three, 30, {3, 3, 30, 30, 30, 30}},  // exactly at the top
      {three, 45, {2, 3, 35, 20, 45, 10}},  // above the top (master lowered): still inside the level before
      {{{1, 0}}, 7, {1, 1, 7, 0, 7, 0}},    // one level only: nothing past it is read
      {{}, 7, {0, 0, 0, 0, 7, 0}},          // no levels loaded
  };
  for (const FriendlyCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.levels.size()) + " levels, " + std::to_string(c.points) + " points");
    setLevels(c.levels);
    store(ItemDefine::FRIENDLY, c.points);
    const FriendlyInfo info = users().getFriendlyInfo();
    EXPECT_EQ(info.level, c.expected.level);
    EXPECT_EQ(info.nextLevel, c.expected.nextLevel);
    EXPECT_EQ(info.nowExp, c.expected.nowExp);
    EXPECT_EQ(info.needExp, c.expected.needExp);
    EXPECT_EQ(info.totalExp, c.expected.totalExp);
    EXPECT_EQ(info.baseExp, c.expected.baseExp);
  }
}

TEST_F(UserManagerTest, ListenersHearTheNewCountInRegistrationOrder) {
  std::vector<std::string> heard;
  users().registEvent(ItemDefine::COIN, [&](std::int64_t count) { heard.push_back("a" + std::to_string(count)); });
  users().registEvent(ItemDefine::COIN, [&](std::int64_t count) { heard.push_back("b" + std::to_string(count)); });
  users().registEvent(ItemDefine::MEDAL, [&](std::int64_t count) { heard.push_back("m" + std::to_string(count)); });

  users().gainItem(item(ItemDefine::COIN, 5));
  users().useItem(item(ItemDefine::COIN, 15), nullptr);
  // The count passed is the one after the change: 30 + 5 = 35, then 35 - 15 = 20. The medal
  // listener stays silent because no medal moved.
  EXPECT_EQ(heard, (std::vector<std::string>{"a35", "b35", "a20", "b20"}));

  heard.clear();
  users().registEvent(ItemDefine::GOLDEN, [&](std::int64_t) { heard.push_back("golden"); });
  users().gainItem(item(ItemDefine::GOLDEN, 1, "3"));  // no item_user row of the type: nobody is told
  users().removeAllEvent();
  users().gainItem(item(ItemDefine::COIN, 5));
  EXPECT_TRUE(heard.empty());
}

TEST_F(UserManagerTest, ListenerAddedDuringADispatchHearsTheNextOne) {
  int late = 0;
  // The listener adds to the list being dispatched. A dispatch has to stick to the listeners
  // present when it began: the first adds one, the second calls that one and adds another that
  // waits its turn. So late ends at 1, not 2.
  users().registEvent(ItemDefine::COIN, [&](std::int64_t) {
    users().registEvent(ItemDefine::COIN, [&](std::int64_t) { ++late; });
  });
  users().dispatchEvent(ItemDefine::COIN);
  EXPECT_EQ(late, 0);
  users().dispatchEvent(ItemDefine::COIN);
  EXPECT_EQ(late, 1);
}

TEST_F(UserManagerTest, ReceivedRewardIndexIsKeptWhateverTheServerSays) {
  for (bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds);
    host::CloudStore::getInstance().setRewardSucceeds(succeeds);
    users().user.receivedRewardIndex = -1;
    int answers = 0;
    // Starts as the opposite of the expected answer, so a callback that passes the wrong value, or
    // none, cannot match by chance.
    bool answer = !succeeds;
    users().receiveUserReward(4, [&](bool ok) {
      ++answers;
      answer = ok;
    });
    // The request is still under way: the index may not move before the answer is delivered.
    EXPECT_EQ(users().user.receivedRewardIndex, -1);
    deliver();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, succeeds);
    // The index moves to 4 on a refusal too, so the index alone does not tell whether the server
    // accepted; the callback's argument does.
    EXPECT_EQ(users().user.receivedRewardIndex, 4);
  }
}

}  // namespace
}  // namespace usertest
