#pragma once
// The game's facade for advertising. For now only what the Java callbacks reach: the interstitial's ready
// and showing flags and each rewarded-video slot's showing flag. Main thread only.
#include <array>

class AdvertiseManager {
 public:
  static constexpr int REWARD_SLOT_COUNT = 9;

  static AdvertiseManager& getInstance();

  bool isReadyInterstitial() const { return _interstitialReady; }
  bool isShowingInterstitial() const { return _interstitialShowing; }
  bool isShowingRewardedVideo() const;

  // Java's reports, posted to the main thread by the exported callbacks.
  void jniCallbackReadyInterstitial();
  void jniCallbackStartedInterstitial();
  void jniCallbackCloseInterstitial();
  void jniCallbackRewardedVideo(int slot);
  void jniCallbackNoLoadVideo(int slot);
  void jniCallbackClosedVideo(int slot);
  void jniCallbackStartedVideo(int slot);

 private:
  AdvertiseManager() = default;
  static bool isSlot(int slot) { return slot >= 0 && slot < REWARD_SLOT_COUNT; }

  bool _interstitialReady = false;
  bool _interstitialShowing = false;
  std::array<bool, REWARD_SLOT_COUNT> _rewardedShowing{};
};
