#pragma once
// The player's holdings as one line for the end of a run: coins, medals, badges, golden items, servants.
#include <string>

namespace player {

// "holdings: coins 30, medals 200, badges [], golden [], servants []"
std::string describeHoldings();

}  // namespace player
