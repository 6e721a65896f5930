/*
 * Shows the coin and medal totals on two panels. updateCoin and updateMedal compare the user's
 * total with the last one handed to the counter and either write it at once or start an easing,
 * which update then advances step by step and writes to the label. The shown values start at -1,
 * meaning nothing has been shown yet, so the first call writes even a total of zero.
 */
#include "scene/house/HouseMoney.h"

#include <algorithm>

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/AudioManager.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseParam.h"
#include "scene/house/TutorialConductor.h"
#include "ui/UiFont.h"
#include "util/StringUtil.h"

namespace house {

namespace {

constexpr int kZOrder = 18;

// A panel and its right-aligned number, at one height.
engine::Sprite* addPanel(engine::Node* root, const char* path, float y, engine::Label** label) {
  engine::Sprite* panel = engine::Sprite::create(path);
  panel->setPosition(275, y);
  root->addChild(panel, kZOrder);
  *label = engine::Label::createWithTTF("", UiFont::kMain, 36);
  (*label)->setTextColor(engine::Color4B(0, 0, 0, 255));
  (*label)->setLineHeight(38);
  (*label)->setAlignment(engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER);
  (*label)->setAnchorPoint(engine::Vec2(1, 0.5f));
  (*label)->setPosition(385, y);
  root->addChild(*label, kZOrder);
  return panel;
}

}  // namespace

HouseMoney::HouseMoney(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  _coinPanel = addPanel(_param->rootNode, "image/common/money/panel_money.png", 1283, &_coinLabel);
  _medalPanel = addPanel(_param->rootNode, "image/common/money/panel_medal.png", 1220, &_medalLabel);
  updateCoin(false);
  updateMedal(false);
}

HouseMoney::~HouseMoney() = default;

void HouseMoney::resetCounter(Easing& easing, engine::Label* label, std::int64_t value, bool animate) {
  if (animate) {
    // Starts from the eased value, not from the old total: if a count from 100 to 200 stands at
    // 150 when the total becomes 300, it goes on from 150 to 300.
    easing.reset(easing.getValue(), static_cast<double>(value), kCountSteps);
    return;
  }
  // Start and end are equal and the easing is put at its end, so update has nothing left to run
  // and the label is written here.
  easing.reset(static_cast<double>(value), static_cast<double>(value), kCountSteps);
  easing.toEnd();
  writeCounter(label, easing);
}

void HouseMoney::updateCoin(bool animate) {
  const std::int64_t coins = UserManager::getInstance()->getNowCount(ItemDefine::COIN);
  // An unchanged total leaves a running count alone instead of restarting it.
  if (coins != _shownCoins) {
    resetCounter(_coinEasing, _coinLabel, coins, animate);
    // The first write only shows what the player has.
    if (_shownCoins != -1 && coins > _shownCoins) AudioManager::getInstance().playSe(AudioManager::SE_COIN_GAIN);
    // This is the total being counted to, which the label may not have reached yet.
    _shownCoins = coins;
  }
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  // Stands outside the change test, so a player who already has enough coins gets the tutorial as
  // soon as the counter is built. The flag is set before the start, so it is not started again.
  if (coins >= kCoinTutorialThreshold && !settings.getBool(UserDefaultManager::COIN_TUTORIAL_DONE)) {
    settings.setBool(UserDefaultManager::COIN_TUTORIAL_DONE, true);
    TutorialConductor::getInstance().startTutorial(TutorialConductor::TYPE_14);
  }
}

void HouseMoney::updateMedal(bool animate) {
  const std::int64_t medals = UserManager::getInstance()->getMedalInfo().total;
  if (medals == _shownMedals) return;
  resetCounter(_medalEasing, _medalLabel, medals, animate);
  _shownMedals = medals;
}

void HouseMoney::updateMoney() {
  updateCoin(true);
  updateMedal(true);
}

void HouseMoney::update() {
  if (!_coinEasing.isEnd()) {
    _coinEasing.update();
    writeCounter(_coinLabel, _coinEasing);
  }
  if (!_medalEasing.isEnd()) {
    _medalEasing.update();
    writeCounter(_medalLabel, _medalEasing);
  }
}

void HouseMoney::writeCounter(engine::Label* label, const Easing& easing) {
  label->setString(StringUtil::makeCurrencyFormat(static_cast<std::int64_t>(easing.getValue())));
  label->setScale(1);
  const float width = static_cast<float>(static_cast<int>(label->getContentSize().width));
  // Shrinks but never enlarges: a width of 370 gives 185 / 370 = 0.5, a width of 100 gives 185 /
  // 185 = 1.
  label->setScale(kMaxLabelWidth / std::max(kMaxLabelWidth, width));
}

}  // namespace house
