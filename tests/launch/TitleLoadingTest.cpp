// The title's tap: the database build, the loading chain with its bar, the start-record dialogs, a failed
// build, and the hand-over to the house, on a fresh save and again from the same save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "data/SqliteManager.h"
#include "engine/audio/SoundSystem.h"
#include "engine/files/FileUtils.h"
#include "engine/render/AssetReport.h"
#include "host/PhoneServices.h"
#include "support/LaunchTest.h"
#include "platform/DeviceKeyManager.h"
#include "platform/LinkManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/SceneHouse.h"
#include "scene/title/AppDataMaker.h"
#include "scene/title/SceneTitle.h"
#include "support/TempDatabase.h"
#include "ui/AlertDialog.h"
#include "ui/Dialog.h"
#include "ui/Gauge.h"
#include "ui/LoadingNode.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"

namespace launchtest {
namespace {

using Texts = std::vector<std::string>;
using title::SceneTitle;

// Every master collection in the order the jobs ask for them, then the open trade's exchanges, which
// wait for the trade's answer.
const Texts kCloudOrder = {"msg",          "item",          "house",  "house_motion", "friendly_level",
                           "friendly_reward", "servant_house", "food", "goods",        "goods_level",
                           "golden",       "golden_pickup", "album",  "badge",        "shop",
                           "raffle",       "raffle_mini",   "trade",  "event",        "trade_item_2"};

// "loading step 3/25: user" -> "user".
Texts stepNames(const Texts& lines) {
  Texts names;
  for (const std::string& line : lines) names.push_back(line.substr(line.find(": ") + 2));
  return names;
}

class TitleLoadingTest : public LaunchTest {
 protected:
  SceneTitle* title() { return running<SceneTitle>(); }

