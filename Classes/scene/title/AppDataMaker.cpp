#include "scene/title/AppDataMaker.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>
#include <set>

#include "data/GoodsUserData.h"
#include "data/HouseUserData.h"
#include "data/MasterCacheManager.h"
#include "data/ServantUserData.h"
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
  if (!files.writeStringToFile(std::string(), path)) {
    log()->warning(kLogFile, __LINE__, "cannot create the database file %s", path.c_str());
  }
}

}  // namespace

bool AppDataMaker::check() {
  const std::vector<std::string> versions = readVersionList(VERSION_LIST);
  return versions.empty() || settings().getIsInitVersion(versions.back());
}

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
    if (maximum) maximum(static_cast<int>(pending.size()) + 1);
    for (const std::string& version : pending) {
      current = version;
      make(version);
      built.push_back(version);
      current.clear();
      if (tick) tick();
    }
    if (!built.empty()) {
      const std::vector<std::string> finished = std::move(built);
      built.clear();
      makeLast(finished);
    }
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

void AppDataMaker::make(const std::string& version) {
  SqliteTransaction transaction;
  runScripts(version);
  transaction.commit();
  settings().setIsInitVersion(version);
}

void AppDataMaker::makeLast(const std::vector<std::string>& built) {
  if (contains(built, FIRST_VERSION)) {
    settings().setFloat(UserDefaultManager::BGM_VOLUME, kDefaultVolume);
    settings().setFloat(UserDefaultManager::SE_VOLUME, kDefaultVolume);
    // Full time now: a new player starts with every heart.
    settings().setString(UserDefaultManager::STAMINA_FULL_TIME, std::to_string(GameClock::nowSeconds()));

    HouseSnapshot snapshot;
    snapshot.id = "1";
    snapshot.snapshot_time = DateUtil::getNow(0);
    snapshot.servant_frame_count = 0;
    HouseUserData::insertHouseSnapshot(snapshot);

    // Finished long ago: nothing is active on the first run.
    const std::tm start = getStartTime();
    HouseUserData::insertHouseActive(HOUSE_ACTIVE_FOOD, "1", start);
    HouseUserData::insertHouseActive(HOUSE_ACTIVE_GOODS, "1", start);
    HouseUserData::insertHouseActive(HOUSE_ACTIVE_FRIENDLY_BOOST, "0", start);

    const auto startSeconds = static_cast<std::int32_t>(DateUtil::getTime(start));
    settings().setLong(UserDefaultManager::START_TIME, startSeconds);
    settings().setLong(UserDefaultManager::START_TIME_COPY, startSeconds);
  }
  if (contains(built, FAVORITE_VERSION)) settings().setInt(UserDefaultManager::FAVORITE_MAX, kFirstFavoriteMax);
}

void AppDataMaker::makePost(const std::function<void()>& callback) {
  const std::vector<std::string> versions = readVersionList(POST_VERSION_LIST);
  if (!versions.empty() && !settings().getIsInitVersion(versions.back())) {
    for (const std::string& version : versions) {
      if (settings().getIsInitVersion(version)) continue;
      try {
        SqliteTransaction transaction;
        runScripts(version);
        applyFix(version);
        transaction.commit();
        settings().setIsInitVersion(version);
      } catch (...) {
        log()->error(kLogFile, __LINE__, "post-release version \"%s\" not applied, tried again next start: %s",
                     version.c_str(), describe(std::current_exception()).c_str());
        break;
      }
    }
  }
  if (callback) callback();
}

void AppDataMaker::makePost(const std::string& version) {
  SqliteTransaction transaction;
  applyFix(version);
  transaction.commit();
}

std::vector<std::string> AppDataMaker::readVersionList(const std::string& asset) {
  std::vector<std::string> versions;
  for (const std::string& entry :
       StringUtil::split(withoutLineBreaks(engine::FileUtils::getInstance().getStringFromFile(asset)), ';')) {
    if (!entry.empty()) versions.push_back(entry);
  }
  return versions;
}

std::tm AppDataMaker::getStartTime() {
  std::tm start{};
  start.tm_year = 75;
  start.tm_mon = 1;  // February
  start.tm_mday = 1;
  start.tm_hour = 1;
  start.tm_min = 1;
  start.tm_sec = 0;
  return start;
}

void AppDataMaker::runScripts(const std::string& version) {
  auto& files = engine::FileUtils::getInstance();
  SqliteManager* db = SqliteManager::getInstance();
  for (const char* kind : {"ddl", "dml"}) {
    for (int n = 0;; ++n) {
      const std::string asset = "init/" + version + "/" + kind + "_" + std::to_string(n) + ".sql";
      std::string script;
      if (!files.readFile(asset, script)) break;
      db->create(withoutLineBreaks(script));
    }
  }
}

void AppDataMaker::applyFix(const std::string& version) {
  if (version != SERVANT_FIX_VERSION) return;
  // Goods raise the odds of servants the player may not own yet; those servants are granted.
  const GoodsUserData::GoodsUserMap goods = GoodsUserData::selectGoodsUserMap();
  const ServantUserData::ServantUserMap servants = ServantUserData::selectServantUserMap();
  std::set<std::string> owned;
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
  UserManager::getInstance()->gainItem(grants);
}

}  // namespace title
