#pragma once
// The simulated ad networks behind the main activity's ad methods and the second activity's "Ad02":
//   - "showBanner" / "hideBanner": the banner's state;
//   - "showAdInterstitial": true while an interstitial is loaded (it is used up), then "startedInterstitial"
//     and, unless told to stay open, "closeInterstitial" on the Java thread; false when none is loaded;
//   - "isReadyRewardedVideo": the slot's readiness;
//   - "showAdRewardedVideo": "startedVideo", "rewardedVideo" (when videos reward), "closedVideo" for a
//     ready slot, else "noLoadVideo";
//   - "reloadRewardeVideo": counted;
//   - "Ad02" (through VrelCommands): answer 3 when videos reward, else 4;
//   - "initAdScreen" keeps the height, "loadAdScreen" answers "readyAdScreen" when ads load, "showAdScreen"
//     is counted and, unless told to stay open, answered "closeAdScreen".
// Defaults suit a player: everything ready and loaded, videos rewarded, ads closing at once. Every answer
// comes on the host's Java thread, in the order of the calls.
#include <array>
#include <mutex>

namespace host {

class JavaHost;

class AdNetwork {
 public:
  static constexpr int SLOT_COUNT = 9;

  static AdNetwork& getInstance();

  // Registers the methods on the host and scripts "Ad02".
  void install(JavaHost& host);
  // The defaults, and "Ad02" scripted again.
  void reset();

  bool isBannerShown() const;

  void setInterstitialLoaded(bool loaded);
  bool isInterstitialLoaded() const;
  // Loads one and reports it ("readyInterstitial").
  void loadInterstitial();
  void setInterstitialStaysOpen(bool staysOpen);
  // The player closes the interstitial on screen ("closeInterstitial").
  void closeInterstitial();

  void setRewardedReady(int slot, bool ready);
  void setRewardedReadyEverywhere(bool ready);
  // Whether videos end with their reward (answer 3, "rewardedVideo") or not (answer 4, "noLoadVideo").
  void setVideosRewarded(bool rewarded);
  int getReloadCount() const;

  // -1 until "initAdScreen".
  int getAdScreenHeight() const;
  void setAdScreenLoads(bool loads);
  void setAdScreenStaysOpen(bool staysOpen);
  int getAdScreenShowCount() const;
  // The player closes the app-open ad ("closeAdScreen").
  void closeAdScreen();

 private:
  AdNetwork();

  struct State {
    bool bannerShown = false;
    bool interstitialLoaded = true;
    bool interstitialStaysOpen = false;
    std::array<bool, SLOT_COUNT> rewardedReady{};
    bool videosRewarded = true;
    int reloadCount = 0;
    int adScreenHeight = -1;
    bool adScreenLoads = true;
    bool adScreenStaysOpen = false;
    int adScreenShowCount = 0;
  };
  static State defaults();
  void scriptAd02(bool rewarded);
  bool showInterstitial();
  bool isRewardedReady(int slot) const;
  void showRewardedVideo(int slot);
  void loadAdScreen();
  void showAdScreen();

  mutable std::mutex mutex_;
  State state_;
};

}  // namespace host
