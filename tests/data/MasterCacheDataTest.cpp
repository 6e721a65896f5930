/*
 * Checks the store of cloud answers in master_cache, where an answer is found by the exact texts
 * of its collection, document and query. The tests insert, read and delete through MasterCacheData
 * and count the rows with plain queries, since the count shows what a read dropped or an insert
 * refused. A miss is no error: it sets found to false and gives "-" as data. Several tests feed in
 * single quotes and NUL bytes, which have to reach the table as data and never as SQL.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterCacheData.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "support/LogCapture.h"
#include "support/TempDatabase.h"

namespace {

using testsupport::TempDatabase;

// The two queries differ only in their sort key, which is enough to make them different entries.
const std::string kByOrder = R"({"whereList":[],"orderList":[{"key":"disp_order","orderType":0}],"limit":-1})";
const std::string kByOther = R"({"whereList":[],"orderList":[{"key":"id","orderType":0}],"limit":-1})";

long long rows() { return testsupport::queryInt("select count(*) from master_cache;"); }

class MasterCacheDataTest : public ::testing::Test {
 protected:
  TempDatabase database_;
};

TEST_F(MasterCacheDataTest, MissGivesTheKeyAndADash) {
  // Starts as the opposite of the expected result, so a read that forgets to set it fails.
  bool found = true;
  MasterCache cache = MasterCacheData::selectMasterCache("food", "", kByOrder, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(cache.collection_name, "food");
  EXPECT_EQ(cache.document_name, "");
  EXPECT_EQ(cache.query_json_str, kByOrder);
  EXPECT_EQ(cache.data_json_str, "-");
}

TEST_F(MasterCacheDataTest, EntriesAreKeyedByAllThreeTextsExactly) {
  // A collection read leaves the document name empty and a document read leaves the query empty;
  // the empty text is part of the key like any other.
  MasterCacheData::insert("food", "", kByOrder, R"([{"id":"1"}])");
  MasterCacheData::insert("house", "base", "", R"({"id":"base"})");

  struct Case {
    const char* what;
    std::string collection, document, query;
    bool found;
    std::string data;
  };
  const std::vector<Case> cases = {
      {"same collection read", "food", "", kByOrder, true, R"([{"id":"1"}])"},
      {"same document read", "house", "base", "", true, R"({"id":"base"})"},
      {"another order list", "food", "", kByOther, false, "-"},
      {"another collection", "goods", "", kByOrder, false, "-"},
      {"another document", "house", "other", "", false, "-"},
      {"query text with a space more", "food", "", kByOrder + " ", false, "-"},
      {"collection differing in case", "Food", "", kByOrder, false, "-"},
  };
  for (const Case& c : cases) {
    // Inverted for each case, so the call itself has to write the flag.
    bool found = !c.found;
    MasterCache cache = MasterCacheData::selectMasterCache(c.collection, c.document, c.query, found);
    EXPECT_EQ(found, c.found) << c.what;
    EXPECT_EQ(cache.data_json_str, c.data) << c.what;
  }
}

TEST_F(MasterCacheDataTest, TextsWithSingleQuotesRoundTrip) {
  const std::string collection = "it's";
  // Without doubled quotes the "')" would close the value and the delete would run as a statement
  // of its own.
  const std::string query = R"({"whereList":[{"key":"name","valueStr":"'); delete from master_cache; --"}]})";
  const std::string data = R"([{"name":"Tibbo's 'best' bowl"},{"text":"''"}])";
  // A bystander row: had the delete run, the count at the end could not be 2.
  MasterCacheData::insert("other", "", "", "[]");
  MasterCacheData::insert(collection, "", query, data);

  bool found = false;
  MasterCache cache = MasterCacheData::selectMasterCache(collection, "", query, found);
  EXPECT_TRUE(found);
  EXPECT_EQ(cache.data_json_str, data);
  EXPECT_EQ(rows(), 2);
}

TEST_F(MasterCacheDataTest, TwoAnswersOfOneKeyAreTwoRowsAndTheFirstIsRead) {
  // An insert does not replace an earlier row of the same key, as the table has no unique index.
  // Whoever wants a new answer read has to delete the old row first.
  MasterCacheData::insert("food", "", kByOrder, R"(["first"])");
  MasterCacheData::insert("food", "", kByOrder, R"(["second"])");
  EXPECT_EQ(rows(), 2);
  bool found = false;
  EXPECT_EQ(MasterCacheData::selectMasterCache("food", "", kByOrder, found).data_json_str, R"(["first"])");
}

TEST_F(MasterCacheDataTest, RowThatDoesNotParseIsDroppedAndReadsAsAMiss) {
  LogCapture log;
  // The closing "}]" is missing, as in an answer that was cut short. The row for goods is valid
  // and has to stay.
  MasterCacheData::insert("food", "", kByOrder, R"([{"id":"1")");
  MasterCacheData::insert("goods", "", kByOrder, R"([])");

  bool found = true;
  MasterCache cache;
  ASSERT_NO_THROW(cache = MasterCacheData::selectMasterCache("food", "", kByOrder, found));
  EXPECT_FALSE(found);
  EXPECT_EQ(cache.data_json_str, "-");
  EXPECT_TRUE(log.contains("does not parse"));
  EXPECT_EQ(rows(), 1);  // only the broken row went

  // The cloud's next answer is stored and read as usual.
  MasterCacheData::insert("food", "", kByOrder, R"([{"id":"1"}])");
  EXPECT_EQ(MasterCacheData::selectMasterCache("food", "", kByOrder, found).data_json_str, R"([{"id":"1"}])");
  EXPECT_TRUE(found);
}

TEST_F(MasterCacheDataTest, RowsHoldingANulByteAreDeletableAndNeverStored) {
  // As a damaged file can hold it: a cached answer with a NUL byte inside.
  const std::string withNul = std::string(R"([{"id":"1")") + '\0' + "}]";
  // Written with a direct statement, because MasterCacheData::insert refuses such a text.
  SqliteManager::getInstance()->insertOrUpdate("insert into master_cache values ('food', '', " +
                                               SqlText::quote(kByOrder) + ", " + SqlText::quote(withNul) + ");");
  // SQLite's length() of a text stops at the first NUL and would give 10. As a blob all 13 bytes
  // count: 10 before the NUL, the NUL itself and 2 after it.
  ASSERT_EQ(testsupport::queryInt("select length(cast(data_json_str as blob)) from master_cache;"),
            static_cast<long long>(withNul.size()));

  // Every start reads it, drops it and stores the cloud's answer: the table does not grow.
  for (int start = 0; start < 3; ++start) {
    bool found = true;
    MasterCacheData::selectMasterCache("food", "", kByOrder, found);
    EXPECT_FALSE(found) << start;
    EXPECT_EQ(rows(), 0) << start;
    MasterCacheData::insert("food", "", kByOrder, withNul);  // refused: %q would cut it short
    EXPECT_EQ(rows(), 0) << start;
  }
  MasterCacheData::insert("food", "", kByOrder, R"([{"id":"1"}])");
  EXPECT_EQ(rows(), 1);
}

TEST(SqlTextQuote, TextsWithNulBytesMatchThemselvesOnly) {
  TempDatabase database;
  SqliteManager* db = SqliteManager::getInstance();
  db->create("create table t (v text);");
  // The lengths are given because a std::string made from a plain literal ends at its first NUL:
  // "a\0b" would become "a".
  const std::vector<std::string> values = {std::string("a\0b", 3), std::string("a"), std::string("\0'\0", 3),
                                           std::string("\0", 1)};
  for (const std::string& value : values) db->insertOrUpdate("insert into t values (" + SqlText::quote(value) + ");");
  // If quoting cut a text at the NUL, "a\0b" would be stored as "a" and the search for "a" would
  // find two rows instead of one.
  for (const std::string& value : values) {
    EXPECT_EQ(testsupport::queryInt("select count(*) from t where v = " + SqlText::quote(value) + ";"), 1)
        << value.size();
  }
  // Takes out "a\0b" and the quote between two NULs; "a" and the single NUL remain, in the order
  // of their insertion.
  db->insertOrUpdate("delete from t where v in (" + SqlText::quoteList({values[0], values[2]}) + ");");
  EXPECT_EQ(testsupport::queryTexts("select v from t order by rowid;"), (std::vector<std::string>{"a", values[3]}));
  // A statement holding the byte itself is refused whole, not run up to it.
  db->insertOrUpdate(std::string("delete from t;\0", 15) + "drop table t;");
  EXPECT_EQ(testsupport::queryInt("select count(*) from t;"), 2);
}

TEST_F(MasterCacheDataTest, DeletesByCollectionList) {
  for (const char* name : {"food", "goods", "it's", "item"}) MasterCacheData::insert(name, "", "", "[]");

  // An empty list deletes nothing; clearing the table is left to deleteAll.
  MasterCacheData::deleteCollectionList({});
  EXPECT_EQ(rows(), 4);
  // A name is a quoted value, never SQL: this one matches nothing and deletes nothing else.
  MasterCacheData::deleteCollectionList({"x') or ('1'='1"});
  EXPECT_EQ(rows(), 4);
  MasterCacheData::deleteCollectionList({"food", "it's"});
  EXPECT_EQ(rows(), 2);
  bool found = false;
  MasterCacheData::selectMasterCache("goods", "", "", found);
  EXPECT_TRUE(found);

  MasterCacheData::deleteAll();
  EXPECT_EQ(rows(), 0);
}

}  // namespace
