/*
 * Supplies the default behaviour of a menu row and the one path by which a changed value reaches
 * its variable and its listeners. Derived items call setValue, which writes through their pointer
 * and then dispatches an event if the item has an event name. Title, kind and flags live in the
 * Impl object.
 */
#include "util/config/ConfigItemBase.h"

#include "engine/2d/Label.h"
#include "engine/app/Director.h"
#include "engine/event/EventDispatcher.h"
#include "util/config/ConfigEvent.h"
#include "util/config/ConfigMenuTitleNode.h"
#include "util/config/ConfigTouch.h"

namespace Config {
namespace {

template <class T>
void storeAndTell(const std::string& eventName, T* target, T value) {
  // The store comes first, so a listener that reads the variable itself already sees the new
  // value. A null target skips only the store.
  if (target) *target = value;
  if (eventName.empty()) return;
  // The event is a local and its user data points into it, so a listener must copy the value and
  // not keep the pointer.
  EventChangeValue<T> event(eventName, value);
  engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

}  // namespace

ItemBase::ItemBase(const std::string& title, ITEM_TYPE type) : _impl(std::make_unique<Impl>(this, title, type)) {}

ItemBase::~ItemBase() = default;

engine::Node* ItemBase::getTitleNode() {
  // onTouchTitle is virtual, so a derived item changes what a touch does without building its own
  // node.
  return MenuTitleNode::create(getTitle(), [this] { return onTouchTitle(); });
}

engine::Node* ItemBase::getValueNode() { return nullptr; }

std::string ItemBase::getSaveValue() const { return std::string(); }

void ItemBase::setSaveValue(const std::string&) {}

bool ItemBase::onTouchTitle() { return false; }

const std::string& ItemBase::getTitle() const { return _impl->getTitle(); }
ITEM_TYPE ItemBase::getType() const { return _impl->getType(); }
const std::string& ItemBase::getEventStr() const { return _impl->getEventStr(); }
void ItemBase::setEventStr(const std::string& name) { _impl->setEventStr(name); }
bool ItemBase::getIsSave() const { return _impl->getIsSave(); }
void ItemBase::setIsSave(bool save) { _impl->setIsSave(save); }
Menu* ItemBase::getParent() const { return _impl->getParent(); }

void ItemBase::setValue(bool* target, bool value) { storeAndTell(getEventStr(), target, value); }

void ItemBase::setValue(int* target, int value) { storeAndTell(getEventStr(), target, value); }

engine::Label* ItemBase::createValueLabel(const std::string& text, std::function<std::string()> onTouch) {
  engine::Label* label = engine::Label::createWithSystemFont(text, "", 30);
  listenTouchInside(label, [label, onTouch = std::move(onTouch)] {
    // Read before setString, which may change the size; putting it back keeps the row's layout and
    // touch area steady when the text changes, as from "ON" to "OFF".
    const engine::Size previous = label->getContentSize();
    label->setString(onTouch());
    label->setContentSize(previous);
    return true;
  });
  return label;
}

}  // namespace Config
