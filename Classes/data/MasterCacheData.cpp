/*
 * Keeps the JSON answers of cloud reads in SQLite, so that a read asked before can be answered
 * locally. A lookup checks that the stored text still parses and removes the row if it does not,
 * which makes a damaged entry look like a miss. Inserts only add rows, so one key may have
 * several; the deletes work on exact rows, on whole collections or on the full table.
 */
#include "data/MasterCacheData.h"

#include <sqlite3.h>

#include <rapidjson/document.h>

#include "data/SqlRow.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "util/JsonText.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

// A lone minus sign is not valid JSON, so no stored answer that passes isJson can be mistaken for
// it.
constexpr const char* kNotFound = "-";

bool isJson(const std::string& text) {
  rapidjson::Document document;
  return JsonText::parse(text, document);
}

}  // namespace

MasterCache MasterCacheData::selectMasterCache(const std::string& collection, const std::string& document,
                                               const std::string& queryJson, bool& found) {
  MasterCache cache{collection, document, queryJson, kNotFound};
  const std::string sql = "select * from master_cache where collection_name = " + SqlText::quote(collection) +
                          " and document_name = " + SqlText::quote(document) +
                          " and query_json_str = " + SqlText::quote(queryJson) + " order by rowid;";
  bool read = false;
  SqliteManager::getInstance()->select(sql, [&](sqlite3_stmt* stmt) {
    // One step is enough: the lowest rowid comes first and later rows of the key are ignored.
    if (!SqlRow::next(stmt)) return;
    cache.data_json_str = SqlRow::text(stmt, 3);
    read = true;
  });
  // The flag tells a stored row from none. Without it the marker itself would fail to parse, and
  // each miss would log a warning and run a delete.
  if (read && !isJson(cache.data_json_str)) {
    Singleton<Log>::getInstance()->warning("Classes/data/MasterCacheData", __LINE__,
                                           "cached answer of %s/%s does not parse: dropped", collection.c_str(),
                                           document.c_str());
    // Must come before the marker is put back, because the delete also matches on data_json_str
    // and has to see the damaged text.
    deleteMasterCache(cache);
    cache.data_json_str = kNotFound;
  }
  found = cache.data_json_str != kNotFound;
  return cache;
}

void MasterCacheData::insert(const std::string& collection, const std::string& document,
                             const std::string& queryJson, const std::string& dataJson) {
  // %q reads C strings: a NUL would cut the text short and store another answer than the one read.
  for (const std::string* text : {&collection, &document, &queryJson, &dataJson}) {
    if (text->find('\0') == std::string::npos) continue;
    Singleton<Log>::getInstance()->warning("Classes/data/MasterCacheData", __LINE__,
                                           "answer of %s/%s holds a NUL byte: not cached", collection.c_str(),
                                           document.c_str());
    return;
  }
  // %q doubles single quotes, so a text with an apostrophe stays one SQL literal. The buffer comes
  // from SQLite's allocator and has to go back through sqlite3_free.
  char* sql = sqlite3_mprintf("insert into master_cache values ('%q', '%q', '%q', '%q');", collection.c_str(),
                              document.c_str(), queryJson.c_str(), dataJson.c_str());
  // Null means the text could not be allocated; the answer is then simply not cached.
  if (!sql) return;
  try {
    SqliteManager::getInstance()->insertOrUpdateNoReplace(sql);
  } catch (...) {
    // Frees the buffer on the failing way out too; the exception still reaches the caller.
    sqlite3_free(sql);
    throw;
  }
  sqlite3_free(sql);
}

void MasterCacheData::deleteMasterCache(const MasterCache& row) {
  SqliteManager::getInstance()->insertOrUpdate(
      "delete from master_cache where collection_name = " + SqlText::quote(row.collection_name) +
      " and document_name = " + SqlText::quote(row.document_name) +
      " and query_json_str = " + SqlText::quote(row.query_json_str) +
      " and data_json_str = " + SqlText::quote(row.data_json_str) + ";");
}

void MasterCacheData::deleteAll() { SqliteManager::getInstance()->insertOrUpdate("delete from master_cache;"); }

void MasterCacheData::deleteCollectionList(const std::vector<std::string>& collections) {
  // No names means no statement, not a deletion of everything.
  if (collections.empty()) return;
  SqliteManager::getInstance()->insertOrUpdate("delete from master_cache where collection_name in (" +
                                               SqlText::quoteList(collections) + ");");
}
