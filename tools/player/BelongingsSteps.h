#pragma once
// Script steps for what no screen of the game opens: the house's trade button (created hidden), an exchange
// the trade lists without a card (while two or more are on offer), and the medal tab, which the shop dialog
// does not hold, in a dialog of the player's own.
#include <string>

namespace player {

class GameLogPrinter;

// Makes the running house's trade button visible (a tap then opens the trade).
void showTradeButton(GameLogPrinter& printer);
// Runs the exchange of that trade item id in the open trade dialog, as its card's button would.
void exchangeTrade(const std::string& id, GameLogPrinter& printer);
// Opens the medal tab over the running scene; it buys through the simulated billing store.
void openMedalTab(GameLogPrinter& printer);

}  // namespace player
