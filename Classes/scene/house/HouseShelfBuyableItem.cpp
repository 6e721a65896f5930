/*
 * Supplies the building blocks from which a card's initItem can assemble its children, all placed
 * relative to the card's own origin. The button pointers stay null until addGiveAndBuyButtons has
 * run, so that call has to come before setTouchTest.
 */
#include "scene/house/HouseShelfBuyableItem.h"

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/MsgManager.h"
#include "ui/BuyButton.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "ui/UiLabel.h"

namespace house {

// An image that cannot be loaded is left out, and the card is still built.
void HouseShelfBuyableItem::addPicture(const std::string& picturePath) {
  if (engine::Sprite* panel = engine::Sprite::create(kPanelPath)) addChild(panel);
  if (engine::Sprite* picture = engine::Sprite::create(picturePath)) {
    picture->setPosition(0, 105);
    addChild(picture);
  }
}

void HouseShelfBuyableItem::addNameAndDescription(const std::string& nameKey, const std::string& descriptionKey) {
  const MsgManager& msg = MsgManager::getInstance();
  engine::Label* name = UiLabel::create(msg.getMsg(nameKey), 35);
  name->setPosition(0, 35);
  addChild(name);
  engine::Label* description = UiLabel::create(msg.getMsg(descriptionKey), 22, engine::Color4B(71, 71, 71, 255));
  description->setPosition(0, 5);
  addChild(description);
}

// Both buttons start at (0, -40) and neither is hidden here, so they overlap until the card's
// update shows just one.
void HouseShelfBuyableItem::addGiveAndBuyButtons(ItemDefine::eITEM_TYPE priceType, std::int64_t price,
                                                 const std::function<void()>& onGive,
                                                 const std::function<void()>& onBuy) {
  _feedButton = TouchSprite::create(kFeedPath);
  _feedButton->setPosition(0, -40);
  _feedButton->setClickEvent(onGive);
  addChild(_feedButton);

  BuyButton::Data data;
  data.price.type = priceType;
  data.price.qty = price;
  _buyButton = BuyButton::create(data);
  _buyButton->setPosition(0, -40);
  _buyButton->setClickEvent(onBuy);
  addChild(_buyButton);
}

// The feed button takes the test directly, the buy button through its touch layer, which may be
// null.
void HouseShelfBuyableItem::setTouchTest(const std::function<bool(engine::Touch*)>& test) {
  _feedButton->setAdditionalTouchTest(test);
  if (_buyButton->getTouchLayer()) _buyButton->getTouchLayer()->setAdditionalTouchTest(test);
}

}  // namespace house
