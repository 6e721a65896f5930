/*
 * Redirects the writable path to a temporary folder, optionally builds the database there from the
 * script assets, and restores the path at the end. The build goes from the version list to each
 * version's assets and runs them through the shared SqliteManager. The free functions use that
 * same manager, so they act on whichever database it currently points to.
 */
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include "data/SqlRow.h"
#include "data/SqliteManager.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "util/StringUtil.h"

namespace testsupport {

TempDatabase::TempDatabase(bool build) {
  auto& files = engine::FileUtils::getInstance();
  previous_ = files.getWritablePath();
  // Must precede the build, which would otherwise run with the previous writable folder still set.
  files.setWritablePath(folder_.path());
  if (build) applyBuildScripts();
}

TempDatabase::~TempDatabase() {
  SqliteManager* db = SqliteManager::getInstance();
  EXPECT_FALSE(db->isExistsDb()) << "the test left a connection open";
  // Runs even after the failed check above, so an open connection does not carry over to the next
  // test. The folder still exists here, because members are destroyed after this body.
  db->rollbackTransactionWithClose();
  engine::FileUtils::getInstance().setWritablePath(previous_);
  // A settings store loaded from this folder would keep writing into it once it is gone.
  if (StringUtil::startsWith(engine::UserDefault::getInstance().getFilePath(), folder_.path())) {
    engine::UserDefault::reopen();
  }
}

std::string TempDatabase::dbPath() const { return SqliteManager::getInstance()->getDbPath(); }

std::string readScript(const std::string& asset) {
  std::string text;
  if (!engine::FileUtils::getInstance().readFile(asset, text)) return std::string();
  // Lines are joined with nothing between them: "a int,\nb int" becomes "a int,b int", but
  // "create\ntable" becomes "createtable". A "--" comment would swallow the rest of the script.
  StringUtil::erase(text, '\r');
  StringUtil::erase(text, '\n');
  return text;
}

std::vector<std::string> readVersionList(const std::string& asset) {
  std::vector<std::string> versions;
  for (const std::string& entry : StringUtil::split(readScript(asset), ';')) {
    // Drops the empty piece that a closing ";" can leave, so "1;2;" gives "1" and "2".
    if (!entry.empty()) versions.push_back(entry);
  }
  return versions;
}

std::vector<std::string> scriptAssets(const std::string& version) {
  std::vector<std::string> assets;
  auto& files = engine::FileUtils::getInstance();
  for (const char* kind : {"ddl", "dml"}) {
    for (int n = 0;; ++n) {
      std::string asset = "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
      // The first missing number ends its kind: with ddl_0, ddl_1 and ddl_3 present, ddl_3 is not
      // run. A version without ddl files still gets its dml files.
      if (!files.isFileExist(asset)) break;
      assets.push_back(asset);
    }
  }
  return assets;
}

void applyBuildScripts(const std::string& version) {
  SqliteManager* db = SqliteManager::getInstance();
  db->startTransactionWithOpen();
  for (const std::string& asset : scriptAssets(version)) db->create(readScript(asset));
  db->commitTransactionWithClose();
}

void applyBuildScripts() {
  for (const std::string& version : readVersionList("init/version.txt")) applyBuildScripts(version);
}

long long queryInt(const std::string& sql) {
  // Stays when the query yields no row, so a stored -1 cannot be told from an empty result.
  long long value = -1;
  SqliteManager::getInstance()->select(sql, [&](sqlite3_stmt* stmt) {
    if (SqlRow::next(stmt)) value = SqlRow::integer64(stmt, 0);
  });
  return value;
}

std::vector<std::string> queryTexts(const std::string& sql, int column) {
  std::vector<std::string> texts;
  SqliteManager::getInstance()->select(sql, [&](sqlite3_stmt* stmt) {
    while (SqlRow::next(stmt)) texts.push_back(SqlRow::text(stmt, column));
  });
  return texts;
}

}  // namespace testsupport
