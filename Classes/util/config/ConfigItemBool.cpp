/*
 * Connects a bool variable to its row and its saved text; touches and loaded settings both go
 * through setValue, so either way of changing it notifies listeners.
 */
#include "util/config/ConfigItemBool.h"

#include "engine/2d/Label.h"

namespace Config {

ItemBool::ItemBool(const std::string& title, bool* value) : ItemBase(title, ITEM_BOOL), _value(value) {}

ItemBool::~ItemBool() = default;

// A null pointer reads as off. Both texts are members, so the returned reference lives as long as
// the item.
const std::string& ItemBool::getText() const { return _value && *_value ? _onText : _offText; }

engine::Node* ItemBool::getValueNode() {
  _label = createValueLabel(getText(), [this] {
    toggle();
    return getText();
  });
  return _label.get();
}

std::string ItemBool::getSaveValue() const { return _value && *_value ? "TRUE" : "FALSE"; }

void ItemBool::setSaveValue(const std::string& text) { setValue(_value, text == "TRUE"); }

void ItemBool::toggle() {
  if (_value) setValue(_value, !*_value);
}

}  // namespace Config