  // The dialog of the title's error, once it is open.
  AlertDialog* errorDialog() {
    std::vector<Dialog*> dialogs = openDialogs();
    return dialogs.size() == 1 ? dynamic_cast<AlertDialog*>(dialogs[0]) : nullptr;
  }
  // Closes the error dialog and runs until a screen has settled again.
  void closeError() {
    std::vector<TouchSprite*> buttons = touchSprites(errorDialog());
    ASSERT_EQ(buttons.size(), 1u);
    tapSprite(buttons[0]);
    ASSERT_TRUE(frameUntil([] { return runningBase() != nullptr; }));
  }
};

TEST_F(TitleLoadingTest, FreshStartBuildsTheThreeVersionsThenLoadsInTwentyFiveSteps) {
  launchToTitle();
  SceneTitle* screen = title();
  ASSERT_NE(screen->getTouchLayer(), nullptr);
  EXPECT_FALSE(screen->getLoadingNode()->isVisible());
  DeviceKeyManager::getInstance().pushBackEvent([](int) {});
  clearLog();

  tapScreen();
  // The tap empties the back-key stack, shows the loading screen and leaves nothing to tap again.
  EXPECT_TRUE(DeviceKeyManager::getInstance().getEventInfo(DeviceKeyManager::BACK).stack.empty());
  EXPECT_TRUE(screen->getLoadingNode()->isVisible());
  EXPECT_EQ(screen->getTouchLayer(), nullptr);
  tapScreen();

  ASSERT_TRUE(frameUntil([&] { return screen->getLoadingNode()->getStepCount() > 0; }));
  EXPECT_EQ(screen->getBuildStepCount(), 4);
  EXPECT_EQ(screen->getLoadingNode()->getStepCount(), 25);
  EXPECT_EQ(screen->getLoadingNode()->getGauge()->getMax(), 25);

  ASSERT_TRUE(frameUntil([] { return running<house::SceneHouse>() != nullptr; }));
  EXPECT_EQ(logLines("tap: "), (Texts{"tap: building the database"}));
  EXPECT_EQ(logLines("build: "), (Texts{"build: 4 steps, 25 in all"}));
  const Texts steps = logLines("loading step ");
  ASSERT_EQ(steps.size(), 25u);
  EXPECT_EQ(steps.front(), "loading step 1/25: database build");
  EXPECT_EQ(steps.back().substr(0, 19), "loading step 25/25:");
  const Texts names = stepNames(steps);
  EXPECT_EQ(Texts(names.begin(), names.begin() + 7),
            (Texts{"database build", "database build", "database build", "database build", "user", "start record",
                   "msg"}));
  // The loading starts only once the last build step is done, and hands over once.
  const Texts all = logLines("");
  const auto at = [&all](const std::string& line) { return std::find(all.begin(), all.end(), line) - all.begin(); };
  EXPECT_GT(at("loading"), at("loading step 4/25: database build"));
  EXPECT_LT(at("loading"), at("loading step 5/25: user"));
  EXPECT_EQ(logLines("loaded; handing over").size(), 1u);

  // The three versions built, and the post-release fix applied before the hand-over.
  for (const char* version : {"1.0.0", "1.0.1", "1.0.2", "9.0.0"}) {
    EXPECT_TRUE(UserDefaultManager::getInstance().getIsInitVersion(version)) << version;
  }
  // The title's music once its fade was over, then the house's.
  Texts music;
  for (const engine::SoundCall& call : engine::SoundSystem::callsOf("play")) {
    if (call.target.rfind("audio/bgm/", 0) == 0) music.push_back(call.target);
  }
  EXPECT_EQ(music, (Texts{"audio/bgm/bgm_title.cks", "audio/bgm/bgm_house.cks"}));
  EXPECT_TRUE(title::AppDataMaker::check());
  EXPECT_TRUE(engine::AssetReport::collect().empty()) << engine::AssetReport::collect().format();
}

TEST_F(TitleLoadingTest, CloudReadsGoOutBackToBackInTheirFixedOrder) {
  launchToTitle();
  tapScreen();
  ASSERT_TRUE(frameUntil([] { return cloudReads().size() >= 19; }));
  // All nineteen went out at once, before any answer had come back: only the build, the user and the start
  // record have been counted.
  EXPECT_EQ(cloudReads(), Texts(kCloudOrder.begin(), kCloudOrder.begin() + 19));
  EXPECT_EQ(logLines("loading step ").size(), 6u);

  ASSERT_TRUE(frameUntil([] { return running<house::SceneHouse>() != nullptr; }));
  EXPECT_EQ(cloudReads(), kCloudOrder);
}

TEST_F(TitleLoadingTest, SecondStartFromTheSaveReadsNothingFromTheCloud) {
  ASSERT_TRUE(startToHouse());
  EXPECT_EQ(cloudReads().size(), kCloudOrder.size());

  // A new process on the same save: nothing in memory, the database and the settings on disk.
  director()->reset();
  startProcess();
  clearLog();
  ASSERT_TRUE(startToHouse());

  EXPECT_TRUE(cloudReads().empty());
  EXPECT_EQ(logLines("tap: "), (Texts{"tap: the database is up to date"}));
  EXPECT_TRUE(logLines("build: ").empty());
  const Texts steps = logLines("loading step ");
  ASSERT_EQ(steps.size(), 21u);
  EXPECT_EQ(steps.back(), "loading step 21/21: event");
  EXPECT_FALSE(MasterCacheManager::getInstance()->tradeItemMap.empty());

  const MasterCacheManager::MasterStartData& start = running<house::SceneHouse>()->getData().startData;
  EXPECT_EQ(start.status, 0);
  EXPECT_TRUE(start.broadcastRewardVlist.empty());
  EXPECT_TRUE(start.realGoodsPrRewardVlist.empty());
  EXPECT_TRUE(start.latestNews.text.empty());
}

TEST_F(TitleLoadingTest, StartRecordStatusesShowTheirDialogAndLeaveTheTitle) {
  struct Case {
    const char* what;
    int status;
    const char* text;
    Texts pagesOpened;
  };
  const std::vector<Case> cases = {
      {"store update required", 2, SceneTitle::kStoreUpdateText, {LinkManager::getUrl(LinkManager::THIS_APP)}},
      {"maintenance", 1, SceneTitle::kMaintenanceText, {}},
  };
  launchToTitle();
  for (const Case& c : cases) {
    host::PhoneServices::getInstance().reset();
    SceneTitle* screen = title();
    ASSERT_NE(screen, nullptr) << c.what;
    MasterCacheManager::MasterStartData data;
    data.status = c.status;
    screen->onStartData(data);

    AlertDialog* dialog = errorDialog();
    ASSERT_NE(dialog, nullptr) << c.what;
    EXPECT_EQ(dialog->getMsg(), c.text) << c.what;
    EXPECT_EQ(dialog->getParent(), screen) << c.what;
    EXPECT_EQ(dialog->getLocalZOrder(), 0) << c.what;
    // One error dialog per screen, and no job ran.
    screen->showInitErrorRetry("another", nullptr);
    EXPECT_EQ(openDialogs().size(), 1u) << c.what;
    frame(30);
    EXPECT_TRUE(cloudReads().empty()) << c.what;

    closeError();
    EXPECT_NE(title(), nullptr) << c.what;
    EXPECT_NE(title(), screen) << c.what;
    EXPECT_EQ(host::PhoneServices::getInstance().getOpenedPages(), c.pagesOpened) << c.what;
  }
}

TEST_F(TitleLoadingTest, EmptyErrorTextShowsTheGenericOne) {
  launchToTitle();
  title()->showInitErrorRetry("", nullptr);
  ASSERT_NE(errorDialog(), nullptr);
  EXPECT_EQ(errorDialog()->getMsg(), SceneTitle::kGenericErrorText);
}

TEST_F(TitleLoadingTest, FailedBuildShowsAnErrorWhoseButtonRestartsTheTitle) {
  // A folder where the database should be: it cannot be opened.
  const std::string dbPath = SqliteManager::getInstance()->getDbPath();
  ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(dbPath));
  launchToTitle();
  SceneTitle* first = title();
  tapScreen();
  ASSERT_TRUE(frameUntil([this] { return errorDialog() != nullptr; }));
  // The storage failed, not the network.
  EXPECT_EQ(errorDialog()->getMsg(), SceneTitle::kStorageErrorText);
  EXPECT_EQ(errorDialog()->getParent(), first);
  // Nothing was loaded; the bar stays where the build stopped.
  frame(60);
  EXPECT_EQ(title(), first);
  EXPECT_TRUE(logLines("loading").empty());
  EXPECT_FALSE(title::AppDataMaker::check());

  // Once the cause is gone, the new title's tap builds and loads.
  std::filesystem::remove_all(dbPath);
  closeError();
  ASSERT_NE(title(), nullptr);
  EXPECT_NE(title(), first);
  frame(30);
  tapScreen();
  ASSERT_TRUE(frameUntil([] { return running<house::SceneHouse>() != nullptr; }));
  EXPECT_TRUE(title::AppDataMaker::check());
}

}  // namespace
}  // namespace launchtest
