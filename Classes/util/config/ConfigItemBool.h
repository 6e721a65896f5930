#pragma once
// An on/off switch over a bool: shown as "ON" or "OFF", a touch on the value flips it; kept in the
// settings file as "TRUE" or "FALSE".
#include <string>

#include "engine/base/RefPtr.h"
#include "util/config/ConfigItemBase.h"

namespace Config {

class ItemBool : public ItemBase {
 public:
  // The bool must outlive the item.
  ItemBool(const std::string& title, bool* value);
  ~ItemBool() override;

  engine::Node* getValueNode() override;
  std::string getSaveValue() const override;
  // Anything but "TRUE" switches it off.
  void setSaveValue(const std::string& text) override;

  // Flips the value, as a touch on the value does.
  void toggle();
  const std::string& getText() const;

 private:
  bool* _value;
  std::string _onText = "ON";
  std::string _offText = "OFF";
  engine::RefPtr<engine::Label> _label;  // of the page built last
};

}  // namespace Config
