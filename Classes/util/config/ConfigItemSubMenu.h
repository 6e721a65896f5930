#pragma once
// An item that opens another menu: its title is tinted, its value cell is empty, and a touch on the title
// asks the menu layer to go to the menu (EventChangeMenu). It owns the menu.
#include <memory>
#include <string>

#include "util/config/ConfigItemBase.h"
#include "util/config/ConfigMenu.h"

namespace Config {

class ItemSubMenu : public ItemBase {
 public:
  // A menu of the same title when none is given.
  explicit ItemSubMenu(const std::string& title, std::unique_ptr<Menu> menu = nullptr);
  ~ItemSubMenu() override;

  Menu* getMenu() const { return _menu.get(); }

  engine::Node* getTitleNode() override;
  engine::Node* getValueNode() override;
  bool onTouchTitle() override;

 private:
  std::unique_ptr<Menu> _menu;
};

}  // namespace Config
