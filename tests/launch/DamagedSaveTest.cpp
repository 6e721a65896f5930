// Save folders that a phone really produces: a database keyed differently, emptied, deleted, cut short or
// damaged at its first page. Each start goes through the real title on the simulated phone: the house is
// reached, the broken file is kept beside the new one, and what the player gains afterwards is saved.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "data/UserManager.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "host/CloudStore.h"
#include "support/LaunchTest.h"
#include "scene/title/SceneTitle.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "ui/TouchSprite.h"
#include "ui/AlertDialog.h"
#include "ui/Dialog.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/SceneHouse.h"
#include "scene/title/AppDataMaker.h"
#include "util/ItemDefine.h"

namespace launchtest {
namespace {

namespace fs = std::filesystem;

std::string dbPath() { return SqliteManager::getInstance()->getDbPath(); }

// Opening for both reading and writing keeps the other bytes and the length of the file, where
// writing alone would empty it. The file has to exist already, because this mode does not create
// one.
void writeBytes(const std::string& path, std::streamoff at, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(at);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A database of someone else's: valid, but keyed with another key.
void replaceWithOtherKey(const std::string& path) {
  // With the old file gone, sqlite3_open starts an empty database. The key has to be set before
  // the first statement, so that the page holding the table is written under it; 12 is the key's
  // length without the closing zero. A failed assertion here leaves only this function, and the
  // calling test runs on.
  fs::remove(path);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_key(db, "another-key1", 12);
  ASSERT_EQ(sqlite3_exec(db, "create table item_user (type integer primary key, qty integer);", nullptr, nullptr,
                         nullptr),
            SQLITE_OK);
  sqlite3_close(db);
}

// One way to spoil the save. keepsAFile decides whether the test expects a .broken file
// afterwards: an empty file still counts as one, while a deleted file leaves nothing to set aside.
struct Damage {
  const char* what;
  std::function<void(const std::string& path)> apply;
  bool keepsAFile;  // a broken file is there to be kept
};

// The sizes matter here: cutting short leaves a third of the bytes, rounded down, and the first
// page damage overwrites bytes 40 to 103 without changing the length. Garbage replaces the whole
// content with 20000 equal letters.
const std::vector<Damage> kDamages = {
    {"keyed with another key", replaceWithOtherKey, true},
    {"zero bytes", [](const std::string& path) { fs::resize_file(path, 0); }, true},
    {"deleted", [](const std::string& path) { fs::remove(path); }, false},
    {"cut short", [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 3); }, true},
    {"first page damaged", [](const std::string& path) { writeBytes(path, 40, std::string(64, '\x5a')); }, true},
    {"garbage", [](const std::string& path) {
       std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(20000, 'g');
     }, true},
};

class DamagedSaveTest : public LaunchTest {
 protected:
  // A new process on the same save.
  void restart() {
    // The director is reset before the new process begins, and the log is cleared last. Later log
    // checks therefore see only lines written after the restart.
    director()->reset();
    startProcess();
    clearLog();
  }
  static std::int64_t coins() { return UserManager::getInstance()->getNowCount(ItemDefine::COIN); }
  static void grantCoins(int n) {
    // The gain has to be committed here, because the tests restart afterwards and expect to read
    // it back from the database file.
    SqliteTransaction transaction;
    UserManager::getInstance()->gainItem(ItemDefine::createItemReward(ItemDefine::COIN, "", 0, n));
    transaction.commit();
  }
};

// The parameter sits in a class of its own because a fixture with one runs through TEST_P, while
// the plain tests below use TEST_F on the base.
class DamagedDatabaseTest : public DamagedSaveTest, public ::testing::WithParamInterface<Damage> {};

// Three starts share one save folder: the first makes a game worth losing, the second meets the
// damage, and the third proves that the replacement database is an ordinary one.
TEST_P(DamagedDatabaseTest, IsKeptAsideAndANewGameSavesWhatIsGained) {
  const Damage& damage = GetParam();
  ASSERT_TRUE(startToHouse());
  const std::int64_t start = coins();
  // The 1000 coins tell the two games apart: had the old database survived, the count after the
  // damage would be start + 1000 and not start.
  grantCoins(1000);

  restart();
  // The damage falls between the restart and the next start, so that the new process meets it when
  // it first opens the save.
  damage.apply(dbPath());
  ASSERT_TRUE(startToHouse());
  const std::vector<std::string> errors = logLines("the database ");
  // Exactly one report is expected, and the test stops here otherwise, because the next line reads
  // the first entry.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("building a new one"), std::string::npos) << errors[0];
  EXPECT_EQ(fs::exists(dbPath() + ".broken"), damage.keepsAFile);
  // This line of the log tells which way the tap on the title went: a rebuilt database here, an
  // up-to-date one on the third start.
  EXPECT_EQ(logLines("tap: "), (std::vector<std::string>{"tap: building the database"}));
  // A new game: the coins of the lost one are gone.
  EXPECT_EQ(coins(), start);
  grantCoins(7);

  // Nothing is damaged this time. The restart emptied the log, so a line about the database could
  // only come from this start, and a .broken.1 would mean that the good new file had been set
  // aside too.
  restart();
  ASSERT_TRUE(startToHouse());
  EXPECT_TRUE(logLines("the database ").empty()) << "the new database reads";
  EXPECT_EQ(logLines("tap: "), (std::vector<std::string>{"tap: the database is up to date"}));
  EXPECT_EQ(coins(), start + 7);
  EXPECT_EQ(fs::exists(dbPath() + ".broken"), damage.keepsAFile);
  EXPECT_FALSE(fs::exists(dbPath() + ".broken.1"));
}

INSTANTIATE_TEST_SUITE_P(SaveFolders, DamagedDatabaseTest, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces are dropped: "zero bytes" becomes "zerobytes".
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c) {
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

TEST_F(DamagedSaveTest, ASecondBrokenFileTakesTheNextFreeName) {
  ASSERT_TRUE(startToHouse());
  // Each round empties the database that the round before has built. The kept files pile up, so
  // the first round yields .broken, the second finds that name taken and yields .broken.1, and the
  // third .broken.2.
  for (const char* kept : {".broken", ".broken.1", ".broken.2"}) {
    restart();
    fs::resize_file(dbPath(), 0);
    ASSERT_TRUE(startToHouse()) << kept;
    EXPECT_TRUE(fs::exists(dbPath() + kept)) << kept;
  }
  EXPECT_FALSE(fs::exists(dbPath() + ".broken.3"));
}

TEST_F(DamagedSaveTest, FirstRunValuesLostToAKillAreWrittenAtTheNextTap) {
  ASSERT_TRUE(startToHouse());
  restart();
  // As a kill after the last version's commit leaves them.
  SqliteManager::getInstance()->insertOrUpdate("delete from house_active; delete from house_snapshot;");
  // The start time lives in the settings and not in the database, so it has to be removed
  // separately from the two tables' rows.
  engine::UserDefault::getInstance().deleteKey(UserDefaultManager::makeKey(UserDefaultManager::START_TIME));
  ASSERT_TRUE(startToHouse());
  EXPECT_EQ(logLines("tap: "), (std::vector<std::string>{"tap: the database is up to date"}));
  // The rows come back although the log shows no rebuild: the values are checked for on their own,
  // not only when a database is created.
  EXPECT_EQ(testsupport::queryInt("select count(*) from house_active;"), 3);
  EXPECT_EQ(testsupport::queryInt("select count(*) from house_snapshot;"), 1);
  EXPECT_TRUE(UserDefaultManager::getInstance().has(UserDefaultManager::START_TIME));
}

TEST_F(DamagedSaveTest, FirstRunValuesThatCannotBeWrittenShowTheStorageError) {
  ASSERT_TRUE(startToHouse());
  restart();
  // The row is missing and its insert fails, as on a full disk.
  SqliteManager::getInstance()->create(
      "delete from house_snapshot; create trigger full_disk before insert on house_snapshot "
      "begin select raise(abort, 'database or disk is full'); end;");
  // The title is driven by hand because startToHouse expects to reach the house, and here the tap
  // has to end in an alert.
  launchToTitle();
  tapScreen();
  frame(5);
  std::vector<Dialog*> dialogs = openDialogs();
  ASSERT_EQ(dialogs.size(), 1u);
  auto* alert = dynamic_cast<AlertDialog*>(dialogs[0]);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), title::SceneTitle::kStorageErrorText);
  // Without a loading line, the failed write is known to have stopped the start before loading
  // began.
  EXPECT_TRUE(logLines("loading").empty());
}

TEST_F(DamagedSaveTest, TemporaryFilesOfAKilledRunAreRemovedAtTheNextLaunch) {
  ASSERT_TRUE(startToHouse());
  restart();
  const std::string folder = engine::FileUtils::getInstance().getWritablePath();
  // The leftover is planted after the restart and before the launch, and the title is not tapped:
  // launching alone has to remove it. The database must survive that clean-up.
  std::ofstream(folder + "UserDefault.xml.tmp-1-0") << "half a settings file";
  launch();
  EXPECT_FALSE(fs::exists(folder + "UserDefault.xml.tmp-1-0"));
  EXPECT_TRUE(fs::exists(dbPath()));
}

// The update text is an SQL expression put into the statement as it stands. A literal therefore
// brings its own quotes, and an expression may use the row's old value. The what text serves as
// the test's name, so it must hold no spaces.
struct CacheDamage {
  const char* what;
  const char* collection;
  const char* update;  // what the damage does to the collection's cached rows
};

class DamagedCacheTest : public DamagedSaveTest, public ::testing::WithParamInterface<CacheDamage> {};

TEST_P(DamagedCacheTest, IsACacheMissThatTheCloudAnswers) {
  const CacheDamage& damage = GetParam();
  ASSERT_TRUE(startToHouse());
  grantCoins(5);
  // The coins are the player's own data, kept apart from the cached master data, so this count has
  // to come through the damage unchanged.
  const std::int64_t held = coins();
  restart();
  SqliteManager::getInstance()->insertOrUpdate(std::string("update master_cache set data_json_str = ") +
                                               damage.update + " where collection_name = '" + damage.collection +
                                               "';");
  ASSERT_TRUE(startToHouse());
  // Comparing the whole list shows that the other collections were still answered from the cache.
  EXPECT_EQ(cloudReads(), (std::vector<std::string>{damage.collection})) << "that one alone, from the cloud";
  // One row means that the fresh answer replaced the damaged row and was not added beside it.
  EXPECT_EQ(testsupport::queryInt(std::string("select count(*) from master_cache where collection_name = '") +
                                  damage.collection + "';"),
            1);
  EXPECT_EQ(coins(), held);
  grantCoins(3);

  // A second start without cloud reads shows that the fetched answer was stored and can be read
  // back.
  restart();
  ASSERT_TRUE(startToHouse());
  EXPECT_TRUE(cloudReads().empty());
  EXPECT_EQ(coins(), held + 3);
}

// The first two values are well-formed JSON, so parsing alone does not catch them; the shape has
// to be checked. The third keeps the row's text but puts a zero character between its tenth and
// eleventh characters.
INSTANTIATE_TEST_SUITE_P(
    SaveFolders, DamagedCacheTest,
    ::testing::Values(CacheDamage{"WrongShape", "house", "'{\"servant_appear_frame\":\"600\"}'"},
                      CacheDamage{"WrongShapeOfACollection", "item", "'[{\"id\":1}]'"},
                      CacheDamage{"NulByte", "food", "substr(data_json_str, 1, 10) || char(0) || substr(data_json_str, 11)"}),
    [](const ::testing::TestParamInfo<CacheDamage>& info) { return std::string(info.param.what); });

TEST_F(DamagedSaveTest, ACloudAnswerThatDoesNotFitShowsTheErrorDialogWhoseCloseRestartsTheTitle) {
  testsupport::TempFolder cloud;
  // The test spoils a copy, so the default cloud folder that other tests use stays as it was.
  fs::copy(host::CloudStore::defaultFolder(), cloud.path(), fs::copy_options::recursive);
  std::ofstream(cloud.path() + "/house/base.json", std::ios::trunc) << R"({"servant_appear_frame":"600"})";
  host::CloudStore::getInstance().setFolder(cloud.path() + "/");
  launchToTitle();
  // This pointer is kept only to compare addresses later. It must not be followed once the title
  // has been replaced.
  title::SceneTitle* first = running<title::SceneTitle>();
  tapScreen();
  ASSERT_TRUE(frameUntil([] { return openDialogs().size() == 1; }));
  auto* alert = dynamic_cast<AlertDialog*>(openDialogs()[0]);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getMsg(), title::SceneTitle::kReadFailureText);
  EXPECT_EQ(logLines("broken master document house/base").size(), 1u);

  frame(30);  // the dialog has opened
  std::vector<TouchSprite*> buttons = touchSprites(alert);
  ASSERT_EQ(buttons.size(), 1u);
  tapSprite(buttons[0]);
  // Waiting for some title would succeed at once, since one is already running. The test needs a
  // different one, and the null check covers frames in which the running scene is not a title.
  ASSERT_TRUE(frameUntil([first] {
    auto* now = running<title::SceneTitle>();
    return now && now != first;
  }));
}

}  // namespace
}  // namespace launchtest
