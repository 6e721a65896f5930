// wumbleton-play: the headless player. It launches the game on the simulated phone with the sample game
// data, keeps the game in a writable folder, taps the title when it is shown and runs at 60 frames per
// second of game time, printing one line per scene change and loading step. See Options.cpp for the
// command line.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "AppDelegate.h"
#include "engine/app/Director.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/render/AssetReport.h"
#include "engine/testing/TestDriver.h"
#include "host/HostSetup.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/SimulatedServices.h"
#include "platform/AdvertiseManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/album/SceneAlbum.h"
#include "scene/house/SceneHouse.h"
#include "scene/miniGame/MGScene.h"
#include "scene/splash/SceneSplash.h"
#include "scene/title/SceneTitle.h"
#include "tools/player/Captures.h"
#include "tools/player/CompData.h"
#include "tools/player/Determinism.h"
#include "tools/player/DialogWatch.h"
#include "tools/player/Holdings.h"
#include "tools/player/RowDump.h"
#include "tools/player/FieldReport.h"
#include "tools/player/GameLogPrinter.h"
#include "tools/player/MiniGameRun.h"
#include "tools/player/HouseReport.h"
#include "tools/player/Options.h"
#include "tools/player/RoomReport.h"
#include "tools/player/Script.h"
#include "util/GameClock.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr int kFramesPerSecond = 60;
// A scene has settled this long after it took over (its entry fade is over by then).
constexpr long kSettleFrames = kFramesPerSecond / 2;
// The loading screen is captured this many frames after the tap.
constexpr long kLoadingCaptureFrames = 2;
constexpr auto kThreadWait = std::chrono::seconds(60);

// The mini game's scenes are asked first, then the known types. Any other scene gets its raw type
// name. The scene must not be null, as the last line dereferences it. The result is the name the
// script's scene waits see and the captures are filed under.
std::string sceneName(BaseScene* scene) {
  if (std::string name = player::miniGameSceneName(scene); !name.empty()) return name;
  if (dynamic_cast<splash::SceneSplash*>(scene)) return "splash";
  if (dynamic_cast<title::SceneTitle*>(scene)) return "title";
  if (dynamic_cast<house::SceneHouse*>(scene)) return "house";
  if (dynamic_cast<album::SceneAlbum*>(scene)) return "album";
  return typeid(*scene).name();
}

// For the log only. A name without an entry, such as a raw type name from sceneName, comes back
// unchanged.
std::string qualifiedName(const std::string& name) {
  if (std::string qualified = player::miniGameQualifiedName(name); !qualified.empty()) return qualified;
  if (name == "splash") return "splash::SceneSplash";
  if (name == "title") return "title::SceneTitle";
  if (name == "house") return "house::SceneHouse";
  if (name == "album") return "album::SceneAlbum";
  return name;
}

// Game time follows the frames, from the real time at start or the given start.
class FrameClock {
 public:
  // A negative start means the real time, in whole seconds; 0 is a valid start of its own.
  explicit FrameClock(long long startMillis) {
    GameClock::setManualMillis(startMillis >= 0 ? startMillis : static_cast<long long>(std::time(nullptr)) * 1000);
  }
  // Runs on each return of main after the clock was made, the failed launch included, and gives
  // the game real time back.
  ~FrameClock() { GameClock::useRealTime(); }
  // Advances by the difference to a target worked out from the frame number, so rounding never
  // adds up: frames 1, 2 and 3 stand at 16, 33 and 50 ms, and frame 60 at exactly 1000. A fixed
  // step of 16 ms would be at 960 by then.
  void toFrame(long frame) {
    const long long target = frame * 1000LL / kFramesPerSecond;
    GameClock::advance(std::chrono::milliseconds(target - doneMs_));
    doneMs_ = target;
  }
  // Time that passes without frames (the game in the background).
  void skip(double seconds) { GameClock::advance(std::chrono::milliseconds(std::llround(seconds * 1000))); }

 private:
  // Milliseconds handed out for frames. skip leaves it alone, so skipped time comes on top and the
  // next frame is still 16 or 17 ms long.
  long long doneMs_ = 0;
};

