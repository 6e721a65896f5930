// An hour of house play: 216,000 frames at 60 per second of game time, without input or capture, on a save
// the game's own code prepares in the set-up: the database built by the title, the title debug tools'
// completed data (tutorials done, every servant with its motions, the last affection level, which opens
// the droppings and the TVs), three golden items placed in the room. Frames wait for the Java thread
// between them, as the player does; the ad polling thread is held in its wait.
//
// Reported: the process's CPU time for the hour and its peak resident memory ("peak_rss_MB").
//
// BM_HouseHourParts plays another hour with SQLite's file calls (bench/TimedVfs.h) and its transactions
// (bench/TimedTransactions.h) timed, and takes the CPU time apart, in milliseconds for the hour: "main_ms" the
// frames' thread, of it "save_ms" the transactions, BEGIN to the end of COMMIT ("saves" of them, "save_us"
// each: the room snapshot once a second, and the odd golden production), and "frames_ms" the rest;
// "others_ms" the other threads. Within the transactions, the file work: "journal_ms" (the "-journal"
// file's creation, writes, syncs and deletion), "db_write_ms" (database writes and syncs), "db_read_ms",
// "db_other_ms" (opens, closes, locks, look-ups), and "save_sql_ms" what is left (statements, page codec,
// re-reads; a new connection's key and schema read). "opens": database connections opened in the hour.
// The timing itself costs a little, so its total is a bit above BM_HouseHour's.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "bench/BenchSupport.h"
#include "bench/TimedTransactions.h"
#include "bench/TimedVfs.h"
#include "data/HouseUserData.h"
#include "data/SqliteManager.h"
#include "engine/app/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/testing/TestDriver.h"
#include "host/HostSetup.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/SimulatedServices.h"
#include "platform/AdvertiseManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/house/SceneHouse.h"
#include "scene/title/SceneTitle.h"
#include "scene/title/TitleDebug.h"
#include "util/GameClock.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kWait = std::chrono::seconds(60);
constexpr int kFramesPerSecond = 60;
constexpr long kHourFrames = 3600L * kFramesPerSecond;
constexpr int kMaxStartFrames = 1200;

using benchsupport::makeTempFolder;

// Game time follows the frames: whole milliseconds, 1000 every 60 frames.
void frame() {
  static long frames = 0;
  ++frames;
  GameClock::advance(std::chrono::milliseconds(frames * 1000 / kFramesPerSecond - (frames - 1) * 1000 / kFramesPerSecond));
  engine::Director::getInstance()->mainLoop();
  host::JavaThread::getInstance().waitUntilIdle(kWait);
  title::SceneTitle::waitForBuilds(kWait);
}

template <class Done>
bool stepUntil(Done done) {
  for (int n = 0; n < kMaxStartFrames; ++n) {
    if (done()) return true;
    frame();
  }
  return done();
}

house::SceneHouse* runningHouse() { return dynamic_cast<house::SceneHouse*>(SceneUtil::getRunningBaseScene()); }

// Three golden items placed in the room, as the house's snapshot keeps them.
void placeGoldenItems() {
  const std::time_t now = GameClock::nowSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  HouseUserData::insertHouseSnapshotGolden({{"1", 200, 700, local}, {"2", 375, 650, local}, {"3", 550, 700, local}});
}

// The title, its data completed by the debug tools, tapped; the house running and settled.
bool prepareHouse() {
  if (!stepUntil([] { return dynamic_cast<title::SceneTitle*>(SceneUtil::getRunningBaseScene()) != nullptr; })) {
    return false;
  }
  // A first start builds the database; the debug tools then complete the data.
  engine::TestDriver::tap(engine::Vec2(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY));
  if (!stepUntil([] { return runningHouse() != nullptr; })) return false;
  bool completed = false;
  title::TitleDebug::compData([&completed] { completed = true; });
  if (!stepUntil([&completed] { return completed; })) return false;
  placeGoldenItems();
  // The house again, on the completed save.
  SceneUtil::replaceScene(house::SceneHouse::createScene(house::SceneHouse::Data{}), engine::Color3B::BLACK);
  house::SceneHouse* before = runningHouse();
  if (!stepUntil([before] { return runningHouse() && runningHouse() != before && runningHouse()->getController(); })) {
    return false;
  }
  for (int n = 0; n < 2 * kFramesPerSecond; ++n) frame();
  return true;
}

double peakRssMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Once for the process: the benches continue on the same house.
bool houseReady() {
  static const bool ready = prepareHouse();
  return ready;
}

double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_HouseHour(benchmark::State& state) {
  if (!houseReady()) {
    state.SkipWithError("the house was not reached");
    return;
  }
  for (auto _ : state) {
    for (long n = 0; n < kHourFrames; ++n) frame();
  }
  if (!runningHouse()) state.SkipWithError("the house left during the hour");
  state.counters["peak_rss_MB"] = peakRssMegabytes();
  // What the room held at the end, as saved.
  state.SetLabel("servants " + std::to_string(HouseUserData::selectHouseSnapshotServantMap().size()) + ", poo " +
                 std::to_string(HouseUserData::selectHouseSnapshotPooVlist().size()) + ", golden " +
                 std::to_string(HouseUserData::selectHouseSnapshotGoldenMap().size()));
  state.counters["frames"] = static_cast<double>(kHourFrames);
}
BENCHMARK(BM_HouseHour)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

void BM_HouseHourParts(benchmark::State& state) {
  if (!houseReady()) {
    state.SkipWithError("the house was not reached");
    return;
  }
  using benchsupport::TimedTransactions;
  using benchsupport::TimedVfs;
  TimedVfs::install();
  TimedTransactions::install();
  // The save's kept connection is opened again, on the timed layer.
  SqliteManager::getInstance()->closeKeptConnections();
  TimedVfs::reset();
  TimedTransactions::reset();
  const double process = processCpuMs();
  const double main = benchsupport::threadCpuUs() / 1e3;
  for (auto _ : state) {
    for (long n = 0; n < kHourFrames; ++n) frame();
  }
  const double mainMs = benchsupport::threadCpuUs() / 1e3 - main;
  const benchsupport::FileWork& work = TimedVfs::work();
  const TimedTransactions::Counted& saves = TimedTransactions::counted();
  const double saveMs = saves.us / 1e3;
  const double fileMs = (work.journalUs + work.dbWriteUs + work.dbReadUs + work.dbOtherUs) / 1e3;
  state.counters["main_ms"] = mainMs;
  state.counters["frames_ms"] = mainMs - saveMs;
  state.counters["save_ms"] = saveMs;
  state.counters["saves"] = static_cast<double>(saves.transactions);
  state.counters["save_us"] = saves.transactions ? saves.us / static_cast<double>(saves.transactions) : 0;
  state.counters["others_ms"] = processCpuMs() - process - mainMs;
  state.counters["journal_ms"] = work.journalUs / 1e3;
  state.counters["db_write_ms"] = work.dbWriteUs / 1e3;
  state.counters["db_read_ms"] = work.dbReadUs / 1e3;
  state.counters["db_other_ms"] = work.dbOtherUs / 1e3;
  state.counters["save_sql_ms"] = saveMs - fileMs;
  state.counters["opens"] = static_cast<double>(work.opens);
  state.counters["syncs"] = static_cast<double>(work.syncs);
  state.counters["writes"] = static_cast<double>(work.writes);
  state.counters["journals"] = static_cast<double>(work.journalCreates);
  if (!runningHouse()) state.SkipWithError("the house left during the hour");
}
BENCHMARK(BM_HouseHourParts)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  host::useSourceTreeResources();
  const std::string folder = makeTempFolder();
  engine::FileUtils::getInstance().setWritablePath(folder);
  GameClock::setManualMillis(1906506000000LL);  // 2030/06/01 10:00:00 in Tokyo
  auto held = std::make_shared<benchsupport::HeldSleep>();
  AdvertiseManager::getInstance().setSleep([held](std::chrono::milliseconds) { held->sleep(); });
  host::installSimulatedServices(host::JavaHost::getInstance());
  AppDelegate app;
  if (app.run() != 0) return 1;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  held->release();
  AdvertiseManager::getInstance().reset();
  host::JavaThread::getInstance().waitUntilIdle(kWait);
  title::SceneTitle::waitForBuilds(kWait);
  engine::Director::getInstance()->reset();
  GameClock::useRealTime();
  fs::remove_all(folder);
  return 0;
}
