#pragma once
// Fixture for the house's HUD pieces: the UI fixture's engine, sound kit and frozen clock; a database built
// from the real scripts with a settings store of its own; the simulated activities and cloud store for the
// user record; an empty master cache; the user manager loaded from item_user; a running screen with the
// house root on it and a state record pointing at that root.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "engine/base/MainThreadQueue.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseParam.h"
#include "support/SimulatedActivities.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "support/FixedTimeZone.h"
#include "ui/UiTest.h"

namespace hudtest {

class HudTest : public uitest::UiTest {
 protected:
  // 2023-11-15 07:13:20 in Tokyo.
  static constexpr std::time_t kNow = 1700000000;

  void SetUp() override {
    UiTest::SetUp();
    activities_.start();
    host::CloudStore::getInstance().reset();
    host::CloudStore::getInstance().install(host::JavaHost::getInstance());
    engine::MainThreadQueue::getInstance().clear();
    MasterCacheManager::getInstance()->clear();
    users().reset();
    users().initialize(nullptr);
    deliver();
    screen_ = runScreen();
    root_ = engine::Node::create();
    screen_->addChild(root_);
    param_.rootNode = root_;
  }

  void TearDown() override {
    activities_.stop();
    engine::MainThreadQueue::getInstance().clear();
    MasterCacheManager::getInstance()->clear();
    users().reset();
    host::CloudStore::getInstance().reset();
    UiTest::TearDown();
  }

  static UserManager& users() { return *UserManager::getInstance(); }
  static UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }
  static MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }

  static void sql(const std::string& statement) { SqliteManager::getInstance()->insertOrUpdate(statement); }
  // Writes the stored count of a plain type and tells its listeners, as a grant would.
  static void store(ItemDefine::eITEM_TYPE type, std::int64_t qty) {
    sql("insert or replace into item_user (type, qty) values (" + std::to_string(type) + ", " +
        std::to_string(qty) + ");");
    users().initialize(nullptr);
    deliver();
    users().dispatchEvent(type);
  }

  // Lets the Java thread answer and runs what it posted.
  static void deliver() {
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle());
    engine::MainThreadQueue::getInstance().drain();
  }

  FixedTimeZone zone_;
  testsupport::TempDatabase database_;
  testsupport::TempSettings tempSettings_;
  testsupport::SimulatedActivities activities_;
  BaseScene* screen_ = nullptr;
  engine::Node* root_ = nullptr;
  house::HouseParam param_;
};

}  // namespace hudtest
