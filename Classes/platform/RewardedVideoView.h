#pragma once
// One rewarded-video slot of the main activity. Its readiness is asked of Java at most once per 600 ticks
// of the ad polling thread; in between the last answer is reused. Main thread only.
#include <functional>

class RewardedVideoView {
 public:
  using Callback = std::function<void()>;
  static constexpr int READY_CACHE_TICKS = 600;

  explicit RewardedVideoView(int slot) : _slot(slot) {}

  void init(int slot) { _slot = slot; }
  int getSlot() const { return _slot; }

  // One tick of the polling thread.
  void update() {
    if (_cacheCountdown > 0) --_cacheCountdown;
  }

  // The cached answer while it is fresh; otherwise asks Java "isReadyRewardedVideo" and caches the answer.
  // Without that method the answer is false and the cache keeps what it had.
  bool isReady();
  bool isShowing() const { return _showing; }
  int getCacheCountdown() const { return _cacheCountdown; }

  // Callbacks for Java's reports on this slot; none is set by default.
  void setOnRewarded(Callback callback) { _onRewarded = std::move(callback); }
  void setOnClosed(Callback callback) { _onClosed = std::move(callback); }
  void setOnNotLoaded(Callback callback) { _onNotLoaded = std::move(callback); }
  void setOnStarted(Callback callback) { _onStarted = std::move(callback); }

  // Java's reports.
  void onRewarded();
  void onClosed();
  void onNotLoaded();
  void onStarted();

 private:
  int _slot;
  bool _cachedReady = false;
  int _cacheCountdown = 0;
  bool _showing = false;
  Callback _onRewarded;
  Callback _onClosed;
  Callback _onNotLoaded;
  Callback _onStarted;
};
