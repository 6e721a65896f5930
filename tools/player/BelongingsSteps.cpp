/*
 * Carries out script steps on the running house and its dialogs and reports through the printer.
 * The trade steps look up the live house or dialog on each call and print a reason instead of
 * acting when it is missing. The medal step loads the store products first and builds its dialog
 * in the callback, so the tab is created once that load has reported back.
 */
#include "tools/player/BelongingsSteps.h"

#include <new>

#include "data/MasterCacheManager.h"
#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseTrade.h"
#include "scene/house/SceneHouse.h"
#include "shop/ShopDialog.h"
#include "shop/ShopMedalNode.h"
#include "shop/ShopResourceNode.h"
#include "shop/TradeDialog.h"
#include "ui/DialogConductor.h"
#include "ui/DialogUtil.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

// The medal tab with the coin and medal panel, as the shop dialog would hold it.
class MedalShopDialog : public Dialog {
 public:
  static MedalShopDialog* create(GameLogPrinter* printer) {
    auto* dialog = new (std::nothrow) MedalShopDialog();
    if (!dialog) return nullptr;
    // Set before init(), so that getContentAreaNode() copies a valid pointer even if it is called
    // during init().
    dialog->_printer = printer;
    if (!dialog->init()) {
      delete dialog;
      return nullptr;
    }
    dialog->autorelease();
    return dialog;
  }
  NodeInfo getContentAreaNode() override {
    engine::Node* content = engine::Node::create();
    ShopTabBase::BaseEvents events;
    // _resource is read when the money changes, not here. The tab is made before the panel, so the
    // pointer is still null if the event comes while the tab is being set up.
    events.onMoneyChanged = [this] {
      if (_resource) _resource->updateMoney();
    };
    // A local copy lets the callback hold the printer itself rather than reach it through the
    // dialog.
    GameLogPrinter* printer = _printer;
    events.onBought = [printer](const ItemDefine::ItemInfo& item) {
      printer->print("medal tab: bought type " + std::to_string(item.type) + " x" + std::to_string(item.qty));
    };
    ShopMedalNode* tab = ShopMedalNode::create(events);
    content->addChild(tab);
    tab->setActive(true);
    _resource = ShopResourceNode::create();
    _resource->setPositionY(ShopDialog::kResourceY);
    content->addChild(_resource);
    return NodeInfo(content, engine::Size(ShopDialog::kContentWidth, ShopDialog::kContentHeight), false);
  }
  NodeInfo getBtnAreaNode() override {
    return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
  }
  void hideEnd() override { removeFromParent(); }

 private:
  GameLogPrinter* _printer = nullptr;
  ShopResourceNode* _resource = nullptr;
};

house::HouseController* runningHouse() {
  // The cast gives null for a scene of another kind and for no scene at all, so one check covers
  // both.
  auto* scene = dynamic_cast<house::SceneHouse*>(SceneUtil::getRunningBaseScene());
  return scene ? scene->getController() : nullptr;
}

}  // namespace

void showTradeButton(GameLogPrinter& printer) {
  house::HouseController* house = runningHouse();
  if (!house || !house->getTrade()) {
    printer.print("trade: no house is running");
    return;
  }
  house->getTrade()->showBtn();
  printer.print("trade: the house's trade button is shown");
}

void exchangeTrade(const std::string& id, GameLogPrinter& printer) {
  TradeDialog* dialog = nullptr;
  // The loop does not stop at a match: with several trade dialogs open, the last in the map's
  // order is used.
  for (const auto& entry : DialogConductor::getInstance().getDialogs()) {
    if (auto* trade = dynamic_cast<TradeDialog*>(entry.second)) dialog = trade;
  }
  if (!dialog) {
    printer.print("trade: no trade dialog is open");
    return;
  }
  const auto& items = MasterCacheManager::getInstance()->tradeItemMap;
  auto list = items.find(dialog->getTrade().id);
  if (list != items.end()) {
    // The search stays within the open trade's own list, so an id that belongs to another trade
    // ends at the failure line. What is paid and received comes from the cached item, not from the
    // script.
    for (const TradeItem& item : list->second) {
      if (item.id != id) continue;
      dialog->onTrade(id, item.need, item.reward);
      return;
    }
  }
  printer.print("trade: the open trade has no item " + id);
}

void openMedalTab(GameLogPrinter& printer) {
  // The start-up loading reads no store products (nothing shows them), so the step reads them first.
  GameLogPrinter* log = &printer;
  // The callback keeps a plain pointer, so the printer has to outlive the load if that finishes
  // after this function has returned.
  MasterCacheManager::getInstance()->cacheShopStore([log] {
    log->print("medal tab: " + std::to_string(MasterCacheManager::getInstance()->shopStoreVlist.size()) +
               " store products");
    MedalShopDialog* dialog = MedalShopDialog::create(log);
    if (!dialog) return;
    DialogConductor::getInstance().showTopWithBackKey(dialog, AudioManager::SE_NONE);
  });
}

}  // namespace player
