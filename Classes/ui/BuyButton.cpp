/*
 * Builds the pictures, icon and label as children of one touch layer, so that they move and take
 * taps together. init() lays them out from the price data, and setEnable() later switches the same
 * nodes between the two states.
 */
#include "ui/BuyButton.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "ui/ShaderManager.h"
#include "ui/SpriteUtil.h"
#include "ui/TouchLayer.h"
#include "ui/UiLabel.h"
#include "util/StringUtil.h"

BuyButton* BuyButton::create(const Data& data) {
  auto* button = new BuyButton();
  if (!button->init(data)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool BuyButton::init(const Data& data) {
  if (!engine::Node::init()) return false;
  _data = data;

  _normal = SpriteUtil::createOrEmpty(kNormalPath);
  _disabled = SpriteUtil::createOrEmpty(kDisabledPath);
  _disabled->setVisible(false);
  _icon = _data.noIcon ? engine::Sprite::create() : SpriteUtil::createItemIcon(_data.price.type, _data.price.id);

  std::string text = _data.priceText.empty() ? StringUtil::makeCurrencyFormat(_data.price.qty) : _data.priceText;
  // The full-width sign, as the game's font draws it.
  StringUtil::replace(text, "¥", "￥");
  _label = UiLabel::create(text, kFontSize);

  _touchLayer = TouchLayer::create(_normal->getContentSize());
  _touchLayer->setPushAction(true);
  _touchLayer->setClickEvent([this] {
    if (_onClick) {
      // Called through a copy, so the callable outlives a handler that replaces the click event or
      // frees the button.
      ClickCallback onClick = _onClick;
      onClick();
    }
  });
  _touchLayer->addChild(_normal);
  _touchLayer->addChild(_disabled);
  _touchLayer->addChild(_icon);
  _touchLayer->addChild(_label);
  addChild(_touchLayer);

  if (!_data.noIcon) {
    _label->setPosition(22, 2);
    // 9999 keeps the normal width and 10000 gets the wide one, with the icon 15 further left. The
    // amount decides this even when a price text is shown.
    if (_data.price.qty > kWidePrice) {
      _icon->setPosition(-67, 2);
      _normal->setScaleX(kWideStretch);
      _disabled->setScaleX(kWideStretch);
    } else {
      _icon->setPosition(-52, 2);
    }
  }

  // Fitted once the label has been laid out.
  runAction(engine::CallFunc::create([this] {
    // A label 250 wide is scaled to 125 / 250 = 0.5, while one 100 wide stays at 1 because text is
    // never enlarged. The width test avoids dividing by zero for an empty label.
    const float width = _label->getContentSize().width;
    _label->setScale(width > 0 ? std::min(1.0f, kLabelFitWidth / width) : 1.0f);
  }));
  return true;
}

void BuyButton::setEnable(bool enable) {
  _touchLayer->setEnable(enable);
  _normal->setVisible(enable);
  _disabled->setVisible(!enable);
  ShaderManager::getInstance().setShader(enable ? ShaderManager::NORMAL : ShaderManager::GRAY_SCALE, _icon);
}
