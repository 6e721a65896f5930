/*
 * Holds the item and gacha tabs and the money display, and links them through events. Tabs are
 * registered in _tabMap by type; a tab's events come back here to switch tabs, refresh the money
 * or report a purchase to the creator's callback.
 */
#include "shop/ShopDialog.h"

#include "shop/ShopGachaNode.h"
#include "shop/ShopItemNode.h"
#include "shop/ShopResourceNode.h"
#include "ui/DialogUtil.h"

ShopDialog* ShopDialog::create(eSHOP_TYPE type, const BoughtCallback& onBought) {
  auto* dialog = new ShopDialog();
  // Set before init(), since getContentAreaNode() picks the first tab from it.
  dialog->_initType = type;
  dialog->_onBought = onBought;
  if (!dialog->init()) {
    delete dialog;
    return nullptr;
  }
  dialog->autorelease();
  return dialog;
}

bool ShopDialog::init() { return Dialog::init(); }

Dialog::NodeInfo ShopDialog::getContentAreaNode() {
  engine::Node* content = engine::Node::create();
  ShopTabBase* item = ShopItemNode::create(makeTabEvents(ITEM));
  content->addChild(item);
  _tabMap[ITEM] = item;
  ShopTabBase* gacha = ShopGachaNode::create(makeTabEvents(GACHA));
  content->addChild(gacha);
  _tabMap[GACHA] = gacha;

  // The medal tab is not held here: the item tab stands in for it (and for anything unknown).
  auto initial = _tabMap.find(_initType);
  (initial != _tabMap.end() ? initial->second : item)->setActive(true);

  _resourceNode = ShopResourceNode::create();
  _resourceNode->setPositionY(kResourceY);
  content->addChild(_resourceNode);
  return NodeInfo(content, engine::Size(kContentWidth, kContentHeight), false);
}

Dialog::NodeInfo ShopDialog::getBtnAreaNode() {
  return DialogUtil::getOnlyCloseBtnArea([this] { hide(); });
}

void ShopDialog::hideEnd() { removeFromParent(); }

// The events capture this unretained, so the tabs must not outlive the dialog.
ShopTabBase::BaseEvents ShopDialog::makeTabEvents(eSHOP_TYPE type) {
  ShopTabBase::BaseEvents events;
  events.onTab = [this, type] {
    // Switching everything off first leaves the chosen tab as the one active.
    setAllTabNonActive();
    auto tab = _tabMap.find(type);
    if (tab != _tabMap.end()) tab->second->setActive(true);
  };
  events.onMoneyChanged = [this] {
    // The tabs are created before _resourceNode, so an event arriving in between is ignored.
    if (_resourceNode) _resourceNode->updateMoney();
  };
  events.onBought = [this](const ItemDefine::ItemInfo& item) {
    if (_onBought) _onBought(item);
  };
  return events;
}

void ShopDialog::setAllTabNonActive() {
  for (auto& entry : _tabMap) entry.second->setActive(false);
}
