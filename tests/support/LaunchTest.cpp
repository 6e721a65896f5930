/*
 * Runs the whole app inside a test, against simulated services, one frame at a time. SetUp holds
 * the ad polling thread and resets the process-wide managers and hosts, launch() starts the app,
 * and the frame helpers step it while waiting for background work on both sides of each step.
 * TearDown lets that work finish before it takes the app down and resets the same singletons for
 * the next test. The lookups for dialogs, sprites, cloud reads and log lines only inspect the
 * state reached so far.
 */
#include "support/LaunchTest.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "data/MasterCacheManager.h"
#include "data/StaminaManager.h"
#include "data/UserManager.h"
#include "engine/app/Director.h"
#include "engine/audio/SoundSystem.h"
#include "engine/base/MainThreadQueue.h"
#include "host/AdNetwork.h"
#include "host/AuthService.h"
#include "host/BillingStore.h"
#include "host/CloudStore.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/PhoneServices.h"
#include "host/SimulatedServices.h"
#include "host/SoundActivity.h"
#include "host/VrelCommands.h"
#include "platform/AdScreenNode.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/AuthManager.h"
#include "platform/BillingManager.h"
#include "platform/DeviceKeyManager.h"
#include "platform/FirestoreManager.h"
#include "platform/MsgManager.h"
#include "platform/Vrelmanager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/house/SceneHouse.h"
#include "scene/title/SceneTitle.h"
#include "ui/Dialog.h"
#include "ui/DialogConductor.h"
#include "ui/MaskManager.h"
#include "ui/TouchDataManager.h"
#include "ui/TouchSprite.h"
#include "util/EventManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace launchtest {

// The limit for one wait on background work; running out of it fails the test instead of hanging
// it.
constexpr auto kWait = std::chrono::seconds(20);

// The ad polling thread's wait: held until the test ends, so the thread posts nothing meanwhile.
class LaunchTest::HeldSleep {
 public:
  void sleep() {
    std::unique_lock<std::mutex> lock(mutex_);
    // The wait has no time limit, so only open() ends it. The flag stays set, so later sleeps
    // return at once.
    released_.wait(lock, [this] { return open_; });
  }
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    released_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

void LaunchTest::SetUp() {
  EngineTest::SetUp();
  adSleep_ = std::make_shared<HeldSleep>();
  AdvertiseManager::getInstance().reset();
  // The lambda holds its own share of the sleep object, so a thread still inside it does not
  // depend on the fixture's pointer.
  AdvertiseManager::getInstance().setSleep([sleep = adSleep_](std::chrono::milliseconds) { sleep->sleep(); });
  startProcess();
}

void LaunchTest::TearDown() {
  // Java work and title builds must end first, because the steps below reset objects they may
  // still use.
  EXPECT_TRUE(host::JavaThread::getInstance().waitUntilIdle(kWait));
  EXPECT_TRUE(title::SceneTitle::waitForBuilds(kWait));
  // Opened before the manager is reset, so that a polling thread held in sleep() can run on.
  adSleep_->open();
  AdvertiseManager::getInstance().reset();
  AdvertiseManager::getInstance().setSleep(nullptr);
  EngineTest::TearDown();
  app_.reset();
  // Runs again after the app is gone, so nothing this test left in the singletons reaches the next
  // one.
  startProcess();
  engine::SoundSystem::shutdown();
  host::JavaHost::getInstance().reset();
}

void LaunchTest::startProcess() {
  // Functions queued by an earlier launch are dropped before the managers they might use are
  // reset.
  engine::MainThreadQueue::getInstance().clear();
  MasterCacheManager::getInstance()->clear();
  UserManager::getInstance()->reset();
  StaminaManager::getInstance()->reset();
  MsgManager::getInstance().setMsgMap({});
  FirestoreManager::getInstance().reset();
  AuthManager::getInstance().reset();
  BillingManager::getInstance().reset();
  AudioManager::getInstance().reset();
  AdScreenNode::msIsLoadComplete = false;
  Vrelmanager::getInstance()->reset();
  Singleton<EventManager>::reset();
  TouchDataManager::getInstance().release();
  DeviceKeyManager& keys = DeviceKeyManager::getInstance();
  keys.removeEvent(DeviceKeyManager::BACK, true);
  keys.setRootBackEvent(nullptr);
  keys.stopDispatchTimer(DeviceKeyManager::BACK, 0);
  engine::SoundSystem::shutdown();
  engine::SoundSystem::clearCalls();

  host::JavaThread::getInstance().setMode(host::JavaThread::Mode::WORKER);
  host::JavaHost& java = host::JavaHost::getInstance();
  java.reset();
  // Forgets the launch's sound-ready step, which a later test's sound start would otherwise run (with no
  // activity installed yet, the call asks nothing of Java).
  AudioManager::getInstance().initialize(nullptr);
  host::CloudStore::getInstance().reset();
  host::AdNetwork::getInstance().reset();
  host::BillingStore::getInstance().reset();
  host::AuthService::getInstance().reset();
  host::PhoneServices::getInstance().reset();
  host::VrelCommands::getInstance().reset();
  host::SoundActivity::getInstance().reset();
  // Comes after java.reset() and the resets of the single services, so the handlers are installed
  // on a cleared host.
  host::installSimulatedServices(java);
}

void LaunchTest::launch() {
  // Kept in a member so the app outlives this call; TearDown destroys it after the engine reset.
  app_ = std::make_unique<AppDelegate>();
  ASSERT_EQ(app_->run(), 0);
}

void LaunchTest::frame(int frames) {
  for (int i = 0; i < frames; ++i) {
    // What the test itself set off since the last frame answers first.
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle(kWait));
    ASSERT_TRUE(title::SceneTitle::waitForBuilds(kWait));
    step();
    // Waiting again after the step means that replies to what the frame started are in before the
    // caller looks at the state, which keeps frame counts repeatable.
    ASSERT_TRUE(host::JavaThread::getInstance().waitUntilIdle(kWait));
    ASSERT_TRUE(title::SceneTitle::waitForBuilds(kWait));
  }
}

