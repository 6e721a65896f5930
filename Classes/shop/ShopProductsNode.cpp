/*
 * Builds one product card from its data and later updates the owned count and the buy button in
 * place. init creates the texts and the button first, sizes the frame from the laid-out
 * description, and only then places them, because their heights on the card depend on its final
 * size. The card keeps its own copy of the data, which the update methods change together with the
 * display.
 */
#include "shop/ShopProductsNode.h"

#include <new>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "shop/ShopLabel.h"
#include "ui/BuyButton.h"
#include "ui/NumNode.h"
#include "util/StringUtil.h"

namespace {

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

  addFrame();

  // A picture that cannot be loaded is skipped, and the card is still built.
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
  // Anchored at its top left, the text grows downward from a fixed start as lines are added.
  descriptionStyle.anchor = engine::Vec2(0, 1);
  _descriptionLabel = ShopLabel::create(_data.description, descriptionStyle);
  addChild(_descriptionLabel);

  BuyButton::Data buy;
  buy.price = ItemDefine::createItemReward(_data.priceType, _data.priceQty);
  buy.priceText = _data.priceText;
  buy.noIcon = _data.noPriceIcon;
  _buyButton = BuyButton::create(buy);
  // The button is required: without it init fails and create deletes the card.
  if (!_buyButton) return false;
  _buyButton->setEnable(!_data.disabled);
  _buyButton->setClickEvent([this] {
    if (_events.onClick) _events.onClick();
  });
  addChild(_buyButton);

  // Must come before _height is read below. A height of 200 gives a half of 100: the name at 70,
  // the description's top at 50 and the button at -60.
  fitFrame(_descriptionLabel->getContentSize().height);
  const int half = _height / 2;
  _nameLabel->setPosition(-130, static_cast<float>(half - 30));
  _descriptionLabel->setPosition(-130, static_cast<float>(half - 50));
  _buyButton->setPosition(170, static_cast<float>(40 - half));

  ShopLabel::Style ownedStyle = descriptionStyle;
  ownedStyle.maxLineWidth = 225;
  ownedStyle.vAlign = engine::TextVAlignment::CENTER;
  ownedStyle.anchor = engine::Vec2(0, 0.5f);
  _nowQtyLabel = ShopLabel::create("", ownedStyle);
  _nowQtyLabel->setPosition(-100, _buyButton->getPositionY());
  // Visibility is decided here from the starting count; updateNowQty changes only the text.
  _nowQtyLabel->setVisible(_data.nowQty >= 0);
  addChild(_nowQtyLabel);
  // A delta of zero writes the first text and leaves the count as it is.
  updateNowQty(0);
  return true;
}

void ShopProductsNode::updateNowQty(std::int64_t delta) {
  // The argument is a change, not a new total: 12 owned and a delta of 3 show 15.
  _data.nowQty += delta;
  _nowQtyLabel->setString(
      MsgManager::getInstance().getMsg("current_have_qty", StringUtil::makeCurrencyFormat(_data.nowQty).c_str()));
}

void ShopProductsNode::updateEnable(bool enabled) {
  _buyButton->setEnable(enabled);
  // Keeps getData().disabled in step with the button; the medal tab sorts by that flag.
  _data.disabled = !enabled;
}
