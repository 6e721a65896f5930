/*
 * Builds the trade container under the root node and keeps it in step with the trade that is open.
 * The container's visibility follows the trade through update(), while the button inside has its
 * own switch in showBtn and hideBtn. The mark is set once from the current count, then again by
 * each count event registered at construction. A finished exchange leaves through onTrade.
 */
#include "scene/house/HouseTrade.h"

#include <stdexcept>

#include "data/UserManager.h"
#include "engine/2d/Node.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "scene/house/HouseNodeUtil.h"
#include "scene/house/HouseParam.h"
#include "shop/TradeUtil.h"
#include "ui/TouchSprite.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace house {

namespace {

constexpr int kZOrder = 21;
constexpr const char* kLogFile = "Classes/scene/house/HouseTrade";

}  // namespace

HouseTrade::HouseTrade(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events) {
  _container = engine::Node::create();
  // The fade reaches the button and the mark.
  _container->setCascadeOpacityEnabled(true);
  // A trade already open at construction shows the container at once; the fade is for one that
  // opens later.
  _container->setVisible(TradeUtil::isTradeOpening());
  _param->rootNode->addChild(_container, kZOrder);

  _button = TouchSprite::create("image/house/trade/btn_trade.png");
  _button->setPosition(70, 302);
  _button->setVisible(false);
  _button->setClickEvent([this] { showOutingDialog(); });
  _container->addChild(_button, kZOrder);

  _mark = HouseNodeUtil::getExclamationMark(true);
  // Offset from the button, this puts the mark at (105, 347).
  _mark->setPosition(_button->getPosition() + engine::Vec2(35, 45));
  _mark->setScale(0.7f);
  _mark->setVisible(false);
  _container->addChild(_mark, kZOrder);

  Trade trade;
  if (TradeUtil::getOpeningTrade(trade)) {
    // Both failures below leave the count at 0, so the check still runs and later count events can
    // still raise the mark.
    std::int64_t count = 0;
    try {
      count = UserManager::getInstance()->getNowCount(trade.forever_trade_item.need);
    } catch (const std::out_of_range&) {
      // The player never held the item: nothing to exchange.
    } catch (int) {
      Singleton<Log>::getInstance()->warning(kLogFile, __LINE__, "trade %s needs an item that has no count",
                                             trade.id.c_str());
    }
    checkExclamation(trade, count);
    makeExclamationCheckEvent();
  }
}

HouseTrade::~HouseTrade() = default;

void HouseTrade::update() {
  // A running fade is found by its tag and left to finish.
  if (_container->getActionByTag(kFadeTag)) return;
  if (!_container->isVisible() && TradeUtil::isTradeOpening()) runFadeAction(true);
}

void HouseTrade::runFadeAction(bool show) {
  engine::FiniteTimeAction* fade = nullptr;
  if (show) {
    // Opacity drops to 0 before the container becomes visible, or it could show at full strength
    // before the fade begins.
    _container->setOpacity(0);
    _container->setVisible(true);
    fade = engine::FadeIn::create(kFadeSeconds);
  } else {
    fade = engine::FadeOut::create(kFadeSeconds);
  }
  engine::Node* container = _container;
  // Hiding has to wait until the fade-out has played. The callback holds the container rather than
  // this object.
  auto* sequence = engine::Sequence::create(fade, engine::CallFunc::create([container, show] {
                                              container->setVisible(show);
                                            }));
  // The tag belongs on the sequence, the action the node runs; update() would not find it on the
  // inner fade.
  sequence->setTag(kFadeTag);
  _container->runAction(sequence);
}

// Compares quantities only, so count must be of the item the exchanges ask for. With a count of 5
// and needs of 10 and 3, the second is covered and the mark shows; an empty list hides it.
void HouseTrade::checkExclamation(const Trade& trade, std::int64_t count) {
  bool enough = false;
  for (const TradeItem& item : TradeUtil::getOpeningTradeItemVlist(trade.id)) {
    if (count >= item.need.qty) {
      enough = true;
      break;
    }
  }
  _mark->setVisible(enough);
}

void HouseTrade::makeExclamationCheckEvent() {
  Trade trade;
  if (!TradeUtil::getOpeningTrade(trade)) return;
  // The callback keeps its own copy of the trade, since the local one is gone when the event
  // fires.
  UserManager::getInstance()->registEvent(trade.forever_trade_item.need.type,
                                          [this, trade](std::int64_t count) { checkExclamation(trade, count); });
}

void HouseTrade::showOutingDialog() {
  TradeUtil::showDialog([this](const ItemDefine::ItemInfo& first, const ItemDefine::ItemInfo& second) {
    if (_events.onTrade) _events.onTrade(first, second);
  });
}

void HouseTrade::showBtn() { _button->setVisible(true); }

void HouseTrade::hideBtn() { _button->setVisible(false); }

}  // namespace house
