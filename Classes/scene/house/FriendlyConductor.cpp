/*
 * Runs a chain in which each step is started by the end of the one before: the effect's finish
 * event adds the touch layer, a tap opens the reward dialog, and closing that dialog starts the
 * next level or calls onEnd. _currentLevel and _lastLevel carry the progress between these
 * callbacks. A mask is up while the effect plays and comes down when the touch layer is in place.
 */
#include "scene/house/FriendlyConductor.h"

#include <cstdio>
#include <vector>

#include "data/MasterCacheManager.h"
#include "engine/2d/Scene.h"
#include "engine/animation/AnimationDescription.h"
#include "engine/app/Director.h"
#include "platform/AnalyzeManager.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/Util.h"
#include "scene/house/HouseFlashUtil.h"
#include "shop/ItemRewardDialog.h"
#include "ui/DialogConductor.h"
#include "ui/FlashNode.h"
#include "ui/MaskManager.h"
#include "ui/TouchLayer.h"

namespace {

// Gives the running scene only while a base scene is running; null tells the caller to stop.
engine::Node* runningScene() {
  if (!SceneUtil::getRunningBaseScene()) return nullptr;
  return engine::Director::getInstance()->getRunningScene();
}

}  // namespace

FriendlyConductor& FriendlyConductor::getInstance() {
  static FriendlyConductor instance;
  return instance;
}

FriendlyConductor::~FriendlyConductor() {
  if (_touchLayer) _touchLayer->release();
}

void FriendlyConductor::reset() {
  if (_touchLayer) {
    _touchLayer->removeFromParent();
    // Balances the retain taken in onEffectFinish, after the layer has left its parent.
    _touchLayer->release();
  }
  _touchLayer = nullptr;
  _effectNode = nullptr;
  _currentLevel = _lastLevel = 0;
  _onEach = nullptr;
  _onEnd = nullptr;
}

std::string FriendlyConductor::getDigitImage(int digit) {
  char path[64];
  std::snprintf(path, sizeof(path), "image/house/num/num_friendrankup_%02d.png", digit);
  return path;
}

std::map<std::string, std::string> FriendlyConductor::makeDigitReplace(int level) {
  std::map<std::string, std::string> replace;
  for (const char* key : {"num_friendrankup_001_1.png", "num_friendrankup_010_1.png", "num_friendrankup_010_2.png",
                          "num_friendrankup_100_1.png", "num_friendrankup_100_2.png", "num_friendrankup_100_3.png"}) {
    // All six places start blank, so that just the layout matching the level's number of digits
    // shows figures.
    replace[key] = kDummyImage;
  }
  if (level <= 9) {
    replace["num_friendrankup_001_1.png"] = getDigitImage(level < 0 ? 0 : level);
  } else if (level <= 99) {
    // The last number in a key is the place counted from the right: level 47 puts 4 into 010_2 and
    // 7 into 010_1.
    replace["num_friendrankup_010_2.png"] = getDigitImage(level / 10);
    replace["num_friendrankup_010_1.png"] = getDigitImage(level % 10);
  } else {
    // The remainder keeps each value to one digit: 123 gives 1, 2 and 3, while 1234 gives 2, 3 and
    // 4.
    replace["num_friendrankup_100_3.png"] = getDigitImage(level / 100 % 10);
    replace["num_friendrankup_100_2.png"] = getDigitImage(level / 10 % 10);
    replace["num_friendrankup_100_1.png"] = getDigitImage(level % 10);
  }
  return replace;
}

void FriendlyConductor::showUpEffect(int from, int to, const LevelCallback& onEach, const LevelCallback& onEnd) {
  _onEach = onEach;
  _onEnd = onEnd;
  if (from >= to) {
    if (_onEnd) _onEnd(to);
    return;
  }
  // Going from 3 to 5 plays level 4 now, and onCloseReward moves on to 5.
  _currentLevel = from + 1;
  _lastLevel = to;
  playEffect(_currentLevel);
}

void FriendlyConductor::showUpEffect(int level, const LevelCallback& onEach, const LevelCallback& onEnd) {
  // A single level is a range of one: level 5 becomes from 4 to 5.
  showUpEffect(level - 1, level, onEach, onEnd);
}

void FriendlyConductor::playEffect(int level) {
  engine::Node* scene = runningScene();
  if (!scene) return;
  MaskManager::getInstance().showSkeltonMask();
  FlashNode* effect = FlashNode::create(kEffectPath, makeDigitReplace(level));
  if (!effect) return;
  effect->setPosition(375, 767);
  scene->addChild(effect, kEffectZ);
  effect->addEvent(engine::AnimationDescription::kFinish, [this](FlashNode* node) { onEffectFinish(node); });
  effect->playFlashFirst();
  _effectNode = effect;
  AudioManager::getInstance().playSe(AudioManager::SE_FRIENDLY_UP);
}

void FriendlyConductor::onEffectFinish(FlashNode* effect) {
  engine::Node* scene = runningScene();
  // A finish event from an effect that was stopped, or one that arrives outside a base scene, does
  // not go on to the tap.
  if (effect->isStopped() || !scene) return;
  if (!_touchLayer) {
    _touchLayer = TouchLayer::create(Util::getDisplayBigCoverSize(), true);
    // Retained because onTap removes the layer from its parent, which would otherwise drop the
    // last reference; later levels and scenes reuse it.
    _touchLayer->retain();
    _touchLayer->setPosition(375, 667);
    _touchLayer->setClickEvent([this]() { onTap(); });
  }
  // A parent means the layer is already waiting for a tap, so a repeated finish event does not
  // call _onEach again for this level.
  if (_touchLayer->getParent()) return;
  // The effect stays on its last frame until the tap.
  scene->addChild(_touchLayer, kEffectZ);
  MaskManager::getInstance().hideSkeltonMask();
  _touchLayer->setVisible(true);
  if (_onEach) _onEach(_currentLevel);
}

void FriendlyConductor::onTap() {
  if (_effectNode) {
    house::HouseFlashUtil::removeFlashFromParent(_effectNode);
    // The node has been removed, so the pointer is cleared to keep getEffectNode from returning
    // it.
    _effectNode = nullptr;
  }
  _touchLayer->removeFromParent();
  showReward();
}

void FriendlyConductor::showReward() {
  const FriendlyReward* reward = MasterCacheManager::getInstance()->findFriendlyReward(_currentLevel);
  // A level without a reward record passes an empty list on instead of ending the chain here.
  const std::vector<ItemDefine::ItemInfo> items = reward ? reward->reward_vlist : std::vector<ItemDefine::ItemInfo>();
  ItemRewardDialog* dialog = ItemRewardDialog::createAlert(items, [this]() { onCloseReward(); }, "");
  engine::Node* scene = runningScene();
  if (!dialog || !scene) return;
  DialogConductor::getInstance().showWithBackKey(dialog, scene, kRewardZ, AudioManager::SE_REWARD_GET);
}

void FriendlyConductor::onCloseReward() {
  // Saved as each level's reward closes, not at the end of the run, so a run that is cut short
  // keeps the levels already presented.
  UserDefaultManager::getInstance().setInt(UserDefaultManager::FRIENDLY_LEVEL_PRESENTED, _currentLevel);
  if (_currentLevel >= _lastLevel) {
    if (_onEnd) _onEnd(_currentLevel);
  } else {
    ++_currentLevel;
    playEffect(_currentLevel);
  }
  AnalyzeManager::getInstance().sendAnalyze(AnalyzeManager::FRIENDLY_UP, Analyze::AnalyzeParam("friendly", _currentLevel));
}