// The save folder as the writable folder, ending with "/"; empty when it cannot be made.
std::string openSaveFolder(const std::string& folder) {
  std::error_code ec;
  std::string path = std::filesystem::absolute(folder, ec).lexically_normal().string();
  // create_directories also returns false for a folder that already exists, so only a false
  // together with an error code is a failure.
  if (ec || (!std::filesystem::create_directories(path, ec) && ec)) return std::string();
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

size_t cloudRequests() {
  host::JavaHost& java = host::JavaHost::getInstance();
  return java.callsTo("getFirestoreData").size() + java.callsTo("getFirestoreDocData").size();
}

}  // namespace

// Exit codes: 2 for what is wrong before the launch (options, save folder, script, capture
// folder), 1 for a failed launch or a run that missed something, 0 for a good run or the help
// text.
int main(int argc, char** argv) {
  player::Options options;
  if (!player::parseOptions(argc, argv, options)) {
    player::printUsage(stderr);
    return 2;
  }
  if (options.help) {
    player::printUsage(stdout);
    return 0;
  }

  host::useSourceTreeResources();
  const std::string save = openSaveFolder(options.saveFolder);
  if (save.empty()) {
    std::fprintf(stderr, "wumbleton-play: cannot create the save folder '%s'\n", options.saveFolder.c_str());
    return 2;
  }
  engine::FileUtils::getInstance().setWritablePath(save);
  // Asked before the launch, so that it tells what was found and not what this run writes.
  const bool continuing = std::filesystem::exists(save + "wumbleton.db");

  player::Script script;
  if (!options.scriptFile.empty() && !script.load(options.scriptFile)) return 2;

  player::Captures captures;
  if (!options.captureFolder.empty() && !captures.open(options.captureFolder)) return 2;

  auto printer = std::make_shared<player::GameLogPrinter>();
  Singleton<Log>::getInstance()->setSink(printer);
  FrameClock clock(options.startMillis);
  std::shared_ptr<player::AdTicks> adTicks = player::AdTicks::install();
  host::installSimulatedServices(host::JavaHost::getInstance());
  printer->print("save: " + save + (continuing ? " (continuing the saved game)" : " (new game)"));

  AppDelegate app;
  if (app.run() != 0) {
    std::fprintf(stderr, "wumbleton-play: the launch failed\n");
    return 1;
  }

  // After the launch, which may draw from the random source itself.
  if (options.seeded) player::seedGame(options.seed);
  engine::Director* director = engine::Director::getInstance();
  const double limit = options.seconds > 0 ? options.seconds : player::Options::kDefaultLimitSeconds;
  // A script of untimed steps ends by itself: its waits have limits.
  const bool scriptEnds = !script.empty() && !script.hasTimedSteps();
  // Without a time limit of its own, a script of untimed steps gets 1e6 seconds, 60,000,000
  // frames, which leaves the ending to the script's waits. All other runs stop at limit.
  const long lastFrame = std::lround((scriptEnds && options.seconds <= 0 ? 1e6 : limit) * kFramesPerSecond);
  // Time to stay once the house is reached: at least kHouseSeconds, and one second past the last
  // timed step, so a script whose last step ends at 100 s asks for 101 s, or 6060 frames.
  const long houseFrames =
      std::lround(std::max(player::Options::kHouseSeconds, script.lastSecond() + 1) * kFramesPerSecond);
  // 0 turns the periodic captures off; 0.25 s gives one every 15 frames.
  const long everyFrames = std::lround(options.captureEvery * kFramesPerSecond);

  // Holding a reference keeps the old scene's address from being reused by a new scene, which the
  // pointer comparison in the loop would then miss.
  engine::RefPtr<BaseScene> shown;
  std::string shownName;
  long shownSince = 0;
  bool settled = false;
  // -1 means not yet, here and for houseSince. Frames count from 1, so a test for above 0 is
  // enough.
  long tapFrame = -1;
  long houseSince = -1;
  bool captureFailed = false;
  player::MiniGameRun miniGame(options.miniGame, *printer, captures);
  player::CompData compData(options.compData);
  player::FieldReport fieldReport;
  player::RoomReport roomReport;
  bool titleTapPending = false;
  player::DialogWatch dialogWatch;
  long scriptDoneAt = -1;
  player::Script::Game game;
  // These callbacks refer to main's locals, so game must not be used beyond them; shownName is
  // read afresh at each call.
  game.sceneName = [&shownName] { return shownName; };
  game.dialogs = [&dialogWatch](bool any) { return dialogWatch.shown(any); };
  // The time passes between the two events, so the game finds it gone when it comes back. No frame
  // is counted for it, so timed steps and limits don't move.
  game.background = [&clock](double seconds) {
    engine::TestDriver::sendBackground();
    clock.skip(seconds);
    engine::TestDriver::sendForeground();
  };
  game.startMiniGame = [] { SceneUtil::replaceScene(MiniGame::MGScene::createScene(), engine::Color3B::BLACK); };
  long frame = 0;
  // The clock moves before the game's frame, and everything that watches the game runs after it,
  // so it sees the state that frame left.
  for (frame = 1; frame <= lastFrame && !director->isEnded(); ++frame) {
    printer->setFrame(frame);
    clock.toFrame(frame);
    director->mainLoop();
    const std::string when = player::stamp(frame);

    BaseScene* running = SceneUtil::getRunningBaseScene();
    // Compared by object, not by name: a scene replaced by another of the same type counts as new
    // and settles again. While no scene runs, the last one stays in shown.
    if (running && running != shown.get()) {
      shown = running;
      shownName = sceneName(running);
      shownSince = frame;
      settled = false;
      printer->print("scene: " + qualifiedName(shownName));
      captures.setScene(shownName);
      // Only the first arrival counts; a later return to the house doesn't restart the script's
      // timing.
      if (shownName == "house" && houseSince < 0) houseSince = frame;
      if (auto* house = dynamic_cast<house::SceneHouse*>(running)) {
        printer->print("house loaded: " + player::describeRoom(house->getLoadedParam()));
      }
    }
    // Null whenever the running scene is not the house, here and for the room report.
    fieldReport.step(dynamic_cast<house::SceneHouse*>(running), *printer);
    roomReport.step(dynamic_cast<house::SceneHouse*>(running), *printer);
    captureFailed |= !dialogWatch.afterFrame(*printer, captures, when);
    // The script gets frames since the house took over: with the house at frame 600, frame 720
    // passes 120, which is 2.0 s. Before that it gets -1.
    captureFailed |= !script.run(frame, houseSince > 0 ? frame - houseSince : -1, kFramesPerSecond, game, *printer,
                                 captures, when);
    // Leaves the loop at once, but the end capture, the closing lines and the teardown still
    // follow.
    if (script.failedLine() > 0) break;
    if (scriptDoneAt < 0 && !script.empty() && script.done()) scriptDoneAt = frame;
    // Happens once a scene: one that took over at frame 100 settles at frame 130. A scene replaced
    // sooner gets no settled capture.
    if (shown && !settled && frame - shownSince >= kSettleFrames) {
      settled = true;
      if (captures.enabled()) captureFailed |= !captures.take(shownName, when);
      titleTapPending = shownName == "title";
    }
    // The tap may stay pending for many frames until compData is ready. The name is checked again
    // because the flag is cleared only when the next scene settles, so a tap could otherwise land
    // on a scene that has just replaced the title.
    if (titleTapPending && shownName == "title" && compData.readyForTap(*printer)) {
      titleTapPending = false;
      printer->print("tap: the title");
      engine::TestDriver::tap(engine::Vec2(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY));
      tapFrame = frame;
    }
    // A tap at frame 200 is captured at frame 202, whatever scene runs by then.
    if (captures.enabled() && tapFrame > 0 && frame == tapFrame + kLoadingCaptureFrames) {
      captureFailed |= !captures.take("loading", when);
    }
    if (captures.enabled() && everyFrames > 0 && frame % everyFrames == 0) {
      captureFailed |= !captures.take("every", when);
    }
    miniGame.afterFrame(frame);
    // With a time limit given, none of these early ends apply. Otherwise an untimed script ends
    // the run one second after its last step, and other runs end houseFrames after the house was
    // reached, unless a mini game is still running.
    if (options.seconds <= 0 && scriptEnds) {
      if (scriptDoneAt > 0 && frame - scriptDoneAt >= kFramesPerSecond) break;
    } else if (options.seconds <= 0 && houseSince > 0 && frame - houseSince >= houseFrames && !miniGame.running()) {
      break;
    }
    if (options.seconds <= 0 && miniGame.finished()) break;

    // What the Java side and the database build post reaches the next frame, so every run goes alike.
    host::JavaThread::getInstance().waitUntilIdle(kThreadWait);
    title::SceneTitle::waitForBuilds(kThreadWait);
    adTicks->tick();
  }
  // A loop that ran its full length leaves frame at lastFrame + 1, a frame that was never played.
  if (frame > lastFrame) frame = lastFrame;
  printer->setFrame(frame);

  if (captures.enabled()) captureFailed |= !captures.take("end", player::stamp(frame));
  const bool reached = houseSince > 0;
  std::vector<std::string> closing = {
      reached ? "the house was reached at " + player::stamp(houseSince) : "the start did not reach the house",
      "cloud requests: " + std::to_string(cloudRequests()),
      "done: " + std::to_string(director->getTotalFrames()) + " frames"};
  // Inserted behind the first line, so the order is the house reached, the house at the end, the
  // holdings, the cloud requests and the frame count.
  if (reached) closing.insert(closing.begin() + 1, "house at the end: " + player::describeRoom());
  if (reached) closing.insert(closing.begin() + 2, player::describeHoldings());
  for (const std::string& line : closing) printer->print(line);

  const engine::AssetReport missing = engine::AssetReport::collect();
  if (captures.enabled()) {
    // Added after the closing lines were printed, so it goes to the page only; stderr gets the
    // same text at the very end.
    if (!missing.empty()) closing.push_back(missing.format());
    captureFailed |= !captures.writePage(closing, player::stamp(frame));
  }
  bool scriptFailed = script.failedLine() > 0;
  // Reached when something else ended the run first, such as the time limit or a finished mini
  // game. Scripts with timed steps are not held to this.
  if (!scriptFailed && scriptEnds && !script.done()) {
    printer->print("script: the run ended before its steps did");
    scriptFailed = true;
  }
  if (script.strict()) {
    const std::vector<std::string> expected = script.expectedTexts();
    for (const std::string& error : printer->errorLines()) {
      // An expected text excuses each error line that contains it, so "row 12" also covers an
      // error about "row 120".
      if (std::none_of(expected.begin(), expected.end(),
                       [&](const std::string& text) { return error.find(text) != std::string::npos; })) {
        printer->print("script: an error no expect step names: " + error);
        scriptFailed = true;
      }
    }
  }
  // A failed dump doesn't return here, as the teardown below still has to run; it only decides the
  // exit code.
  bool dumpFailed = false;
  if (!options.dumpRowsFile.empty() && !player::writeRowDump(options.dumpRowsFile)) {
    std::fprintf(stderr, "wumbleton-play: cannot write the rows to '%s'\n", options.dumpRowsFile.c_str());
    dumpFailed = true;
  }
  adTicks->open();
  AdvertiseManager::getInstance().reset();
  AdvertiseManager::getInstance().setSleep(nullptr);
  // Pending work is waited for before the scene is let go and the director reset, so that it
  // doesn't post into a game being taken down.
  host::JavaThread::getInstance().waitUntilIdle(kThreadWait);
  title::SceneTitle::waitForBuilds(kThreadWait);
  shown = nullptr;
  director->reset();
  // Taken off after the director's reset, so what the teardown logs still reaches the printer.
  Singleton<Log>::getInstance()->setSink(nullptr);
  // Missing assets fail the run even when all else went well.
  if (!missing.empty()) {
    std::fprintf(stderr, "%s", missing.format().c_str());
    return 1;
  }
  if (!reached || scriptFailed || dumpFailed) return 1;
  return captureFailed || miniGame.captureFailed() ? 1 : 0;
}
