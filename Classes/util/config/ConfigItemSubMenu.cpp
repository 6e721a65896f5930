/*
 * Makes a row that leads to a child menu. The base class title node reports a touch to
 * onTouchTitle, which dispatches an event carrying the owned menu; this class switches no page
 * itself.
 */
#include "util/config/ConfigItemSubMenu.h"

#include "engine/2d/Label.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigMenuTitleNode.h"

namespace Config {

ItemSubMenu::ItemSubMenu(const std::string& title, std::unique_ptr<Menu> menu)
    : ItemBase(title, ITEM_SUB_MENU), _menu(menu ? std::move(menu) : std::make_unique<Menu>(title)) {}

ItemSubMenu::~ItemSubMenu() = default;

engine::Node* ItemSubMenu::getTitleNode() {
  engine::Node* node = ItemBase::getTitleNode();
  // The tint is applied only when the node really is a MenuTitleNode; another kind is returned as
  // it is.
  if (auto* title = dynamic_cast<MenuTitleNode*>(node)) title->getLabel()->setColor(engine::Color3B(230, 250, 200));
  return node;
}

engine::Node* ItemSubMenu::getValueNode() { return engine::Node::create(); }

bool ItemSubMenu::onTouchTitle() {
  // The event carries a plain pointer; the menu stays owned by this item.
  EventChangeMenu event(_menu.get());
  engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
  return true;
}

}  // namespace Config
