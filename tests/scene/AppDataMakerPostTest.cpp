// The post-release step: versions of "init/version_post.txt" with their scripts, and the fix of "9.0.0" that
// grants the servants owned goods call for; failures are rolled back and tried again on the next start.
#include "tests/scene/AppDataMakerTest.h"

#include "data/GoodsUserData.h"
#include "data/ServantUserData.h"
#include "support/LogCapture.h"

namespace titletest {
namespace {

class AppDataMakerPostTest : public AppDataMakerTest {
 protected:
  void SetUp() override {
    AppDataMakerTest::SetUp();
    // The post-release scripts and the fix write to tables that the normal build creates. As a
    // fatal check in SetUp, a failed build also skips the test body.
    ASSERT_EQ(build(), (Events{"max 4", "tick", "tick", "tick", "tick"}));
  }

  static void addGoodsMaster(const std::string& id, const std::vector<std::string>& servants) {
    Goods goods;
    goods.id = id;
    for (const std::string& servant : servants) goods.servant_up_specific_list.push_back({servant, 5});
    MasterCacheManager::getInstance()->goodsVlist.push_back(goods);
  }

  // Runs the step; whether its callback ran before it returned.
  static bool post() {
    // Stays false if the callback comes late or not at all, so a true result means it ran during
    // the call.
    bool done = false;
    AppDataMaker::makePost([&] { done = true; });
    return done;
  }

  static std::vector<std::string> servants() { return rows("select id from servant_user order by id;"); }
  // Joins both columns into one text, so servant 2 with motion 1 reads "2,1".
  static std::vector<std::string> servantMotions() {
    return rows("select id || ',' || motion_no from servant_motion_user order by id, motion_no;");
  }
};

TEST_F(AppDataMakerPostTest, ServantFixGrantsTheServantsOwnedGoodsCallForOnce) {
  // Servant 3 is called for by both goods and must be granted once: {2, 3} and {3, 4} give 2, 3
  // and 4.
  addGoodsMaster("1", {"2", "3"});
  addGoodsMaster("2", {"3", "4"});
  addGoodsMaster("3", {"9"});  // not owned: its servant is not granted
  GoodsUserData::insertGoodsUser("1", 1, 0);
  GoodsUserData::insertGoodsUser("2", 1, 0);
  // Already owned at level 3 and with its motion. The fix must leave both as they are, which the
  // level check below confirms.
  ServantUserData::insertServantUser("2", 3);
  ServantUserData::insertServantMotionUser("2", 1, 7);
  EXPECT_FALSE(applied("9.0.0"));

  EXPECT_TRUE(post());
  EXPECT_TRUE(applied("9.0.0"));
  EXPECT_EQ(servants(), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(servantMotions(), (std::vector<std::string>{"2,1", "3,1", "4,1"}));
  EXPECT_EQ(rows("select level from servant_user where id = '2';"), (std::vector<std::string>{"3"}));

  // Applied once: the next start grants nothing more.
  ServantUserData::insertServantUser("5", 1);
  // Servant 3 came from the fix. If the fix ran a second time it would be granted again, so its
  // absence below proves the flag was respected.
  SqliteManager::getInstance()->insertOrUpdate("delete from servant_user where id = '3';");
  EXPECT_TRUE(post());
  EXPECT_EQ(servants(), (std::vector<std::string>{"2", "4", "5"}));
}

TEST_F(AppDataMakerPostTest, GoodsWithoutAMasterRecordRollsTheFixBackForTheNextStart) {
  addGoodsMaster("1", {"3"});
  GoodsUserData::insertGoodsUser("1", 1, 0);
  GoodsUserData::insertGoodsUser("8", 1, 0);  // no master record
  {
    LogCapture log;
    // The callback runs even though the fix fails, so the failure does not hold up the start. It
    // shows only in the log and in the flag that stays unset.
    EXPECT_TRUE(post());
    EXPECT_TRUE(log.contains("9.0.0"));
  }
  EXPECT_FALSE(applied("9.0.0"));
  // Goods 1 has a master record and calls for servant 3, yet nothing is kept: the fix is applied
  // whole or not at all.
  EXPECT_TRUE(servants().empty());
  EXPECT_FALSE(SqliteManager::getInstance()->isExistsDb());

  // With the record in place the retry grants the servants of both goods, 3 and 6.
  addGoodsMaster("8", {"6"});
  EXPECT_TRUE(post());
  EXPECT_TRUE(applied("9.0.0"));
  EXPECT_EQ(servants(), (std::vector<std::string>{"3", "6"}));
}

TEST_F(AppDataMakerPostTest, FixCalledAloneThrowsForGoodsWithoutAMasterRecord) {
  GoodsUserData::insertGoodsUser("8", 1, 0);
  try {
    // Called for one version, the step throws instead of logging, so the caller sees the code.
    AppDataMaker::makePost(std::string("9.0.0"));
    ADD_FAILURE() << "nothing was thrown";
  } catch (int code) {
    EXPECT_EQ(code, -1);
  }
  EXPECT_FALSE(SqliteManager::getInstance()->isExistsDb());
  EXPECT_NO_THROW(AppDataMaker::makePost(std::string("9.0.1")));  // no fix of its own
}

TEST_F(AppDataMakerPostTest, FailedVersionEndsTheStepAndIsTriedAgainAlone) {
  writeAsset("init/version_post.txt", "9.0.0;\n9.1.0;9.2.0");
  // The script ends the transaction itself, so 9.1.0 cannot be committed and its row 'e1' is
  // undone.
  writeAsset("init/9.1.0/dml_0.sql", "insert into game_event_user values ('e1');rollback;");
  writeAsset("init/9.2.0/dml_0.sql", "insert into game_event_user values ('e2');");

  EXPECT_TRUE(post());
  EXPECT_TRUE(applied("9.0.0"));
  EXPECT_FALSE(applied("9.1.0"));
  // The script of 9.2.0 is sound, but a failed version ends the step and the ones after it wait
  // for the next start.
  EXPECT_FALSE(applied("9.2.0"));
  EXPECT_TRUE(rows("select id from game_event_user;").empty());

  writeAsset("init/9.1.0/dml_0.sql", "insert into game_event_user values ('e1');");
  EXPECT_TRUE(post());
  EXPECT_TRUE(applied("9.1.0"));
  EXPECT_TRUE(applied("9.2.0"));
  EXPECT_EQ(rows("select id from game_event_user order by id;"), (std::vector<std::string>{"e1", "e2"}));
}

TEST_F(AppDataMakerPostTest, NothingToApplyOnlyCallsBack) {
  struct ListCase {
    const char* list;
    const char* flagged;  // set before the step
  };
  // The first two lists hold no version. In the third, the flag on the last entry, 9.4.0, is
  // enough to skip 9.3.0 before it, even though that one was not applied.
  for (const ListCase& c : {ListCase{"", nullptr}, ListCase{";\r\n", nullptr}, ListCase{"9.3.0;9.4.0", "9.4.0"}}) {
    SCOPED_TRACE(c.list);
    writeAsset("init/version_post.txt", c.list);
    // Would leave a row 'e3' if 9.3.0 were run, which the last check looks for.
    writeAsset("init/9.3.0/dml_0.sql", "insert into game_event_user values ('e3');");
    if (c.flagged) settings().setIsInitVersion(c.flagged);
    EXPECT_TRUE(post());
    EXPECT_FALSE(applied("9.3.0"));
    EXPECT_TRUE(rows("select id from game_event_user;").empty());
  }
}

}  // namespace
}  // namespace titletest
