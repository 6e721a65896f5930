/*
 * Builds and swaps the pages of the developer menu. open builds the manager's root page; after
 * that two custom events drive the layer: one puts the current menu on the return list and builds
 * the chosen one, the other builds the list's last menu and drops it. Both paths and open end in
 * buildPage, which replaces the layer's children and records the menu as current. The current menu
 * and the return list live in Impl.
 */
#include "util/config/ConfigMenuLayer.h"

#include <functional>
#include <new>

#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "util/Singleton.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigItemBase.h"
#include "util/config/ConfigManager.h"
#include "util/config/ConfigMenu.h"
#include "util/config/ConfigMenuBaseNode.h"

namespace Config {
namespace {

// Visits parents before their children and leaves out the starting node, so open and close resume
// or pause the layer itself separately. The function must not add or remove children, since the
// lists are being walked.
void forEachDescendant(engine::Node* node, const std::function<void(engine::Node*)>& apply) {
  for (engine::Node* child : node->getChildren()) {
    apply(child);
    forEachDescendant(child, apply);
  }
}

}  // namespace

MenuLayer::MenuLayer() : _impl(std::make_unique<Impl>(this)) {}

MenuLayer::~MenuLayer() {
  // The listeners are not tied to the layer's node, so they would outlive it.
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // Both pointers stay null when init fails before it registers the listeners.
  if (_changeListener) dispatcher->removeEventListener(_changeListener);
  if (_prevListener) dispatcher->removeEventListener(_prevListener);
}

MenuLayer* MenuLayer::createMenu() {
  auto* layer = new (std::nothrow) MenuLayer();
  if (layer && layer->init()) return layer;
  delete layer;
  return nullptr;
}

bool MenuLayer::init() {
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  if (!initWithColor(engine::Color4B(0, 0, 0, 128), win.width, win.height)) return false;
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  _prevListener =
      dispatcher->addCustomEventListener(EventChangePrevMenu::NAME, [this](engine::EventCustom*) { changePrevMenu(); });
  _changeListener = dispatcher->addCustomEventListener(EventChangeMenu::NAME, [this](engine::EventCustom* event) {
    // The cast is unchecked: the event's user data must be a Menu pointer or null, and null is
    // ignored.
    if (auto* menu = static_cast<Menu*>(event->getUserData())) changeMenu(menu);
  });
  setVisible(false);
  return true;
}

Menu* MenuLayer::getCurrMenu() const { return _impl->getCurrMenu(); }

const std::vector<Menu*>& MenuLayer::getAddMenuList() const { return _impl->getAddMenuList(); }

void MenuLayer::open() {
  setVisible(true);
  resume();
  if (Menu* root = Singleton<Manager>::getInstance()->getRootMenu()) buildPage(root);
  // Comes after buildPage so that the new page's nodes are reached too.
  forEachDescendant(this, [](engine::Node* node) { node->resume(); });
}

void MenuLayer::close() {
  Singleton<Manager>::getInstance()->save();
  setVisible(false);
  _impl->getAddMenuList().clear();
  pause();
  forEachDescendant(this, [](engine::Node* node) { node->pause(); });
}

void MenuLayer::changeMenu(Menu* menu) {
  // The push must come before buildPage, which overwrites the current menu. Going from A to B
  // leaves A on the list; going back builds A and empties it.
  _impl->getAddMenuList().push_back(getCurrMenu());
  buildPage(menu);
}

void MenuLayer::changePrevMenu() {
  std::vector<Menu*>& list = _impl->getAddMenuList();
  if (list.empty()) return;
  // Calls buildPage rather than changeMenu, so the page being left is not put on the return list.
  buildPage(list.back());
  list.pop_back();
}

void MenuLayer::buildPage(Menu* menu) {
  if (!menu) return;
  removeAllChildren();
  const int w = static_cast<int>(getContentSize().width);
  const int h = static_cast<int>(getContentSize().height);
  MenuBaseNode* page = MenuBaseNode::create(menu->getTitle(), w, h);
  page->setPosition(static_cast<float>(w / 2), static_cast<float>(h / 2));
  const float bodyWidth = page->getBodySize().width;
  for (ItemBase* item : menu->getChildren()) {
    engine::Node* title = item->getTitleNode();
    // In a body 600 wide the title gets 300 and the value 280; heights stay as they are.
    if (title) title->setContentSize(engine::Size(bodyWidth * 0.5f, title->getContentSize().height));
    engine::Node* value = item->getValueNode();
    if (value) value->setContentSize(engine::Size(bodyWidth * 0.5f - 20, value->getContentSize().height));
    page->addItem(title, value);
  }
  addChild(page);
  page->addFinish();
  _impl->getCurrMenu() = menu;
}

}  // namespace Config
