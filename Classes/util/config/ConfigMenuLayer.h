#pragma once
// The full-screen developer menu: a dimmed layer showing one page (Config::MenuBaseNode) at a time, from
// the manager's root menu down. A touch on a sub-menu's title goes to that menu (EventChangeMenu); a touch
// on the page title goes back to the menu before (EventChangePrevMenu), and does nothing on the root page.
// Closing writes the settings file.
//
// Nothing in the game opens it. Main thread only.
#include <memory>
#include <vector>

#include "engine/2d/LayerColor.h"

namespace engine {
class EventListenerCustom;
}

namespace Config {

class Menu;

class MenuLayer : public engine::LayerColor {
 public:
  class Impl;

  // A hidden layer. It is not autoreleased: the caller holds its one reference and releases it.
  static MenuLayer* createMenu();

  bool init() override;

  // Shows the root menu's page and lets it take touches.
  void open();
  // Writes the settings file, hides and pauses the layer and forgets the way back.
  void close();

  Menu* getCurrMenu() const;
  // The menus to go back to, the last one first to return to.
  const std::vector<Menu*>& getAddMenuList() const;

 protected:
  MenuLayer();
  ~MenuLayer() override;

 private:
  void changeMenu(Menu* menu);
  void changePrevMenu();
  void buildPage(Menu* menu);

  std::unique_ptr<Impl> _impl;
  engine::EventListenerCustom* _changeListener = nullptr;
  engine::EventListenerCustom* _prevListener = nullptr;
};

class MenuLayer::Impl {
 public:
  explicit Impl(MenuLayer* layer) : _layer(layer) {}
  virtual ~Impl() = default;

  virtual Menu*& getCurrMenu() { return _current; }
  virtual MenuLayer* getMenuLayer() const { return _layer; }
  virtual std::vector<Menu*>& getAddMenuList() { return _returnList; }

 private:
  Menu* _current = nullptr;
  MenuLayer* _layer;
  std::vector<Menu*> _returnList;
};

}  // namespace Config
