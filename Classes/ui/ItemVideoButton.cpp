/*
 * Switches two pictures, an icon and a countdown label on one touch layer by comparing a stored
 * time plus the cool-down with the clock. A tap only starts the video and hands over callbacks; it
 * does not restyle the button. The start callback stores the current time, and a later update
 * reads it back, finds the button not ready and turns it grey.
 */
#include "ui/ItemVideoButton.h"

#include <cstdint>
#include <cstdio>

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "platform/AdvertiseManager.h"
#include "platform/RewardedVideoConductor.h"
#include "ui/ShaderManager.h"
#include "ui/SpriteUtil.h"
#include "ui/TouchLayer.h"
#include "ui/UiLabel.h"
#include "util/DateUtil.h"

ItemVideoButton* ItemVideoButton::create(const Data& data, const Events& events) {
  auto* button = new ItemVideoButton();
  if (!button->init(data, events)) {
    delete button;
    return nullptr;
  }
  button->autorelease();
  return button;
}

bool ItemVideoButton::init(const Data& data, const Events& events) {
  if (!engine::Node::init()) return false;
  _data = data;
  // Shared storage, so that the video's callbacks can test through a weak pointer whether the
  // button still exists.
  _events = std::make_shared<Events>(events);

  _normal = SpriteUtil::createOrEmpty(kNormalPath);
  _disabled = SpriteUtil::createOrEmpty(kDisabledPath);
  _icon = SpriteUtil::createItemIcon(_data.item.type, _data.item.id);
  _icon->setPosition(19, 12);
  _label = UiLabel::create("", kFontSize);
  _label->setAlignment(engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
  _label->setPosition(0, -22);

  _touchLayer = TouchLayer::create(_normal->getContentSize());
  _touchLayer->setPushAction(true);
  _touchLayer->setClickEvent([this] { onClick(); });
  _touchLayer->addChild(_normal);
  _touchLayer->addChild(_disabled);
  _touchLayer->addChild(_icon);
  _touchLayer->addChild(_label);
  addChild(_touchLayer);

  // Forced, because the new touch layer's state may already match the readiness, and then both
  // pictures would stay visible.
  updateUi(true);
  scheduleUpdate();
  return true;
}

void ItemVideoButton::setActive(bool active) {
  _touchLayer->setEnable(active);
  _normal->setVisible(active);
  _disabled->setVisible(!active);
  _label->setVisible(!active);
}

void ItemVideoButton::updateUi(bool force) {
  const std::time_t last = UserDefaultManager::getInstance().getLong(_data.timeKey);
  // A last video at 1000 with a cool-down of 300 makes the button ready at 1300.
  const std::time_t readyAt = last + _data.coolDown;
  const bool ready = DateUtil::isPastFromNow(readyAt, true);
  // Restyled only when forced or when readiness changed (a ready button still disabled, or the reverse).
  if (force || ready == _touchLayer->isDisabled()) {
    setActive(ready);
    ShaderManager::getInstance().setShader(ready ? ShaderManager::NORMAL : ShaderManager::GRAY_SCALE, _icon);
  }
  // Kept outside the change test, since the text must move on while the readiness stays the same.
  if (!ready) showCountdown(readyAt);
}

void ItemVideoButton::showCountdown(std::time_t readyAt) {
  const long remaining = static_cast<long>(readyAt - DateUtil::getNowTime(0));
  char text[32];
  // 125 seconds give 2 minutes and 125 - 120 = 5 seconds, "02:05". Minutes do not roll over into
  // hours: 3700 seconds read "61:40".
  std::snprintf(text, sizeof(text), "%02ld:%02ld", remaining / 60, remaining - 60 * (remaining / 60));
  _label->setString(text);
}

void ItemVideoButton::update(float) {
  // The look is frozen while a video is showing and catches up at the first update afterwards.
  if (AdvertiseManager::getInstance().isShowingRewardedVideo()) return;
  updateUi(false);
}

void ItemVideoButton::onClick() {
  // Local copies, so that no callback below captures this.
  const ItemDefine::ItemInfo item = _data.item;
  const UserDefaultManager::eTYPE key = _data.timeKey;
  const std::weak_ptr<Events> events = _events;

  RewardedVideoConductor::Option option;
  option.onStart = [key, events] {
    UserDefaultManager::getInstance().setLong(key, static_cast<std::int32_t>(DateUtil::getNowTime(0)));
    // The lock keeps the events alive during the call, even if the handler removes the button.
    if (const std::shared_ptr<Events> owner = events.lock()) {
      if (owner->onStart) owner->onStart();
    }
  };
  RewardedVideoConductor::getInstance().startImmidiately(
      AdvertiseManager::ITEM_VIDEO, [item] { UserManager::getInstance()->gainItem(item); },
      [item, events](bool rewarded) {
        // An unrewarded end is not reported to the owner, though onStart may already have run and
        // begun the cool-down.
        if (!rewarded) return;
        if (const std::shared_ptr<Events> owner = events.lock()) {
          if (owner->onGet) owner->onGet(item);
        }
      },
      option);
}
