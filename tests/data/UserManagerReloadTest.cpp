// Reading item_user again after a rolled-back transaction.
#include "data/SqliteTransaction.h"
#include "data/UserManagerTest.h"

namespace usertest {
namespace {

TEST_F(UserManagerTest, ARolledBackGrantIsForgottenWhenTheCountsAreReadAgainAndListenersHear) {
  UserManager* user = UserManager::getInstance();
  const std::int64_t coins = user->getNowCount(ItemDefine::COIN);
  const std::int64_t medals = user->getNowCount(ItemDefine::MEDAL);
  std::vector<std::int64_t> heard;
  int medalCalls = 0;
  user->registEvent(ItemDefine::COIN, [&heard](std::int64_t count) { heard.push_back(count); });
  user->registEvent(ItemDefine::MEDAL, [&medalCalls](std::int64_t) { ++medalCalls; });
  {
    // The transaction is never committed, so leaving this block undoes the row written by
    // gainItem, while the count in memory keeps the extra 40 until it is read again.
    SqliteTransaction transaction;
    user->gainItem(item(ItemDefine::COIN, 40));
    EXPECT_EQ(user->getNowCount(ItemDefine::COIN), coins + 40);
  }  // rolled back
  // Drops what the listener heard during the grant, so the comparison below sees the reload alone:
  // exactly one call, carrying the old count.
  heard.clear();
  user->reloadItemCounts();
  EXPECT_EQ(user->getNowCount(ItemDefine::COIN), coins);
  EXPECT_EQ(heard, std::vector<std::int64_t>{coins});
  EXPECT_EQ(user->getNowCount(ItemDefine::MEDAL), medals);
  EXPECT_EQ(medalCalls, 0) << "an unchanged count is not told";
}

}  // namespace
}  // namespace usertest
