#pragma once
// The script's album steps, for runs on completed data (--comp-data), where every album entry is open:
// "relock-movie ID" removes a movie's row so it can be paid open again; "reset-servant ID" puts a servant
// back at level 1 and clears every favourite (and the changes counted since the last favourite video), so
// a level-up and a favourite can be shown.
#include <string>

namespace player {

class GameLogPrinter;

void relockMovie(const std::string& id, GameLogPrinter& printer);
void resetServant(const std::string& id, GameLogPrinter& printer);

}  // namespace player
