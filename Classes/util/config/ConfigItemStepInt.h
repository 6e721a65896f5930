#pragma once
// A step list over an int, kept in the settings file in decimal.
#include <string>

#include "util/config/ConfigItemStepBase.h"

namespace Config {

class ItemStepInt : public ItemStepBase<int> {
 public:
  // The int must outlive the item.
  ItemStepInt(const std::string& title, int* value);
};

}  // namespace Config
