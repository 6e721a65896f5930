#include "shop/ShopItemNode.h"

ShopItemNode* ShopItemNode::create(const BaseEvents& events) {
  auto* tab = new ShopItemNode();
  if (!tab->init(events)) {
    delete tab;
    return nullptr;
  }
  tab->autorelease();
  return tab;
}

bool ShopItemNode::init(const BaseEvents& events) { return ShopTabBase::init(events); }

engine::Node* ShopItemNode::makeContent() { return createContentNode(); }
