/*
 * Runs the Kembo and Tibbo nodes of the room and decides when the special-motion node may start
 * one of its motions. Starts come from taps, a drop, the step counters in update, or food, goods
 * and tv requests; the play flags in the shared HouseParam hold them back, and results leave
 * through the Events callbacks. A running tv motion gives way to a tap, food or goods, which goes
 * through rejectTvAction first. The Tibbo PR touches take another path: they grant coins or medals
 * and play a get effect, with an ad or a video offer on the way.
 */
#include "scene/house/HouseField.h"

#include <cstdlib>

#include "data/MasterCacheManager.h"
#include "data/UserManager.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/base/Random.h"
#include "platform/AdvertiseManager.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/RewardedVideoConductor.h"
#include "scene/house/HouseFlashUtil.h"
#include "scene/house/HouseKemboNode.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseSpecialMotionNode.h"
#include "scene/house/HouseTibboNode.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"

namespace house {

namespace {
// Where the two nodes are put when a tv motion is broken off, so that whatever starts next begins
// from known places.
const engine::Vec2 kTvTibbo(184, 735);
const engine::Vec2 kTvKembo(210, 790);
}  // namespace

HouseField::HouseField(HouseParam* param, const Data&, const Events& events) : _param(param), _events(events) {
  HouseKemboNode::Events kembo;
  kembo.onTap = [this]() { onTapKembo(); };
  _kembo = HouseKemboNode::create(param, {}, kembo);

  HouseTibboNode::Events tibbo;
  tibbo.onTap = [this]() { onTapTibbo(); };
  tibbo.onTouchPrCoin = [this]() { onTouchTibboCoin(); };
  tibbo.onTouchPrMedal = [this]() { onTouchTibboMedal(); };
  tibbo.onDrop = [this]() { onDropTibbo(); };
  _tibbo = HouseTibboNode::create(param, {}, tibbo);

  HouseSpecialMotionNode::Events special;
  // The points travel through the motion as decimal text: doFoodAction turns 250 into "250" and
  // strtoll makes 250 of it again here. Text without leading digits would count as 0 points.
  special.onEndFoodMotion = [this](const std::string& id, const std::string& text) {
    if (_events.onEndFoodMotion) _events.onEndFoodMotion(id, std::strtoll(text.c_str(), nullptr, 10));
  };
  special.onEndGoodsMotion = [this](const std::string& id, const std::string& text) {
    if (_events.onEndGoodsMotion) _events.onEndGoodsMotion(id, std::strtoll(text.c_str(), nullptr, 10));
  };
  special.onGetAlbum = [this]() {
    if (_events.onGetAlbum) _events.onGetAlbum();
  };
  special.onEndAutoSpecialMotion = [this](std::int64_t points) {
    if (_events.onEndAutoSpecialMotion) _events.onEndAutoSpecialMotion(points);
  };
  // The tv motion is stopped before the position is read: if it was playing, the stop has just
  // moved Kembo to kTvKembo, and the tap motion starts from there.
  special.onTapTvMotion = [this]() {
    rejectTvAction();
    _special->startKemboSpecialEffectOnTap(_kembo->getPosition());
  };
  // Without a handler the answer is false, so the tv counts as not showing.
  special.isShowingTv = [this]() { return _events.isShowingTv && _events.isShowingTv(); };
  _special = HouseSpecialMotionNode::create(param, special);

  if (param->rootNode) {
    param->rootNode->addChild(_kembo, kKemboZ);
    param->rootNode->addChild(_tibbo, kTibboZ);
    param->rootNode->addChild(_special, kSpecialZ);
  }
  // The nodes live as long as the field, in the scene or not.
  _kembo->retain();
  _tibbo->retain();
  _special->retain();
  _kemboFrame = makeKemboSpecialMotionFrame();
  _tibboFrame = makeTibboSpecialMotionFrame();
}

HouseField::~HouseField() {
  // The casts give the braced list one element type; three different pointer types would not
  // compile. Release comes last, as the node may be gone after it.
  for (engine::Node* node : {static_cast<engine::Node*>(_kembo), static_cast<engine::Node*>(_tibbo),
                             static_cast<engine::Node*>(_special)}) {
    node->removeFromParent();
    node->release();
  }
}

int HouseField::makeKemboSpecialMotionFrame() { return engine::Random::intRange(kSpecialFrameMin, kSpecialFrameMax); }

int HouseField::makeTibboSpecialMotionFrame() { return engine::Random::intRange(kSpecialFrameMin, kSpecialFrameMax); }

// True while nothing shared holds the timed motions back: no food, goods, friendly-up or tv
// motion, no open dialog and no full-screen ad. The separate Kembo and Tibbo flags are left to the
// caller.
bool HouseField::isUpdateSpecialCommon() const {
  if (_param->isFoodGoodsPlaying || _param->isFriendlyUp || _param->isTvPlaying) return false;
  if (!DialogConductor::getInstance().getDialogs().empty()) return false;
  const AdvertiseManager& ads = AdvertiseManager::getInstance();
  return !ads.isShowingInterstitial() && !ads.isShowingRewardedVideo();
}

void HouseField::update() {
  _kembo->update();
  _tibbo->update();
  const bool common = isUpdateSpecialCommon();
  // The increment stands last in the condition, so blocked steps don't count: the counter pauses
  // and later goes on from its old value. With a limit of 3, the third unblocked step starts the
  // motion, and a new random limit is drawn for the next round.
  if (!_param->isKemboPlaying && common && ++_kemboCount >= _kemboFrame) {
    _special->startKemboSpecialEffect(_kembo->getPosition(), true);
    _kemboCount = 0;
    _kemboFrame = makeKemboSpecialMotionFrame();
  }
  // The common check is asked again instead of reusing the value above, because a Kembo motion
  // started in this very step may have changed the flags.
  if (!_param->isTibboPlaying && isUpdateSpecialCommon() && ++_tibboCount >= _tibboFrame) {
    _special->startTibboSpecialEffect(_tibbo->getPosition(), true);
    _tibboCount = 0;
    _tibboFrame = makeTibboSpecialMotionFrame();
  }
  // Read after the starts, so that a flag they set hides the plain node in the same step. A food,
  // goods or tv motion hides both nodes, a motion of one node's own just that node.
  const bool sharedMotion = _param->isFoodGoodsPlaying || _param->isTvPlaying;
  _kembo->setVisible(!sharedMotion && !_param->isKemboPlaying);
  _tibbo->setVisible(!sharedMotion && !_param->isTibboPlaying);
}

// A tv motion is broken off first; the points are handed along as text and come back through
// onEndFoodMotion when the motion ends.
void HouseField::doFoodAction(const std::string& foodId, std::int64_t points) {
  if (_param->isTvPlaying) rejectTvAction();
  _special->startFoodEffect(foodId, std::to_string(points));
}

void HouseField::doGoodsAction(const std::string& goodsId, std::int64_t points) {
  if (_param->isTvPlaying) rejectTvAction();
  _special->startGoodsEffect(goodsId, std::to_string(points));
}

void HouseField::doTvAction() { _special->startTvEffect(); }

void HouseField::rejectTvAction() {
  // Tested before the stop, while the flag still tells whether the tv motion was running.
  // Otherwise the nodes stay where they are, and just the stop is passed on.
  if (_param->isTvPlaying) {
    _tibbo->setPosition(kTvTibbo);
    _tibbo->changeToWait();
    _kembo->setPosition(kTvKembo);
    _kembo->changeToWaitPrepare();
  }
  _special->stopTvEffect();
}

bool HouseField::isKemboWait() const { return _kembo->getState() == HouseKemboNode::WAIT; }

bool HouseField::isContainsKemboWait(const engine::Vec2& point) const { return _kembo->isContainsWait(point); }

engine::Vec2 HouseField::getTibboPooPosition() const { return _tibbo->getPooPosition(); }

bool HouseField::isCollide() const {
  // Compares squares to spare the root: 15625 is 125 squared. An offset of (75, 100) gives 5625 +
  // 10000 = 15625, which is exactly 125 apart and no longer a collision.
  return _kembo->getPosition().distanceSquared(_tibbo->getPosition()) < 15625;
}

// Start point for tap and drop motions: a waiting Kembo is taken kTapShift further left. The timed
// start in update uses the unshifted position.
engine::Vec2 HouseField::kemboMotionPosition() const {
  engine::Vec2 position = _kembo->getPosition();
  if (_kembo->getState() == HouseKemboNode::WAIT) position.x -= kTapShift;
  return position;
}

void HouseField::onTapKembo() {
  // Comes before the checks below, so a tap ends the tv motion even when no tap motion follows. It
  // also has to precede kemboMotionPosition, since it changes both the position and the state read
  // there.
  if (_param->isTvPlaying) rejectTvAction();
  if (_param->isKemboPlaying || _param->isFoodGoodsPlaying || _special->isExistsFoodGoodsMotion()) return;
  _special->startKemboSpecialEffectOnTap(kemboMotionPosition());
}

void HouseField::onTapTibbo() {
  if (_param->isTvPlaying) rejectTvAction();
  if (_param->isTibboPlaying || _param->isFoodGoodsPlaying || _special->isExistsFoodGoodsMotion()) return;
  _special->startTibboSpecialEffectOnTap(_tibbo->getPosition());
}

void HouseField::onDropTibbo() {
  // The probe lies kDropProbe lower in y than Tibbo's own position; the joint motion starts if
  // that point falls within Kembo.
  const engine::Vec2 probe = _tibbo->getPosition() - engine::Vec2(0, kDropProbe);
  if (_kembo->isContains(probe)) _special->startKemboTibboSpecialEffectOnListup(kemboMotionPosition());
}

// Plays a get effect kEffectRise above Tibbo and calls onFinish once it has been removed. With a
// null effect nothing is played and onFinish isn't called, so grants must not depend on it.
void HouseField::showTibboEffect(FlashNode* effect, bool withSound, const std::function<void()>& onFinish) {
  if (!effect) return;
  effect->setPosition(_tibbo->getPosition() + engine::Vec2(0, kEffectRise));
  if (_param->rootNode) _param->rootNode->addChild(effect, kEffectZ);
  // Registered before playback starts, so the finish can't be missed. The callback is captured by
  // value because it runs long after this call has returned.
  effect->addEvent(engine::AnimationDescription::kFinish, [effect, onFinish]() {
    HouseFlashUtil::removeFlashFromParent(effect);
    if (onFinish) onFinish();
  });
  effect->playFlashFirst();
  if (withSound) AudioManager::getInstance().playSe(AudioManager::SE_BADGE_GET);
}

void HouseField::onTouchTibboMedal() {
  _tibbo->changeToWait();
  const House& tuning = MasterCacheManager::getInstance()->house;
  // Granted before the effect starts, so the medals don't hang on the animation reaching its end;
  // the video offer does wait for that end.
  UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::MEDAL, "0", 0, tuning.pr_medal_count});
  // Capturing tuning by value copies the whole record, so the message later names the same count
  // that was granted here.
  showTibboEffect(HouseFlashUtil::makeItemGetFlash(ItemDefine::MEDAL), true, [this, tuning]() {
    if (_events.onEndTibboPrMedalEffect) _events.onEndTibboPrMedalEffect();
    const std::string msg = MsgManager::getInstance().getMsg("pr_medal_confirm", tuning.pr_medal_count,
                                                             static_cast<int>(kVideoMedals));
    // The first callback grants the video's medals, the second shows the result. An unrewarded end
    // leaves quietly, and the medals from the touch itself are kept.
    RewardedVideoConductor::getInstance().startRewardedVideo(
        AdvertiseManager::MEDAL_OFFER, _param->rootNode, kDialogZ, msg, "",
        []() { UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::MEDAL, "0", 0, kVideoMedals}); },
        [this](bool rewarded) {
          if (!rewarded) return;
          showTibboEffect(HouseFlashUtil::makeItemGetFlash(ItemDefine::MEDAL), true, [this]() {
            if (_events.onEndTibboPrMedalEffect) _events.onEndTibboPrMedalEffect();
            _tibbo->changeToWait();
          });
        });
  });
}

void HouseField::onTouchTibboCoin() {
  AdvertiseManager& ads = AdvertiseManager::getInstance();
  // The coins don't depend on an ad being available: with one ready they come when it closes,
  // otherwise at once.
  if (ads.isReadyInterstitial()) {
    ads.showInterstitial([this]() { onCloseTibboAd(); }, nullptr);
  } else {
    onCloseTibboAd();
  }
}

void HouseField::onCloseTibboAd() {
  // Read once, so that the amount granted and the amount shown in the effect agree.
  const int coins = _param->getPrCoin();
  UserManager::getInstance()->gainItem(ItemDefine::ItemInfo{ItemDefine::COIN, "0", 0, coins});
  _tibbo->changeToWait();
  showTibboEffect(HouseFlashUtil::makeCoinGetFlash(coins), false, [this]() {
    if (_events.onEndTibboPrRewardEffect) _events.onEndTibboPrRewardEffect();
  });
}

}  // namespace house
