#pragma once
// One menu of the developer menu tree: a title and the items shown on its page, in order. The menu owns
// its items and deletes them with itself.
#include <memory>
#include <string>
#include <vector>

namespace Config {

class ItemBase;

class Menu {
 public:
  class Impl;

  explicit Menu(const std::string& title);
  ~Menu();
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  // Appends the item and takes it over; null is ignored.
  void addItem(ItemBase* item);
  const std::string& getTitle() const;
  const std::vector<ItemBase*>& getChildren() const;

 private:
  std::unique_ptr<Impl> _impl;
};

class Menu::Impl {
 public:
  Impl(Menu* menu, const std::string& title) : _menu(menu), _title(title) {}
  virtual ~Impl();

  virtual Menu* getMenu() const { return _menu; }
  virtual void setMenu(Menu* menu) { _menu = menu; }
  virtual const std::string& getMenuName() const { return _title; }
  virtual std::vector<ItemBase*>& getItemList() { return _items; }

 private:
  Menu* _menu;
  std::string _title;
  std::vector<ItemBase*> _items;  // owned
};

}  // namespace Config
