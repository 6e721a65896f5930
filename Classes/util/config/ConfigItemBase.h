#pragma once
// The base of every developer-menu item: a title, a kind, an optional event name and a save flag. An item
// gives the nodes of its row (a title node and a value node, new ones for every page built), its value as
// text for the settings file, and takes a value back from that file.
//
// The nodes of a row call back into their item, so an item must outlive the pages that show it (the menu
// tree lives as long as the manager that owns it).
#include <functional>
#include <memory>
#include <string>

#include "util/config/ConfigDefine.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Config {

class Menu;

class ItemBase {
 public:
  class Impl;

  ItemBase(const std::string& title, ITEM_TYPE type);
  virtual ~ItemBase();
  ItemBase(const ItemBase&) = delete;
  ItemBase& operator=(const ItemBase&) = delete;

  // A title node whose touch calls onTouchTitle.
  virtual engine::Node* getTitleNode();
  // None here.
  virtual engine::Node* getValueNode();
  // The value as the settings file keeps it; empty here.
  virtual std::string getSaveValue() const;
  // Takes a value from the settings file; ignored here.
  virtual void setSaveValue(const std::string& text);
  // Whether a touch on the title was taken; false here.
  virtual bool onTouchTitle();

  const std::string& getTitle() const;
  ITEM_TYPE getType() const;
  // When set, every change of the value dispatches EventChangeValue under this name.
  const std::string& getEventStr() const;
  void setEventStr(const std::string& name);
  // Only items with the flag (set by default) are written to the settings file.
  bool getIsSave() const;
  void setIsSave(bool save);
  Menu* getParent() const;

 protected:
  // Store the value through the pointer, then tell the listeners of the event name, if any.
  void setValue(bool* target, bool value);
  void setValue(int* target, int value);

  // A value label (font size 30) whose touch inside runs `onTouch`, which answers the new text; the label
  // then shows it and keeps the size it had.
  static engine::Label* createValueLabel(const std::string& text, std::function<std::string()> onTouch);

 private:
  std::unique_ptr<Impl> _impl;
};

class ItemBase::Impl {
 public:
  Impl(ItemBase* item, const std::string& title, ITEM_TYPE type) : _title(title), _type(type), _item(item) {}
  virtual ~Impl() = default;

  virtual const std::string& getTitle() const { return _title; }
  virtual const std::string& getEventStr() const { return _eventStr; }
  virtual void setEventStr(const std::string& name) { _eventStr = name; }
  virtual ItemBase* getItemBase() const { return _item; }
  virtual Menu* getParent() const { return _parent; }
  virtual ITEM_TYPE getType() const { return _type; }
  virtual bool getIsSave() const { return _isSave; }
  virtual void setIsSave(bool save) { _isSave = save; }

 private:
  std::string _title;
  std::string _eventStr;
  Menu* _parent = nullptr;
  ITEM_TYPE _type;
  ItemBase* _item;
  bool _isSave = true;
};

}  // namespace Config
