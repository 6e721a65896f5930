#include "shop/ShopGachaNode.h"

ShopGachaNode* ShopGachaNode::create(const BaseEvents& events) {
  auto* tab = new ShopGachaNode();
  if (!tab->init(events)) {
    delete tab;
    return nullptr;
  }
  tab->autorelease();
  return tab;
}

bool ShopGachaNode::init(const BaseEvents& events) { return ShopTabBase::init(events); }

engine::Node* ShopGachaNode::makeContent() { return createContentNode(); }
