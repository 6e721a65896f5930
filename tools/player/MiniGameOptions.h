#pragma once
// The player's mini-game options: --mini-game starts the mini game once the house is shown, and each
// --mini-game-tap S@X,Y taps the design point (X, Y) S seconds after the mini game took over.
#include <cstdio>
#include <string>
#include <vector>

namespace player {

struct MiniGameTap {
  double seconds = 0;
  float x = 0;
  float y = 0;
};

struct MiniGameOptions {
  bool start = false;
  std::vector<MiniGameTap> taps;
};

// "S@X,Y" with S above 0 and X, Y in the design area; false when it does not read so.
bool parseMiniGameTap(const std::string& text, MiniGameTap* tap);
void printMiniGameUsage(FILE* out);

}  // namespace player
