/*
 * Exercises the ad manager against a simulated Java side: cached readiness of the rewarded slots,
 * the polling thread that ages those caches, interstitials that pause sound, and rewarded videos
 * answered through events or slot reports. The fixture swaps the thread's sleep for a gate the
 * test opens, so polling moves only when told to. Java's answers wait until answer() runs, and
 * callbacks write names into a journal whose order is then compared. The manager is a shared
 * instance, so each test starts and ends with reset().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/RewardedVideoView.h"
#include "tests/platform/HostedTest.h"

namespace {

using Journal = std::vector<std::string>;

// The polling thread's wait, opened by the test one pass at a time.
class Gate {
 public:
  // Runs on the polling thread. It records the interval and wakes the test before blocking, so a
  // longer list tells the test that one more pass of the loop got as far as its wait.
  void sleep(std::chrono::milliseconds interval) {
    std::unique_lock<std::mutex> lock(mutex_);
    intervals_.push_back(interval);
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_ || passes_ > 0; });
    // An open gate lets everything through and uses up no passes.
    if (!open_) --passes_;
  }
  // Lets the thread past `n` more waits and returns once it is back in the next one.
  bool pass(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The thread must already be waiting when this is read. Otherwise its coming arrival counts
    // towards the target, pass() returns one loop early and a pass is left over; the polling test
    // calls waitForSleeps() first and so meets this.
    const size_t target = intervals_.size() + n;
    passes_ += n;
    changed_.notify_all();
    // The 20 s limit turns a stuck thread into a false result instead of a hanging test.
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return intervals_.size() >= target; });
  }
  bool waitForSleeps(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(20), [&] { return intervals_.size() >= count; });
  }
  // Opens for good: nothing sets the flag back, so a new polling run that is to be held needs a
  // new Gate.
  void open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::vector<std::chrono::milliseconds> intervals() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return intervals_;
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::chrono::milliseconds> intervals_;
  int passes_ = 0;
  bool open_ = false;
};

class AdvertiseManagerTest : public platformtest::HostedTest {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    gate_ = std::make_shared<Gate>();
    manager().setSleep([gate = gate_](std::chrono::milliseconds interval) { gate->sleep(interval); });
    manager().reset();
    AudioManager::getInstance().resumeAll();
  }
  void TearDown() override {
    // The gate opens first because reset() joins the polling thread, which would otherwise stay
    // blocked in it. The sleep function is taken away only after the join, when that thread no
    // longer uses it.
    gate_->open();
    manager().reset();
    manager().setSleep(nullptr);
    AudioManager::getInstance().resumeAll();
    HostedTest::TearDown();
  }

  static AdvertiseManager& manager() { return AdvertiseManager::getInstance(); }

  // Runs the views' ticks as the polling thread's posts would.
  static void tick(int times) {
    // update() is called directly, so these tests need no polling thread and the tick count is
    // exact.
    for (int n = 0; n < times; ++n) manager().update();
  }

  // Callbacks that write their name into the journal.
  AdvertiseManager::Callback note(const std::string& name) {
    // The name is copied into the callback, but the journal is reached through the fixture, so the
    // callback must not run after the test has ended.
    return [this, name] { journal.push_back(name); };
  }

  std::shared_ptr<Gate> gate_;
  Journal journal;
};

TEST_F(AdvertiseManagerTest, ReadinessFallsBackToSlotEightAndIsCachedFor600Ticks) {
  struct Case {
    bool slotReady, fallbackReady;
    bool ready;
    std::vector<std::string> asked;
  };
  const std::vector<Case> cases = {
      {true, true, true, {"isReadyRewardedVideo(3)"}},
      {true, false, true, {"isReadyRewardedVideo(3)"}},
      {false, true, true, {"isReadyRewardedVideo(3)", "isReadyRewardedVideo(8)"}},
      {false, false, false, {"isReadyRewardedVideo(3)", "isReadyRewardedVideo(8)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("slot ") + (c.slotReady ? "ready" : "not ready") + ", fallback " +
                 (c.fallbackReady ? "ready" : "not ready"));
    manager().reset();
    javaHost().clearCalls();
    ads().setRewardedReady(3, c.slotReady);
    ads().setRewardedReady(8, c.fallbackReady);

    EXPECT_EQ(manager().isReadyRewardedVideo(3), c.ready);
    EXPECT_EQ(calls("isReadyRewardedVideo"), c.asked);

    // Java changes its mind; within 600 ticks the answers stay and nothing is asked.
    ads().setRewardedReady(3, !c.slotReady);
    ads().setRewardedReady(8, !c.fallbackReady);
    javaHost().clearCalls();
    tick(RewardedVideoView::READY_CACHE_TICKS - 1);
    EXPECT_EQ(manager().isReadyRewardedVideo(3), c.ready);
    EXPECT_TRUE(calls("isReadyRewardedVideo").empty());

    tick(1);
    // Both answers are now reversed. A slot that was ready says no and slot 8 decides, so
    // ready/ready gives false and ready/not ready gives true; a slot that was not ready now says
    // yes itself.
    EXPECT_EQ(manager().isReadyRewardedVideo(3), c.slotReady ? !c.fallbackReady : true) << "asked again";
    EXPECT_EQ(calls("isReadyRewardedVideo").front(), "isReadyRewardedVideo(3)");
  }
}

TEST_F(AdvertiseManagerTest, EachSlotAsksWithItsOwnNumberAndKeepsItsOwnCache) {
  for (int slot = 0; slot < AdvertiseManager::REWARD_SLOT_COUNT; ++slot) ads().setRewardedReady(slot, slot % 2 == 0);
  for (int slot = 0; slot < AdvertiseManager::REWARD_SLOT_COUNT; ++slot) {
    EXPECT_EQ(manager().getRewardedVideoView(slot)->isReady(), slot % 2 == 0) << slot;
  }
  std::vector<std::string> expected;
  for (int slot = 0; slot < AdvertiseManager::REWARD_SLOT_COUNT; ++slot) {
    expected.push_back("isReadyRewardedVideo(" + std::to_string(slot) + ")");
  }
  EXPECT_EQ(calls("isReadyRewardedVideo"), expected);
  EXPECT_EQ(manager().isReadyRewardedVideo(-1), true) << "an unknown slot has only the fallback's answer";
  EXPECT_EQ(manager().isReadyRewardedVideo(9), true);
  // Slot 8 was asked in the loop and is ready, being even, so the two unknown slots get true from
  // its cache without another call.
  EXPECT_EQ(calls("isReadyRewardedVideo").size(), expected.size());
}

TEST_F(AdvertiseManagerTest, WithoutTheJavaMethodReadinessIsFalseAndTheCacheStays) {
  ads().setRewardedReady(2, true);
  RewardedVideoView* view = manager().getRewardedVideoView(2);
  ASSERT_TRUE(view->isReady());
  tick(RewardedVideoView::READY_CACHE_TICKS);
  javaHost().unregisterStaticMethod(host::kMainActivity, "isReadyRewardedVideo", "(I)Z");

  EXPECT_FALSE(view->isReady());
  // The failed question starts the countdown again and leaves the stored true in place, so the
  // next call returns it without asking.
  EXPECT_EQ(view->getCacheCountdown(), RewardedVideoView::READY_CACHE_TICKS);
  EXPECT_TRUE(view->isReady()) << "the earlier answer is still the cached one";
}

TEST_F(AdvertiseManagerTest, PollingPostsOneUpdatePerIntervalUntilStopped) {
  struct Case {
    double animationInterval;
    int milliseconds;
  };
  // The interval in seconds becomes whole milliseconds with the fraction cut off: 16.67 gives 16
  // and 33.33 gives 33.
  const std::vector<Case> cases = {{1.0 / 60.0, 16}, {1.0 / 30.0, 33}, {0.05, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    resetEngine();
    gate_ = std::make_shared<Gate>();
    manager().setSleep([gate = gate_](std::chrono::milliseconds interval) { gate->sleep(interval); });
    manager().reset();
    director()->setAnimationInterval(c.animationInterval);
    RewardedVideoView* view = manager().getRewardedVideoView(5);
    // Asking fills the cache and sets the countdown to 600, so each update can be seen as one tick
    // less.
    view->isReady();
    ASSERT_EQ(view->getCacheCountdown(), RewardedVideoView::READY_CACHE_TICKS);

    manager().initialize();
    ASSERT_TRUE(manager().isPolling());
    ASSERT_TRUE(gate_->waitForSleeps(1));
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u) << "one update, then a wait";
    ASSERT_TRUE(gate_->pass(2));
    // The main thread was away for two intervals: still one update waiting, not three.
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u);
    EXPECT_EQ(view->getCacheCountdown(), RewardedVideoView::READY_CACHE_TICKS) << "views change on the main thread";

    step();
    EXPECT_EQ(view->getCacheCountdown(), RewardedVideoView::READY_CACHE_TICKS - 1);
    ASSERT_TRUE(gate_->pass(1));
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u) << "the next one, once the previous ran";
    // A queue dropped meanwhile does not stop the updates.
    engine::MainThreadQueue::getInstance().clear();
    // The cleared update never ran, yet the next pass must post again; waiting for it to run would
    // end the updates for good.
    ASSERT_TRUE(gate_->pass(1));
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 1u);
    step();
    EXPECT_EQ(view->getCacheCountdown(), RewardedVideoView::READY_CACHE_TICKS - 2);
    for (auto interval : gate_->intervals()) EXPECT_EQ(interval.count(), c.milliseconds);

    manager().initialize();
    // One first wait plus passes of 2, 1 and 1 make 5; a second thread would record a sixth.
    EXPECT_EQ(gate_->intervals().size(), 5u) << "a second initialize starts no second thread";

    gate_->open();
    manager().reset();
    EXPECT_FALSE(manager().isPolling()) << "stopped and joined";
    engine::MainThreadQueue::getInstance().clear();
    const size_t sleeps = gate_->intervals().size();
    EXPECT_EQ(engine::MainThreadQueue::getInstance().pending(), 0u);
    EXPECT_EQ(gate_->intervals().size(), sleeps) << "nothing runs after the join";
  }
}

TEST_F(AdvertiseManagerTest, InterstitialPausesSoundWhileOnScreen) {
  struct Case {
    const char* what;
    bool loaded;
    bool methodMissing;
    bool showing;  // right after the show
  };
  const std::vector<Case> cases = {
      {"Java shows it", true, false, true},
      {"Java refuses", false, false, false},
      {"no such method", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    manager().reset();
    journal.clear();
    // Keeps the ad on screen until closeInterstitial(), so the state during the show can be
    // checked.
    ads().setInterstitialStaysOpen(true);
    ads().loadInterstitial();
    answer();
    ASSERT_TRUE(manager().isReadyInterstitial());
    // Changed after the manager learned that an ad was ready, so the refusal comes only when the
    // show is tried.
    ads().setInterstitialLoaded(c.loaded);
    if (c.methodMissing) javaHost().unregisterStaticMethod(host::kMainActivity, "showAdInterstitial", "()Z");

    manager().showInterstitial(note("closed"), note("started"));
    EXPECT_EQ(manager().isShowingInterstitial(), c.showing);
    EXPECT_FALSE(manager().isReadyInterstitial()) << "used up either way";
    // Delivers Java's reports. After a failed show neither callback has run and the sound goes on,
    // so a caller can't rely on the closed callback for an ad that never opened.
    answer();
    if (!c.showing) {
      EXPECT_TRUE(journal.empty());
      EXPECT_FALSE(AudioManager::getInstance().isPaused());
      // Puts back showAdInterstitial, which the last row removes.
      ads().install(javaHost());
      continue;
    }
    EXPECT_EQ(journal, Journal{"started"});
    EXPECT_TRUE(AudioManager::getInstance().isPaused());
    EXPECT_TRUE(manager().isShowingInterstitial());

    ads().closeInterstitial();
    answer();
    EXPECT_EQ(journal, (Journal{"started", "closed"}));
    EXPECT_FALSE(AudioManager::getInstance().isPaused());
    EXPECT_FALSE(manager().isShowingInterstitial());
  }
}

TEST_F(AdvertiseManagerTest, RewardedVideoGoesThroughTheSecondActivity) {
  struct Case {
    const char* what;
    bool rewarded;
    Journal order;
  };
  const std::vector<Case> cases = {
      {"watched to the end", true, {"started", "rewarded", "closed"}},
      {"not available", false, {"failed"}},
  };
  manager().initialize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    journal.clear();
    // Clears the recorded commands so that the comparison below sees this row's single request.
    host::VrelCommands::getInstance().reset();
    host::VrelCommands::getInstance().install(javaHost());
    ads().setVideosRewarded(c.rewarded);

    manager().showRewardedVideo(AdvertiseManager::FOOD_BOOST, note("rewarded"), note("closed"), note("failed"),
                                note("started"));
    EXPECT_EQ(host::VrelCommands::getInstance().getCommands(), std::vector<std::string>{"Ad02"});
    EXPECT_TRUE(calls("showAdRewardedVideo").empty()) << "the main activity is not asked";
    EXPECT_TRUE(journal.empty());
    // No callback runs inside showRewardedVideo(); the answers are delivered here. Without a video
    // only the failed callback runs, not the closed one.
    answer();
    EXPECT_EQ(journal, c.order);
  }
}

TEST_F(AdvertiseManagerTest, ALaterRequestTakesOverTheAnswerAndEmptyCallbacksAreSkipped) {
  manager().initialize();
  host::VrelCommands::getInstance().script("Ad02", {});  // the first answer comes after the second request
  manager().showRewardedVideo(1, note("first rewarded"), note("first closed"), note("first failed"),
                              note("first started"));
  manager().showRewardedVideo(7, note("second rewarded"), nullptr, nullptr, nullptr);
  ads().setVideosRewarded(true);
  // Replaces the callbacks of the earlier requests. The answers are delivered by answer() below,
  // so they reach this set, and its empty started callback is skipped, which leaves two entries.
  manager().showRewardedVideo(7, note("third rewarded"), note("third closed"), nullptr, nullptr);
  answer();
  EXPECT_EQ(journal, (Journal{"third rewarded", "third closed"}));
}

TEST_F(AdvertiseManagerTest, TheAnswerListenersSurviveAnEngineReset) {
  manager().initialize();
  resetEngine();  // drops every listener, as between two runs of the launch
  // initialize() starts no second thread while one is polling, but it must still register the
  // listeners again; otherwise the answer below would reach nobody.
  manager().initialize();
  manager().showRewardedVideo(0, note("rewarded"), nullptr, nullptr, nullptr);
  answer();
  EXPECT_EQ(journal, Journal{"rewarded"});
  EXPECT_EQ(director()->getEventDispatcher()->getListenerCount(), 2u) << "one listener per answer, no more";
}

// A reward leaves the showing flag set until the closed report arrives; a no-load report clears it
// as well.
TEST_F(AdvertiseManagerTest, SlotReportsSetTheShowingFlagAndRunTheirCallbacks) {
  RewardedVideoView* view = manager().getRewardedVideoView(4);
  view->setOnStarted(note("started"));
  view->setOnRewarded(note("rewarded"));
  view->setOnClosed(note("closed"));
  view->setOnNotLoaded(note("not loaded"));

  struct Case {
    void (AdvertiseManager::*report)(int);
    bool showing;
    const char* ran;
  };
  // The second started row sets the flag again, so that the no-load row has something to clear.
  const std::vector<Case> cases = {
      {&AdvertiseManager::jniCallbackStartedVideo, true, "started"},
      {&AdvertiseManager::jniCallbackRewardedVideo, true, "rewarded"},
      {&AdvertiseManager::jniCallbackClosedVideo, false, "closed"},
      {&AdvertiseManager::jniCallbackStartedVideo, true, "started"},
      {&AdvertiseManager::jniCallbackNoLoadVideo, false, "not loaded"},
  };
  for (const Case& c : cases) {
    journal.clear();
    (manager().*c.report)(4);
    EXPECT_EQ(manager().isShowingRewardedVideo(), c.showing) << c.ran;
    EXPECT_EQ(journal, Journal{c.ran});
  }
  // Another slot without callbacks: only the flag.
  manager().jniCallbackStartedVideo(6);
  EXPECT_TRUE(manager().isShowingRewardedVideo());
  manager().jniCallbackClosedVideo(6);
  EXPECT_FALSE(manager().isShowingRewardedVideo());
}

TEST_F(AdvertiseManagerTest, ThroughTheMainActivity) {
  ads().setRewardedReady(2, false);
  ads().setVideosRewarded(true);
  // The simulated network's own slot videos, as the Java side reports them.
  javaHost().callStaticMethod(host::kMainActivity, "showAdRewardedVideo", "(I)V", {host::JavaValue::ofInt(1)});
  javaHost().callStaticMethod(host::kMainActivity, "showAdRewardedVideo", "(I)V", {host::JavaValue::ofInt(2)});
  RewardedVideoView* one = manager().getRewardedVideoView(1);
  RewardedVideoView* two = manager().getRewardedVideoView(2);
  one->setOnRewarded(note("1 rewarded"));
  one->setOnClosed(note("1 closed"));
  two->setOnNotLoaded(note("2 not loaded"));
  // The videos were asked for before the callbacks were set. Their reports wait for this call, so
  // callbacks set in between still catch them. Slot 2 is not ready and leads to its not-loaded
  // callback.
  answer();
  EXPECT_EQ(journal, (Journal{"1 rewarded", "1 closed", "2 not loaded"}));

  manager().reloadRewardedVideo();
  EXPECT_EQ(ads().getReloadCount(), AdvertiseManager::REWARD_SLOT_COUNT);

  manager().showBanner();
  EXPECT_TRUE(ads().isBannerShown());
  manager().hideBanner();
  EXPECT_FALSE(ads().isBannerShown());
  EXPECT_EQ(calls("showBanner").size() + calls("hideBanner").size(), 2u);
}

}  // namespace
