#include "shop/ShopTabBase.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "ui/TouchSprite.h"

namespace {

std::string image(const std::string& name) { return std::string(ShopTabBase::kImageDir) + name; }

}  // namespace

bool ShopTabBase::init(const BaseEvents& events) {
  if (!engine::Node::init()) return false;
  _baseEvents = events;
  const float x = static_cast<float>(getTabX());

  _activeBg = engine::Sprite::create(image("tab_shop_01.png"));
  _nonActiveBg = engine::Sprite::create(image("tab_shop_02.png"));
  _activeButton = engine::Sprite::create(image(getTabActiveImageName()));
  _nonActiveButton = TouchSprite::create(image(getTabNonActiveImageName()), false);
  if (!_activeBg || !_nonActiveBg || !_activeButton || !_nonActiveButton) return false;
  _activeBg->setPosition(x, 466);
  _nonActiveBg->setPosition(x, 467);
  _activeButton->setPosition(x, 454);
  _nonActiveButton->setPosition(x, 454);
  _nonActiveButton->setClickEvent([this] {
    if (_baseEvents.onTab) _baseEvents.onTab();
  });
  addChild(_activeBg);
  addChild(_nonActiveBg);
  addChild(_activeButton);
  addChild(_nonActiveButton);

  _contentHolder = engine::Node::create();
  _frame = engine::Node::create();
  addChild(_contentHolder);
  _contentHolder->addChild(_frame);
  if (engine::Sprite* header = engine::Sprite::create(image(getBackgroundHeaderImageName()))) {
    header->setPosition(0, 328);
    _frame->addChild(header);
  }
  if (engine::Scale9Sprite* center = engine::Scale9Sprite::create(image("dialog_shopframe_center.png"))) {
    center->setPosition(0, 1);
    center->setContentSize(engine::Size(center->getOriginalSize().width, 614));
    _frame->addChild(center);
  }
  if (engine::Sprite* footer = engine::Sprite::create(image("dialog_shopframe_footer.png"))) {
    footer->setPosition(0, -313);
    _frame->addChild(footer);
  }
  _frame->setPositionY(_frameOffsetY);

  setActive(false);
  return true;
}

void ShopTabBase::setActive(bool active) {
  _isActive = active;
  _activeBg->setVisible(active);
  _activeButton->setVisible(active);
  _contentHolder->setVisible(active);
  _nonActiveBg->setVisible(!active);
  _nonActiveButton->setVisible(!active);
  if (active && _contentHolder->getChildrenCount() <= 1) {
    _content = makeContent();
    if (_content) _contentHolder->addChild(_content);
  }
}
