/*
 * Builds the button, frame and content holder of one shop tab and switches them between the active
 * and inactive look. Subclasses supply position, pictures and content through virtual methods;
 * init calls those for position and pictures, so what they return must be ready before it runs. A
 * tap only reports onTab: the tab does not activate itself, setActive has to be called for that.
 */
#include "shop/ShopTabBase.h"

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "ui/SpriteUtil.h"
#include "ui/TouchSprite.h"

namespace {

constexpr float kTabActiveY = 466;
constexpr float kTabNonActiveY = 467;
constexpr float kTabButtonY = 454;
constexpr float kHeaderY = 328;
constexpr float kCenterY = 1;
constexpr float kCenterHeight = 614;
constexpr float kFooterY = -313;

}  // namespace

bool ShopTabBase::init(const BaseEvents& events) {
  if (!engine::Node::init()) return false;
  _events = events;
  const float x = static_cast<float>(getTabX());

  _activeBg = SpriteUtil::createOrEmpty(kTabActivePath);
  _activeBg->setPosition(x, kTabActiveY);
  addChild(_activeBg);
  _nonActiveBg = SpriteUtil::createOrEmpty(kTabNonActivePath);
  _nonActiveBg->setPosition(x, kTabNonActiveY);
  addChild(_nonActiveBg);

  _activeBtn = SpriteUtil::createOrEmpty(getTabActiveImageName());
  _activeBtn->setPosition(x, kTabButtonY);
  addChild(_activeBtn);
  _nonActiveBtn = TouchSprite::create(getTabNonActiveImageName(), false);
  _nonActiveBtn->setPosition(x, kTabButtonY);
  _nonActiveBtn->setClickEvent([this] {
    if (_events.onTab) _events.onTab();
  });
  addChild(_nonActiveBtn);

  _contentHolder = engine::Node::create();
  addChild(_contentHolder);
  _frame = engine::Node::create();
  _contentHolder->addChild(_frame);

  engine::Sprite* header = SpriteUtil::createOrEmpty(getBackgroundHeaderImageName());
  header->setPosition(0, kHeaderY);
  _frame->addChild(header);
  engine::Scale9Sprite* center = SpriteUtil::createScale9OrEmpty(kFrameCenterPath);
  center->setContentSize(engine::Size(center->getOriginalSize().width, kCenterHeight));
  center->setPosition(0, kCenterY);
  _frame->addChild(center);
  engine::Sprite* footer = SpriteUtil::createOrEmpty(kFrameFooterPath);
  footer->setPosition(0, kFooterY);
  _frame->addChild(footer);
  _frame->setPositionY(_frameOffset);

  // Until this call both looks are visible at the same place. The call is virtual, so a subclass's
  // override of setActive already runs here, before any setup the subclass does after this init.
  setActive(false);
  return true;
}

void ShopTabBase::setActive(bool active) {
  _activeBg->setVisible(active);
  _activeBtn->setVisible(active);
  _contentHolder->setVisible(active);
  _nonActiveBg->setVisible(!active);
  _nonActiveBtn->setVisible(!active);
  // Only the frame so far: the content is built now, once.
  if (active && _contentHolder->getChildrenCount() <= 1) {
    // A null content leaves the child count at 1, so the next activation asks again.
    if (engine::Node* content = makeContent()) _contentHolder->addChild(content);
  }
}

// Content is added beside the frame, not inside it, so it needs the same offset to line up.
engine::Node* ShopTabBase::createContentNode() const {
  engine::Node* content = engine::Node::create();
  content->setPositionY(_frameOffset);
  return content;
}

bool ShopTabBase::isActive() const { return _contentHolder && _contentHolder->isVisible(); }
