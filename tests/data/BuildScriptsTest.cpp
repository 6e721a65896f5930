// The database build scripts among the assets, applied as the builder applies them.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "data/SqliteManager.h"
#include "engine/files/FileUtils.h"
#include "support/TempDatabase.h"

namespace {

using testsupport::queryInt;
using testsupport::queryTexts;
using testsupport::TempDatabase;

struct TableShape {
  const char* table;
  std::vector<std::string> columns;
  const char* primaryKey;  // null: no key and no unique index (the table takes multi-row or repeated inserts)
};

const std::vector<TableShape> kTables = {
    {"item_user", {"type", "qty"}, "type"},
    {"food_user", {"id", "qty", "give_count"}, "id"},
    {"goods_user", {"id", "level", "give_count"}, "id"},
    {"golden_user", {"id", "level"}, "id"},
    {"badge_user", {"id", "qty"}, "id"},
    {"album_user", {"id", "new"}, "id"},
    {"house_active", {"type", "id", "finish_time"}, "type"},
    {"house_snapshot", {"id", "snapshot_time", "servant_frame_count"}, "id"},
    {"house_snapshot_poo", {"seq", "x", "y", "friendly", "bonus"}, nullptr},
    {"house_snapshot_golden", {"id", "x", "y", "last_effect_time"}, nullptr},
    {"house_snapshot_servant", {"id", "motion_no", "location_type"}, nullptr},
    {"house_motion_user", {"id", "new", "motion_tap_count", "motion_auto_count"}, "id"},
    {"servant_user", {"id", "level", "is_favorite"}, "id"},
    {"servant_motion_user", {"id", "motion_no", "tap_count", "new"}, nullptr},
    {"trade_item_user", {"trade_id", "trade_item_id", "is_open", "is_receive"}, nullptr},
    {"game_event_user", {"id"}, "id"},
    {"master_cache", {"collection_name", "document_name", "query_json_str", "data_json_str"}, nullptr},
};

// Keeps the order of the version list, and within a version the order of its scripts, so that a
// later script finds the tables an earlier one created.
std::vector<std::string> allScriptAssets() {
  std::vector<std::string> assets;
  for (const auto& version : testsupport::readVersionList("init/version.txt")) {
    for (const auto& asset : testsupport::scriptAssets(version)) assets.push_back(asset);
  }
  return assets;
}

TEST(BuildScriptsVersions, ListTheVersionsOldestFirst) {
  EXPECT_EQ(testsupport::readVersionList("init/version.txt"),
            (std::vector<std::string>{"1.0.0", "1.0.1", "1.0.2"}));
  EXPECT_FALSE(testsupport::readVersionList("init/version_post.txt").empty());
  EXPECT_EQ(testsupport::scriptAssets("1.0.0"),
            (std::vector<std::string>{"init/1.0.0/ddl_0.sql", "init/1.0.0/dml_0.sql"}));
}

// Line breaks are removed without a space, so a break between two words would glue them together.
TEST(BuildScriptsText, SurviveTheRemovalOfLineBreaks) {
  // isspace takes the value of an unsigned char; a byte of a UTF-8 text can be negative as a plain
  // char, hence the cast.
  const auto isSeparator = [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || std::strchr(",;()", c) != nullptr;
  };
  const std::vector<std::string> assets = allScriptAssets();
  ASSERT_FALSE(assets.empty());
  for (const std::string& asset : assets) {
    std::string raw;
    ASSERT_TRUE(engine::FileUtils::getInstance().readFile(asset, raw)) << asset;
    // A run of breaks is judged by the characters on its two sides. In "a\r\nb" both i = 1 and i =
    // 2 give before = 1 and after = 3, so 'a' is checked against 'b'. With "int\nqty" the check
    // fails, while "int,\nqty" passes, since one separator is enough.
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\n' && raw[i] != '\r') continue;
      size_t before = i;
      while (before > 0 && (raw[before - 1] == '\n' || raw[before - 1] == '\r')) --before;
      size_t after = i;
      while (after < raw.size() && (raw[after] == '\n' || raw[after] == '\r')) ++after;
      // A run at the very start or end of the file has text on one side only, so it can glue
      // nothing.
      if (before == 0 || after == raw.size()) continue;
      EXPECT_TRUE(isSeparator(raw[before - 1]) || isSeparator(raw[after])) << asset << " at byte " << i;
    }
    const std::string joined = testsupport::readScript(asset);
    // With the breaks gone, a line comment would reach to the end of the joined text and swallow
    // the statements after it.
    EXPECT_EQ(joined.find("--"), std::string::npos) << asset;
    EXPECT_EQ(joined.find("/*"), std::string::npos) << asset;
  }
}

