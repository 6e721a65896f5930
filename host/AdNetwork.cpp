/*
 * Answers the game's ad calls from a small in-memory state. install binds the Java methods to
 * handlers; a handler reads or changes state_ under mutex_, then, where an answer is due, queues a
 * native callback through JavaThread. Setters let other code choose the outcomes, and scriptAd02
 * passes the reward choice on to VrelCommands. The mutex is not recursive and is released before
 * JavaThread or VrelCommands is called, so a callback can call back into this class without
 * deadlock.
 */
#include "host/AdNetwork.h"

#include "engine/jni/JavaRuntime.h"
#include "host/ActivityMethods.h"
#include "host/JavaHost.h"
#include "host/JavaThread.h"
#include "host/VrelCommands.h"
#include "platform/JniCallbacks.h"

namespace host {
namespace {

jclass mainActivity() { return engine::jni::classRef(kMainActivity); }

constexpr int kAd02Rewarded = 3;
constexpr int kAd02NotRewarded = 4;

}  // namespace

AdNetwork& AdNetwork::getInstance() {
  static AdNetwork instance;
  return instance;
}

AdNetwork::AdNetwork() : state_(defaults()) {}

AdNetwork::State AdNetwork::defaults() {
  State state;
  // The array's own initialiser leaves every slot false, so readiness is set here for both the
  // constructor and reset.
  state.rewardedReady.fill(true);
  return state;
}

// The handlers capture this, which stays valid because getInstance returns a static object.
void AdNetwork::install(JavaHost& host) {
  host.registerVoidMethod(kMainActivity, "showBanner", "()V", [this](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_.bannerShown = true;
  });
  host.registerVoidMethod(kMainActivity, "hideBanner", "()V", [this](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_.bannerShown = false;
  });
  host.registerStaticMethod(kMainActivity, "showAdInterstitial", "()Z",
                            [this](const JavaArgs&) { return JavaValue::ofBoolean(showInterstitial()); });
  host.registerStaticMethod(kMainActivity, "isReadyRewardedVideo", "(I)Z", [this](const JavaArgs& args) {
    // The signature "(I)Z" promises one int, which is why args[0] is read without a size check.
    return JavaValue::ofBoolean(isRewardedReady(args[0].asInt()));
  });
  host.registerVoidMethod(kMainActivity, "showAdRewardedVideo", "(I)V",
                          [this](const JavaArgs& args) { showRewardedVideo(args[0].asInt()); });
  host.registerVoidMethod(kMainActivity, "reloadRewardeVideo", "()V", [this](const JavaArgs&) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++state_.reloadCount;
  });
  host.registerVoidMethod(kMainActivity, "initAdScreen", "(I)V", [this](const JavaArgs& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    state_.adScreenHeight = args[0].asInt();
  });
  host.registerVoidMethod(kMainActivity, "loadAdScreen", "()V", [this](const JavaArgs&) { loadAdScreen(); });
  host.registerVoidMethod(kMainActivity, "showAdScreen", "()V", [this](const JavaArgs&) { showAdScreen(); });
  // The flag is copied under the lock and scripted after it, so a choice made before install is
  // kept.
  bool rewarded = true;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    rewarded = state_.videosRewarded;
  }
  scriptAd02(rewarded);
}

void AdNetwork::reset() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    state_ = defaults();
  }
  // True matches the default of videosRewarded; the two must change together, or "Ad02" and the
  // rewarded videos would disagree after a reset.
  scriptAd02(true);
}

bool AdNetwork::isBannerShown() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_.bannerShown;
}

void AdNetwork::setInterstitialLoaded(bool loaded) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_.interstitialLoaded = loaded;
}

bool AdNetwork::isInterstitialLoaded() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_.interstitialLoaded;
}

void AdNetwork::loadInterstitial() {
  // Set before the callback is handed over, so code reacting to it already finds the interstitial
  // loaded. The setter takes the lock itself, so it must not be held here.
  setInterstitialLoaded(true);
  JavaThread::getInstance().call(
      [](JNIEnv* env) { Java_jp_qorvix_wumbleton_MainActivity_readyInterstitial(env, mainActivity()); });
}

void AdNetwork::setInterstitialStaysOpen(bool staysOpen) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_.interstitialStaysOpen = staysOpen;
}

void AdNetwork::closeInterstitial() {
  JavaThread::getInstance().call(
      [](JNIEnv* env) { Java_jp_qorvix_wumbleton_MainActivity_closeInterstitial(env, mainActivity()); });
}

