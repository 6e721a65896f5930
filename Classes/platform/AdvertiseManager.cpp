/*
 * Joins three flows of control over one set of ad views. A polling thread queues updates for the
 * main thread, Java's reports go straight to the view they concern, and the answer to a
 * rewarded-video request arrives through two custom event listeners that run the stored callbacks.
 * The views exist from construction, but polling starts only with initialize. Thread and listeners
 * refer back to the manager, so both are taken down before it goes away.
 */
#include "platform/AdvertiseManager.h"

#include "engine/app/Director.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/jni/JniHelper.h"
#include "platform/BannerView.h"
#include "platform/InterstitialView.h"
#include "platform/JniClassName.h"
#include "platform/RewardedVideoView.h"
#include "platform/Vrelmanager.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

// Calling an empty std::function throws, so callbacks left out by the requester are skipped here.
void run(const AdvertiseManager::Callback& callback) {
  if (callback) callback();
}

void sleepFor(std::chrono::milliseconds interval) { std::this_thread::sleep_for(interval); }

}  // namespace

AdvertiseManager& AdvertiseManager::getInstance() {
  static AdvertiseManager instance;
  return instance;
}

AdvertiseManager::AdvertiseManager() : _sleep(sleepFor) {
  // The polling thread posts into the queue until this manager is destroyed, so the queue must outlive it.
  engine::MainThreadQueue::getInstance();
  // Made at once, so a report that comes before the launch finds its view.
  createViews();
  listen();
}

// The thread works on this object's members, so it has to be joined before they are destroyed;
// destroying a std::thread that is still joinable would also end the process.
AdvertiseManager::~AdvertiseManager() {
  stopPolling();
  stopListening();
}

void AdvertiseManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/AdvertiseManager", __LINE__, "initialize AdvertiseManager");
  _banner->init();
  _interstitial->init();
  for (int slot = 0; slot < REWARD_SLOT_COUNT; ++slot) _rewardedViews[slot]->init(slot);
  listen();
  // Assigning to a joinable std::thread terminates the process, so a second call stops here with
  // the running thread left as it is.
  if (_thread.joinable()) return;
  // Whole milliseconds, rounded down: 16 at 60 frames per second.
  const int intervalMs = static_cast<int>(engine::Director::getInstance()->getAnimationInterval() * 1000.0);
  // Cleared before the thread starts: after an earlier stop the flag is still true and the new
  // loop would end without one round.
  _stop = false;
  // The thread gets its own copy of the wait function, so setSleep can replace the member without
  // racing with it.
  _thread = std::thread(&AdvertiseManager::poll, this, intervalMs, _sleep);
}

void AdvertiseManager::showBanner() { _banner->show(); }

void AdvertiseManager::hideBanner() { _banner->hide(); }

bool AdvertiseManager::isReadyInterstitial() const { return _interstitial->isReady(); }

bool AdvertiseManager::isShowingInterstitial() const { return _interstitial->isShowing(); }

void AdvertiseManager::showInterstitial(Callback onClose, Callback onStart) {
  _interstitial->show(std::move(onClose), std::move(onStart));
}

// The range check comes first, so a slot such as 12 never indexes the array; the answer is then
// whatever slot 8 reports.
bool AdvertiseManager::isReadyRewardedVideo(int slot) {
  if (isSlot(slot) && _rewardedViews[slot]->isReady()) return true;
  return _rewardedViews[FALLBACK]->isReady();
}

bool AdvertiseManager::isShowingRewardedVideo() const {
  for (const auto& view : _rewardedViews) {
    if (view->isShowing()) return true;
  }
  return false;
}

void AdvertiseManager::showRewardedVideo(int slot, Callback onRewarded, Callback onClosed, Callback onFailed,
                                         Callback onStarted) {
  (void)slot;
  // All four are replaced before the request goes out, so its answer cannot run callbacks of the
  // previous request. A callback passed empty also clears the old one.
  _onRewarded = std::move(onRewarded);
  _onClosed = std::move(onClosed);
  _onFailed = std::move(onFailed);
  _onStarted = std::move(onStarted);
  Vrelmanager::VrelManagerCallJni("Ad02");
}

void AdvertiseManager::reloadRewardedVideo() {
  for (size_t n = 0; n < _rewardedViews.size(); ++n) {
    engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "reloadRewardeVideo", "()V");
  }
}

void AdvertiseManager::update() {
  _banner->update();
  _interstitial->update();
  for (const auto& view : _rewardedViews) view->update();
}

void AdvertiseManager::jniCallbackReadyInterstitial() { _interstitial->onReady(); }

void AdvertiseManager::jniCallbackStartedInterstitial() { _interstitial->onStarted(); }

void AdvertiseManager::jniCallbackCloseInterstitial() { _interstitial->onClosed(); }

