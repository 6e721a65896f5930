#pragma once
// The script's "golden-card" step: on the open shelf's golden tab, the card of the first golden item owned
// is tapped, as a finger on it would, so a script need not know which one the gacha drew.
namespace player {

class GameLogPrinter;

void tapOwnedGoldenCard(GameLogPrinter& printer);

}  // namespace player
