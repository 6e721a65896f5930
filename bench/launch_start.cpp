// Cost of the start, from the title's tap to the hand-over to the house, in CPU time of the whole process
// (the main thread, the simulated Java thread answering the cloud reads, and the database build thread).
//
// Each start ends once the house has run its first step.
//
// BM_StartFresh: a new save each time: the database is built from the scripts, every master collection is
// read from the simulated cloud and stored in the local cache.
// BM_StartAgain: the same save each time, with nothing in memory, as a second launch of the app: no build,
// every collection from the local cache.
//
// The application is launched once (managers, first scene); each iteration then puts a fresh title on
// screen with the managers' memory emptied, taps it and steps frames until the house has been asked for.
// Frames wait for the Java thread and the build thread between them, as the player does; waiting costs no
// CPU. The ad polling thread is held in its wait so that it adds nothing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "AppDelegate.h"
#include "bench/BenchSupport.h"
#include "data/MasterCacheManager.h"
#include "data/StaminaManager.h"
#include "data/UserManager.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/files/UserDefault.h"
#include "engine/testing/TestDriver.h"
#include "host/HostSetup.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/SimulatedServices.h"
#include "platform/AdvertiseManager.h"
#include "platform/FirestoreManager.h"
#include "platform/MsgManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/SceneHouse.h"
#include "scene/title/SceneTitle.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kWait = std::chrono::seconds(60);
constexpr int kMaxFrames = 600;

using benchsupport::makeTempFolder;

void frame() {
  engine::Director::getInstance()->mainLoop();
  host::JavaThread::getInstance().waitUntilIdle(kWait);
  title::SceneTitle::waitForBuilds(kWait);
}

// A fresh process on the save in `folder`: nothing in memory, a title on screen once the previous start's
// fade has ended.
void openTitle(const std::string& folder) {
  engine::FileUtils::getInstance().setWritablePath(folder);
  engine::UserDefault::reopen();
  MasterCacheManager::getInstance()->clear();
  UserManager::getInstance()->reset();
  StaminaManager::getInstance()->reset();
  MsgManager::getInstance().setMsgMap({});
  FirestoreManager::getInstance().reset();
  host::JavaHost::getInstance().clearCalls();
  engine::Director::getInstance()->replaceScene(title::SceneTitle::createScene());
  for (int n = 0; n < kMaxFrames; ++n) {
    if (dynamic_cast<title::SceneTitle*>(SceneUtil::getRunningBaseScene())) return;
    frame();
  }
}

// Taps the title and steps until the house has run its first step (its state loaded, its components
// made and updated once); false when it never did.
bool tapToHouse() {
  engine::Director* director = engine::Director::getInstance();
  BaseScene* title = SceneUtil::getRunningBaseScene();
  engine::TestDriver::tap(engine::Vec2(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY));
  for (int n = 0; n < kMaxFrames; ++n) {
    host::JavaThread::getInstance().waitUntilIdle(kWait);
    title::SceneTitle::waitForBuilds(kWait);
    auto* house = dynamic_cast<house::SceneHouse*>(SceneUtil::getRunningBaseScene());
    if (house && house != title && house->getController() && house->getController()->getStepCount() > 0) return true;
    director->mainLoop();
  }
  return false;
}

void BM_StartFresh(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = makeTempFolder();
    openTitle(folder);
    state.ResumeTiming();
    if (!tapToHouse()) {
      state.SkipWithError("the house was never asked for");
      break;
    }
    state.PauseTiming();
    fs::remove_all(folder);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartFresh)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_StartAgain(benchmark::State& state) {
  const std::string folder = makeTempFolder();
  openTitle(folder);
  if (!tapToHouse()) state.SkipWithError("the first start did not reach the house");

  for (auto _ : state) {
    state.PauseTiming();
    openTitle(folder);
    state.ResumeTiming();
    if (!tapToHouse()) {
      state.SkipWithError("the house was never asked for");
      break;
    }
    state.PauseTiming();
    if (!host::JavaHost::getInstance().callsTo("getFirestoreData").empty()) {
      state.SkipWithError("a second start read from the cloud");
      break;
    }
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_StartAgain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
  host::useSourceTreeResources();
  const std::string launchFolder = makeTempFolder();
  engine::FileUtils::getInstance().setWritablePath(launchFolder);
  auto held = std::make_shared<benchsupport::HeldSleep>();
  AdvertiseManager::getInstance().setSleep([held](std::chrono::milliseconds) { held->sleep(); });
  host::installSimulatedServices(host::JavaHost::getInstance());
  AppDelegate app;
  if (app.run() != 0) return 1;
  frame();
  frame();

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  held->release();
  AdvertiseManager::getInstance().reset();
  host::JavaThread::getInstance().waitUntilIdle(kWait);
  engine::Director::getInstance()->reset();
  fs::remove_all(launchFolder);
  return 0;
}
