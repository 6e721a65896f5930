#pragma once
// The game's facade for advertising: the banner, the interstitial (all sound paused while it is on screen)
// and nine rewarded-video slots whose readiness is cached. The rewarded video itself plays through the
// second Java activity: "Ad02" goes out, and its answer comes back as the custom event "Ad02OK" (started,
// rewarded, then closed run) or "Ad02NoOK" (failed runs). Screens ask for videos through the rewarded
// video conductor, not here.
//
// A polling thread posts one update of every view to the main thread each animation interval, in whole
// milliseconds rounded down (16 ms at 60 frames per second), until the manager stops; it posts the next
// one only after the previous one ran, so they never pile up. Everything else runs
// on the main thread; Java's reports are posted there by the exported callbacks.
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

class BannerView;
class InterstitialView;
class RewardedVideoView;

namespace engine {
class EventListenerCustom;
}  // namespace engine

class AdvertiseManager {
 public:
  // The rewarded-video slots and their users (the TVs take their slot from their data).
  enum eREWARD_TYPE : int {
    SLOT_0 = 0,
    MEDAL_OFFER = 1,      // the characters' medal offer
    FOOD_BOOST = 2,       // the food boost video
    SLOT_3 = 3,
    BANNER_HIDE = 4,      // the banner-hide video
    DAILY_MEDAL = 5,      // the daily service medals
    FAVORITE_CHANGE = 6,  // the album's favourite-change video
    ITEM_VIDEO = 7,       // the item video button
    FALLBACK = 8,         // its readiness stands in for any slot that is not ready
  };
  static constexpr int REWARD_SLOT_COUNT = 9;

  // The Java side owns the real ad units; these are kept for its interface and unused here.
  static constexpr const char* ADX_BANNER_ID = "define in java";
  static constexpr const char* ADX_RECTANGLE_ID = "define in java";
  static constexpr const char* ADX_INTERSTITIAL_ID = "define in java";
  static constexpr const char* MAIO_MEDIA_ID = "define in java";
  static constexpr std::array<const char*, REWARD_SLOT_COUNT> ADX_REWARDED_VIDEO_ID_MAP = {
      "define in java", "define in java", "define in java", "define in java", "define in java",
      "define in java", "define in java", "define in java", "define in java"};
  static constexpr std::array<const char*, REWARD_SLOT_COUNT> MAIO_ZONE_ID_MAP = ADX_REWARDED_VIDEO_ID_MAP;

  using Callback = std::function<void()>;
  // How the polling thread waits between two updates.
  using Sleep = std::function<void(std::chrono::milliseconds interval)>;

  static AdvertiseManager& getInstance();

  // Gives the views their slots and starts the polling thread (once; later calls change nothing).
  void initialize();

  void showBanner();
  void hideBanner();

  bool isReadyInterstitial() const;
  bool isShowingInterstitial() const;
  // Sound pauses when Java reports the ad started (then onStart runs) and resumes when it closes (then
  // onClose runs).
  void showInterstitial(Callback onClose, Callback onStart);

  // The slot's readiness, or else the fallback slot's; a slot outside the nine counts as not ready.
  bool isReadyRewardedVideo(int slot);
  bool isShowingRewardedVideo() const;
  // Replaces the callbacks of any earlier request and sends "Ad02" (which does not carry the slot).
  void showRewardedVideo(int slot, Callback onRewarded, Callback onClosed, Callback onFailed,
                         Callback onStarted);
  // "reloadRewardeVideo", once per view.
  void reloadRewardedVideo();

  // What the polling thread posts: one tick of every view.
  void update();

  // Java's reports, posted to the main thread by the exported callbacks. Reports on a slot outside the
  // nine are ignored.
  void jniCallbackReadyInterstitial();
  void jniCallbackStartedInterstitial();
  void jniCallbackCloseInterstitial();
  void jniCallbackRewardedVideo(int slot);
  void jniCallbackNoLoadVideo(int slot);
  void jniCallbackClosedVideo(int slot);
  void jniCallbackStartedVideo(int slot);

  RewardedVideoView* getRewardedVideoView(int slot) const;
  bool isPolling() const { return _thread.joinable(); }

  // Tests: the thread's wait (the default sleeps); takes effect at the next start.
  void setSleep(Sleep sleep);
  // Tests: stops and joins the thread, then puts views, callbacks and listeners back to their start.
  void reset();

  ~AdvertiseManager();
  AdvertiseManager(const AdvertiseManager&) = delete;
  AdvertiseManager& operator=(const AdvertiseManager&) = delete;

 private:
  AdvertiseManager();

  static bool isSlot(int slot) { return slot >= 0 && slot < REWARD_SLOT_COUNT; }
  void createViews();
  void listen();
  void stopListening();
  void stopPolling();
  void poll(int intervalMs, Sleep sleep);
  void onAd02Ok();
  void onAd02NoOk();

  std::unique_ptr<BannerView> _banner;
  std::unique_ptr<InterstitialView> _interstitial;
  std::array<std::unique_ptr<RewardedVideoView>, REWARD_SLOT_COUNT> _rewardedViews;

  // The request in progress; empty until the first.
  Callback _onStarted;
  Callback _onRewarded;
  Callback _onClosed;
  Callback _onFailed;

  engine::EventListenerCustom* _okListener = nullptr;
  engine::EventListenerCustom* _noOkListener = nullptr;

  Sleep _sleep;
  std::atomic<bool> _stop{false};
  // An update is posted and not done with yet.
  std::atomic<bool> _updatePending{false};
  std::thread _thread;
};
