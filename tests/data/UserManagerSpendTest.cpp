// Spending through the user manager: paid medals first, the row of each kind of item, and memory that
// moves only when the database did.
#include "data/UserManagerTest.h"

namespace usertest {
namespace {

class UserManagerSpendTest : public UserManagerTest {
 protected:
  // Spends and reports whether the callback ran before useItem returned.
  static bool spend(const Item& what) {
    // The callback captures this local by reference, so spend suits only calls that finish before
    // useItem returns. A paid medal spend completes later, in deliver, and has to keep its own
    // counter.
    bool done = false;
    users().useItem(what, [&] { done = true; });
    return done;
  }

  // Counts the dispatches of a type.
  int* listen(ItemDefine::eITEM_TYPE type) {
    // Each type listened to adds to the same told_, and the returned pointer lets a test read the
    // current count after later spends.
    users().registEvent(type, [this](std::int64_t) { ++told_; });
    return &told_;
  }

  int told_ = 0;
};

TEST_F(UserManagerSpendTest, NothingToSpendCompletesAtOnceAndTellsNobody) {
  const int* told = listen(ItemDefine::COIN);
  EXPECT_TRUE(spend(item(ItemDefine::COIN, 0)));
  // A negative amount must not turn into a gain: 30 coins stay 30 instead of becoming 35.
  EXPECT_TRUE(spend(item(ItemDefine::COIN, -5)));
  EXPECT_EQ(*told, 0);
  EXPECT_EQ(stored(ItemDefine::COIN), 30);
}

TEST_F(UserManagerSpendTest, FreeMedalsAreSpentAtOnce) {
  store(ItemDefine::MEDAL, 25);
  const int* told = listen(ItemDefine::MEDAL);
  EXPECT_TRUE(spend(item(ItemDefine::MEDAL, 10)));
  EXPECT_EQ(stored(ItemDefine::MEDAL), 15);
  EXPECT_EQ(memory(ItemDefine::MEDAL), 15);
  EXPECT_EQ(*told, 1);
  // With no paid medals held the whole amount comes from the row, so Java is not called and no
  // answer has to be waited for.
  EXPECT_TRUE(javaCalls("useMedal").empty());
}

TEST_F(UserManagerSpendTest, MoreMedalsThanHeldThrowsAndWritesNothing) {
  store(ItemDefine::MEDAL, 25);
  const int* told = listen(ItemDefine::MEDAL);
  bool done = false;
  // 30 is asked of 25 free medals and no paid ones. The check has to come before any write, since
  // row, memory and listener must all look untouched afterwards.
  expectMinusOne([&] { users().useItem(item(ItemDefine::MEDAL, 30), [&] { done = true; }); });
  EXPECT_FALSE(done);
  EXPECT_EQ(*told, 0);
  EXPECT_EQ(stored(ItemDefine::MEDAL), 25);
  EXPECT_EQ(memory(ItemDefine::MEDAL), 25);
}

// Each case starts from 5 paid and 25 free medals.
struct PaidCase {
  int spend;
  int paidLeft;  // sent to the server
  long long freeLeft;
};

TEST_F(UserManagerSpendTest, PaidMedalsGoFirstAndCompleteWhenTheServerAnswers) {
  // Spending 3 leaves 2 paid and all 25 free; spending 8 uses up the 5 paid and takes 3 free,
  // leaving 22; spending 30 takes exactly everything.
  const std::vector<PaidCase> cases = {{3, 2, 25}, {5, 0, 25}, {8, 0, 22}, {30, 0, 0}};
  for (const PaidCase& c : cases) {
    SCOPED_TRACE(c.spend);
    store(ItemDefine::MEDAL, 25);
    // Set after store, because store initializes the manager again.
    users().user.paidMedal = 5;
    // The log is emptied in each round so that exactly one useMedal call can be expected below.
    host::JavaHost::getInstance().clearCalls();

    int done = 0;
    // The callback expects paidMedal to be 0 even where 2 is sent as left: it sees the record read
    // back from the simulated store, not the remainder worked out locally.
    users().useItem(item(ItemDefine::MEDAL, c.spend), [&] {
      ++done;
      // The reloaded record is there when the spend completes; the mask is still up.
      EXPECT_EQ(users().user.paidMedal, 0);
      EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 1);
    });
    const auto calls = host::JavaHost::getInstance().callsTo("useMedal");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1).asInt(), c.paidLeft);
    // The free part is already written to the row and to memory here, before the server's answer
    // has been handled.
    EXPECT_EQ(stored(ItemDefine::MEDAL), c.freeLeft);
    EXPECT_EQ(memory(ItemDefine::MEDAL), c.freeLeft);
    // The Java thread may have answered by now, but its answer waits in the main thread queue, so
    // the callback cannot have run and the mask must still be up.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 1);

    // Has to run within this round, because the waiting callback refers to the local done.
    deliver();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(MaskManager::getInstance().getSkeltonMaskCount(), 0);
  }
}

