/*
 * Answers whether a slot's video is ready from a countdown-limited cache, and passes Java's
 * reports to the callbacks set for them.
 */
#include "platform/RewardedVideoView.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "platform/JniMethod.h"

namespace {

constexpr const char* kIsReady = "isReadyRewardedVideo";
constexpr const char* kIsReadySignature = "(I)Z";

void run(const RewardedVideoView::Callback& callback) {
  if (callback) callback();
}

}  // namespace

bool RewardedVideoView::isReady() {
  if (_cacheCountdown >= 1) return _cachedReady;
  // Restarted before the method check, so a missing method is not looked up again on each call
  // either.
  _cacheCountdown = READY_CACHE_TICKS;
  if (!JniMethod::exists(JniClassName::MAIN_ACTIVITY, kIsReady, kIsReadySignature)) return false;
  _cachedReady = engine::JniHelper::callStaticBooleanMethod(JniClassName::MAIN_ACTIVITY, kIsReady, kIsReadySignature,
                                                            _slot);
  return _cachedReady;
}

void RewardedVideoView::onRewarded() { run(_onRewarded); }

void RewardedVideoView::onClosed() {
  // Changed before the callback, so code that asks isShowing from inside it sees the new state.
  _showing = false;
  run(_onClosed);
}

void RewardedVideoView::onNotLoaded() {
  _showing = false;
  run(_onNotLoaded);
}

void RewardedVideoView::onStarted() {
  _showing = true;
  run(_onStarted);
}
