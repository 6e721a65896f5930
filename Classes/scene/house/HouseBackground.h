#pragma once
// The room: the outside behind the window, the main room, the door, the TV set and the two front objects
// that stand before everything else. Besides it owns what the room offers: the two advertising TVs and
// their appearance timer, the first character's medal offer, the daily medals of the movie screen, the
// news button of the open event and the door flyer (which nothing shows).
//
// Timers count controller steps (60 a second). The TV and flyer counters belong to the process and
// survive scene rebuilds; each build holds them back so that the next one comes 32 s (flyer 21 s) later
// at the earliest. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "data/GameEvent.h"
#include "engine/math/Vec2.h"

class FlashNode;
class TouchLayer;
class TouchSprite;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace house {

struct HouseParam;
class HouseTvNode;

class HouseBackground {
 public:
  struct Data {};
  struct Events {
    std::function<void()> onShowTv;
    std::function<void()> onHideTv;
    std::function<void()> onRewardedFlyer;
    std::function<void()> onRewardedTvRush;
    std::function<void()> onRewardedTvMedal;
    std::function<void()> onRewardedServiceMedal;
    std::function<void()> onRewardedKemboPrMedal;
    std::function<bool()> isKemboWait;
  };

  static constexpr int kRoomZOrder = 3;
  static constexpr int kPrZOrder = 15;
  static constexpr int kMovieZOrder = 18;
  static constexpr int kFrontZOrder = 19;
  static constexpr int kEffectZOrder = 25;
  static constexpr int kDialogZOrder = 28;

  static constexpr int kStepsPerSecond = 60;
  // Steps a rebuild keeps between itself and the next TV or flyer.
  static constexpr int kTvBuildGap = 1920;
  static constexpr int kFlyerBuildGap = 1260;
  static constexpr int kMedalTvOdds = 10;  // one draw in ten is the medal TV
  static constexpr float kTvVibration = 0.5f;
  static constexpr float kFlyerVibration = 0.3f;

  static constexpr int kPrShownSteps = 1200;
  static constexpr int kPrHiddenSteps = 7200;
  static constexpr float kPrLayerScale = 0.9f;
  static constexpr float kPrIconScale = 0.8f;
  static constexpr float kPrEffectRise = 35;
  static constexpr float kTvEffectRise = 40;
  static constexpr float kFlyerEffectRise = 40;

  static constexpr int kVideoMedals = 100;  // TV, daily service and the offer's video
  static constexpr float kServiceDelay = 5;
  static constexpr float kServiceFade = 2;
  static constexpr float kServiceEndShown = 10;
  static constexpr float kServiceEndFade = 2;

  static constexpr const char* kMoviePath = "flash/house/movie/movie.lwf";
  static constexpr const char* kNewsPattern = "image/house/bg/event_news_btn_%02d.png";
  static constexpr const char* kNoEventId = "-1";

  HouseBackground(HouseParam* param, const Data& data, const Events& events);
  virtual ~HouseBackground() = default;

  void update();
  // One of the two TVs: the medal TV one draw in ten, else the rush TV.
  void showTv();
  void hideTv();
  // Either TV is on screen.
  bool isShowingTv() const;
  // The point lies in a front object's bounding box (no poo goes there).
  bool isContainBackFrontObject(const engine::Vec2& point) const;

  void onGoingRewardRush();
  void onGoingRewardMedal();

  void showServiceMedalUi();
  void showServiceMedalDialog();
  void showServiceMedalEnd();

  void onClickKemboMedalPr();
  void hideKemboPr();

  // The news button of the last open event with news; rebuilt only when that event changes.
  void viewEventBtn();

  void onClickFlyer();
  void showFlyer();
  void showFlyerGetEffect(int coins);
  void hideFlyer();

  // An interstitial or a rewarded video is on screen (no caller).
  bool isShowingAd() const;

  // The process-wide counters.
  static int getTvFrameCount() { return msTvFrameCount; }
  static void setTvFrameCount(int steps) { msTvFrameCount = steps; }
  static bool isTvFirstDone() { return msIsTvFirstDone; }
  static void setTvFirstDone(bool done) { msIsTvFirstDone = done; }
  static int getFlyerFrameCount() { return msFlyerFrameCount; }
  static bool isFlyerFirstDone() { return msIsFlyerFirstDone; }
  // Tests: the counters as at process start.
  static void resetCounters();

  HouseTvNode* getTvRush() const { return _tvRush; }
  HouseTvNode* getTvMedal() const { return _tvMedal; }
  TouchSprite* getFlyer() const { return _flyer; }
  engine::Node* getMovieNode() const { return _movieNode; }
  TouchLayer* getMovieTouchLayer() const { return _movieTouchLayer; }
  engine::Sprite* getMovieEndSprite() const { return _movieEndSprite; }
  TouchLayer* getPrLayer() const { return _prLayer; }
  engine::Sprite* getPrMedalIcon() const { return _prMedalIcon; }
  int getPrCount() const { return _prCount; }
  bool isPrShown() const { return _isPrShown; }
  TouchSprite* getNewsButton() const { return _newsButton; }
  const GameEvent& getNewsEvent() const { return _newsEvent; }
  int getTvFirstInterval() const { return _tvFirstInterval; }
  int getTvInterval() const { return _tvInterval; }

  HouseBackground(const HouseBackground&) = delete;
  HouseBackground& operator=(const HouseBackground&) = delete;

 private:
  void createRoom();
  void createTvs();
  void createMovie();
  void createPr();
  void clampCounters();
  void updateTvTimer();
  void updateServiceMedal();
  void updateKemboPr();
  void grantMedals(int count);
  // A medal-get effect at the point on the root; `onFinish` after it is taken away.
  void showMedalEffect(const engine::Vec2& at, const std::function<void()>& onFinish);
  void showAlert(const std::string& msg, const std::function<void()>& onClose);

  static int msTvFrameCount;
  static bool msIsTvFirstDone;
  static int msFlyerFrameCount;
  static bool msIsFlyerFirstDone;

  HouseParam* _param;
  Events _events;
  std::vector<engine::Sprite*> _frontObjects;  // children of the root
  engine::Sprite* _tvSet = nullptr;
  HouseTvNode* _tvRush = nullptr;
  HouseTvNode* _tvMedal = nullptr;
  TouchSprite* _flyer = nullptr;

  engine::Node* _movieNode = nullptr;
  TouchLayer* _movieTouchLayer = nullptr;
  engine::Sprite* _movieEndSprite = nullptr;
  bool _isServiceRewarded = false;

  TouchLayer* _prLayer = nullptr;
  engine::Sprite* _prMedalIcon = nullptr;
  int _prCount = 0;
  bool _isPrShown = false;
  bool _isPrRateLogged = false;

  TouchSprite* _newsButton = nullptr;
  GameEvent _newsEvent;

  int _tvFirstInterval = 0;
  int _tvInterval = 0;
  int _flyerFirstInterval = 0;
  int _flyerInterval = 0;
};

}  // namespace house
