// Building the database from the version list: what is applied, the steps reported, the first-run values,
// and failures that stop the build without ending the process.
#include "tests/scene/AppDataMakerTest.h"

#include <filesystem>
#include <functional>

#include "engine/files/UserDefault.h"
#include "util/DateUtil.h"

namespace titletest {
namespace {

// One step for each version still to be applied plus a closing one: the three versions of the list
// give "max 4" and four ticks.
const Events kFreshBuild = {"max 4", "tick", "tick", "tick", "tick"};

TEST_F(AppDataMakerTest, FreshBuildOnItsOwnThreadAppliesEveryVersionAndTheFirstRunValues) {
  EXPECT_FALSE(AppDataMaker::check());
  EXPECT_EQ(buildOnThread(), kFreshBuild);

  for (const char* version : {"1.0.0", "1.0.1", "1.0.2"}) EXPECT_TRUE(applied(version)) << version;
  EXPECT_TRUE(AppDataMaker::check());
  EXPECT_EQ(testsupport::queryInt("select qty from item_user where type = 0;"), 30);

  // No music volume was set beforehand, so the first-run value of 0.5 is expected here. A later
  // test passes 0.8 for a volume that was already there.
  expectFirstRunValues(0.5f);
  EXPECT_FALSE(SqliteManager::getInstance()->isExistsDb());
}

TEST_F(AppDataMakerTest, StartTimeIsTheFirstOfFebruary1975InLocalTime) {
  struct ZoneCase {
    const char* zone;
    std::int32_t seconds;
  };
  // POSIX zone strings count west of Greenwich as positive, so "JST-9" is nine hours ahead of UTC.
  // The same local time then comes 9 * 3600 = 32400 seconds earlier: 160448460 - 32400 =
  // 160416060.
  for (const ZoneCase& c : {ZoneCase{"JST-9", kStartTimeJapan}, ZoneCase{"UTC0", 160448460}}) {
    SCOPED_TRACE(c.zone);
    // Stays in force to the end of the pass, since both conversions below depend on the local
    // zone.
    FixedTimeZone zone(c.zone);
    EXPECT_EQ(DateUtil::getTime(AppDataMaker::getStartTime()), c.seconds);
    EXPECT_EQ(DateUtil::convertTmToStr(c.seconds, "%Y-%m-%d %H:%M:%S"), "1975-02-01 01:01:00");
  }
}

TEST_F(AppDataMakerTest, UpToDateDatabaseBuildsNothing) {
  ASSERT_EQ(build(), kFreshBuild);
  // Marks a first-run row with a value the builder would not write, so that writing the rows again
  // would show.
  SqliteManager::getInstance()->insertOrUpdate("update house_active set id = '7' where type = 0;");
  // Moves the clock away from kNow. If the build wrote the stamina time again, it would hold kNow
  // + 500 instead of kNow.
  clock_.advanceSeconds(500);

  // No version is left to apply, so only the closing step is counted and ticked.
  EXPECT_EQ(build(), (Events{"max 1", "tick"}));
  EXPECT_EQ(rows("select id from house_active where type = 0;"), (std::vector<std::string>{"7"}));
  EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME), std::to_string(kNow));
}

TEST_F(AppDataMakerTest, AppendedVersionIsAppliedAlone) {
  ASSERT_EQ(build(), kFreshBuild);
  // Differs from the first-run value of 1, so the last check can tell a kept setting from one
  // written again.
  settings().setInt(UserDefaultManager::FAVORITE_MAX, 4);
  clock_.advanceSeconds(500);
  // The test's asset folder is searched before Resources/, so this list replaces the shipped one.
  // The first three versions are already flagged as applied and only 2.0.0 is new.
  writeAsset("init/version.txt", "1.0.0;1.0.1;1.0.2;\n2.0.0;\n");
  writeAsset("init/2.0.0/ddl_0.sql", "create table extra (\nid text primary key\n);");
  writeAsset("init/2.0.0/dml_0.sql", "insert into extra values ('a');");
  EXPECT_FALSE(AppDataMaker::check());

  // One new version plus the closing step.
  EXPECT_EQ(build(), (Events{"max 2", "tick", "tick"}));
  EXPECT_TRUE(applied("2.0.0"));
  EXPECT_EQ(rows("select id from extra;"), (std::vector<std::string>{"a"}));
  // Still a single row: the first-run rows are not inserted again with a later version.
  EXPECT_EQ(rows("select count(*) from house_snapshot;"), (std::vector<std::string>{"1"}));
  EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME), std::to_string(kNow));
  EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 4);
}

