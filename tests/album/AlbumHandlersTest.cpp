// The control's bus handlers: every database write the album makes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "album/AlbumTest.h"
#include "data/SqliteManager.h"
#include "data/ServantUserData.h"
#include "data/UserManager.h"
#include "engine/audio/SoundSystem.h"
#include "platform/UserDefaultManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/SceneAlbum.h"
#include "scene/house/ServantUtil.h"
#include "util/EventManager.h"

namespace albumtest {
namespace {

using album::common;

// Fires album events through EventManager and checks three places against each other afterwards:
// the database rows, the model's cells with the counts held in memory, and the log of played
// effects. Every test begins with the album open and the sound log emptied. The cells passed to
// the events come from model(), so a change a handler makes to a cell is visible to the
// assertions. Where a handler uses a transaction, the test also expects the database to be closed
// again, both after success and after failure.
class AlbumHandlersTest : public AlbumTest {
 protected:
  void SetUp() override {
    AlbumTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the album would be opened on a half-built fixture.
    if (HasFatalFailure()) return;
    openAlbum();
    // Must follow openAlbum, so that effects played while opening are not counted by effectPlays.
    engine::SoundSystem::clearCalls();
  }

  // Searches the open model's cells and returns the shared cell itself, or null when no cell has
  // the id.
  static std::shared_ptr<album::DataStudio> servant(const std::string& id) {
    for (const auto& c : model().getStudio()->getCells()) {
      if (c->getID() == id) return c;
    }
    return nullptr;
  }
  static std::shared_ptr<album::DataMovie> movie(const std::string& id) {
    for (const auto& c : model().getMovie()->getCells()) {
      if (c->getID() == id) return c;
    }
    return nullptr;
  }
  // Writes the coin row (type 0) directly, which bypasses UserManager. The reload brings its
  // counts in memory back in line with the table.
  static void setCoins(long long n) {
    sql("insert or replace into item_user (type, qty) values (0, " + std::to_string(n) + ");");
    UserManager::getInstance()->reloadItemCounts();
  }
  // Gives the servant its row at the level, as an opened servant has it.
  static std::shared_ptr<album::DataStudio> servantAtLevel(const std::string& id, int level) {
    // Replaces a row the servant may already have, so the level is the given one and the favourite
    // flag starts off.
    sql("insert or replace into servant_user (id, level, is_favorite) values ('" + id + "', " +
        std::to_string(level) + ", 0);");
    auto cell = servant(id);
    // The cell was filled when the album opened and does not know the new row. Without this step
    // getUser() would still return the old data. The id must have a cell, as null is not checked
    // here.
    cell->setUser(ServantUserData::selectServantUser(id));
    return cell;
  }
};

// The same event has two outcomes. With no servant row, it adds one at level 1 plus the motion
// row; with the servant present, it adds the motion row alone. Motions are indexed from 0 but
// stored from 1, so getMotions()[2] becomes motion_no 3.
TEST_F(AlbumHandlersTest, OpeningTheFirstMotionMakesTheServantAndLaterOnesOnlyTheirRow) {
  auto bird = servant("4");
  ASSERT_NE(bird, nullptr);
  // The test only means something if the servant is not owned yet: the row counted later must come
  // from the handler.
  ASSERT_EQ(count("select count(*) from servant_user where id = '4';"), 0);
  EventManager::safeTrigger(std::make_shared<album::EventServantMotionOpen>(bird->getMotions()[0]));
  EXPECT_FALSE(bird->getMotions()[0]->getIsLock());
  EXPECT_EQ(count("select level from servant_user where id = '4';"), 1);
  EXPECT_EQ(count("select count(*) from servant_motion_user where id = '4' and motion_no = 1 and tap_count = 0 "
                  "and new = 0;"),
            1);

  // Motion 2 is skipped on purpose, so the two motion rows expected below are numbers 1 and 3.
  EventManager::safeTrigger(std::make_shared<album::EventServantMotionOpen>(bird->getMotions()[2]));
  EXPECT_EQ(count("select count(*) from servant_user where id = '4';"), 1);
  EXPECT_EQ(count("select count(*) from servant_motion_user where id = '4';"), 2);
  EXPECT_EQ(count("select new from servant_motion_user where id = '4' and motion_no = 3;"), 0);
  EXPECT_EQ(effectPlays("album_open"), 2);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr) << "no transaction left open";

