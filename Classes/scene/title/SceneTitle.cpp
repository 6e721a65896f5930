/*
 * One tap carries the screen through a chain of callbacks to the house. The tap either goes
 * straight to loading or first starts the database build, whose posted reports lead into the same
 * loading. Loading then runs in sequence through the user data and the start record, and only then
 * requests the stored jobs. Each stage reports to one shared bar, and it is the bar filling up,
 * not a particular answer, that hands over; the announced total must therefore match the steps
 * really reported. A failure just stops the steps and shows a dialog, so the bar never completes.
 */
#include "scene/title/SceneTitle.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "data/StaminaManager.h"
#include "data/Trade.h"
#include "data/UserManager.h"
#include "engine/2d/Scene.h"
#include "engine/base/MainThreadQueue.h"
#include "platform/AdScreen.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "platform/FirestoreManager.h"
#include "platform/LinkManager.h"
#include "platform/MsgManager.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/house/SceneHouse.h"
#include "shop/TradeUtil.h"
#include "ui/AlertDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "ui/LoadingNode.h"
#include "ui/TouchLayer.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace title {
namespace {

constexpr const char* kLogFile = "Classes/scene/title/SceneTitle";

Log* log() { return Singleton<Log>::getInstance(); }

// The build threads of every title, so that the player and the tests can wait for them between frames.
struct BuildThreads {
  std::mutex mutex;
  std::condition_variable finished;
  // Guarded by the mutex. It is a count and not a flag because a new title can start its build
  // while the thread of an earlier one is still running.
  int running = 0;

  static BuildThreads& get() {
    static BuildThreads* threads = new BuildThreads();  // outlives a thread still running at exit
    return *threads;
  }
};

}  // namespace

engine::Scene* SceneTitle::createScene() { return wrapInScene(SceneTitle::create()); }

bool SceneTitle::_init() {
  const engine::Vec2 center(kDesignCenterX, kDesignCenterY);

  // The animation is optional: when it cannot be created, the title still shows and takes its tap.
  _titleFlash = FlashNode::create(kFlashPath);
  if (_titleFlash) {
    _titleFlash->setPosition(center);
    addChild(_titleFlash);
  }

  _touchLayer = TouchLayer::create(Util::getDisplayVisibleSize());
  _touchLayer->setPosition(center);
  _touchLayer->setClickEvent([this] { onTap(); });
  addChild(_touchLayer);

  _loadingNode = LoadingNode::create();
  _loadingNode->setVisible(false);
  addChild(_loadingNode);
  return true;
}

void SceneTitle::onEnterTransitionDidFinish() {
  BaseScene::onEnterTransitionDidFinish();
  AudioManager::getInstance().playBgm(AudioManager::BGM_TITLE);
}

void SceneTitle::onTap() {
  // Nothing of the title is left for the back key: during loading it reaches only the root handler.
  DeviceKeyManager::getInstance().removeEvent(DeviceKeyManager::BACK, true);

  // The check also repairs a database that does not read, by clearing its version flags, so such a
  // start takes the build branch below.
  if (AppDataMaker::check()) {
    log()->print(kLogFile, __LINE__, "tap: the database is up to date");
    const int steps = prepareInitAyncLoad();
    // The total and the completion have to be in place before initGameData, whose answers start to
    // move the bar.
    _loadingNode->setCompleteInfo(steps, [this] { replaceToNextScene(); });
    bool completed = true;
    try {
      AppDataMaker::makeMissing();
    } catch (...) {
      completed = false;
    }
    if (completed) {
      initGameData();
    } else {
      log()->error(kLogFile, __LINE__, "the first-run values could not be written");
      showInitErrorRetry(kStorageErrorText, nullptr);
    }
  } else {
    log()->print(kLogFile, __LINE__, "tap: building the database");
    startBuild();
  }

  // On the build path the bar appears before its length is known; onBuildAnnounced sets that once
  // the thread has reported.
  _loadingNode->setVisible(true);
  // The only tap: the layer goes (it is kept alive by its own click until the handler returns).
  _touchLayer->removeFromParent();
  _touchLayer = nullptr;
}