void AdvertiseManager::jniCallbackRewardedVideo(int slot) {
  if (isSlot(slot)) _rewardedViews[slot]->onRewarded();
}

void AdvertiseManager::jniCallbackNoLoadVideo(int slot) {
  if (isSlot(slot)) _rewardedViews[slot]->onNotLoaded();
}

void AdvertiseManager::jniCallbackClosedVideo(int slot) {
  if (isSlot(slot)) _rewardedViews[slot]->onClosed();
}

void AdvertiseManager::jniCallbackStartedVideo(int slot) {
  if (isSlot(slot)) _rewardedViews[slot]->onStarted();
}

RewardedVideoView* AdvertiseManager::getRewardedVideoView(int slot) const {
  return isSlot(slot) ? _rewardedViews[slot].get() : nullptr;
}

void AdvertiseManager::setSleep(Sleep sleep) { _sleep = sleep ? std::move(sleep) : Sleep(sleepFor); }

// The thread is joined before the views are replaced. An update it had already queued may still
// run later and then ticks the new views. The wait function set through setSleep is kept, and
// polling stays off until the next initialize.
void AdvertiseManager::reset() {
  stopPolling();
  createViews();
  _onStarted = nullptr;
  _onRewarded = nullptr;
  _onClosed = nullptr;
  _onFailed = nullptr;
  stopListening();
  listen();
}

void AdvertiseManager::createViews() {
  _banner = std::make_unique<BannerView>();
  _interstitial = std::make_unique<InterstitialView>();
  for (int slot = 0; slot < REWARD_SLOT_COUNT; ++slot) _rewardedViews[slot] = std::make_unique<RewardedVideoView>(slot);
}

// Again after an engine reset, which drops every listener.
void AdvertiseManager::listen() {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Makes listen repeatable: a listener still registered is kept, so no event is handled twice,
  // while one the dispatcher has dropped is released and replaced.
  auto add = [dispatcher](engine::EventListenerCustom*& listener, const char* name, void (AdvertiseManager::*on)()) {
    if (listener && listener->isRegistered()) return;
    if (listener) listener->release();
    // The handler looks the manager up when the event fires and captures only the member pointer.
    listener = dispatcher->addCustomEventListener(name, [on](engine::EventCustom*) {
      (AdvertiseManager::getInstance().*on)();
    });
    // Our own reference keeps the object alive after the dispatcher lets go of it, which is what
    // allows isRegistered to be asked on the next call.
    if (listener) listener->retain();
  };
  add(_okListener, Vrelmanager::EVENT_AD02_OK, &AdvertiseManager::onAd02Ok);
  add(_noOkListener, Vrelmanager::EVENT_AD02_NO_OK, &AdvertiseManager::onAd02NoOk);
}

void AdvertiseManager::stopListening() {
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Goes over the addresses of the two members so that each can be set to null, which makes a
  // second call harmless and lets listen add them afresh.
  for (engine::EventListenerCustom** listener : {&_okListener, &_noOkListener}) {
    if (!*listener) continue;
    if ((*listener)->isRegistered()) dispatcher->removeEventListener(*listener);
    (*listener)->release();
    *listener = nullptr;
  }
}

void AdvertiseManager::stopPolling() {
  // The flag must be set before the join, or the loop would never end. The join can take as long
  // as the wait in progress, about 16 ms at 60 frames per second.
  _stop = true;
  if (_thread.joinable()) _thread.join();
}

void AdvertiseManager::poll(int intervalMs, Sleep sleep) {
  while (!_stop.load()) {
    // Only once the previous update has run: while the main thread is away (a night in the background)
    // the updates must not pile up and then all run in its first frame back.
    if (!_updatePending.exchange(true)) {
      // Cleared when the posted update is done with, run or dropped with the queue.
      auto pending = std::shared_ptr<void>(nullptr, [this](void*) { _updatePending = false; });
      // The queued closure shares ownership of the marker, and a shared_ptr built on null with a
      // deleter still runs that deleter. So the flag clears when the last copy goes, after update
      // has returned.
      engine::MainThreadQueue::getInstance().post([this, pending] { update(); });
    }
    // Waits in every round, also when nothing was posted, so a busy main thread does not make this
    // loop spin.
    sleep(std::chrono::milliseconds(intervalMs));
  }
}

// Copies first: a callback may start the next request, which replaces them.
void AdvertiseManager::onAd02Ok() {
  const Callback started = _onStarted;
  const Callback rewarded = _onRewarded;
  const Callback closed = _onClosed;
  run(started);
  run(rewarded);
  run(closed);
}

// The copy keeps the running function alive if it calls showRewardedVideo, which assigns to the
// member.
void AdvertiseManager::onAd02NoOk() {
  const Callback failed = _onFailed;
  run(failed);
}