void AdNetwork::setRewardedReady(int slot, bool ready) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Slots outside 0..8 are ignored, which keeps the array access in bounds.
  if (slot >= 0 && slot < SLOT_COUNT) state_.rewardedReady[slot] = ready;
}

void AdNetwork::setRewardedReadyEverywhere(bool ready) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_.rewardedReady.fill(ready);
}

void AdNetwork::setVideosRewarded(bool rewarded) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    state_.videosRewarded = rewarded;
  }
  // The choice lives in two places: state_ for showRewardedVideo and the script for "Ad02".
  scriptAd02(rewarded);
}

int AdNetwork::getReloadCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_.reloadCount;
}

int AdNetwork::getAdScreenHeight() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_.adScreenHeight;
}

void AdNetwork::setAdScreenLoads(bool loads) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_.adScreenLoads = loads;
}

void AdNetwork::setAdScreenStaysOpen(bool staysOpen) {
  std::lock_guard<std::mutex> lock(mutex_);
  state_.adScreenStaysOpen = staysOpen;
}

int AdNetwork::getAdScreenShowCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_.adScreenShowCount;
}

void AdNetwork::closeAdScreen() {
  JavaThread::getInstance().call(
      [](JNIEnv* env) { Java_jp_qorvix_wumbleton_MainActivity_closeAdScreen(env, mainActivity()); });
}

void AdNetwork::scriptAd02(bool rewarded) {
  VrelCommands::getInstance().script("Ad02", {rewarded ? kAd02Rewarded : kAd02NotRewarded});
}

bool AdNetwork::showInterstitial() {
  bool staysOpen = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The check and the use happen under one lock, so two simultaneous calls cannot both show the
    // same interstitial. After a success the next call returns false until one is loaded again or
    // the state is reset.
    if (!state_.interstitialLoaded) return false;
    state_.interstitialLoaded = false;
    staysOpen = state_.interstitialStaysOpen;
  }
  // staysOpen is captured by value, so changing the setting later does not affect this showing.
  // When it is true, the close callback waits for closeInterstitial.
  JavaThread::getInstance().call([staysOpen](JNIEnv* env) {
    Java_jp_qorvix_wumbleton_MainActivity_startedInterstitial(env, mainActivity());
    if (!staysOpen) Java_jp_qorvix_wumbleton_MainActivity_closeInterstitial(env, mainActivity());
  });
  return true;
}

bool AdNetwork::isRewardedReady(int slot) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // The range test comes first, so a bad slot such as 9 reads as not ready instead of indexing
  // past the array.
  return slot >= 0 && slot < SLOT_COUNT && state_.rewardedReady[slot];
}

void AdNetwork::showRewardedVideo(int slot) {
  // Called before the lock below, because it locks the same mutex. Showing a video does not use up
  // the slot's readiness, unlike an interstitial.
  const bool ready = isRewardedReady(slot);
  bool rewarded = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    rewarded = state_.videosRewarded;
  }
  // One task carries the whole sequence, which fixes its order. A ready slot 2 with rewards off
  // gives startedVideo(2) and closedVideo(2), with no rewardedVideo between them.
  JavaThread::getInstance().call([slot, ready, rewarded](JNIEnv* env) {
    if (!ready) {
      Java_jp_qorvix_wumbleton_MainActivity_noLoadVideo(env, mainActivity(), slot);
      return;
    }
    Java_jp_qorvix_wumbleton_MainActivity_startedVideo(env, mainActivity(), slot);
    if (rewarded) Java_jp_qorvix_wumbleton_MainActivity_rewardedVideo(env, mainActivity(), slot);
    Java_jp_qorvix_wumbleton_MainActivity_closedVideo(env, mainActivity(), slot);
  });
}

void AdNetwork::loadAdScreen() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // When ads are set not to load, the request ends silently, with no failure callback.
    if (!state_.adScreenLoads) return;
  }
  JavaThread::getInstance().call(
      [](JNIEnv* env) { Java_jp_qorvix_wumbleton_MainActivity_readyAdScreen(env, mainActivity()); });
}

void AdNetwork::showAdScreen() {
  bool staysOpen = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Counts requests, including those that stay open, and does not depend on adScreenLoads.
    ++state_.adScreenShowCount;
    staysOpen = state_.adScreenStaysOpen;
  }
  if (staysOpen) return;
  closeAdScreen();
}

}  // namespace host
