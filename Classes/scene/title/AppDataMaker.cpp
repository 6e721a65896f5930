/*
 * Builds and repairs the player's database from versioned SQL scripts and writes the first-run
 * values. check repairs first and then tells whether make has work; make applies the pending
 * versions, one transaction each, and then the first-run rows and settings. makePost handles the
 * post-release list, adding a data fix to the scripts. What is done is remembered as one flag per
 * version in the user settings, set only after that version's commit. Failures travel as
 * exceptions past the open transaction, so nothing half done is committed.
 */
#include "scene/title/AppDataMaker.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <regex>
#include <set>

#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
#include "data/SqlRow.h"
#include "data/SqliteManager.h"
#include "data/SqliteTransaction.h"
#include "data/UserManager.h"
#include "engine/files/FileUtils.h"
#include "platform/UserDefaultManager.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace title {
namespace {

constexpr const char* kLogFile = "Classes/scene/title/AppDataMaker";
constexpr float kDefaultVolume = 0.5f;
constexpr int kFirstFavoriteMax = 1;

Log* log() { return Singleton<Log>::getInstance(); }
UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

// Lines are joined without a space, so words parted only by a line break run together, and a "--"
// comment in a script would swallow everything after it.
std::string withoutLineBreaks(std::string text) {
  StringUtil::erase(text, '\r');
  StringUtil::erase(text, '\n');
  return text;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// What was thrown, as text for the log and the failure report.
std::string describe(std::exception_ptr thrown) {
  // Rethrowing is how a stored exception's type is recovered; the pointer must not be null. The
  // int case serves this file's own throws: throw 1 reads "database error 1".
  try {
    std::rethrow_exception(thrown);
  } catch (int code) {
    return "database error " + std::to_string(code);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// SQLite would create the file on the first open; made here so that the build never starts without it.
void ensureDatabaseFile() {
  const std::string path = SqliteManager::getInstance()->getDbPath();
  auto& files = engine::FileUtils::getInstance();
  if (files.isFileExist(path)) return;
  // SQLite takes an empty file as a new database, so no content is needed.
  if (!files.writeStringToFile(std::string(), path)) {
    log()->warning(kLogFile, __LINE__, "cannot create the database file %s", path.c_str());
  }
}

}  // namespace

// True when make has nothing to do. The repair comes first because it may clear the very flags
// read here.
bool AppDataMaker::check() {
  repairDatabase();
  const std::vector<std::string> versions = readVersionList(VERSION_LIST);
  // Versions are applied in list order and a failure stops the run, so the last one's flag stands
  // for the whole list.
  return versions.empty() || settings().getIsInitVersion(versions.back());
}

// False means the old database was given up and the flags cleared, so that everything is built
// anew. Both lists are gathered, because post-release changes are lost with the file too.
bool AppDataMaker::repairDatabase() {
  std::vector<std::string> versions = readVersionList(VERSION_LIST);
  const std::vector<std::string> post = readVersionList(POST_VERSION_LIST);
  versions.insert(versions.end(), post.begin(), post.end());
  std::vector<std::string> applied;
  for (const std::string& version : versions) {
    if (settings().getIsInitVersion(version)) applied.push_back(version);
  }

  SqliteManager* db = SqliteManager::getInstance();
  const bool present = engine::FileUtils::getInstance().isFileExist(db->getDbPath());
  // Nothing applied yet: the build makes whatever is missing, but it cannot build on a file that is not
  // ours (another key, garbage).
  if (!present && applied.empty()) return true;
  std::string reason;
  // With a file but no applied version the table list is empty, and only the file itself is
  // tested.
  if (db->isReadable(tablesOf(applied), reason)) return true;

  if (present) {
    const std::string kept = db->setAside();
    log()->error(kLogFile, __LINE__, "the database cannot be read (%s): %s, building a new one", reason.c_str(),
                 kept.empty() ? "it could not be moved aside" : ("kept as " + kept).c_str());
  } else {
    log()->error(kLogFile, __LINE__, "the database is missing though versions were applied: building a new one");
  }
  // Without this the next build would skip these versions and leave the new file without their
  // tables.
  for (const std::string& version : applied) settings().clearIsInitVersion(version);
  return false;
}

std::vector<std::string> AppDataMaker::tablesOf(const std::vector<std::string>& versions) {
  // Group 1 is the bare table name: both "create table item (" and "CREATE TABLE IF NOT EXISTS
  // `item` (" give item. The scripts are read with their line breaks here, which \s+ accepts.
  static const std::regex kCreateTable(R"(create\s+table\s+(?:if\s+not\s+exists\s+)?["`\[]?([A-Za-z_][A-Za-z0-9_]*))",
                                       std::regex::icase);
  std::vector<std::string> tables;
  for (const std::string& version : versions) {
    for (int n = 0;; ++n) {
      std::string script;
      if (!engine::FileUtils::getInstance().readFile(scriptAsset(version, "ddl", n), script)) break;
      for (std::sregex_iterator it(script.begin(), script.end(), kCreateTable), end; it != end; ++it) {
        if (!contains(tables, (*it)[1].str())) tables.push_back((*it)[1].str());
      }
    }
  }
  return tables;
}

// Never lets a build failure out as an exception: it is logged, handed to the failure callback and
// answered with false.
bool AppDataMaker::make(const MaximumCallback& maximum, const TickCallback& tick, const FailureCallback& failed) {
  std::vector<std::string> built;
  std::string current;
  std::exception_ptr thrown;
  try {
    ensureDatabaseFile();
    std::vector<std::string> pending;
    for (const std::string& version : readVersionList(VERSION_LIST)) {
      if (!settings().getIsInitVersion(version)) pending.push_back(version);
    }
    // One step per pending version and one for the closing work: three pending versions announce 4
    // and tick four times.
    if (maximum) maximum(static_cast<int>(pending.size()) + 1);
    for (const std::string& version : pending) {
      current = version;
      make(version);
      built.push_back(version);
      // The version is committed by now, so a later failure must not be reported under its name.
      current.clear();
      if (tick) tick();
    }
    if (!built.empty()) {
      // The list is emptied before makeLast runs; if that throws, the failure path below finds
      // nothing and does not run it a second time.
      const std::vector<std::string> finished = std::move(built);
      built.clear();
      makeLast(finished);
    }
    // Values that an earlier, interrupted start did not get to write.
    makeMissing();
    if (tick) tick();
    return true;
  } catch (...) {
    thrown = std::current_exception();
  }

  Failure failure{current, describe(thrown)};
  log()->error(kLogFile, __LINE__, "database build stopped at version \"%s\": %s", failure.version.c_str(),
               failure.reason.c_str());
  // The versions committed before the failure stay applied, so their first-run values are due now: a retry
  // will not apply them again.
  if (!built.empty()) {
    // Has its own guard so that a second failure neither hides the first nor keeps the report from
    // being sent.
    try {
      makeLast(built);
    } catch (...) {
      log()->error(kLogFile, __LINE__, "first-run values not written: %s", describe(std::current_exception()).c_str());
    }
  }
  if (failed) {
    try {
      failed(failure);
    } catch (...) {
      log()->error(kLogFile, __LINE__, "the failure report threw: %s", describe(std::current_exception()).c_str());
    }
  }
  return false;
}

// The flag follows the commit: a stop between the two only runs the scripts again at the next
// start, while the reverse order could mark a version whose changes never landed.
void AppDataMaker::make(const std::string& version) {
  SqliteTransaction transaction;
  runScripts(version);
  transaction.commit();
  settings().setIsInitVersion(version);
}

// Takes only the versions built in this run, so an update that adds later versions does not reset
// an existing player's volumes, hearts or start time.
void AppDataMaker::makeLast(const std::vector<std::string>& built) {
  if (contains(built, FIRST_VERSION)) {
    {
      SqliteTransaction transaction;
      insertFirstRows(true, {HOUSE_ACTIVE_FOOD, HOUSE_ACTIVE_GOODS, HOUSE_ACTIVE_FRIENDLY_BOOST});
      transaction.commit();
    }
    settings().setFloat(UserDefaultManager::BGM_VOLUME, kDefaultVolume);
    settings().setFloat(UserDefaultManager::SE_VOLUME, kDefaultVolume);
    // Full time now: a new player starts with every heart.
    settings().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(GameClock::nowSeconds()));
    const auto startSeconds = static_cast<std::int32_t>(DateUtil::getTime(getStartTime()));
    settings().setLong(UserDefaultManager::START_TIME, startSeconds);
    settings().setLong(UserDefaultManager::START_TIME_COPY, startSeconds);
  }
  if (contains(built, FAVORITE_VERSION)) settings().setInt(UserDefaultManager::FAVORITE_MAX, kFirstFavoriteMax);
}

// Fills only what is absent and leaves present values alone. It looks at the flags, not at this
// run's versions, so it also mends a start that stopped after the commit but before makeLast.
void AppDataMaker::makeMissing() {
  if (settings().getIsInitVersion(FIRST_VERSION)) {
    std::vector<HouseActiveType> slots;
    for (HouseActiveType type : {HOUSE_ACTIVE_FOOD, HOUSE_ACTIVE_GOODS, HOUSE_ACTIVE_FRIENDLY_BOOST}) {
      // Each slot is tested by itself: if only the goods row is absent, only HOUSE_ACTIVE_GOODS is
      // written.
      if (!rowExists("select count(*) from house_active where type = " + std::to_string(type) + ";")) {
        slots.push_back(type);
      }
    }
    const bool snapshot = !rowExists("select count(*) from house_snapshot where id = '1';");
    if (snapshot || !slots.empty()) {
      log()->warning(kLogFile, __LINE__, "first-run rows missing (an earlier start was interrupted): written now");
      SqliteTransaction transaction;
      insertFirstRows(snapshot, slots);
      transaction.commit();
    }
    auto missing = [](UserDefaultManager::eTYPE key) { return !settings().has(key); };
    if (missing(UserDefaultManager::BGM_VOLUME)) settings().setFloat(UserDefaultManager::BGM_VOLUME, kDefaultVolume);
    if (missing(UserDefaultManager::SE_VOLUME)) settings().setFloat(UserDefaultManager::SE_VOLUME, kDefaultVolume);
    if (missing(UserDefaultManager::STAMINA_FULL_TIME)) {
      settings().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(GameClock::nowSeconds()));
    }
    const auto startSeconds = static_cast<std::int32_t>(DateUtil::getTime(getStartTime()));
    if (missing(UserDefaultManager::START_TIME)) settings().setLong(UserDefaultManager::START_TIME, startSeconds);
    if (missing(UserDefaultManager::START_TIME_COPY)) {
      settings().setLong(UserDefaultManager::START_TIME_COPY, startSeconds);
    }
  }
  if (settings().getIsInitVersion(FAVORITE_VERSION) && !settings().has(UserDefaultManager::FAVORITE_MAX)) {
    settings().setInt(UserDefaultManager::FAVORITE_MAX, kFirstFavoriteMax);
  }
}

// Needs the caller's transaction open: on failure it throws, and the rows already inserted go with
// the rollback.
void AppDataMaker::insertFirstRows(bool snapshotRow, const std::vector<HouseActiveType>& slots) {
  SqliteManager* db = SqliteManager::getInstance();
  // The inserts' outcome is read from the growth of the failed statement count, so one comparison
  // at the end covers all of them.
  const int failedBefore = db->getFailedStatementCount();
  if (snapshotRow) {
    HouseSnapshot snapshot;
    snapshot.id = "1";
    snapshot.snapshot_time = DateUtil::getNow(0);
    snapshot.servant_frame_count = 0;
    HouseUserData::insertHouseSnapshot(snapshot);
  }
  // Finished long ago: nothing is active on the first run.
  const std::tm start = getStartTime();
  for (HouseActiveType type : slots) {
    HouseUserData::insertHouseActive(type, type == HOUSE_ACTIVE_FRIENDLY_BOOST ? "0" : "1", start);
  }
  if (db->getFailedStatementCount() != failedBefore) {
    log()->error(kLogFile, __LINE__, "the first-run rows could not be written");
    throw 1;
  }
}

// Failures stay in here, and the callback runs whether or not the versions were applied.
void AppDataMaker::makePost(const std::function<void()>& callback) {
  const std::vector<std::string> versions = readVersionList(POST_VERSION_LIST);
  if (!versions.empty() && !settings().getIsInitVersion(versions.back())) {
    for (const std::string& version : versions) {
      if (settings().getIsInitVersion(version)) continue;
      try {
        // Scripts, fix and commit share one transaction, so a fix that throws also undoes the
        // scripts of its version.
        SqliteTransaction transaction;
        runScripts(version);
        applyFix(version);
        transaction.commit();
        settings().setIsInitVersion(version);
      } catch (...) {
        log()->error(kLogFile, __LINE__, "post-release version \"%s\" not applied, tried again next start: %s",
                     version.c_str(), describe(std::current_exception()).c_str());
        // Later versions wait for this one; going on could set the last flag, and the test above
        // would then skip the failed version for good.
        break;
      }
    }
  }
  if (callback) callback();
}

// Applies the data fix alone: no scripts run, no flag is set, and an exception reaches the caller.
void AppDataMaker::makePost(const std::string& version) {
  SqliteTransaction transaction;
  applyFix(version);
  transaction.commit();
}

// Keeps the order of the asset, since callers take the last entry as the newest version.
std::vector<std::string> AppDataMaker::readVersionList(const std::string& asset) {
  std::vector<std::string> versions;
  for (const std::string& entry :
       StringUtil::split(withoutLineBreaks(engine::FileUtils::getInstance().getStringFromFile(asset)), ';')) {
    // Drops the empty piece after a closing separator: "a;b;" gives a and b.
    if (!entry.empty()) versions.push_back(entry);
  }
  return versions;
}

std::tm AppDataMaker::getStartTime() {
  std::tm start{};
  // tm_year counts from 1900, so 75 means 1975; tm_mon counts from 0.
  start.tm_year = 75;
  start.tm_mon = 1;  // February
  start.tm_mday = 1;
  start.tm_hour = 1;
  start.tm_min = 1;
  start.tm_sec = 0;
  return start;
}

// For version "a", kind "ddl" and number 0 this gives "init/a/ddl_0.sql".
std::string AppDataMaker::scriptAsset(const std::string& version, const char* kind, int n) {
  return "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
}

// Opens no transaction itself; the caller must hold one for the rollback on failure to work.
void AppDataMaker::runScripts(const std::string& version) {
  auto& files = engine::FileUtils::getInstance();
  SqliteManager* db = SqliteManager::getInstance();
  // All "ddl" scripts run before the first "dml" script, so rows can go into tables made by any of
  // them.
  for (const char* kind : {"ddl", "dml"}) {
    for (int n = 0;; ++n) {
      const std::string asset = scriptAsset(version, kind, n);
      std::string script;
      // The first missing number ends the kind, so numbering starts at 0 without gaps: with 0, 1
      // and 3 present, 3 is never run.
      if (!files.readFile(asset, script)) break;
      const int failedBefore = db->getFailedStatementCount();
      db->create(withoutLineBreaks(script));
      // A version is whole or not applied: its transaction rolls back and its flag stays unset.
      if (db->getFailedStatementCount() != failedBefore) {
        log()->error(kLogFile, __LINE__, "a statement of %s failed", asset.c_str());
        throw 1;
      }
    }
  }
}

// Expects a query whose first column is a count. If no row comes back the count stays 0 and the
// answer is false.
bool AppDataMaker::rowExists(const std::string& countSql) {
  long long count = 0;
  SqliteManager::getInstance()->select(countSql, [&](sqlite3_stmt* stmt) {
    if (SqlRow::next(stmt)) count = SqlRow::integer64(stmt, 0);
  });
  return count > 0;
}

// Does nothing for versions other than SERVANT_FIX_VERSION, so it can be called for each
// post-release version.
void AppDataMaker::applyFix(const std::string& version) {
  if (version != SERVANT_FIX_VERSION) return;
  // Goods raise the odds of servants the player may not own yet; those servants are granted.
  const GoodsUserData::GoodsUserMap goods = GoodsUserData::selectGoodsUserMap();
  const ServantUserData::ServantUserMap servants = ServantUserData::selectServantUserMap();
  std::set<std::string> owned;
  // Starts with the servants the player has; the loop below adds each granted one, so the set
  // answers both questions.
  for (const auto& entry : servants) owned.insert(entry.first);
  std::vector<ItemDefine::ItemInfo> grants;
  for (const auto& entry : goods) {
    const Goods master = MasterCacheManager::getInstance()->getGoodsMast(entry.first);
    for (const GoodsServantUpSpecific& up : master.servant_up_specific_list) {
      // A servant listed by two goods is granted once.
      if (!owned.insert(up.id).second) continue;
      grants.push_back(ItemDefine::createItemReward(ItemDefine::SERVANT, up.id, 0, 1));
    }
  }
  // Granted in one call after the loop, within the transaction the caller opened.
  UserManager::getInstance()->gainItem(grants);
}

}  // namespace title