// The builder ignores statement errors, so a broken statement would pass unnoticed there.
TEST(BuildScriptsRun, EveryScriptRunsWithoutAnError) {
  TempDatabase database(false);
  SqliteManager* db = SqliteManager::getInstance();
  for (const std::string& asset : allScriptAssets()) {
    db->startTransactionWithOpen();
    // sqlite3_exec stops at the first failing statement and allocates the message, which the
    // caller has to free. Without an error the pointer stays null; sqlite3_free accepts that, but
    // streaming it would not work, hence the choice in the message.
    char* error = nullptr;
    int rc = sqlite3_exec(db->getDb(), testsupport::readScript(asset).c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << asset << ": " << (error ? error : "");
    sqlite3_free(error);
    // Reached after a failed script too, because EXPECT does not leave the test; the next script
    // can then open its own transaction.
    db->commitTransactionWithClose();
  }
}

class BuiltDatabaseTest : public ::testing::Test {
 protected:
  TempDatabase database_;
};

TEST_F(BuiltDatabaseTest, TablesHaveTheirColumnsInOrderAndTheirKeys) {
  for (const TableShape& shape : kTables) {
    const std::string info = std::string("pragma table_info(") + shape.table + ");";
    EXPECT_EQ(queryTexts(info, 1), shape.columns) << shape.table;

    std::vector<std::string> keyColumns;
    const std::vector<std::string> pk = queryTexts(info, 5);
    for (size_t i = 0; i < pk.size(); ++i) {
      if (pk[i] != "0") keyColumns.push_back(shape.columns.at(i));
    }
    const std::vector<std::string> unique =
        queryTexts(std::string("pragma index_list(") + shape.table + ");", 2);
    if (shape.primaryKey) {
      EXPECT_EQ(keyColumns, std::vector<std::string>{shape.primaryKey}) << shape.table;
    } else {
      EXPECT_TRUE(keyColumns.empty()) << shape.table;
      // A unique index would reject the repeated rows these tables have to take, even without a
      // primary key.
      for (const std::string& flag : unique) EXPECT_EQ(flag, "0") << shape.table << " has a unique index";
    }
  }
  // Finds a table that exists but is not listed in kTables, which the loop cannot notice.
  EXPECT_EQ(queryInt("select count(*) from sqlite_master where type = 'table';"),
            static_cast<long long>(kTables.size()));
}

TEST_F(BuiltDatabaseTest, FirstRowsAreTheCountableItemsAndTheBadges) {
  // The order is numeric, with 10 after 8; a text column would sort "10" right after "1". There is
  // no row for type 9.
  EXPECT_EQ(queryTexts("select type from item_user order by type;"),
            (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "10", "11", "12", "13", "14"}));
  // Any start amount from 0 to 49 passes.
  const long long coins = queryInt("select qty from item_user where type = 0;");
  EXPECT_GE(coins, 0);
  EXPECT_LT(coins, 50);
  EXPECT_EQ(queryInt("select count(*) from item_user where qty < 0;"), 0);
  EXPECT_EQ(queryTexts("select id from badge_user order by id;"),
            (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
  EXPECT_EQ(queryInt("select count(*) from badge_user where qty <> 0;"), 0);

  // Everything else starts empty; the builder writes the house rows itself.
  for (const TableShape& shape : kTables) {
    const std::string table = shape.table;
    if (table == "item_user" || table == "badge_user") continue;
    EXPECT_EQ(queryInt("select count(*) from " + table + ";"), 0) << table;
  }
}

TEST_F(BuiltDatabaseTest, ApplyingTheScriptsAgainChangesNothing) {
  const long long coins = queryInt("select qty from item_user where type = 0;");
  // This is the second pass over a filled database. The counts of 14 and 9 are those of the first
  // rows, so neither a doubled nor a lost row gets through, and the coins must keep the amount
  // read before.
  testsupport::applyBuildScripts();
  EXPECT_EQ(queryInt("select count(*) from item_user;"), 14);
  EXPECT_EQ(queryInt("select count(*) from badge_user;"), 9);
  EXPECT_EQ(queryInt("select qty from item_user where type = 0;"), coins);
}

}  // namespace
