#pragma once
// Fixture for the database builder: no database yet, a settings store of its own, Japan's time zone, the
// clock frozen, and an asset folder of the test searched before Resources/ (so a test can replace the
// version lists or add versions), with empty master data and user manager.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/files/FileUtils.h"
#include "platform/UserDefaultManager.h"
#include "scene/title/AppDataMaker.h"
#include "support/FixedTimeZone.h"
#include "support/MainThreadWait.h"
#include "support/ManualClock.h"
#include "support/TempDatabase.h"
#include "support/TempFolder.h"
#include "support/TempSettings.h"

namespace titletest {

using title::AppDataMaker;
using Events = std::vector<std::string>;

constexpr std::time_t kNow = 1700000000;
// 1975-02-01 01:01:00 in Japan.
constexpr std::int32_t kStartTimeJapan = 160416060;

class AppDataMakerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& files = engine::FileUtils::getInstance();
    savedPaths_ = files.getSearchPaths();
    std::vector<std::string> paths = {assets_.path()};
    paths.insert(paths.end(), savedPaths_.begin(), savedPaths_.end());
    files.setSearchPaths(paths);
    engine::MainThreadQueue::getInstance().clear();
    MasterCacheManager::getInstance()->clear();
    UserManager::getInstance()->reset();
  }

  void TearDown() override {
    engine::FileUtils::getInstance().setSearchPaths(savedPaths_);
    engine::MainThreadQueue::getInstance().clear();
    MasterCacheManager::getInstance()->clear();
    UserManager::getInstance()->reset();
  }

  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

  // Writes an asset of the test ("init/version.txt", "init/2.0.0/ddl_0.sql"...).
  void writeAsset(const std::string& name, const std::string& text) { assets_.write(name, text); }

  // Runs the build on the calling thread; what it reported, in order.
  static Events build() {
    Events events;
    const bool ok = AppDataMaker::make([&](int steps) { events.push_back("max " + std::to_string(steps)); },
                                       [&] { events.push_back("tick"); },
                                       [&](const AppDataMaker::Failure& failure) {
                                         events.push_back("failed " + failure.version);
                                       });
    EXPECT_EQ(ok, events.empty() || events.back().rfind("failed", 0) != 0);
    return events;
  }

  // Runs the build as the title does: on a detached thread whose callbacks post to the main thread. The
  // main thread drains its queue until the thread has finished and what it posted has run.
  static Events buildOnThread() {
    auto events = std::make_shared<Events>();  // touched on the main thread only
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    const std::thread::id mainThread = std::this_thread::get_id();
    auto post = [events, mainThread](std::string event) {
      EXPECT_NE(std::this_thread::get_id(), mainThread);
      engine::MainThreadQueue::getInstance().post([events, event] { events->push_back(event); });
    };
    std::thread([post, done] {
      AppDataMaker::make([post](int steps) { post("max " + std::to_string(steps)); }, [post] { post("tick"); },
                         [post](const AppDataMaker::Failure& failure) { post("failed " + failure.version); });
      done->set_value();
    }).detach();
    EXPECT_TRUE(testsupport::drainMainThreadUntil(
        [&] { return finished.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    engine::MainThreadQueue::getInstance().drain();
    return *events;
  }

  static std::vector<std::string> rows(const std::string& sql) { return testsupport::queryTexts(sql); }
  static bool hasTable(const std::string& name) {
    return testsupport::queryInt("select count(*) from sqlite_master where type = 'table' and name = '" + name +
                                 "';") == 1;
  }
  static bool applied(const std::string& version) { return settings().getIsInitVersion(version); }
  // The room snapshot row, the three active slots and the first-run settings of the three versions.
  static void expectFirstRunValues(float musicVolume) {
    EXPECT_EQ(rows("select id || ',' || snapshot_time || ',' || servant_frame_count from house_snapshot;"),
              (std::vector<std::string>{"1," + std::to_string(kNow) + ",0"}));
    const std::string start = std::to_string(kStartTimeJapan);
    EXPECT_EQ(rows("select type || ',' || id || ',' || finish_time from house_active order by type;"),
              (std::vector<std::string>{"0,1," + start, "1,1," + start, "2,0," + start}));
    EXPECT_FLOAT_EQ(settings().getFloat(UserDefaultManager::BGM_VOLUME), musicVolume);
    EXPECT_FLOAT_EQ(settings().getFloat(UserDefaultManager::SE_VOLUME), 0.5f);
    EXPECT_EQ(settings().getString(UserDefaultManager::STAMINA_FULL_TIME), std::to_string(kNow));
    EXPECT_EQ(settings().getLong(UserDefaultManager::START_TIME), kStartTimeJapan);
    EXPECT_EQ(settings().getLong(UserDefaultManager::START_TIME_COPY), kStartTimeJapan);
    EXPECT_EQ(settings().getInt(UserDefaultManager::FAVORITE_MAX), 1);
  }

  ManualClock clock_{kNow};

 private:
  testsupport::TempDatabase database_{false};
  testsupport::TempSettings settings_;
  FixedTimeZone zone_;
  testsupport::TempFolder assets_;
  std::vector<std::string> savedPaths_;
};

}  // namespace titletest
