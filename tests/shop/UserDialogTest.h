#pragma once
// Fixture for dialogs that read the player's counts: the UI fixture with a running screen, a database built
// from the real scripts, a settings store of its own and the user manager loaded from it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "data/UserManager.h"
#include "support/TempDatabase.h"
#include "support/TempSettings.h"
#include "ui/UiTest.h"

namespace shoptest {

class UserDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MasterCacheManager::getInstance()->clear();
    users().reset();
    users().initialize(nullptr);
    screen_ = runScreen();
  }
  void TearDown() override {
    users().reset();
    MasterCacheManager::getInstance()->clear();
    UiTest::TearDown();
  }

  static UserManager& users() { return *UserManager::getInstance(); }
  static void sql(const std::string& statement) { SqliteManager::getInstance()->insertOrUpdate(statement); }
  // Writes the stored count of a plain type and loads the manager again.
  static void storeCount(ItemDefine::eITEM_TYPE type, std::int64_t qty) {
    sql("insert or replace into item_user (type, qty) values (" + std::to_string(type) + ", " + std::to_string(qty) +
        ");");
    users().initialize(nullptr);
  }

  BaseScene* screen_ = nullptr;

 private:
  testsupport::TempDatabase database_;
  testsupport::TempSettings settings_;
};

}  // namespace shoptest
