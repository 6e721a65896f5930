#include "platform/AdvertiseManager.h"

AdvertiseManager& AdvertiseManager::getInstance() {
  static AdvertiseManager instance;
  return instance;
}

bool AdvertiseManager::isShowingRewardedVideo() const {
  for (bool showing : _rewardedShowing) {
    if (showing) return true;
  }
  return false;
}

void AdvertiseManager::jniCallbackReadyInterstitial() { _interstitialReady = true; }

void AdvertiseManager::jniCallbackStartedInterstitial() {}

void AdvertiseManager::jniCallbackCloseInterstitial() { _interstitialShowing = false; }

void AdvertiseManager::jniCallbackRewardedVideo(int slot) { (void)slot; }

void AdvertiseManager::jniCallbackNoLoadVideo(int slot) {
  if (isSlot(slot)) _rewardedShowing[slot] = false;
}

void AdvertiseManager::jniCallbackClosedVideo(int slot) {
  if (isSlot(slot)) _rewardedShowing[slot] = false;
}

void AdvertiseManager::jniCallbackStartedVideo(int slot) {
  if (isSlot(slot)) _rewardedShowing[slot] = true;
}
