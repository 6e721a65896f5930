#pragma once
// The log switches that the developer menu edits, and the "Log" menu over them. Nothing else in the game
// reads the switches.
namespace Config {
class ItemSubMenu;
}

extern bool gComDetailPrint;     // "Log Detail Print", true
extern int gComLogFile;          // "Log File", 1
extern int gComTimeStampPrints;  // "Time Stamp Prints", 1 (0 msec, 1 sec)
extern bool gComLogFilter;       // "Log Filter", true
extern bool gComLogWrite;        // no item; true

namespace Config {

// A new "Log" sub-menu item with its menu of four items: "Log Detail Print", "Log File",
// "Time Stamp Prints" and "Log Filter", in that order. The caller owns it.
ItemSubMenu* createConfigMenu();

// The switches' initial values again (tests).
void resetLogSwitches();

}  // namespace Config
