#pragma once
// The player's command line.
#include <cstdio>
#include <string>

#include "tools/player/MiniGameOptions.h"

namespace player {

struct Options {
  static constexpr double kHouseSeconds = 5;
  // Without --seconds a start that never reaches the house ends here.
  static constexpr double kDefaultLimitSeconds = 120;

  // Game time to run; 0: until the house has run kHouseSeconds.
  double seconds = 0;
  std::string saveFolder = "./save/";
  std::string captureFolder;
  double captureEvery = 0;
  MiniGameOptions miniGame;
  // Input for the house (Script.h); without --seconds the run lasts until a second after its last action.
  std::string scriptFile;
  // Complete the player's data before the title's tap (CompData.h).
  bool compData = false;
  // Determinism (Determinism.h): the random seed, the frame clock's start, the time zone.
  bool seeded = false;
  unsigned seed = 0;
  std::string startText;
  long long startMillis = -1;
  std::string timeZone = "Asia/Tokyo";
  // Where to write the saved rows at the end (RowDump.h).
  std::string dumpRowsFile;
  bool help = false;
};

// False, with the reason on stderr, when the arguments are not understood.
bool parseOptions(int argc, char** argv, Options& options);
void printUsage(FILE* out);

}  // namespace player
