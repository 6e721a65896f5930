/*
 * Holds a menu's items in the order they were added and deletes them with it; as sub-menu items
 * own their menus, this clears the whole tree below.
 */
#include "util/config/ConfigMenu.h"

#include "util/config/ConfigItemBase.h"

namespace Config {

Menu::Impl::~Impl() {
  for (ItemBase* item : _items) delete item;
}

Menu::Menu(const std::string& title) : _impl(std::make_unique<Impl>(this, title)) {}

Menu::~Menu() = default;

void Menu::addItem(ItemBase* item) {
  // The destructor deletes every stored pointer, so add an item once and to one menu only.
  if (item) _impl->getItemList().push_back(item);
}

const std::string& Menu::getTitle() const { return _impl->getMenuName(); }

const std::vector<ItemBase*>& Menu::getChildren() const { return _impl->getItemList(); }

}  // namespace Config
