/*
 * Builds the room's scenery and runs the offers in it: two televisions, the daily medal movie, a
 * medal picture, the flyer and the news button. The constructor sets up the nodes, and later calls
 * mostly show and hide them, while the news button is made and removed as events open and close.
 * Timers count calls of update, not elapsed time. The television and flyer counters are static and
 * so outlive the room object. Medals and flyer coins are granted here, and the owner learns of
 * rewards through optional callbacks.
 */
#include "scene/house/HouseBackground.h"

#include <algorithm>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/LinkManager.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "platform/UserDefaultManager.h"
#include "platform/VibrationManager.h"
#include "scene/house/GameEventUtil.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseTvNode.h"
#include "scene/house/TutorialConductor.h"
#include "ui/ActionUtil.h"
#include "ui/AlertDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "util/CheckedFormat.h"
#include "util/DateUtil.h"
#include "util/GameClock.h"
#include "util/ItemDefine.h"
#include "util/Log.h"
#include "util/Singleton.h"
#include "util/StringUtil.h"

namespace house {

// Static, so that leaving the room and building it again does not restart the waits; resetCounters
// is what clears them.
int HouseBackground::msTvFrameCount = 0;
bool HouseBackground::msIsTvFirstDone = false;
int HouseBackground::msFlyerFrameCount = 0;
bool HouseBackground::msIsFlyerFirstDone = false;

namespace {
constexpr const char* kLogFile = "Classes/scene/house/HouseBackground";

// One fixed picture with its position and z-order, in the form place() takes.
struct RoomSprite {
  const char* path;
  float x;
  float y;
  int z;
};

// The outside view at z 0 lies behind the main room at 2.
constexpr RoomSprite kRoom[] = {
    {"image/house/bg/bg_back_outside_01.png", 722, 984, 0},
    {"image/house/bg/bg_main_01.png", 375, 667, 2},
    {"image/house/bg/bg_parts_door_ad_01.png", 99, 848, HouseBackground::kRoomZOrder},
};
constexpr RoomSprite kFlyer = {"image/house/bg/bg_parts_door_ad_02.png", 99, 848, HouseBackground::kRoomZOrder};
constexpr RoomSprite kTvSet = {"image/house/bg/bg_parts_tv_ad_01.png", 379, 909, HouseBackground::kRoomZOrder};
constexpr const char* kTvRushFrames = "image/house/bg/bg_parts_tv_ad_02_%02d.png";
constexpr const char* kTvMedalFrames = "image/house/bg/bg_parts_tv_ad_03_%02d.png";

constexpr RoomSprite kFront[] = {
    {"image/house/bg/bg_front_01.png", 760, 358, HouseBackground::kFrontZOrder},
    {"image/house/bg/bg_front_02.png", -26, 317, HouseBackground::kFrontZOrder},
};

constexpr float kMovieX = 99;
constexpr float kMovieY = 975;
constexpr const char* kMovieEndPath = "image/house/bg/movie04.png";
constexpr const char* kPrPath = "image/house/bg/real_goods_pr_01.png";
constexpr float kPrX = 628;
constexpr float kPrY = 750;
constexpr float kPrIconY = -28;
constexpr float kNewsX = 689;
constexpr float kNewsY = 340;

Log* log() { return Singleton<Log>::getInstance(); }

UserDefaultManager& settings() { return UserDefaultManager::getInstance(); }

const House& tuning() { return MasterCacheManager::getInstance()->house; }

// The root holds the sprite as its child, so the returned pointer is borrowed and must not outlive
// the root's hold on it.
engine::Sprite* place(engine::Node* root, const RoomSprite& entry) {
  engine::Sprite* sprite = engine::Sprite::create(entry.path);
  sprite->setPosition(entry.x, entry.y);
  root->addChild(sprite, entry.z);
  return sprite;
}

ItemDefine::ItemInfo medals(int count) {
  ItemDefine::ItemInfo item;
  item.type = ItemDefine::MEDAL;
  item.id = "0";
  item.qty = count;
  return item;
}

}  // namespace

void HouseBackground::resetCounters() {
  msTvFrameCount = 0;
  msIsTvFirstDone = false;
  msFlyerFrameCount = 0;
  msIsFlyerFirstDone = false;
}

HouseBackground::HouseBackground(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  // This id stands for no news button, and viewEventBtn compares against it at the end of the
  // constructor.
  _newsEvent.id = kNoEventId;
  const House& house = tuning();
  // Master data gives seconds; multiplying by kStepsPerSecond turns them into the steps that the
  // counters use.
  _tvFirstInterval = house.tv_appear_first_sec * kStepsPerSecond;
  _tvInterval = house.tv_appear_sec * kStepsPerSecond;
  _flyerFirstInterval = house.flyer_appear_first_sec * kStepsPerSecond;
  _flyerInterval = house.flyer_appear_sec * kStepsPerSecond;
  // Needs the four intervals above, since it limits the carried-over counters against them.
  clampCounters();

  createRoom();
  createTvs();
  for (const RoomSprite& entry : kFront) _frontObjects.push_back(place(_param->rootNode, entry));
  createMovie();
  createPr();
  viewEventBtn();
}

void HouseBackground::clampCounters() {
  const int tvDue = msIsTvFirstDone ? _tvInterval : _tvFirstInterval;
  // Leaves at least kTvBuildGap steps before the next appearance, so a set does not pop up as soon
  // as the room is built. If 600 steps were due and the gap were 60, a count of 590 would drop to
  // 540, while 100 would stay. A due time shorter than the gap gives a negative count, which still
  // leaves the full gap.
  msTvFrameCount = std::min(tvDue - kTvBuildGap, msTvFrameCount);
  const int flyerDue = msIsFlyerFirstDone ? _flyerInterval : _flyerFirstInterval;
  msFlyerFrameCount = std::min(flyerDue - kFlyerBuildGap, msFlyerFrameCount);
}

void HouseBackground::createRoom() {
  engine::Node* root = _param->rootNode;
  for (const RoomSprite& entry : kRoom) place(root, entry);

  _flyer = TouchSprite::create(kFlyer.path);
  _flyer->setPushAction(false);
  _flyer->setPosition(kFlyer.x, kFlyer.y);
  // Hidden from the start; showFlyer is what brings it up.
  _flyer->setVisible(false);
  _flyer->setCascadeOpacityEnabled(true);
  _flyer->setClickEvent([this] { onClickFlyer(); });
  root->addChild(_flyer, kFlyer.z);

  _tvSet = place(root, kTvSet);
}

void HouseBackground::createTvs() {
  const MsgManager& msg = MsgManager::getInstance();
  const engine::Vec2 at(kTvSet.x, kTvSet.y);

  HouseTvNode::Data rush;
  rush.framePattern = kTvRushFrames;
  rush.message = msg.getMsg("ad_tv_rush");
  // The touch area is the size of the set drawn in the room, so createRoom must have filled _tvSet
  // before this runs.
  rush.touchSize = _tvSet->getContentSize();
  rush.type = AdvertiseManager::SLOT_0;
  HouseTvNode::Events rushEvents;
  rushEvents.onShow = _events.onShowTv;
  rushEvents.onHide = _events.onHideTv;
  rushEvents.onReward = [this] { onGoingRewardRush(); };
  _tvRush = HouseTvNode::create(_param, rush, rushEvents);
  _tvRush->setPosition(at);
  _param->rootNode->addChild(_tvRush, kRoomZOrder);

  // Starts as a copy of the rush data, which keeps the touch size the same; frames, message and ad
  // type are replaced below.
  HouseTvNode::Data medal = rush;
  medal.framePattern = kTvMedalFrames;
  medal.message = msg.getMsg("ad_tv_medal");
  medal.type = AdvertiseManager::MEDAL_OFFER;
  // Both televisions report showing and hiding through the same callbacks and differ in the reward
  // alone.
  HouseTvNode::Events medalEvents = rushEvents;
  medalEvents.onReward = [this] { onGoingRewardMedal(); };
  _tvMedal = HouseTvNode::create(_param, medal, medalEvents);
  _tvMedal->setPosition(at);
  _param->rootNode->addChild(_tvMedal, kRoomZOrder);
}

void HouseBackground::createMovie() {
  engine::Node* root = _param->rootNode;
  _movieNode = engine::Node::create();
  _movieNode->setPosition(kMovieX, kMovieY);
  // The fade-in acts on this parent node, so its opacity has to cascade down to the movie inside.
  _movieNode->setCascadeOpacityEnabled(true);
  _movieNode->setVisible(false);
  root->addChild(_movieNode, kMovieZOrder);

  FlashNode* movie = FlashNode::create(kMoviePath);
  _movieNode->addChild(movie, kMovieZOrder);
  // Sized from the movie, which therefore has to be created first.
  _movieTouchLayer = TouchLayer::create(movie->getFlashSize());
  _movieTouchLayer->setClickEvent([this] { showServiceMedalDialog(); });
  _movieNode->addChild(_movieTouchLayer, kMovieZOrder);

  // Placed on the root and not under _movieNode, so it can be seen after that node is hidden.
  _movieEndSprite = engine::Sprite::create(kMovieEndPath);
  _movieEndSprite->setPosition(kMovieX, kMovieY);
  _movieEndSprite->setVisible(false);
  root->addChild(_movieEndSprite, kMovieZOrder);
}

void HouseBackground::createPr() {
  engine::Sprite* picture = engine::Sprite::create(kPrPath);
  const engine::Size size = picture->getContentSize();
  // The touch area is the picture's size times kPrLayerScale, independent of what is drawn.
  _prLayer = TouchLayer::create(engine::Size(size.width * kPrLayerScale, size.height * kPrLayerScale), true);
  _prLayer->addChild(picture);
  _prLayer->setPosition(kPrX, kPrY);
  _prLayer->setVisible(false);
  _prLayer->setClickEvent([this] {
    onClickKemboMedalPr();
    // Also sets the counter back to 0, so a tap is followed by a full hidden wait.
    hideKemboPr();
  });
  _param->rootNode->addChild(_prLayer, kPrZOrder);

  _prMedalIcon = engine::Sprite::create(ItemDefine::getItemImageFileName(ItemDefine::MEDAL, "", 0));
  _prMedalIcon->setPosition(0, kPrIconY);
  _prMedalIcon->setScale(kPrIconScale);
  // As a child of the layer, the icon is placed relative to it and disappears with it.
  _prLayer->addChild(_prMedalIcon);
}

void HouseBackground::update() {
  updateTvTimer();
  updateServiceMedal();
  updateKemboPr();
  // Checked at each step, so the button follows events that open or close while the room is on
  // screen.
  viewEventBtn();
}

void HouseBackground::updateTvTimer() {
  // While the televisions are locked the counter stands still, so locked time does not shorten the
  // first wait.
  if (!settings().getBool(UserDefaultManager::UNLOCK_TV)) return;
  // Steps with a set on show are not counted, so the interval runs from the end of one appearance
  // to the start of the next.
  if (!isShowingTv()) {
    ++msTvFrameCount;
    const int due = msIsTvFirstDone ? _tvInterval : _tvFirstInterval;
    if (msTvFrameCount >= due) {
      showTv();
      msTvFrameCount = 0;
      // From here on the regular interval applies, also in rooms built later, because the flag is
      // static.
      msIsTvFirstDone = true;
    }
  }
  _tvRush->updateTv();
  _tvMedal->updateTv();
}

void HouseBackground::updateServiceMedal() {
  // A visible movie is already on offer, and calling showServiceMedalUi again would restart its
  // delay and fade at every step.
  if (_movieNode->isVisible() || !settings().getBool(UserDefaultManager::UNLOCK_DAILY_MEDAL)) return;
  const std::tm last = DateUtil::getTm(settings().getLong(UserDefaultManager::DAILY_MEDAL_TIME));
  // The time compared is the one saved with the last reward. A video closed without a reward saves
  // nothing, so the offer stands.
  if (DateUtil::compareDay(last) < 0) showServiceMedalUi();
}

// Alternates between hidden and shown. _prCount counts the steps in the present state and goes
// back to 0 when the state changes, and a random draw decides whether a hidden spell ends in an
// offer.
void HouseBackground::updateKemboPr() {
  if (!TutorialConductor::getInstance().isEnd(TutorialConductor::TYPE_10)) return;
  // Without a callback the room counts as waiting, so a missing handler does not block the offer.
  const bool waiting = _events.isKemboWait ? _events.isKemboWait() : true;
  if (_param->isPlayingKemboAny() || !waiting) {
    // Hides the picture but keeps _isPrShown and _prCount, so the offer later resumes where it was
    // interrupted.
    _prLayer->setVisible(false);
    return;
  }
  // n is the count before this step. With a limit of 3, the steps see 0, 1 and 2, and the state
  // changes on the fourth.
  const int n = _prCount++;
  if (_isPrShown) {
    if (n >= kPrShownSteps) {
      _isPrShown = false;
      _prCount = 0;
    }
  } else if (n >= kPrHiddenSteps) {
    const int rate = tuning().kembo_pr_medal_rate;
    // A rate below 1 would leave the draw no valid range, so it means no offer. The flag keeps
    // this from being logged again after each hidden wait.
    if (rate < 1) {
      if (!_isPrRateLogged) {
        log()->error(kLogFile, __LINE__, "kembo_pr_medal_rate %d is below 1: no medal offer", rate);
        _isPrRateLogged = true;
      }
      hideKemboPr();
    } else if (engine::Random::intRange(1, rate) == 1) {
      _prMedalIcon->setVisible(true);
      _isPrShown = true;
      _prCount = 0;
    } else {
      // A lost draw starts the whole hidden wait again; otherwise the next step would draw once
      // more and the odds would mean little.
      hideKemboPr();
    }
  }
  // Also brings back a picture that was hidden above while play was going on.
  _prLayer->setVisible(_isPrShown);
}

void HouseBackground::showTv() {
  // The draw has kMedalTvOdds possible values, of which 0 alone picks the medal set; the others
  // show the rush set.
  if (engine::Random::intRange(0, kMedalTvOdds - 1) == 0) {
    _tvMedal->show();
  } else {
    _tvRush->show();
  }
  VibrationManager::vibrate(kTvVibration);
}

void HouseBackground::hideTv() {
  if (_tvRush->isShowing()) _tvRush->hide();
  if (_tvMedal->isShowing()) _tvMedal->hide();
}

bool HouseBackground::isShowingTv() const { return _tvRush->isShowing() || _tvMedal->isShowing(); }

bool HouseBackground::isContainBackFrontObject(const engine::Vec2& point) const {
  for (const engine::Sprite* sprite : _frontObjects) {
    // Tests bounding boxes, so transparent parts of a picture count as hits. The point has to be
    // in the root node's coordinates, as the sprites are its children.
    if (sprite->getBoundingBox().containsPoint(point)) return true;
  }
  return false;
}

void HouseBackground::grantMedals(int count) { UserManager::getInstance()->gainItem(medals(count)); }

void HouseBackground::showMedalEffect(const engine::Vec2& at, const std::function<void()>& onFinish) {
  FlashNode* flash = HouseFlashUtil::makeItemGetFlash(ItemDefine::MEDAL);
  flash->setPosition(at);
  _param->rootNode->addChild(flash, kEffectZOrder);
  AudioManager::getInstance().playSe(AudioManager::SE_BADGE_GET);
  flash->addEvent(engine::AnimationDescription::kFinish, [onFinish](FlashNode* node) {
    HouseFlashUtil::removeFlashFromParent(node);
    // Runs after the flash is removed, so the callback may start another effect. onFinish is held
    // by copy and may be empty.
    if (onFinish) onFinish();
  });
}

void HouseBackground::showAlert(const std::string& msg, const std::function<void()>& onClose) {
  AlertDialog* alert = AlertDialog::create(msg, onClose);
  DialogConductor::getInstance().showWithBackKey(alert, _param->rootNode, kDialogZOrder, AudioManager::SE_NONE);
}

void HouseBackground::onGoingRewardRush() {
  // Nothing is granted here for the rush; the owner's callback handles it once the alert is
  // closed.
  showAlert(MsgManager::getInstance().getMsg("tv_shown"), [this] {
    if (_events.onRewardedTvRush) _events.onRewardedTvRush();
  });
}

void HouseBackground::onGoingRewardMedal() {
  // Granted before the alert opens, so the medals do not depend on it being closed. The owner's
  // callback and the effect wait for the close.
  grantMedals(kVideoMedals);
  showAlert(MsgManager::getInstance().getMsg("tv_shown_medal", kVideoMedals), [this] {
    if (_events.onRewardedTvMedal) _events.onRewardedTvMedal();
    showMedalEffect(_tvMedal->getPosition() + engine::Vec2(0, kTvEffectRise), nullptr);
  });
}

void HouseBackground::showServiceMedalUi() {
  _movieNode->stopAllActions();
  _movieNode->setVisible(true);
  _movieNode->setOpacity(0);
  // The end picture may still be on show or fading after an unrewarded video, and the returning
  // movie takes its place.
  _movieEndSprite->setVisible(false);
  // Taps stay off through the delay and the fade, so a movie that cannot be seen yet does not open
  // the dialog; the last action turns them on.
  _movieTouchLayer->setEnable(false);
  _movieNode->runAction(engine::Sequence::create({engine::DelayTime::create(kServiceDelay),
                                                  engine::FadeIn::create(kServiceFade),
                                                  engine::CallFunc::create([this] { _movieTouchLayer->setEnable(true); })}));
}

void HouseBackground::showServiceMedalDialog() {
  // Cleared for each video and set by the reward callback. The closing callback reads this flag
  // and ignores its own argument, so the reward has to be reported before the close.
  _isServiceRewarded = false;
  RewardedVideoConductor::getInstance().startRewardedVideo(
      AdvertiseManager::DAILY_MEDAL, _param->rootNode, kDialogZOrder,
      MsgManager::getInstance().getMsg("day_medal_service"), "", [this] { _isServiceRewarded = true; },
      [this](bool /*rewarded*/) {
        _movieNode->stopAllActions();
        _movieNode->setVisible(false);
        if (!_isServiceRewarded) {
          // The day is not recorded, so the screen comes back at the next step.
          showServiceMedalEnd();
          return;
        }
        // The movie was hidden just above, so the day must be recorded before the next step, or
        // updateServiceMedal would offer the movie again behind the alert.
        settings().setLong(UserDefaultManager::DAILY_MEDAL_TIME, static_cast<std::int32_t>(GameClock::nowSeconds()));
        grantMedals(kVideoMedals);
        showAlert(MsgManager::getInstance().getMsg("day_medal_service_done", kVideoMedals), [this] {
          if (_events.onRewardedServiceMedal) _events.onRewardedServiceMedal();
          showServiceMedalEnd();
        });
      });
}

void HouseBackground::showServiceMedalEnd() {
  _movieNode->stopAllActions();
  _movieNode->setVisible(false);
  _movieEndSprite->stopAllActions();
  // A fade that was stopped part way leaves the picture half transparent, so full opacity is
  // restored before it is shown.
  _movieEndSprite->setOpacity(255);
  _movieEndSprite->setVisible(true);
  _movieEndSprite->runAction(engine::Sequence::create({engine::DelayTime::create(kServiceEndShown),
                                                       engine::FadeOut::create(kServiceEndFade),
                                                       engine::CallFunc::create([this] {
                                                         _movieEndSprite->setVisible(false);
                                                         _movieEndSprite->setOpacity(255);
                                                       })}));
}

// Pays in two parts: pr_medal_count medals at the tap, then, once the effect has finished, a video
// that adds kVideoMedals more. The owner is told after each part's effect.
void HouseBackground::onClickKemboMedalPr() {
  const int count = tuning().pr_medal_count;
  grantMedals(count);
  const engine::Vec2 at = _prLayer->getPosition() + engine::Vec2(0, kPrEffectRise);
  // count and at are captured by value because the handlers run after this method has returned.
  showMedalEffect(at, [this, count, at] {
    if (_events.onRewardedKemboPrMedal) _events.onRewardedKemboPrMedal();
    RewardedVideoConductor::getInstance().startRewardedVideo(
        AdvertiseManager::MEDAL_OFFER, _param->rootNode, kDialogZOrder,
        MsgManager::getInstance().getMsg("pr_medal_confirm", count, kVideoMedals), "",
        [this] { grantMedals(kVideoMedals); },
        [this, at](bool rewarded) {
          // Without the video the chain ends here, and the medals from the tap are kept.
          if (!rewarded) return;
          showMedalEffect(at, [this] {
            if (_events.onRewardedKemboPrMedal) _events.onRewardedKemboPrMedal();
          });
        });
  });
}

void HouseBackground::hideKemboPr() {
  _isPrShown = false;
  _prCount = 0;
  _prLayer->setVisible(false);
}

void HouseBackground::viewEventBtn() {
  // The last open event with a page, found at every step in place (no copy of the open events).
  const GameEvent* found = nullptr;
  GameEventUtil::forEachOpeningGameEvent(DateUtil::getNow(0), [&found](const GameEvent& event) {
    if (!event.event_url.empty()) found = &event;
    return true;
  });
  if (!found) {
    // Forgetting the old id matters: if the same event opens again, it must not be taken for the
    // one already shown.
    _newsEvent = GameEvent();
    _newsEvent.id = kNoEventId;
    if (_newsButton) _newsButton->removeFromParent();
    _newsButton = nullptr;
    return;
  }
  // The same id means the button is up already, which avoids building it anew at each step. A
  // changed picture or page under an unchanged id is not picked up.
  if (found->id == _newsEvent.id) return;
  // Copied because found points into the master list and is meant for use within this call.
  _newsEvent = *found;
  if (_newsButton) _newsButton->removeFromParent();
  // An id that is not a number reads as 0.
  const CheckedFormat::Result path = CheckedFormat::format(kNewsPattern, StringUtil::toInt(_newsEvent.id));
  _newsButton = TouchSprite::create(path.text);
  _newsButton->setPosition(kNewsX, kNewsY);
  // The handler holds its own copy of the address, so it does not depend on _newsEvent, which
  // changes with the events.
  const std::string url = _newsEvent.event_url;
  _newsButton->setClickEvent([url] { LinkManager::getInstance().openLink(url); });
  _param->rootNode->addChild(_newsButton, kFrontZOrder);
}

void HouseBackground::onClickFlyer() {
  // Read once, so the coins granted and the number in the effect agree.
  const int coins = _param->getPrCoin();
  ItemDefine::ItemInfo item;
  item.type = ItemDefine::COIN;
  item.id = "0";
  item.qty = coins;
  UserManager::getInstance()->gainItem(item);
  showFlyerGetEffect(coins);
  if (_events.onRewardedFlyer) _events.onRewardedFlyer();
  hideFlyer();
}

void HouseBackground::showFlyer() {
  // The count starts over with the appearance itself, whatever it had reached.
  msFlyerFrameCount = 0;
  _flyer->stopAllActions();
  // An earlier blink may have been stopped at any point, so opacity and visibility are both set
  // again before the new one starts.
  _flyer->setOpacity(255);
  _flyer->setVisible(true);
  HouseTvNode::playAppearSound(_flyer, AudioManager::SE_FLYER_APPEAR);
  VibrationManager::vibrate(kFlyerVibration);
  // An untapped flyer goes away by itself through the callback at the end of the blink.
  _flyer->runAction(ActionUtil::makeBlink(HouseTvNode::kBlinkSeconds, HouseTvNode::kBlinkCount,
                                          HouseTvNode::kShowSeconds, [this] { hideFlyer(); }));
}

void HouseBackground::showFlyerGetEffect(int coins) {
  FlashNode* flash = HouseFlashUtil::makeCoinGetFlash(coins);
  flash->setPosition(_flyer->getPosition() + engine::Vec2(0, kFlyerEffectRise));
  _param->rootNode->addChild(flash, kEffectZOrder);
  flash->addEvent(engine::AnimationDescription::kFinish,
                  [](FlashNode* node) { HouseFlashUtil::removeFlashFromParent(node); });
}

void HouseBackground::hideFlyer() {
  // Also drops the blink's pending callback after a tap, so an old blink cannot hide a flyer that
  // is shown later.
  _flyer->stopAllActions();
  _flyer->setVisible(false);
}

bool HouseBackground::isShowingAd() const {
  const AdvertiseManager& ads = AdvertiseManager::getInstance();
  // True for either kind of full-screen ad, whether or not it was started from this room.
  return ads.isShowingInterstitial() || ads.isShowingRewardedVideo();
}

}  // namespace house
