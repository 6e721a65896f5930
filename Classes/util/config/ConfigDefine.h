#pragma once
// The kinds of developer-menu items; the numbers are the stored values.
namespace Config {

enum ITEM_TYPE {
  ITEM_SUB_MENU = 0,  // opens another menu
  ITEM_STEP = 2,      // steps through a list of integer values
  ITEM_BOOL = 4,      // an on/off switch
};

}  // namespace Config