// Tests the condition before each frame and once more after the last: with maxFrames 2 that is up
// to three tests around two frames, and none is stepped if it already holds.
bool LaunchTest::frameUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    frame();
    // A failed assertion in frame() returns only from frame(), so the loop has to stop itself.
    if (HasFatalFailure()) return false;
  }
  return done();
}

BaseScene* LaunchTest::runningBase() { return SceneUtil::getRunningBaseScene(); }

void LaunchTest::launchToTitle() {
  launch();
  ASSERT_TRUE(frameUntil([] { return running<title::SceneTitle>() != nullptr; }));
}

void LaunchTest::tapScreen() { tap(BaseScene::kDesignCenterX, BaseScene::kDesignCenterY); }

bool LaunchTest::startToHouse() {
  launchToTitle();
  if (HasFatalFailure()) return false;
  tapScreen();
  return frameUntil([] { return running<house::SceneHouse>() != nullptr; });
}

void LaunchTest::pressBack() {
  // The clock stands still by itself, so it is moved on a second to get the press past the key
  // manager's guard.
  clock_.advanceMs(1000);
  keyReleased(engine::EventKeyboard::KeyCode::KEY_BACK);
}

std::vector<Dialog*> LaunchTest::openDialogs() {
  std::vector<Dialog*> dialogs;
  for (const auto& entry : DialogConductor::getInstance().getDialogs()) dialogs.push_back(entry.second);
  return dialogs;
}

// Searches depth first: a sprite comes before those nested in it, and siblings keep their child
// order. The starting node itself is not included.
std::vector<TouchSprite*> LaunchTest::touchSprites(engine::Node* node) {
  std::vector<TouchSprite*> found;
  for (engine::Node* child : node->getChildren()) {
    if (auto* sprite = dynamic_cast<TouchSprite*>(child)) found.push_back(sprite);
    for (TouchSprite* inner : touchSprites(child)) found.push_back(inner);
  }
  return found;
}

void LaunchTest::tapSprite(TouchSprite* sprite) {
  // A sprite's position is relative to its parent, so the parent converts it; the sprite must
  // therefore be attached to one.
  const engine::Vec2 at = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
  tap(at.x, at.y);
  // The click waits behind its short mask.
  frame(12);
}

std::vector<std::string> LaunchTest::cloudReads() {
  std::vector<std::string> reads;
  for (const auto& call : host::JavaHost::getInstance().getCalls()) {
    if (call.method != "getFirestoreData" && call.method != "getFirestoreDocData") continue;
    // The second argument is what gets listed, in call order; at() throws if a call carries fewer
    // than two.
    reads.push_back(call.args.at(1).asString());
  }
  return reads;
}

std::vector<std::string> LaunchTest::logLines(const std::string& prefix) const {
  std::vector<std::string> found;
  const std::vector<Log::Line> lines = log_.lines();
  for (size_t i = logStart_; i < lines.size(); ++i) {
    // rfind from position 0 can match only at the start of the line, so "ab" finds "abc" but not
    // "cab".
    if (lines[i].text.rfind(prefix, 0) == 0) found.push_back(lines[i].text);
  }
  return found;
}

// Nothing is erased: the start index moves to the current count, and logLines() skips what lies
// before it.
void LaunchTest::clearLog() { logStart_ = log_.count(); }

}  // namespace launchtest

