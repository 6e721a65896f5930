/*
 * Shows a price button and carries a tap through to either a payment or the shop. The setup calls
 * store currency, price and name, then compare the balance with the price; the result in _canOpen
 * drives both the marker and the branch a tap takes. A confirmed payment checks the balance again
 * before AlbumPay receives the owner's callbacks. A shop purchase is announced as EventShopBuy,
 * which this node also listens to, so its state follows the new balance.
 */
#include "scene/album/ui/OpenBtnNode.h"

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumView.h"
#include "scene/album/ui/AlbumPay.h"
#include "scene/album/ui/AlbumShopConfirmDialog.h"
#include "shop/ItemUseDialog.h"
#include "ui/DialogConductor.h"
#include "ui/TouchSprite.h"
#include "util/EventManager.h"
#include "util/StringUtil.h"

namespace album {

OpenBtnNode* OpenBtnNode::create() {
  auto* node = new OpenBtnNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

// The listener added in init captures a bare this, so it has to be removed before the node's
// memory goes.
OpenBtnNode::~OpenBtnNode() { EventManager::safeAllRemove(this); }

bool OpenBtnNode::init() {
  if (!engine::Node::init()) return false;
  _button = TouchSprite::create(common->getImagePath("btn_buy.png"));
  if (!_button) _button = TouchSprite::create(engine::Sprite::create(), nullptr);
  _icon = engine::Sprite::create();
  _priceLabel = engine::Label::createWithTTF("", AlbumConst::kFont, 28, engine::Size::ZERO,
                                             engine::TextHAlignment::CENTER);
  _priceLabel->setTextColor(engine::Color4B(AlbumConst::ColorText, 255));
  _releaseInfo = engine::Sprite::create(common->getImagePath("album_releaseinfo01.png"));
  if (!_releaseInfo) _releaseInfo = engine::Sprite::create();

  // The button's children are placed from its centre.
  const engine::Size size = _button->getSpriteSize();
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  // The price is anchored at its right edge, so longer numbers grow left towards the icon. On a
  // button 200 wide the icon sits at x 45 and the price ends at x 168.
  _icon->setPosition(centre.x - 55, centre.y);
  _priceLabel->setAnchorPoint(engine::Vec2(1, 0.5f));
  _priceLabel->setPosition(centre.x + 68, centre.y + 1);
  _releaseInfo->setAnchorPoint(engine::Vec2(0.5f, 1));
  _releaseInfo->setPosition(0, -25);
  _releaseInfo->setVisible(false);

  addChild(_button);
  addChild(_releaseInfo);
  _button->addChild(_priceLabel);
  _button->addChild(_icon);
  _button->setClickEvent([this] { onClick(); });

  EventManager::safeAdd<EventShopBuy>(this, [this](std::shared_ptr<EventShopBuy>) { updateCanOpen(); });
  return true;
}

void OpenBtnNode::setup(ItemDefine::eITEM_TYPE itemType, int price) {
  std::string icon;
  if (itemType == ItemDefine::COIN) {
    icon = kCoinIcon;
    _itemName = common->getMsg("item_type_name_000");
  } else if (itemType == ItemDefine::MEDAL) {
    icon = kMedalIcon;
    _itemName = common->getMsg("item_type_name_001");
  } else {
    _itemName.clear();
  }
  doSetup(itemType, icon, price, false);
}

void OpenBtnNode::setupBadge(int servantType, const std::string& iconPath, int price, bool canOpen) {
  _itemName = common->getMsgBadge(servantType);
  // The badge id has to be set before doSetup, which reads the badge balance through it.
  _badgeId = common->getBadgeId(servantType);
  doSetup(ItemDefine::BADGE, iconPath, price, canOpen);
}

void OpenBtnNode::doSetup(ItemDefine::eITEM_TYPE itemType, const std::string& iconPath, int price, bool canOpen) {
  _canOpen = canOpen;
  _itemType = itemType;
  _price = price;
  _priceLabel->setString(StringUtil::makeCurrencyFormat(price));
  if (!iconPath.empty()) _icon->setTexture(iconPath);
  _releaseInfo->setVisible(canOpen);
  // For coins, medals and badges this replaces the canOpen argument with the result of the balance
  // check, so type and price must already be stored. For another type the argument stands.
  updateCanOpen();
}

// An exact balance is enough: with a price of 30, a balance of 30 passes and 29 does not.
bool OpenBtnNode::isAffordable() const {
  switch (_itemType) {
    case ItemDefine::COIN: return UserManager::getInstance()->getNowCount(ItemDefine::COIN) >= _price;
    case ItemDefine::MEDAL: return UserManager::getInstance()->getMedalInfo().total >= _price;
    case ItemDefine::BADGE: return common->getBadgeNow(_badgeId) >= _price;
    default: return false;
  }
}

void OpenBtnNode::updateCanOpen() {
  if (_itemType != ItemDefine::COIN && _itemType != ItemDefine::MEDAL && _itemType != ItemDefine::BADGE) return;
  updateCanOpen(isAffordable());
}

void OpenBtnNode::updateCanOpen(bool canOpen) {
  _canOpen = canOpen;
  _releaseInfo->setVisible(canOpen);
}

void OpenBtnNode::setSprScale(float scale) { _icon->setScale(scale); }

// Branches on the stored _canOpen, not on a fresh balance; pay makes the fresh check after the
// player says yes.
void OpenBtnNode::onClick() {
  engine::Node* view = common ? common->getView() : nullptr;
  if (!view) return;
  if (!_canOpen) {
    engine::RefPtr<OpenBtnNode> self(this);
    AlbumShopConfirmDialog::Show(_itemName, view, [self] { self->shopBuy(); });
    return;
  }
  const std::string question = common->getMsg("album_open_use", _itemName.c_str());
  // The dialog's callback holds this reference, so the button stays alive until the answer even if
  // its parent drops it.
  engine::RefPtr<OpenBtnNode> self(this);
  auto yes = [self] { self->pay(); };
  ItemUseDialog* dialog = _itemType == ItemDefine::BADGE
                              ? ItemUseDialog::createBadge(question, _badgeId, _price, yes)
                              : ItemUseDialog::create(question, _itemType, _price, yes);
  DialogConductor::getInstance().showWithBackKey(dialog, view, 100, AudioManager::SE_NONE);
}

void OpenBtnNode::pay() {
  // The callbacks below may remove this button from its dialog.
  engine::RefPtr<OpenBtnNode> self(this);
  engine::Node* view = common ? common->getView() : nullptr;
  if (!view) return;
  // The balance may have changed since the button was drawn: nothing opens that cannot be paid.
  if (!isAffordable()) {
    // Clearing the state also hides the marker, and the next tap goes straight to the shop offer
    // unless the state is refreshed first.
    updateCanOpen(false);
    AlbumShopConfirmDialog::Show(_itemName, view, [self] { self->shopBuy(); });
    return;
  }
  // The end callback is looked up through self when it runs, so the node outlives the spend and a
  // callback set in the meantime is the one used.
  AlbumPay::spendAndOpen(ItemDefine::createItemReward(_itemType, _badgeId, _price), view, _funcOpen,
                         [self] {
                           if (self->_funcOpenEnd) self->_funcOpenEnd();
                         },
                         _funcOpenFailed, _itemType == ItemDefine::BADGE);
}

// The event goes out before the owner's callback, and self keeps the node valid if a listener
// removes it on the way.
void OpenBtnNode::shopBuy() {
  engine::RefPtr<OpenBtnNode> self(this);
  EventManager::safeTrigger(std::make_shared<EventShopBuy>());
  if (_funcShopBuy) _funcShopBuy();
}

}  // namespace album