TEST_F(AppDataMakerTest, EmptyVersionListHasNothingToApply) {
  // Line breaks and empty entries are dropped, so these three texts all come down to no version at
  // all.
  for (const char* text : {"", "\r\n", ";;\n;"}) {
    SCOPED_TRACE(testing::PrintToString(text));
    writeAsset("init/version.txt", text);
    EXPECT_TRUE(AppDataMaker::readVersionList(AppDataMaker::VERSION_LIST).empty());
    EXPECT_TRUE(AppDataMaker::check());
    // The closing step is still reported, but with no version applied it writes no first-run
    // values, as the empty stamina time below shows.
    EXPECT_EQ(build(), (Events{"max 1", "tick"}));
  }
  EXPECT_FALSE(hasTable("item_user"));
  EXPECT_TRUE(settings().getString(UserDefaultManager::STAMINA_FULL_TIME).empty());
}

TEST_F(AppDataMakerTest, VersionListDropsLineBreaksAndEmptyEntries) {
  // Line breaks go before the text is split, which is why "1.0.\n1" becomes "1.0.1". The doubled
  // semicolon and the one that follows the first line break leave empty entries, and those are
  // dropped.
  writeAsset("init/version.txt", "1.0.0;\r\n;1.0.\n1;;1.0.2\r\n");
  EXPECT_EQ(AppDataMaker::readVersionList(AppDataMaker::VERSION_LIST),
            (std::vector<std::string>{"1.0.0", "1.0.1", "1.0.2"}));
}