void SceneTitle::startBuild() {
  {
    // Counted before the thread exists, so that a wait begun right after the tap cannot find zero
    // and return too early.
    std::lock_guard<std::mutex> lock(BuildThreads::get().mutex);
    ++BuildThreads::get().running;
  }
  // The build thread holds only a weak view of the screen; its reports run on the main thread.
  const std::weak_ptr<int> alive = _alive;
  SceneTitle* self = this;
  // The screen is tested when the work runs, not when it is posted. Both that test and the
  // screen's destruction belong to the main thread, so the screen cannot go between the test and
  // the use of the raw pointer.
  auto post = [alive, self](std::function<void(SceneTitle*)> work) {
    engine::MainThreadQueue::getInstance().post([alive, self, work] {
      if (alive.lock()) work(self);
    });
  };
  std::thread([post] {
    AppDataMaker::make([post](int steps) { post([steps](SceneTitle* title) { title->onBuildAnnounced(steps); }); },
                       [post] { post([](SceneTitle* title) { title->onBuildStep(); }); },
                       [post](const AppDataMaker::Failure& failure) {
                         post([failure](SceneTitle* title) { title->onBuildFailed(failure); });
                       });
    // By now make has returned and has posted its last report, so a count of zero means that the
    // reports are queued, not that they have been handled.
    BuildThreads& threads = BuildThreads::get();
    std::lock_guard<std::mutex> lock(threads.mutex);
    --threads.running;
    threads.finished.notify_all();
  }).detach();
}

void SceneTitle::onBuildAnnounced(int steps) {
  // With three versions missing the build announces 4 steps, and the 21 loading steps make a bar
  // of 25. This report has to be handled before the first build step, which is compared with the
  // count stored here.
  _buildStepCount = steps;
  const int total = steps + prepareInitAyncLoad();
  log()->print(kLogFile, __LINE__, "build: %d steps, %d in all", steps, total);
  _loadingNode->setCompleteInfo(total, [this] { replaceToNextScene(); });
}

void SceneTitle::onBuildStep() {
  // This cannot complete the bar, even on the last build step, because the 21 loading steps are
  // still to come. Build steps have their own counter so that loading starts exactly once, when
  // the last one is in. After a failure the count is never reached and loading does not start.
  gainStep("database build");
  ++_buildStepsDone;
  if (_buildStepsDone == _buildStepCount) initGameData();
}

void SceneTitle::onBuildFailed(const AppDataMaker::Failure& failure) {
  log()->error(kLogFile, __LINE__, "build failed at version \"%s\": %s", failure.version.c_str(),
               failure.reason.c_str());
  // Its close starts a new title, whose tap builds what is still missing.
  showInitErrorRetry(kStorageErrorText, nullptr);
}

// Nothing is requested here; the jobs are only stored until onStartData runs them. The list is
// assigned as a whole, so a second call does not double it.
int SceneTitle::prepareInitAyncLoad() {
  // Turns a collection's cache method into a job that reports one step under the given name when
  // its answer arrives.
  auto job = [this](const char* name, void (MasterCacheManager::*cache)(MasterCacheManager::Callback)) {
    return [this, name, cache] {
      (MasterCacheManager::getInstance()->*cache)(whileAlive([this, name] { gainStep(name); }));
    };
  };
  _jobs = {
      [this] { MsgManager::getInstance().initialize(whileAlive([this] { gainStep("msg"); })); },
      job("item", &MasterCacheManager::cacheItem),
      job("house", &MasterCacheManager::cacheHouse),
      job("house_motion", &MasterCacheManager::cacheHouseMotion),
      job("friendly_level", &MasterCacheManager::cacheFriendlyLevel),
      job("friendly_reward", &MasterCacheManager::cacheFriendlyReward),
      job("servant_house", &MasterCacheManager::cacheServantHouse),
      job("food", &MasterCacheManager::cacheFood),
      job("goods", &MasterCacheManager::cacheGoods),
      job("goods_level", &MasterCacheManager::cacheGoodsLevel),
      job("golden", &MasterCacheManager::cacheGolden),
      job("golden_pickup", &MasterCacheManager::cacheGoldenPickup),
      job("album", &MasterCacheManager::cacheAlbum),
      job("badge", &MasterCacheManager::cacheBadge),
      job("shop", &MasterCacheManager::cacheShop),
      job("raffle", &MasterCacheManager::cacheRaffle),
      job("raffle_mini", &MasterCacheManager::cacheRaffleMini),
      [this] {
        // Two requests may be chained here, yet either branch reports a single step, which keeps
        // the total right whether or not a trade is open.
        MasterCacheManager::getInstance()->cacheTrade(whileAlive([this] {
          // The exchanges of a trade open now come first.
          Trade trade;
          if (TradeUtil::getOpeningTrade(trade)) {
            MasterCacheManager::getInstance()->cacheTradeItem(trade, whileAlive([this] { gainStep("trade"); }));
          } else {
            gainStep("trade");
          }
        }));
      },
      job("event", &MasterCacheManager::cacheGameEvent),
  };
  // A fixed number, not derived from the list: 19 jobs plus the user load and the start record. A
  // job added or removed above needs the constant changed too, or the bar fills too early or
  // never.
  return kLoadStepCount;
}

