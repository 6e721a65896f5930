/*
 * Builds and drives the countdown for the item active in the room. createTimer constructs a
 * concrete timer and runs init, which builds the nodes and takes a first reading; from then on
 * update() reads the slot again from the shared HouseParam and compares the result with _running.
 * The subclasses supply the slot type, the x position and the icon path, so init depends on
 * virtual calls and has to run after construction. The param is held as a raw pointer and must
 * outlive the timer.
 */
#include "scene/house/HouseShelfTimerBase.h"

#include <algorithm>

#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "scene/house/HouseParam.h"
#include "ui/UiFont.h"
#include "util/CheckedFormat.h"
#include "util/DateUtil.h"
#include "util/StringUtil.h"

namespace house {

namespace {

template <class T>
T* createTimer(HouseParam* param, const std::function<void()>& onEnd) {
  T* timer = new T();
  if (!timer->init(param, onEnd)) {
    delete timer;
    return nullptr;
  }
  timer->autorelease();
  return timer;
}

}  // namespace

bool HouseShelfTimerBase::init(HouseParam* param, const std::function<void()>& onEnd) {
  if (!engine::Node::init()) return false;
  _param = param;
  _onEnd = onEnd;
  const float x = getPosX();
  _container = engine::Node::create();
  addChild(_container);
  if (engine::Sprite* panel = engine::Sprite::create(kPanelPath)) {
    panel->setPosition(x, kY);
    _container->addChild(panel);
  }
  _icon = engine::Sprite::create();
  _icon->setPosition(x - 60, 650);
  _icon->setScale(0.4f);
  _container->addChild(_icon);
  _label = engine::Label::createWithTTF("", UiFont::kMain, kFontSize, engine::Size(240, 22),
                                        engine::TextHAlignment::RIGHT, engine::TextVAlignment::CENTER);
  _label->setTextColor(engine::Color4B(0, 0, 0, 255));
  _label->setLineHeight(22);
  _label->setAnchorPoint(engine::Vec2(1, 0.5f));
  _label->setPosition(x + 71, 640);
  _container->addChild(_label);

  // The first reading is stored without calling _onEnd, so a slot already at zero starts as not
  // running and update() sees no change from running to stopped.
  _running = updateTime();
  _container->setVisible(_running);
  if (_running) changeActive(_param->getActive(getActiveType()).id);
  return true;
}

namespace {

// The fields a conversion to seconds reads.
bool sameTime(const std::tm& a, const std::tm& b) {
  return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
         a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_isdst == b.tm_isdst;
}

}  // namespace

bool HouseShelfTimerBase::updateTime() {
  long seconds = 0;
  auto it = _param->activeMap.find(getActiveType());
  if (it != _param->activeMap.end()) {
    const std::time_t now = DateUtil::getNowTime(0);
    // The finish time is compared as well as the clock, so a slot replaced within the same second
    // is still worked out again.
    if (now != _checkedAt || !sameTime(it->second.finish_time, _checkedFinish)) {
      _checkedAt = now;
      _checkedFinish = it->second.finish_time;
      _left = std::max(0L, DateUtil::getDiffSec(it->second.finish_time));
    }
    seconds = _left;
  } else {
    // Forgetting the checked second forces a new calculation once a slot appears again.
    _checkedAt = -1;
  }
  if (seconds != _shown) {
    _shown = seconds;
    // For 3725 seconds this gives 1, 62 % 60 = 2 and 5, shown as "1:02:05".
    const long hours = seconds / 3600;
    const long minutes = seconds / 60 % 60;
    const long rest = seconds % 60;
    _label->setString(CheckedFormat::format("%d:%02d:%02d", hours, minutes, rest).text);
  }
  return seconds != 0;
}

void HouseShelfTimerBase::update() {
  const bool wasRunning = _running;
  _running = updateTime();
  _container->setVisible(_running);
  // _running is already updated here, so the next step finds wasRunning false and does not fire
  // again.
  if (wasRunning && !_running && _onEnd) _onEnd();
}

void HouseShelfTimerBase::changeActive(const std::string& itemId) { _icon->setTexture(getFileName(itemId)); }

HouseFoodTimer* HouseFoodTimer::create(HouseParam* param, const std::function<void()>& onEnd) {
  return createTimer<HouseFoodTimer>(param, onEnd);
}

std::string HouseFoodTimer::getFileName(const std::string& itemId) const {
  return CheckedFormat::format("image/common/food/item_food_%02d.png", StringUtil::toInt(itemId)).text;
}

HouseGoodsTimer* HouseGoodsTimer::create(HouseParam* param, const std::function<void()>& onEnd) {
  return createTimer<HouseGoodsTimer>(param, onEnd);
}

std::string HouseGoodsTimer::getFileName(const std::string& itemId) const {
  return CheckedFormat::format("image/common/goods/item_goods_%02d.png", StringUtil::toInt(itemId)).text;
}

}  // namespace house