TEST_F(UserManagerSpendTest, PlainSpendMovesMemoryOnlyWithTheRow) {
  const int* told = listen(ItemDefine::COIN);
  EXPECT_TRUE(spend(item(ItemDefine::COIN, 30)));
  EXPECT_EQ(stored(ItemDefine::COIN), 0);
  EXPECT_EQ(memory(ItemDefine::COIN), 0);
  EXPECT_EQ(*told, 1);

  store(ItemDefine::COIN, 30);
  // One more than held is the smallest amount that must fail; the spend of exactly 30 above is
  // still allowed.
  expectMinusOne([] { users().useItem(item(ItemDefine::COIN, 31), nullptr); });
  EXPECT_EQ(stored(ItemDefine::COIN), 30);
  EXPECT_EQ(memory(ItemDefine::COIN), 30);

  // The table holds less than memory believes: the table decides.
  sql("update item_user set qty = 5 where type = 0;");
  // The direct update leaves memory at 30, which would cover 10, but the row holds 5, so the spend
  // fails and memory is not corrected either.
  expectMinusOne([] { users().useItem(item(ItemDefine::COIN, 10), nullptr); });
  EXPECT_EQ(stored(ItemDefine::COIN), 5);
  EXPECT_EQ(memory(ItemDefine::COIN), 30);
  // Still 1 from the first spend: neither the failed spends nor the load inside store told the
  // listener.
  EXPECT_EQ(*told, 1);
}

TEST_F(UserManagerSpendTest, PlainSpendWhoseWriteDoesNotLandChangesNothing) {
  // raise(ignore) skips the update without an SQL error, so the failure can be noticed only by
  // finding that no row changed.
  sql("create trigger keep_items before update on item_user begin select raise(ignore); end;");
  const int* told = listen(ItemDefine::COIN);
  bool done = false;
  expectMinusOne([&] { users().useItem(item(ItemDefine::COIN, 10), [&] { done = true; }); });
  EXPECT_FALSE(done);
  EXPECT_EQ(*told, 0);
  EXPECT_EQ(stored(ItemDefine::COIN), 30);
  EXPECT_EQ(memory(ItemDefine::COIN), 30);
}

TEST_F(UserManagerSpendTest, PlainSpendOfATypeWithoutARowFails) {
  sql("delete from item_user where type = 4;");
  expectMinusOne([] { users().useItem(item(ItemDefine::GOODS_TICKET, 1), nullptr); });
  // The -1 means that the failed spend did not create the missing row.
  EXPECT_EQ(stored(ItemDefine::GOODS_TICKET), -1);
}

// A spend of food, goods or badges, with the row it leaves ("" when the row stays absent).
struct RowSpendCase {
  const char* name;
  Item spend;
  bool fails;
  const char* rowQuery;
  std::string rowAfter;
};

TEST_F(UserManagerSpendTest, FoodGoodsAndBadgesSpendFromTheirRows) {
  // Spending food moves the amount from qty to give_count, so 3,1 less 2 becomes 1,3. Goods only
  // raise give_count, from 2 to 3, and badges only lower qty, from 4 to 1.
  const std::vector<RowSpendCase> cases = {
      {"food in stock", item(ItemDefine::FOOD, 2, "2"), false, "select qty || ',' || give_count from food_user "
                                                               "where id = '2';", "1,3"},
      {"food short", item(ItemDefine::FOOD, 4, "2"), true, "select qty || ',' || give_count from food_user "
                                                           "where id = '2';", "3,1"},
      {"food without a row", item(ItemDefine::FOOD, 1, "8"), true, "select qty from food_user where id = '8';", ""},
      {"goods owned", item(ItemDefine::GOODS, 1, "5"), false, "select give_count from goods_user where id = '5';",
       "3"},
      {"goods not owned", item(ItemDefine::GOODS, 1, "6"), true, "select give_count from goods_user where id = '6';",
       ""},
      {"badges held", item(ItemDefine::BADGE, 3, "4"), false, "select qty from badge_user where id = '4';", "1"},
      {"badges short", item(ItemDefine::BADGE, 5, "4"), true, "select qty from badge_user where id = '4';", "4"},
      {"badge without a row", item(ItemDefine::BADGE, 1, "42"), true, "select qty from badge_user where id = '42';",
       ""},
  };
  for (const RowSpendCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Rows are put back for each case, since a successful spend changes them for the next one.
    // Badge 4 is only updated, so its row must already exist in the database.
    sql("delete from food_user; delete from goods_user;");
    sql("insert into food_user values ('2', 3, 1);");
    sql("insert into goods_user values ('5', 1, 2);");
    sql("update badge_user set qty = 4 where id = '4';");
    bool done = false;
    if (c.fails) {
      expectMinusOne([&] { users().useItem(c.spend, [&] { done = true; }); });
      EXPECT_FALSE(done);
    } else {
      EXPECT_TRUE(spend(c.spend));
    }
    const auto rows = testsupport::queryTexts(c.rowQuery);
    EXPECT_EQ(rows.empty() ? std::string() : rows.front(), c.rowAfter);
  }
}

TEST_F(UserManagerSpendTest, CollectablesCannotBeSpent) {
  for (auto type : {ItemDefine::SERVANT, ItemDefine::SERVANT_MOTION, ItemDefine::SPECIAL_MOTION, ItemDefine::ALBUM}) {
    SCOPED_TRACE(type);
    bool done = false;
    expectMinusOne([&] { users().useItem(item(type, 1, "1"), [&] { done = true; }); });
    EXPECT_FALSE(done);
  }
}

TEST_F(UserManagerSpendTest, GoldenAndUnknownTypesWriteNothingAndComplete) {
  sql("insert into golden_user values ('3', 2);");
  // Unlike the collectables above, these types throw nothing and still call back, so completion
  // alone does not prove that something was spent.
  EXPECT_TRUE(spend(item(ItemDefine::GOLDEN, 1, "3")));
  EXPECT_TRUE(spend(item(ItemDefine::NONE, 1)));
  EXPECT_EQ(testsupport::queryInt("select level from golden_user where id = '3';"), 2);
}

}  // namespace
}  // namespace usertest