  // Read after both motions were opened, so the rise by one comes from the update event alone.
  // Unlocking a motion and counting it are two separate events.
  const int open = model().getStudio()->getOpen();
  EventManager::safeTrigger(std::make_shared<album::EventServantUpdate>(bird->getMotions()[2]));
  EXPECT_EQ(model().getStudio()->getOpen(), open + 1);
}

// After the failure the motion must look untouched everywhere: still locked in the cell, without a
// row in the table, and without the opening effect.
TEST_F(AlbumHandlersTest, AFailedMotionOpenRollsBackAndKeepsTheMotionLocked) {
  auto bird = servant("4");
  // A second servant row makes the insert of the first motion fail inside the transaction.
  sql("insert into servant_user (id, level, is_favorite) values ('4', 2, 0);");
  EventManager::safeTrigger(std::make_shared<album::EventServantMotionOpen>(bird->getMotions()[0]));
  EXPECT_TRUE(bird->getMotions()[0]->getIsLock());
  EXPECT_EQ(count("select count(*) from servant_motion_user where id = '4';"), 0);
  // Level 2 identifies the planted row; one made by the handler would have level 1.
  EXPECT_EQ(count("select level from servant_user where id = '4';"), 2);
  EXPECT_EQ(effectPlays("album_open"), 0);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
}

TEST_F(AlbumHandlersTest, ALevelUpSpendsAndRaisesTheLevelInOneGo) {
  auto cat = servantAtLevel("1", 3);
  // The price is computed from the cell's master data, so the test needs no fixed amount and
  // follows changes to the sample data.
  const long long price = ServantUtil::calculateLevelUpNeedCoin(3, cat->getMaster());
  ASSERT_GT(price, 0);
  ASSERT_EQ(ServantUtil::calculateLevelUpNeedBadge(3), 0);
  // Five coins more than the price: a remainder of exactly 5 proves that the price was taken once
  // and the balance was not simply cleared.
  setCoins(price + 5);
  // No badge is due below level 25, so a player without the servant's badge still levels up.
  sql("delete from badge_user where id = '1';");
  // Reset first, so that the flag found true below was set by this level up.
  UserDefaultManager::getInstance().setBool(UserDefaultManager::COIN_TUTORIAL_DONE, false);

  EventManager::safeTrigger(std::make_shared<album::EventServantLevelUp>(cat));
  EXPECT_EQ(count("select level from servant_user where id = '1';"), 4);
  EXPECT_EQ(cat->getUser().level, 4) << "the row is read again into the cell";
  EXPECT_EQ(count("select qty from item_user where type = 0;"), 5);
  // Coins are held twice, in item_user and in UserManager. Both must show 5, or the screen and the
  // table would disagree.
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), 5);
  EXPECT_TRUE(UserDefaultManager::getInstance().getBool(UserDefaultManager::COIN_TUTORIAL_DONE));
  EXPECT_EQ(effectPlays("level_up"), 1);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
}

// Covers a refusal: coins, badges, level and cell all keep their values, and no effect plays.
TEST_F(AlbumHandlersTest, ALevelUpOneBadgeShortChangesNothing) {
  auto bear = servantAtLevel("3", 25);
  const long long price = ServantUtil::calculateLevelUpNeedCoin(25, bear->getMaster());
  const int badges = ServantUtil::calculateLevelUpNeedBadge(25);
  ASSERT_GT(badges, 0);
  // The coins cover the whole price, which leaves the missing badge as the only obstacle.
  setCoins(price);
  // Servant "3" pays with badge "6"; badge ids do not follow servant ids.
  sql("insert or replace into badge_user (id, qty) values ('6', " + std::to_string(badges - 1) + ");");

  EventManager::safeTrigger(std::make_shared<album::EventServantLevelUp>(bear));
  EXPECT_EQ(count("select level from servant_user where id = '3';"), 25);
  EXPECT_EQ(bear->getUser().level, 25);
  EXPECT_EQ(count("select qty from item_user where type = 0;"), price);
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), price) << "memory equals the table";
  EXPECT_EQ(count("select qty from badge_user where id = '6';"), badges - 1);
  EXPECT_EQ(effectPlays("level_up"), 0);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr) << "no transaction left open";

  // A later album write outside any transaction stays.
  EventManager::safeTrigger(std::make_shared<album::EventMovieOpen>(movie("19")));
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '19';"), 1);
}

