#include "shop/ShopProductsNode.h"

#include <algorithm>
#include <new>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "shop/ShopLabel.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"
#include "ui/ScrollLayer.h"
#include "ui/TouchLayer.h"
#include "util/StringUtil.h"

namespace {

constexpr const char* kHeaderPath = "image/common/shop/dialog_shopitemframe_header.png";
constexpr const char* kCenterPath = "image/common/shop/dialog_shopitemframe_center.png";
constexpr const char* kFooterPath = "image/common/shop/dialog_shopitemframe_footer.png";
constexpr const char* kTimesPath = "image/common/num/num_timer_11.png";
constexpr const char* kDigitPrefix = "image/common/num/num_timer_0";
const engine::Color4B kGrey(71, 71, 71, 255);

}  // namespace

ShopProductsNode* ShopProductsNode::create(const Data& data, const Events& events) {
  auto* node = new (std::nothrow) ShopProductsNode();
  if (node && node->init(data, events)) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool ShopProductsNode::init(const Data& data, const Events& events) {
  if (!engine::Node::init()) return false;
  _data = data;
  _events = events;

  engine::Sprite* header = engine::Sprite::create(kHeaderPath);
  engine::Scale9Sprite* center = engine::Scale9Sprite::create(kCenterPath);
  engine::Sprite* footer = engine::Sprite::create(kFooterPath);
  for (engine::Node* part : {static_cast<engine::Node*>(header), static_cast<engine::Node*>(center),
                             static_cast<engine::Node*>(footer)}) {
    if (part) addChild(part);
  }

  if (engine::Sprite* picture = engine::Sprite::create(_data.imagePath)) {
    picture->setScale(0.8f);
    picture->setPosition(-210, 0);
    addChild(picture);
  }
  if (_data.qty >= 2) {
    if (engine::Sprite* times = engine::Sprite::create(kTimesPath)) {
      times->setScale(0.8f);
      times->setPosition(-195, -45);
      addChild(times);
    }
    NumNode::Option option;
    option.spacing = -4;
    if (NumNode* number = NumNode::create(kDigitPrefix, _data.qty, option)) {
      number->setScale(0.8f);
      number->setPosition(-183, -42);
      addChild(number);
    }
  }

  ShopLabel::Style nameStyle;
  nameStyle.fontSize = 35;
  nameStyle.maxLineWidth = 380;
  nameStyle.lineHeight = 40;
  nameStyle.anchor = engine::Vec2(0, 0.5f);
  _nameLabel = ShopLabel::create(_data.name, nameStyle);
  addChild(_nameLabel);

  ShopLabel::Style descriptionStyle;
  descriptionStyle.fontSize = 25;
  descriptionStyle.color = kGrey;
  descriptionStyle.maxLineWidth = 380;
  descriptionStyle.lineHeight = 25;
  descriptionStyle.vAlign = engine::TextVAlignment::TOP;
  descriptionStyle.anchor = engine::Vec2(0, 1);
  _descriptionLabel = ShopLabel::create(_data.description, descriptionStyle);
  addChild(_descriptionLabel);

  BuyButton::Data buy;
  buy.price = ItemDefine::createItemReward(_data.priceType, _data.priceQty);
  buy.priceText = _data.priceText;
  buy.noIcon = _data.noPriceIcon;
  _buyButton = BuyButton::create(buy);
  if (!_buyButton) return false;
  _buyButton->setEnable(!_data.disabled);
  _buyButton->setClickEvent([this] {
    if (_events.onClick) _events.onClick();
  });
  addChild(_buyButton);

  _height = std::max(kMinHeight, static_cast<int>(_descriptionLabel->getContentSize().height + 15) + kMinHeight);
  const int half = _height / 2;
  if (header) header->setPosition(0, static_cast<float>(half - 13));
  if (center) center->setContentSize(engine::Size(center->getOriginalSize().width, static_cast<float>(_height - 26)));
  if (footer) footer->setPosition(0, static_cast<float>(13 - half));
  _nameLabel->setPosition(-130, static_cast<float>(half - 30));
  _descriptionLabel->setPosition(-130, static_cast<float>(half - 50));
  _buyButton->setPosition(170, static_cast<float>(40 - half));

  ShopLabel::Style ownedStyle = descriptionStyle;
  ownedStyle.maxLineWidth = 225;
  ownedStyle.vAlign = engine::TextVAlignment::CENTER;
  ownedStyle.anchor = engine::Vec2(0, 0.5f);
  _nowQtyLabel = ShopLabel::create("", ownedStyle);
  _nowQtyLabel->setPosition(-100, _buyButton->getPositionY());
  _nowQtyLabel->setVisible(_data.nowQty >= 0);
  addChild(_nowQtyLabel);
  updateNowQty(0);
  return true;
}

void ShopProductsNode::updateNowQty(std::int64_t delta) {
  _data.nowQty += delta;
  _nowQtyLabel->setString(
      MsgManager::getInstance().getMsg("current_have_qty", StringUtil::makeCurrencyFormat(_data.nowQty).c_str()));
}

void ShopProductsNode::updateEnable(bool enabled) {
  _buyButton->setEnable(enabled);
  _data.disabled = !enabled;
}

void ShopProductsNode::setScrollTouchTest(ScrollLayer* layer) {
  _scrollLayer = layer;
  TouchLayer* touch = _buyButton->getTouchLayer();
  if (!touch) return;
  touch->setAdditionalTouchTest([this](engine::Touch* t) { return !_scrollLayer || _scrollLayer->isTouchInLayer(t); });
}
