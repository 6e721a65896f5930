// The album's models from the sample master data and the user tables: what counts, what is new, and the
// lock rules of entries that can be paid open.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "album/AlbumTest.h"
#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/DataMovie.h"
#include "scene/album/DataStudio.h"
#include "scene/album/SceneAlbum.h"
#include "util/ItemDefine.h"

namespace albumtest {
namespace {

using album::common;

// Opens the album on the sample data and checks what its models make of the master and user
// tables: totals, open counts, new marks and lock types. The models take their data in when the
// album opens, so tests change rows or master records before openAlbum, or between closeAlbum and
// a second openAlbum. Lock types are different: they are worked out at the call, so coins and
// badges may change while the album stays open.
class AlbumModelTest : public AlbumTest {
 protected:
  // Works for the photo, studio and movie models alike: the return type is taken from the element
  // type of the model's own CellList. Returns null when no cell has the id.
  template <class Model>
  static std::shared_ptr<typename Model::CellList::value_type::element_type> cell(const Model& m,
                                                                                 const std::string& id) {
    for (const auto& c : m.getCells()) {
      if (c->getID() == id) return c;
    }
    return nullptr;
  }
  // Gives the event a period of no length, so that it counts as over. This edits the cached master
  // list, not a table, and shows in the counts only after the album is opened again.
  static void closeEvent(const std::string& id) {
    for (GameEvent& event : MasterCacheManager::getInstance()->gameEventVlist) {
      if (event.id == id) event.to = event.from;
    }
  }
};

TEST(AlbumOpenPer, IsWholePerCentRoundedDownAndZeroWithoutTotal) {
  struct Case {
    int open, total, per;
  };
  // A minimal model that sets the protected counters directly, so the percentage can be tested
  // without tables or an open album.
  class Counts : public album::ModelBase<album::DataPhoto> {
   public:
    Counts(int open, int total) {
      _open = open;
      _total = total;
    }
    void setup() override {}
  };
  // 2 of 3 gives 66, not 67. A total of 0 gives 0 even with 3 open, instead of dividing by zero. 7
  // of 5 gives 140, as the result is not capped at 100.
  for (const Case& c : {Case{0, 0, 0}, Case{3, 0, 0}, Case{1, 3, 33}, Case{2, 3, 66}, Case{7, 5, 140}, Case{5, 5, 100}}) {
    EXPECT_EQ(Counts(c.open, c.total).getOpenPer(), c.per) << c.open << " of " << c.total;
  }
}

TEST_F(AlbumModelTest, LockedTradeEntriesCountOnlyWhileTheirTradeRuns) {
  openAlbum();
  const album::ModelPhoto& photos = *model().getPhoto();
  // Photo 11 belongs to the running trade "2", photo 12 to the ended trade "1"; both have cells.
  ASSERT_NE(cell(photos, "11"), nullptr);
  ASSERT_NE(cell(photos, "12"), nullptr);
  EXPECT_TRUE(cell(photos, "12")->getIsLock());
  // Twelve cells but a total of 11: photo 12 is still shown, yet a locked photo of an ended trade
  // is no longer expected of the player.
  EXPECT_EQ(photos.getCells().size(), 12u);
  EXPECT_EQ(photos.getTotal(), 11);
}

TEST_F(AlbumModelTest, AServantOfAClosedEventAddsItsOpenedMotionsToOpenOnly) {
  // Removes the servant's rows first, so the baseline below has it locked with its event still
  // running.
  sql("delete from servant_user where id = '8';");
  sql("delete from servant_motion_user where id = '8';");
  openAlbum();
  // Both counts are kept as plain numbers, since they are compared with those of the album opened
  // later.
  const int total = model().getStudio()->getTotal();
  const int open = model().getStudio()->getOpen();
  closeAlbum();

  // Servant "8" (two motions) is tied by its first motion to event "2".
  sql("insert into servant_user (id, level, is_favorite) values ('8', 1, 0);");
  sql("insert into servant_motion_user (id, motion_no, tap_count, new) values ('8', 1, 0, 1);");
  closeEvent("2");
  openAlbum();
  // Both motions of servant "8" leave the total, while its one opened motion still adds to the
  // open count. The open count can therefore include motions that the total leaves out.
  EXPECT_EQ(model().getStudio()->getTotal(), total - 2);
  EXPECT_EQ(model().getStudio()->getOpen(), open + 1);
  auto tibbo = cell(*model().getStudio(), "8");
  ASSERT_NE(tibbo, nullptr);
  EXPECT_FALSE(tibbo->getIsLock());
  // The mark comes from the motion row, inserted with new = 1; the servant row has no such value.
  EXPECT_TRUE(tibbo->getIsNew());
  EXPECT_FALSE(tibbo->getMotions()[0]->getIsLock());
  EXPECT_TRUE(tibbo->getMotions()[1]->getIsLock());
  EXPECT_EQ(tibbo->getUser().level, 1);
}

TEST_F(AlbumModelTest, GoodsMoviesCountWhenGoodsNameThemAndEventGoodsWhileAnEventListsThem) {
  openAlbum();
  const int total = model().getMovie()->getTotal();
  ASSERT_TRUE(cell(*model().getMovie(), "7")->getIsLock());
  closeAlbum();

  // No goods names movie 7 any more; goods "6" (event only, movie 12) is listed by event "2" alone.
  for (Goods& goods : MasterCacheManager::getInstance()->goodsVlist) {
    // Clearing the name removes the link between goods and movie but keeps both records.
    if (goods.house_motion_id == "7") goods.house_motion_id.clear();
  }
  closeEvent("2");
  openAlbum();
  // Two movies drop out for different reasons: 7 because no goods name it, 12 because no running
  // event lists its goods.
  EXPECT_EQ(model().getMovie()->getTotal(), total - 2);
  EXPECT_EQ(model().getMovie()->getCells().size(), 24u) << "every movie keeps its cell";
}

TEST_F(AlbumModelTest, APhotoShowsNewOnTheFirstVisitAfterItWasGained) {
  sql("insert or replace into album_user (id, new) values ('3', 1);");
  openAlbum();
  // The cell was filled before the row was reset to 0, so it shows new for this visit; the second
  // opening reads 0 and shows no mark.
  EXPECT_TRUE(cell(*model().getPhoto(), "3")->getIsNew());
  EXPECT_FALSE(cell(*model().getPhoto(), "3")->getIsLock());
  EXPECT_EQ(count("select new from album_user where id = '3';"), 0) << "written back at entry";
  closeAlbum();
  openAlbum();
  EXPECT_FALSE(cell(*model().getPhoto(), "3")->getIsNew());
}

// Type 1 means the price cannot be met, 2 that it can be paid now, and 3 that the entry is not
// opened by paying.
TEST_F(AlbumModelTest, LockRules) {
  openAlbum();
  UserManager& users = *UserManager::getInstance();
  // The coin check uses UserManager's counts, so writing the row without the reload would have no
  // effect.
  auto setCoins = [&](long long n) {
    sql("insert or replace into item_user (type, qty) values (0, " + std::to_string(n) + ");");
    users.reloadItemCounts();
  };
  struct CoinCase {
    long long coins, price;
    int lock;
  };
  // Tests around the limit: with a price of 10, 9 coins give 1, while 10 and 11 give 2. A price of
  // 0 is payable with no coins at all.
  for (const CoinCase& c : {CoinCase{0, 0, 2}, CoinCase{0, 10, 1}, CoinCase{9, 10, 1}, CoinCase{10, 10, 2},
                            CoinCase{11, 10, 2}}) {
    setCoins(c.coins);
    EXPECT_EQ(common->getLockTypeCoin(c.price), c.lock) << c.coins << " coins for " << c.price;
  }

  // Medals count paid and free ones.
  sql("insert or replace into item_user (type, qty) values (1, 3);");
  users.reloadItemCounts();
  // 3 from the table plus 2 paid make 5, so a price of 5 is just met and 6 is not.
  users.user.paidMedal = 2;
  EXPECT_EQ(common->getLockTypeMedal(5), 2);
  EXPECT_EQ(common->getLockTypeMedal(6), 1);
  EXPECT_EQ(common->getLockTypeMedal(0), 2);

  // A movie's rule by its open type: coin movie 19 (3000), medal movie 21 (200), friendly-up movie 13.
  setCoins(3000);
  EXPECT_EQ(common->getLockType(*cell(*model().getMovie(), "19")), 2);
  // Only 5 medals are held against a price of 200.
  EXPECT_EQ(common->getLockType(*cell(*model().getMovie(), "21")), 1);
  EXPECT_EQ(common->getLockType(*cell(*model().getMovie(), "13")), 3);

  // Servant motions. Bear "3": motion 1 friendly-up, motion 2 eight badges "6".
  auto bear = cell(*model().getStudio(), "3");
  ASSERT_NE(bear, nullptr);
  EXPECT_EQ(common->getLockType(*bear, 2), 3) << "past the list";
  EXPECT_EQ(common->getLockType(*bear, 0), 3);
  EXPECT_EQ(common->getLockType(*bear, 1), 1) << "motion 1 is still locked";
  // Changes only the cell, without a row: the rule for a motion looks at the lock flag of the one
  // before it.
  bear->getMotions()[0]->setIsLock(false);
  sql("insert or replace into badge_user (id, qty) values ('6', 7);");
  EXPECT_EQ(common->getLockType(*bear, 1), 1) << "one badge short";
  // No reload is needed here, unlike for coins: the new badge row counts at the next call.
  sql("insert or replace into badge_user (id, qty) values ('6', 8);");
  EXPECT_EQ(common->getLockType(*bear, 1), 2);
  EXPECT_EQ(common->getBadgeNow(bear->getBadgeType()), 8);
  EXPECT_EQ(common->getLockTypeBadge(bear->getBadgeType(), 0), 2);
}

}  // namespace
}  // namespace albumtest