// Here both balances are sufficient, so the level up gets as far as spending and fails halfway.
TEST_F(AlbumHandlersTest, AFailedSpendInsideTheLevelUpRollsBackAndRereadsTheCounts) {
  auto bear = servantAtLevel("3", 25);
  const long long price = ServantUtil::calculateLevelUpNeedCoin(25, bear->getMaster());
  const int badges = ServantUtil::calculateLevelUpNeedBadge(25);
  setCoins(price);
  sql("insert or replace into badge_user (id, qty) values ('6', " + std::to_string(badges) + ");");
  // The badge spend fails after the coins went: a trigger refuses the badge row's change.
  sql("create trigger refuse_badge before update on badge_user begin select raise(abort, 'refused'); end;");

  // In SQLite raise(abort) undoes only the failing statement and leaves the transaction active.
  // The coin update made before it therefore persists until the handler rolls back.
  EventManager::safeTrigger(std::make_shared<album::EventServantLevelUp>(bear));
  // The trigger is part of the schema and would go on refusing every update of badge_user.
  sql("drop trigger refuse_badge;");
  EXPECT_EQ(count("select level from servant_user where id = '3';"), 25);
  EXPECT_EQ(bear->getUser().level, 25);
  EXPECT_EQ(count("select qty from item_user where type = 0;"), price) << "the coin spend was rolled back";
  // A rollback restores the table but not the count in memory, which therefore has to be loaded
  // anew.
  EXPECT_EQ(UserManager::getInstance()->getNowCount(ItemDefine::COIN), price) << "and read again";
  EXPECT_EQ(effectPlays("level_up"), 0);
  EXPECT_EQ(SqliteManager::getInstance()->getDbIfOpen(), nullptr);
}

// The cell is marked new while its row says new = 0. The mark thus lives in memory only, for the
// current visit.
TEST_F(AlbumHandlersTest, AMovieOpensNewWithARowThatIsNot) {
  auto coinMovie = movie("19");
  ASSERT_TRUE(coinMovie->getIsLock());
  EventManager::safeTrigger(std::make_shared<album::EventMovieOpen>(coinMovie));
  EXPECT_FALSE(coinMovie->getIsLock());
  EXPECT_TRUE(coinMovie->getIsNew());
  EXPECT_EQ(count("select count(*) from house_motion_user where id = '19' and new = 0 and motion_tap_count = 0 "
                  "and motion_auto_count = 0;"),
            1);
  EXPECT_EQ(effectPlays("album_open"), 1);

  // As with motions, the open event unlocks the movie and the update event raises the model's open
  // count.
  const int open = model().getMovie()->getOpen();
  EventManager::safeTrigger(std::make_shared<album::EventMovieUpdate>(coinMovie));
  EXPECT_EQ(model().getMovie()->getOpen(), open + 1);
}

// Switching on raises the change counter; switching off leaves the counter alone and stores the
// servant's id.
TEST_F(AlbumHandlersTest, FavouritesCountOnAndRememberOff) {
  auto cat = servantAtLevel("1", 2);
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  // Settings and favourites may already hold values, so the test compares against these baselines.
  const int changes = settings.getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT);
  const int favourites = common->getFavoriteNow();
  EventManager::safeTrigger(std::make_shared<album::EventServantFavoriteOn>(cat));
  EXPECT_EQ(settings.getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT), changes + 1);
  EXPECT_TRUE(cat->getUser().is_favorite);
  EXPECT_EQ(common->getFavoriteNow(), favourites + 1);
  EventManager::safeTrigger(std::make_shared<album::EventServantFavoriteOff>(cat));
  EXPECT_EQ(settings.getString(UserDefaultManager::FAVORITE_LAST_OFF_SERVANT), "1");
  EXPECT_FALSE(cat->getUser().is_favorite);
  // Still one above the baseline: an on and off pair counts as a single change.
  EXPECT_EQ(settings.getInt(UserDefaultManager::FAVORITE_CHANGE_COUNT), changes + 1);
}

}  // namespace
}  // namespace albumtest
