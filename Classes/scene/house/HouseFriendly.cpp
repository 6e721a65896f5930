/*
 * Shows the affection level as a gauge with a number and plays level-ups. The stored level lives
 * in UserManager, while _displayedLevel is what the gauge has shown so far. It catches up in a
 * loop: a full gauge calls onGaugeComplete, which raises it by one and opens the effect, and
 * closing the effect calls onCloseReward, which fills the gauge again while levels remain. Once
 * both match, a follow-up for the level is chosen. Points must be stored in UserManager before
 * gainGauge is called, because it reads the level from there.
 */
#include "scene/house/HouseFriendly.h"

#include <cstdio>

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInterval.h"
#include "platform/AudioManager.h"
#include "platform/MsgManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/FriendlyConductor.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "shop/ItemRewardDialog.h"
#include "ui/DialogConductor.h"
#include "ui/Easing.h"
#include "ui/Gauge.h"
#include "ui/NumNode.h"
#include "ui/UiFont.h"
#include "util/DateUtil.h"

namespace house {

namespace {

const engine::Vec2 kContainer(74, 1256);

}  // namespace

HouseFriendly::HouseFriendly(HouseParam* param, const Data&, const Events& events) : _param(param), _events(events) {
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  _displayedLevel = info.level;

  _container = engine::Node::create();
  _container->setPosition(kContainer);
  engine::Node* inner = engine::Node::create();
  // Shifts the children back so they can use plain root coordinates, while the container's origin
  // lies at the gauge and the pulse scales around that point.
  inner->setPosition(-kContainer.x, -kContainer.y);
  _container->addChild(inner);

  _boostPanel = engine::Sprite::create("image/common/friendly/panel_gauge_boost.png");
  _boostPanel->setPosition(74, 1168);
  _boostPanel->setVisible(false);
  inner->addChild(_boostPanel);

  _boostLabel = engine::Label::createWithTTF("", UiFont::kMain, 25, engine::Size(125, 25),
                                             engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER);
  _boostLabel->setTextColor(engine::Color4B::BLACK);
  _boostLabel->setLineHeight(30);
  _boostLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
  _boostLabel->setPosition(128, 1129);
  _boostLabel->setVisible(false);
  inner->addChild(_boostLabel);

  engine::Sprite* frame = engine::Sprite::create("image/common/friendly/friend_gauge_01.png");
  frame->setPosition(74, 1246);
  inner->addChild(frame);

  _gauge = Gauge::create(Gauge::VERTICAL, "", "image/common/friendly/friend_gauge_bar.png", 0, 0);
  _gauge->resetProgress(info.needExp, info.nowExp);
  _gauge->setPosition(74, 1256);
  _gauge->setEasing(Easing::CIRC_IN);
  // Attached after the first reset, so that reset cannot reach onGaugeComplete while _levelNum is
  // still null.
  _gauge->setCompleteCallback([this]() { onGaugeComplete(); });
  inner->addChild(_gauge);

  engine::Sprite* cover = engine::Sprite::create("image/common/friendly/friend_gauge_02.png");
  cover->setPosition(74, 1256);
  inner->addChild(cover);

  _levelNum = NumNode::create("image/common/num/num_large_0", info.level);
  _levelNum->setPosition(74, 1246);
  inner->addChild(_levelNum);

  _boostIcon = engine::Sprite::create(ItemDefine::getItemImageFileName(ItemDefine::FRIENDLY_BOOST, "0", 0));
  _boostIcon->setScale(0.4f);
  _boostIcon->setPosition(710, 780);
  _boostIcon->setVisible(false);

  // The root holds these nodes too and may drop them first; the extra reference keeps the pointers
  // valid until the destructor.
  _container->retain();
  _boostIcon->retain();
  if (_param->rootNode) {
    _param->rootNode->addChild(_container, kZOrder);
    _param->rootNode->addChild(_boostIcon, kBoostIconZ);
  }
  if (_param->isFriendlyBoost()) {
    setBoostVisible(true);
    updateBoostTime();
  }
}

HouseFriendly::~HouseFriendly() {
  // The icon hangs on the root beside the container, so it has to be removed separately.
  for (engine::Node* node : {_container, static_cast<engine::Node*>(_boostIcon)}) {
    node->removeFromParent();
    node->release();
  }
}

std::string HouseFriendly::formatBoostTime(long seconds) {
  if (seconds < 0) seconds = 0;
  char text[32];
  // 3725 seconds become 1:02:05. Hours are not padded, and a time already past shows 0:00:00.
  std::snprintf(text, sizeof(text), "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

void HouseFriendly::setBoostVisible(bool visible) {
  _boostPanel->setVisible(visible);
  _boostLabel->setVisible(visible);
  _boostIcon->setVisible(visible);
}

void HouseFriendly::updateBoostTime() {
  const HouseActive& boost = _param->getActive(HOUSE_ACTIVE_FRIENDLY_BOOST);
  _boostLabel->setString(formatBoostTime(DateUtil::getDiffSec(boost.finish_time)));
}

void HouseFriendly::update() {
  const bool boosted = _param->isFriendlyBoost();
  setBoostVisible(boosted);
  if (boosted) updateBoostTime();
}

void HouseFriendly::gainGauge(std::int64_t points) {
  // A gain during a running effect needs no step of its own: onCloseReward reads the stored values
  // again when the effect ends.
  if (points <= 0 || _param->isFriendlyUp) return;
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  // At the top level there is nothing left to fill, unless the level-up that led there has still
  // to be shown.
  if (info.level == info.nextLevel && _displayedLevel == info.level) return;
  if (info.level >= 9) TutorialConductor::getInstance().prepareTutorial(TutorialConductor::TYPE_11);
  _gauge->gainProgress(points);
  // A second gain may arrive in mid-pulse. Stopping the old action and restoring the scale keeps
  // two pulses from pulling at the same node.
  _container->stopActionByTag(kPulseTag);
  _container->setScale(1);
  engine::Action* pulse = engine::Sequence::create(
      {engine::ScaleTo::create(0.15f, 1.15f), engine::ScaleTo::create(0.1f, 0.95f),
       engine::ScaleTo::create(0.08f, 1.05f), engine::ScaleTo::create(0.06f, 0.98f),
       engine::ScaleTo::create(0.04f, 1.0f)});
  pulse->setTag(kPulseTag);
  _container->runAction(pulse);
  AudioManager::getInstance().playSe(AudioManager::SE_FRIENDLY_GAIN);
}

// With 4 displayed and 6 stored, the first full gauge shows 5 and its effect, onCloseReward fills
// the gauge again, and the second shows 6. After that effect the levels match and the gauge goes
// to the real progress.
void HouseFriendly::onGaugeComplete() {
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  if (_displayedLevel < info.level) {
    ++_displayedLevel;
    _levelNum->updateNum(_displayedLevel);
    showUpEffect(_displayedLevel, -1);
    return;
  }
  _displayedLevel = info.level;
  _gauge->resetProgress(info.needExp, info.nowExp);
}

// Without a positive `to` a single level is shown: from 5 hands 4 and 5 to the conductor. From 4
// to 6 hands over 3 and 6, one call for several levels.
void HouseFriendly::showUpEffect(int from, int to) {
  _param->isFriendlyUp = true;
  if (to <= 0) to = from;
  FriendlyConductor::getInstance().showUpEffect(
      from - 1, to,
      [](int level) {
        if (level != 2) return;
        TutorialConductor& tutorial = TutorialConductor::getInstance();
        tutorial.startTutorial(TutorialConductor::TYPE_3);
        tutorial.prepareTutorial(TutorialConductor::TYPE_4);
      },
      [this](int) {
        _param->isFriendlyUp = false;
        onCloseReward();
      });
}

void HouseFriendly::onCloseReward() {
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  if (info.level > _displayedLevel) {
    // One more level to show: a full gauge presents it.
    _gauge->resetProgress(100, 0);
    _gauge->updateProgress(100);
  } else {
    // At the top level the gauge is set without animation. Below it, the gauge refills from 0 to
    // the stored progress, but only if it does not show that already.
    if (info.level == info.nextLevel) {
      _gauge->resetProgress(info.needExp, info.nowExp);
    } else if (_gauge->getMax() != info.needExp || _gauge->getShown() != info.nowExp) {
      _gauge->resetProgress(info.needExp, 0);
      _gauge->updateProgress(info.nowExp);
    }
    onFinishFriendlyUpProcess();
  }
  _param->isFriendlyUp = false;
  if (_events.onEndFriendlyUpEffect) _events.onEndFriendlyUpEffect(_displayedLevel);
}

// Picks what follows the last level-up. The checks run in order and the first that applies
// returns, so a tutorial and an alert do not open on top of each other.
void HouseFriendly::onFinishFriendlyUpProcess() {
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  const int level = info.level;
  TutorialConductor& tutorial = TutorialConductor::getInstance();
  if (level == 2) {
    tutorial.prepareTutorial(TutorialConductor::TYPE_4);
    tutorial.startTutorial(TutorialConductor::TYPE_4);
    return;
  }
  // The result of prepareTutorial decides whether the medals are offered; when it is false, the
  // checks below go on as usual.
  if (level >= 3 && tutorial.prepareTutorial(TutorialConductor::TYPE_17)) {
    tutorial.startTutorial(TutorialConductor::TYPE_17, [this]() {
      const ItemDefine::ItemInfo medals{ItemDefine::MEDAL, "0", 0, kTutorialMedals};
      // Granted as the alert opens: the tutorial is already marked finished, so nothing is lost if the
      // app closes on the alert.
      UserManager::getInstance()->gainItem(medals);
      ItemRewardDialog* dialog = ItemRewardDialog::createAlert(
          medals,
          [this, medals]() {
            if (_events.onApplyItem) _events.onApplyItem(medals);
          },
          "");
      DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_REWARD_GET);
    });
    return;
  }
  if (level >= 9 && tutorial.startTutorial(TutorialConductor::TYPE_11)) return;
  int favourites = 0;
  // The first step is at level 10, and each further 15 levels add one: 25 gives 3, 40 gives 4, up
  // to 6 at level 70. Only these exact levels bring the alert.
  switch (level) {
    case 10: favourites = 2; break;
    case 25: favourites = 3; break;
    case 40: favourites = 4; break;
    case 55: favourites = 5; break;
    case 70: favourites = 6; break;
    default: break;
  }
  if (favourites > 0) {
    DialogConductor::getInstance().showSimpleAlert(
        _param->rootNode, kDialogZ, MsgManager::getInstance().getMsg("album_favorite_open", favourites));
    return;
  }
  if (level == info.nextLevel) {
    UserDefaultManager& settings = UserDefaultManager::getInstance();
    const std::string sub = std::to_string(level);
    // The flag is kept per level, so the notice comes once for this top level and could come again
    // if the top level were raised.
    if (!settings.getBool(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, sub)) {
      settings.setBool(UserDefaultManager::FRIENDLY_MAX_NOTICE_SHOWN, sub, true);
      DialogConductor::getInstance().showSimpleAlert(_param->rootNode, kDialogZ,
                                                     MsgManager::getInstance().getMsg("friendly_max_notice"));
    }
  }
}

// Presents levels gained since the last presentation in one effect: with 3 recorded and 6 stored
// it shows 4 to 6. A recorded 0 means nothing was noted yet; the current level is then saved and
// no effect plays. Returns true when an effect was started.
bool HouseFriendly::showFirstFriendly() {
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  const int level = UserManager::getInstance()->getFriendlyInfo().level;
  int shown = settings.getInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED);
  if (shown == 0) {
    settings.setInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, level);
    shown = level;
  }
  if (shown == level) return false;
  showUpEffect(shown + 1, level);
  return true;
}

void HouseFriendly::remakeGauge() {
  const FriendlyInfo info = UserManager::getInstance()->getFriendlyInfo();
  _levelNum->updateNum(info.level);
  _gauge->resetProgress(info.needExp, info.nowExp);
}

}  // namespace house