void SceneTitle::initGameData() {
  log()->print(kLogFile, __LINE__, "loading");
  StaminaManager::getInstance()->initialize();
  // The store client reports here a cloud answer that its reader cannot use; Java itself reports no failures.
  FirestoreManager::getInstance().setErrorCallback(
      whileAlive([this] { showInitErrorRetry(kReadFailureText, nullptr); }));

  UserManager::getInstance()->initialize(whileAlive([this] {
    AdvertiseManager::getInstance().showBanner();
    AdScreen::getInstance().load();
    gainStep("user");
    // whileAlive wraps only functions without arguments, so this callback, which receives the
    // record, makes the same test by hand.
    const std::weak_ptr<int> alive = _alive;
    MasterCacheManager::getInstance()->initialize(
        [this, alive](const MasterCacheManager::MasterStartData& data) {
          if (alive.lock()) onStartData(data);
        });
  }));
}

void SceneTitle::onStartData(const MasterCacheManager::MasterStartData& data) {
  // Counted whatever the status says. For the two statuses below the jobs are not run, so the bar
  // stops short and the house is not entered.
  gainStep("start record");
  if (data.status == kStatusStoreUpdate) {
    showInitErrorRetry(kStoreUpdateText, [] {
      SceneUtil::replaceToTitle();
      LinkManager::getInstance().openLink(LinkManager::THIS_APP);
    });
    return;
  }
  if (data.status == kStatusMaintenance) {
    showInitErrorRetry(kMaintenanceText, nullptr);
    return;
  }
  // Stored before the jobs run, because the last of them triggers the handover that reads it.
  _startData = data;
  // Copied: a job may hand over and so end this screen's use of the list.
  const std::vector<std::function<void()>> jobs = _jobs;
  for (const auto& run : jobs) run();
}

void SceneTitle::showInitErrorRetry(const std::string& text, const std::function<void()>& retry) {
  // Several requests can fail one after another; the first message stays and later ones are
  // dropped. The flag is not reset, since closing the dialog leaves the screen.
  if (_isErrorShown) return;
  _isErrorShown = true;
  const std::string shown = text.empty() ? std::string(kGenericErrorText) : text;
  log()->print(kLogFile, __LINE__, "error dialog: %s", shown.c_str());
  AlertDialog* dialog = AlertDialog::create(
      shown,
      [retry](AlertDialog*) {
        // A given retry replaces the return to the title, so it has to leave this screen itself,
        // as the store update one does.
        if (retry) {
          retry();
        } else {
          SceneUtil::replaceToTitle();
        }
      },
      true);
  DialogConductor::getInstance().showWithBackKey(dialog, this, kErrorDialogZOrder, AudioManager::SE_NONE);
}

void SceneTitle::replaceToNextScene() {
  log()->print(kLogFile, __LINE__, "loaded; handing over to the house");
  UserManager::getInstance()->checkOpen();
  house::SceneHouse::Data data;
  data.startData = _startData;
  // Comes after the jobs because the fixes need the master data. The callback owns a copy of the
  // start record and does not use this screen, and it runs even when a fix fails, so the player
  // still reaches the house.
  AppDataMaker::makePost(
      [data] { SceneUtil::replaceScene(house::SceneHouse::createScene(data), engine::Color3B::BLACK); });
}

void SceneTitle::gainStep(const char* what) {
  ++_stepsDone;
  log()->print(kLogFile, __LINE__, "loading step %d/%d: %s", _stepsDone, _loadingNode->getStepCount(), what);
  // Has to stay the last statement: on the final step it calls replaceToNextScene. The counter
  // above serves only the log line.
  _loadingNode->gainProgress();
}

std::function<void()> SceneTitle::whileAlive(std::function<void()> fn) {
  // The weak pointer expires with the screen's member, so a late answer becomes a no-op. Meant for
  // callbacks on the main thread, where the screen cannot be destroyed while the function runs.
  const std::weak_ptr<int> alive = _alive;
  return [alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  };
}

bool SceneTitle::isBuildRunning() {
  BuildThreads& threads = BuildThreads::get();
  std::lock_guard<std::mutex> lock(threads.mutex);
  return threads.running > 0;
}

bool SceneTitle::waitForBuilds(std::chrono::milliseconds timeout) {
  BuildThreads& threads = BuildThreads::get();
  std::unique_lock<std::mutex> lock(threads.mutex);
  // Returns at once when nothing is running. The condition is tested again on each wake-up, so one
  // of two builds finishing does not end the wait.
  return threads.finished.wait_for(lock, timeout, [&] { return threads.running == 0; });
}

}  // namespace title