TEST_F(AppDataMakerTest, ScriptsRunInOrderEachOnItsOwnAndAVersionWithoutScriptsIsStillApplied) {
  // No script is written for 2.0.1. It still counts as a step and is flagged as applied.
  writeAsset("init/version.txt", "2.0.0;2.0.1");
  writeAsset("init/2.0.0/ddl_0.sql", "create table a (\r\nx integer\r\n);");
  writeAsset("init/2.0.0/ddl_1.sql", "create table b (y integer);");
  writeAsset("init/2.0.0/ddl_3.sql", "create table never (z integer);");  // after a gap: not run
  // Needs table a from ddl_0, as dml_1 needs table b from ddl_1, so data that ran before its
  // definitions would fail. It also holds two statements, and both must run.
  writeAsset("init/2.0.0/dml_0.sql", "insert into a values (1);insert into a values (2);");
  writeAsset("init/2.0.0/dml_1.sql", "insert into b values\n(3);");

  EXPECT_EQ(build(), (Events{"max 3", "tick", "tick", "tick"}));
  EXPECT_TRUE(applied("2.0.0"));
  EXPECT_TRUE(applied("2.0.1"));
  EXPECT_EQ(rows("select x from a;"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(rows("select y from b;"), (std::vector<std::string>{"3"}));
  EXPECT_FALSE(hasTable("never"));
}

TEST_F(AppDataMakerTest, AFailingStatementRollsItsVersionBackAndTheNextBuildAppliesIt) {
  struct Case {
    const char* what;
    const char* asset;
    const char* script;
  };
  // The first case fails at its second statement, after a row has gone in and before the third can
  // run. The last one inserts 1 twice into a primary key column. The middle one fails in the
  // definitions, when table a has already been created.
  const Case cases[] = {
      {"a missing table in the data", "init/2.0.0/dml_0.sql",
       "insert into a values (1);insert into missing values (1);insert into a values (2);"},
      {"a syntax error in the definitions", "init/2.0.0/ddl_1.sql", "create tabel b (y integer);"},
      {"a constraint", "init/2.0.0/dml_0.sql", "insert into a values (1);insert into a values (1);"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one database and one settings store, so the flags and table a left by the
    // previous pass are cleared here. Table b may remain, which is why its script says "if not
    // exists".
    settings().clearIsInitVersion("2.0.0");
    settings().clearIsInitVersion("2.0.1");
    SqliteManager::getInstance()->create("drop table if exists a;");
    writeAsset("init/version.txt", "2.0.0;2.0.1");
    writeAsset("init/2.0.0/ddl_0.sql", "create table a (x integer primary key);");
    writeAsset("init/2.0.0/ddl_1.sql", "create table if not exists b (y integer);");
    writeAsset("init/2.0.0/dml_0.sql", "insert into a values (1);");
    // Overwrites one of the good scripts above, so it has to come after them.
    writeAsset(c.asset, c.script);

    // Three steps are announced but none is ticked: a tick follows a version that succeeded, and
    // the first one fails. 2.0.1 is not attempted after it.
    EXPECT_EQ(build(), (Events{"max 3", "failed 2.0.0"}));
    EXPECT_FALSE(applied("2.0.0"));
    EXPECT_FALSE(applied("2.0.1"));
    EXPECT_FALSE(hasTable("a")) << "the version's transaction was rolled back";
    EXPECT_FALSE(AppDataMaker::check());

    // Mended, the next build applies it whole.
    writeAsset("init/2.0.0/ddl_1.sql", "create table if not exists b (y integer);");
    writeAsset("init/2.0.0/dml_0.sql", "insert into a values (1);");
    EXPECT_EQ(build(), (Events{"max 3", "tick", "tick", "tick"}));
    EXPECT_TRUE(applied("2.0.0"));
    // A single row shows that nothing of the failed attempt was left behind.
    EXPECT_EQ(rows("select x from a;"), (std::vector<std::string>{"1"}));
  }
}

TEST_F(AppDataMakerTest, VersionWhoseCommitFailsStaysUnappliedAndEndsTheBuild) {
  // The script ends the version's transaction itself, so its commit finds none and fails.
  writeAsset("init/version.txt", "1.0.0;5.0.0;1.0.1;1.0.2");
  writeAsset("init/5.0.0/ddl_0.sql", "create table five (x integer);rollback;");

  // Four versions plus the closing step are announced. 1.0.0 ticks, 5.0.0 fails, and the versions
  // listed after it are not attempted, although their numbers are lower: the order of the list
  // decides.
  EXPECT_EQ(buildOnThread(), (Events{"max 5", "tick", "failed 5.0.0"}));
  EXPECT_TRUE(applied("1.0.0"));
  EXPECT_FALSE(applied("5.0.0"));
  EXPECT_FALSE(applied("1.0.1"));
  EXPECT_FALSE(hasTable("five"));
  // The first version stays applied, so its first-run values are written now.
  EXPECT_EQ(rows("select count(*) from house_active;"), (std::vector<std::string>{"3"}));
  EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME), std::to_string(kNow));
  // Still unset, unlike the stamina time above: this value does not come with 1.0.0 and has to
  // wait for a version that was not reached.
  EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 0);

  // Retried once the cause is gone: only what is missing is applied.
  writeAsset("init/5.0.0/ddl_0.sql", "create table five (x integer);");
  // The stamina time was already written by the failed build. With the clock moved on, the check
  // below shows that the retry leaves it at kNow.
  clock_.advanceSeconds(500);
  // 1.0.0 is skipped, so 5.0.0, 1.0.1, 1.0.2 and the closing step make four.
  EXPECT_EQ(buildOnThread(), (Events{"max 4", "tick", "tick", "tick", "tick"}));
  EXPECT_TRUE(hasTable("five"));
  EXPECT_TRUE(AppDataMaker::check());
  EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME), std::to_string(kNow));
  EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 1);
}

TEST_F(AppDataMakerTest, DatabaseThatCannotBeOpenedIsReportedNotThrown) {
  // A folder at the database's own path keeps SQLite from opening a file there.
  ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(SqliteManager::getInstance()->getDbPath()));
  // Run on a thread because an exception that leaves a std::thread ends the process. The failure
  // has to arrive through the callback instead.
  EXPECT_EQ(buildOnThread(), (Events{"max 4", "failed 1.0.0"}));
  EXPECT_FALSE(applied("1.0.0"));
  EXPECT_TRUE(settings().getString(UserDefaultManager::STAMINA_FULL_TIME).empty());

  std::string reason;
  // The step and tick callbacks are null here, so the failure must be reported without them.
  AppDataMaker::make(nullptr, nullptr, [&](const AppDataMaker::Failure& failure) { reason = failure.reason; });
  EXPECT_EQ(reason, "database error 1");
}

