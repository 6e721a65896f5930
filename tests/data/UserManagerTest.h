#pragma once
// Fixture for the user manager: a database built from the real scripts, a settings store of its own, the
// simulated activities logging every call (the cloud store answering medal and reward operations on the
// Java thread), a running scene for the touch mask, affection levels set by the test, and the manager
// loaded from item_user.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/base/MainThreadQueue.h"
#include "host/ActivityMethods.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "platform/AnalyzeManager.h"
#include "platform/FirestoreManager.h"
#include "platform/UserDefaultManager.h"
#include "support/EngineTest.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "ui/MaskManager.h"

namespace usertest {

using Item = ItemDefine::ItemInfo;
using Levels = std::vector<std::pair<int, std::int64_t>>;  // (level, exp)

inline Item item(ItemDefine::eITEM_TYPE type, std::int64_t qty, const std::string& id = "0", int extraId = 0) {
  return ItemDefine::createItemReward(type, id, extraId, qty);
}

// Runs the call and expects the int -1 out of it.
template <class Call>
void expectMinusOne(Call call) {
  try {
    call();
    ADD_FAILURE() << "nothing was thrown";
  } catch (int code) {
    EXPECT_EQ(code, -1);
  }
}

class UserManagerTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
    host::JavaHost& java = host::JavaHost::getInstance();
    java.reset();
    host::registerActivityMethods(java);
    host::CloudStore::getInstance().reset();
    host::CloudStore::getInstance().install(java);
    FirestoreManager::getInstance().reset();
    engine::MainThreadQueue::getInstance().clear();
    MasterCacheManager::getInstance()->clear();
    AnalyzeManager::getInstance().initialize();
    MaskManager::getInstance().initialize();
    runScene();
    users().reset();
    setLevels({{1, 0}, {2, 10}, {3, 30}});
    load();
  }

  void TearDown() override {
    EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    engine::MainThreadQueue::getInstance().clear();
    FirestoreManager::getInstance().reset();
    MasterCacheManager::getInstance()->clear();
    MaskManager::getInstance().clearAllMask();
    users().reset();
    host::CloudStore::getInstance().reset();
    host::JavaHost::getInstance().reset();
    EngineTest::TearDown();
  }

  static UserManager& users() { return *UserManager::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }

  static void load() { users().initialize(nullptr); }

  static void sql(const std::string& statement) { SqliteManager::getInstance()->insertOrUpdate(statement); }
  // Writes the stored count of a plain type (making its row) and loads the manager again.
  static void store(ItemDefine::eITEM_TYPE type, std::int64_t qty) {
    sql("insert or replace into item_user (type, qty) values (" + std::to_string(type) + ", " +
        std::to_string(qty) + ");");
    load();
  }
  // The stored count of a plain type; -1 when it has no row.
  static long long stored(ItemDefine::eITEM_TYPE type) {
    return testsupport::queryInt("select qty from item_user where type = " + std::to_string(type) + ";");
  }
  static long long memory(ItemDefine::eITEM_TYPE type) { return users().getItem(type).qty; }

  static void setLevels(const Levels& levels) {
    master().friendlyLevelVlist.clear();
    for (const auto& [level, exp] : levels) master().friendlyLevelVlist.push_back(FriendlyLevel{level, exp});
  }
  // Levels 1..count, level L starting at 10 * (L - 1) points.
  static void setEvenLevels(int count) {
    Levels levels;
    for (int level = 1; level <= count; ++level) levels.emplace_back(level, 10 * (level - 1));
    setLevels(levels);
  }
  // The rewards of level L at index L - 1.
  static void setRewards(const std::vector<std::vector<Item>>& rewards) {
    master().friendlyRewardVlist.clear();
    int level = 1;
    for (const auto& list : rewards) master().friendlyRewardVlist.push_back(FriendlyReward{level++, list});
  }

  // The unlock keys 500-508 that are set.
  static std::set<int> unlocked() {
    std::set<int> keys;
    for (int key = UserDefaultManager::UNLOCK_DAILY_MEDAL; key <= UserDefaultManager::UNLOCK_LEVEL_7; ++key) {
      if (settings().getBool(static_cast<UserDefaultManager::eTYPE>(key))) keys.insert(key);
    }
    return keys;
  }

  // The arguments of every call to the Java method, each call as "arg|arg".
  static std::vector<std::string> javaCalls(const std::string& method) {
    std::vector<std::string> out;
    for (const auto& call : host::JavaHost::getInstance().callsTo(method)) {
      std::string text;
      for (size_t n = 0; n < call.args.size(); ++n) text += (n ? "|" : "") + call.args[n].toString();
      out.push_back(text);
    }
    return out;
  }

  // Lets the Java thread answer and runs what it posted.
  static void deliver() {
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    engine::MainThreadQueue::getInstance().drain();
  }

 private:
  testsupport::TempDatabase database_;
  testsupport::TempSettings settings_;
};

}  // namespace usertest
