#pragma once
// Fixture for the developer menu: a writable folder of the test (where "Config.txt" lives), a fresh
// manager, the log switches at their initial values, and the game's log captured.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/files/FileUtils.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "util/Singleton.h"
#include "util/config/ConfigLogMenu.h"
#include "util/config/ConfigManager.h"
#include "util/config/ConfigMenu.h"

namespace configtest {

constexpr const char* kSource = "Classes/util/config/ConfigManager";

class ConfigTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    savedWritable_ = engine::FileUtils::getInstance().getWritablePath();
    engine::FileUtils::getInstance().setWritablePath(folder_.path());
    Singleton<Config::Manager>::reset();
    Config::resetLogSwitches();
  }
  void TearDown() override {
    Singleton<Config::Manager>::reset();
    Config::resetLogSwitches();
    engine::FileUtils::getInstance().setWritablePath(savedWritable_);
    EngineTest::TearDown();
  }

  static Config::Manager* manager() { return Singleton<Config::Manager>::getInstance(); }
  // A root menu titled "Root" given to a fresh manager, which loads the file.
  static Config::Menu* install(const std::string& title = "Root") {
    Singleton<Config::Manager>::reset();
    auto* root = new Config::Menu(title);
    manager()->setRootMenu(root);
    return root;
  }

  void writeConfig(const std::string& text) const { folder_.write("Config.txt", text); }
  std::string readConfig() const { return folder_.read("Config.txt"); }
  bool configExists() const { return folder_.exists("Config.txt"); }
  const testsupport::TempFolder& folder() const { return folder_; }

  // A property list of the body.
  static std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
  }
  // The document without the blanks between its elements.
  static std::string compact(const std::string& xml) { return std::regex_replace(xml, std::regex(">\\s+<"), "><"); }

  // Whether the manager wrote a line of that level at that line number.
  bool logged(Log::Level level, int line) const {
    for (const Log::Line& l : log_.lines()) {
      if (l.level == level && l.line == line && l.file == kSource) return true;
    }
    return false;
  }
  const LogCapture& log() const { return log_; }

 private:
  testsupport::TempFolder folder_;
  std::string savedWritable_;
  LogCapture log_;
};

}  // namespace configtest
