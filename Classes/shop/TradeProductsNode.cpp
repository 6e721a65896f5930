/*
 * Builds one exchange card in a single pass. The data and events are copied in before init,
 * because init reads them to choose the tint, picture, texts and button state. Name, description,
 * button and received label are created first and placed last, since their positions depend on the
 * frame's final height. Nothing here changes the state afterwards; a click only passes the stored
 * id, cost and reward on to the owner's event.
 */
#include "shop/TradeProductsNode.h"

#include <algorithm>
#include <new>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/Texture2D.h"
#include "platform/MsgManager.h"
#include "shop/ShopLabel.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"

namespace {

const engine::Color4B kGrey(71, 71, 71, 255);

}  // namespace

TradeProductsNode* TradeProductsNode::create(const Data& data, const Events& events) {
  auto* node = new (std::nothrow) TradeProductsNode();
  if (!node) return nullptr;
  node->_data = data;
  node->_events = events;
  if (!node->init()) {
    // Not autoreleased yet, so a failed card has to be deleted here.
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool TradeProductsNode::init() {
  if (!engine::Node::init()) return false;
  // Received wins over locked when both are set.
  const engine::Color3B tint = _data.received ? engine::Color3B(220, 220, 220)
                               : _data.locked ? engine::Color3B(226, 249, 250)
                                              : engine::Color3B(172, 225, 228);
  addFrame(&tint);

  const std::string picturePath =
      _data.iconPath.empty() ? ItemDefine::getItemImageFileName(_data.reward) : _data.iconPath;
  if (engine::Sprite* picture = engine::Sprite::create(picturePath)) {
    const engine::Size size = picture->getTexture() ? picture->getTexture()->getContentSize() : picture->getContentSize();
    const float longest = std::max(size.width, size.height);
    // Fits the longer side to 100 units and keeps the proportions: a 200 x 50 texture gets scale
    // 0.5 and shows as 100 x 25. The test avoids dividing by zero on an empty texture.
    if (longest > 0) picture->setScale(100 / longest);
    picture->setPosition(-210, 0);
    addChild(picture);
  }
  if (_data.reward.qty > 1) {
    if (engine::Sprite* times = engine::Sprite::create("image/common/num/num_timer_11.png")) {
      times->setScale(0.7f);
      times->setPosition(-195, -35);
      addChild(times);
    }
    NumNode::Option option;
    option.spacing = -4;
    if (NumNode* number = NumNode::create("image/common/num/num_timer_0", _data.reward.qty, option)) {
      number->setScale(0.7f);
      number->setPosition(-183, -32);
      addChild(number);
    }
  }

  const MsgManager& msg = MsgManager::getInstance();
  ShopLabel::Style nameStyle;
  nameStyle.fontSize = 30;
  nameStyle.maxLineWidth = 380;
  nameStyle.lineHeight = 40;
  nameStyle.vAlign = engine::TextVAlignment::TOP;
  nameStyle.anchor = engine::Vec2(0, 1);
  _nameLabel = ShopLabel::create(
      _data.name.empty() ? msg.getMsg(ItemDefine::getItemNameMsgId(_data.reward)) : _data.name, nameStyle);
  addChild(_nameLabel);
  ShopLabel::Style descriptionStyle = nameStyle;
  descriptionStyle.fontSize = 24;
  descriptionStyle.color = kGrey;
  descriptionStyle.lineHeight = 25;
  engine::Label* description = ShopLabel::create("", descriptionStyle);
  addChild(description);
  ShopLabel::Style receivedStyle;
  receivedStyle.fontSize = 20;
  receivedStyle.color = kGrey;
  receivedStyle.hAlign = engine::TextHAlignment::CENTER;
  _receivedLabel = ShopLabel::create(msg.getMsg("trade_recived"), receivedStyle);
  _receivedLabel->setVisible(_data.received);
  addChild(_receivedLabel);

  BuyButton::Data buy;
  buy.price = _data.cost;
  _buyButton = BuyButton::create(buy);
  // Missing pictures are tolerated, but a card without its button fails as a whole and create
  // returns null.
  if (!_buyButton) return false;
  _buyButton->setEnable(!_data.locked);
  _buyButton->setVisible(!_data.received);
  _buyButton->setClickEvent([this] {
    if (_events.onClick) _events.onClick(_data.id, _data.cost, _data.reward);
  });
  addChild(_buyButton);

  fitFrame(description->getContentSize().height);
  // Offsets count from the card's middle, so this must follow fitFrame. With a height of 150, half
  // is 75: the name's top sits at 60, the description's at 25 and the button at -35.
  const int half = _height / 2;
  _nameLabel->setPosition(-130, static_cast<float>(half - 15));
  description->setPosition(-130, static_cast<float>(half - 50));
  _buyButton->setPosition(170, static_cast<float>(40 - half));
  // Copies the button's place, so the button has to be positioned first.
  _receivedLabel->setPosition(_buyButton->getPosition());
  return true;
}
