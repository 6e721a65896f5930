/*
 * Defines the log switches and builds the menu that edits them. Items point straight at these
 * globals, which outlive them, and the item titles also serve as keys in the settings file, so
 * renaming one loses its stored value.
 */
#include "util/config/ConfigLogMenu.h"

#include "util/config/ConfigItemBool.h"
#include "util/config/ConfigItemStepInt.h"
#include "util/config/ConfigItemSubMenu.h"

bool gComDetailPrint = true;
int gComLogFile = 1;
int gComTimeStampPrints = 1;
bool gComLogFilter = true;
bool gComLogWrite = true;

namespace Config {

ItemSubMenu* createConfigMenu() {
  auto* item = new ItemSubMenu("Log");
  Menu* menu = item->getMenu();
  menu->addItem(new ItemBool("Log Detail Print", &gComDetailPrint));
  auto* file = new ItemStepInt("Log File", &gComLogFile);
  file->addValue(0, "出")->addValue(1, "");
  menu->addItem(file);
  auto* stamp = new ItemStepInt("Time Stamp Prints", &gComTimeStampPrints);
  stamp->addValue(0, "msec")->addValue(1, "sec");
  menu->addItem(stamp);
  menu->addItem(new ItemBool("Log Filter", &gComLogFilter));
  return item;
}

// Writes the variables directly: no change event is sent, and existing step items keep their
// current entry.
void resetLogSwitches() {
  gComDetailPrint = true;
  gComLogFile = 1;
  gComTimeStampPrints = 1;
  gComLogFilter = true;
  gComLogWrite = true;
}

}  // namespace Config
