#pragma once
// The script's "shop" step: nothing in the house opens the shop yet, so the script opens it itself.
namespace player {

class GameLogPrinter;

// Opens the shop on the tab over the running scene and logs every item it reports as bought.
void openShop(int tab, GameLogPrinter& printer);

// The script's "grant" step: gives the player an amount of a plain item type (coins, medals...) in one
// transaction, so a scripted run can afford what it shows.
void grantItem(int type, long long qty, GameLogPrinter& printer);

}  // namespace player