TEST_F(AppDataMakerTest, OneVersionThrowsWhenItsTransactionCannotBegin) {
  ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(SqliteManager::getInstance()->getDbPath()));
  try {
    // This overload takes one version and throws an int, where the one taking callbacks reports a
    // Failure. The handler below checks the number itself, not just that something was thrown.
    AppDataMaker::make(std::string("1.0.0"));
    ADD_FAILURE() << "nothing was thrown";
  } catch (int code) {
    EXPECT_EQ(code, 1);
  }
  EXPECT_FALSE(applied("1.0.0"));
}

}  // namespace
}  // namespace titletest

namespace titletest {
namespace {

// Where a first start was killed: after the "1.0.0" commit, the first-run values are written only later.
TEST_F(AppDataMakerTest, AFirstStartKilledAfterTheFirstCommitIsFinishedByTheNextStart) {
  struct Case {
    const char* what;
    // Brings the database and the settings to the state in which the killed start left them.
    std::function<void()> killedStart;
  };
  const Case cases[] = {
      {"right after the commit", [] { AppDataMaker::make("1.0.0"); }},
      {"after all three versions", [] {
         for (const char* version : {"1.0.0", "1.0.1", "1.0.2"}) AppDataMaker::make(version);
       }},
      {"after the rows, before the settings", [] {
         // Writes the rows and the settings, then deletes three of the settings again, which
         // leaves the state of a start that ended between the two.
         AppDataMaker::make("1.0.0");
         AppDataMaker::makeLast({"1.0.0"});
         for (auto key : {UserDefaultManager::STAMINA_FULL_TIME, UserDefaultManager::START_TIME_COPY,
                          UserDefaultManager::SE_VOLUME}) {
           engine::UserDefault::getInstance().deleteKey(UserDefaultManager::makeKey(key));
         }
       }},
      {"between the rows", [] {
         // Takes away the third slot and the snapshot row but leaves the first two slots, so the
         // next start has to fill in what is missing without duplicating what is there.
         AppDataMaker::make("1.0.0");
         AppDataMaker::makeLast({"1.0.0"});
         SqliteManager::getInstance()->insertOrUpdate("delete from house_active where type = 2;");
         SqliteManager::getInstance()->insertOrUpdate("delete from house_snapshot;");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one fixture, so flags, settings and the database file are all cleared to
    // make each pass a first start again.
    for (const char* version : {"1.0.0", "1.0.1", "1.0.2"}) settings().clearIsInitVersion(version);
    for (auto key : {UserDefaultManager::BGM_VOLUME, UserDefaultManager::SE_VOLUME,
                     UserDefaultManager::STAMINA_FULL_TIME, UserDefaultManager::START_TIME,
                     UserDefaultManager::START_TIME_COPY, UserDefaultManager::FAVORITE_MAX}) {
      engine::UserDefault::getInstance().deleteKey(UserDefaultManager::makeKey(key));
    }
    std::filesystem::remove(SqliteManager::getInstance()->getDbPath());
    c.killedStart();
    // Set after the killed start, because some cases have already written the first-run volume by
    // then. The next build must leave 0.8 alone.
    settings().setFloat(UserDefaultManager::BGM_VOLUME, 0.8f);

    // Only the last event is compared, since the number of steps differs: with one version applied
    // two are left, giving "max 3", and with all three applied it is "max 1".
    EXPECT_EQ(build().back(), "tick");
    expectFirstRunValues(0.8f);  // the player's own music volume stays
    EXPECT_TRUE(AppDataMaker::check());
  }
}

TEST_F(AppDataMakerTest, FirstRunRowsThatCannotBeWrittenFailTheBuild) {
  AppDataMaker::make("1.0.0");
  SqliteManager::getInstance()->create("drop table house_active;");
  // 1.0.1 and 1.0.2 are applied and ticked, then the closing step fails on the dropped table. That
  // failure belongs to no version, so the name after "failed " is empty.
  EXPECT_EQ(build(), (Events{"max 3", "tick", "tick", "failed "}));
  // Called directly, the same work throws instead of reporting.
  EXPECT_THROW(AppDataMaker::makeMissing(), int);
  EXPECT_EQ(testsupport::queryInt("select count(*) from house_snapshot;"), 0) << "rolled back with the slots";
  EXPECT_FALSE(SqliteManager::getInstance()->isExistsDb());
}

}  // namespace
}  // namespace titletest
