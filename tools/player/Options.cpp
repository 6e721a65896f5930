/*
 * Reads the command line into Options and prints the help. parseOptions first walks the arguments
 * and checks the values that can be judged alone, then checks the combinations, since options may
 * come in any order. A failure prints one line to stderr and returns false with Options possibly
 * part filled, so a caller must not use it then. As a side effect the time zone is applied here,
 * because the start time is read in it.
 */
#include "tools/player/Options.h"

#include <cmath>
#include <cstdlib>

#include "tools/player/Determinism.h"

namespace player {
namespace {

// Takes the whole text as a number of seconds above 0. out is written even when the answer is
// false.
bool parseSeconds(const char* text, double* out) {
  char* end = nullptr;
  *out = std::strtod(text, &end);
  // end equal to text means no number, and a character left at end means trailing text, so "5s"
  // fails. strtod accepts "inf" and "nan", which isfinite turns away.
  return end && end != text && *end == '\0' && std::isfinite(*out) && *out > 0;
}

}  // namespace

void printUsage(FILE* out) {
  // This text has one conversion, %.0f, filled by kHouseSeconds and shown as 5. A literal percent
  // sign added to it must be doubled.
  std::fprintf(out,
               "Usage: wumbleton-play [--seconds S] [--save DIR] [--capture DIR [--capture-every S]] [--script FILE]\n"
               "                     [--comp-data] [--seed N] [--start-time T] [--time-zone Z] [--dump-rows FILE] [--help]\n"
               "Launches the game headless on the simulated phone, taps the title once it is shown and runs\n"
               "at 60 frames per second of game time.\n"
               "  --seconds S          seconds of game time to run (default: until the house has run %.0f s)\n"
               "  --save DIR           the game's writable folder: database and settings (default ./save/);\n"
               "                       a second run from the same folder continues the saved game\n"
               "  --capture DIR        write a PNG of each scene as it settles, of the loading screen, and of\n"
               "                       the last frame, numbered in order, and at the end DIR/index.html, a\n"
               "                       page of them all under the run's closing lines\n"
               "  --capture-every S    also write a capture every S seconds of game time\n"
               "  --script FILE        taps, drags, back presses and captures at seconds after the house took\n"
               "                       over (see tools/player/Script.h)\n"
               "  --comp-data          before the title's tap, complete the player's data: every servant at the\n"
               "                       top level, favourites, every motion, the last affection level\n"
               "  --seed N             seeds the game's random source and the servants' parade with N\n"
               "  --start-time T       the game's clock starts at T, \"YYYY/MM/DD hh:mm:ss\" (default: now)\n"
               "  --time-zone Z        the run's time zone (default Asia/Tokyo)\n"
               "  --dump-rows FILE     at the end, write every saved table row and setting to FILE\n"
               "  --help               show this text\n",
               Options::kHouseSeconds);
  printMiniGameUsage(out);
  std::fprintf(out,
               "Exits with status 1 when the start does not reach the house, when pictures or animation files\n"
               "were missing, or when a capture or the page could not be written.\n");
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Help ends parsing at once: later arguments are not read, and the checks after the loop and
    // the time zone are skipped.
    if (arg == "--help" || arg == "-h") {
      options.help = true;
      return true;
    }
    // An option that needs a value but comes last fails its test below and ends in the unknown or
    // incomplete message. Otherwise the next word is taken as the value whatever it looks like, so
    // "--save --seed" names a folder "--seed".
    const bool hasValue = i + 1 < argc;
    if (arg == "--seconds" && hasValue) {
      if (!parseSeconds(argv[++i], &options.seconds)) {
        std::fprintf(stderr, "wumbleton-play: --seconds needs seconds above 0, not '%s'\n", argv[i]);
        return false;
      }
    } else if (arg == "--save" && hasValue) {
      options.saveFolder = argv[++i];
    } else if (arg == "--script" && hasValue) {
      options.scriptFile = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      char* end = nullptr;
      const unsigned long seed = std::strtoul(argv[++i], &end, 10);
      // strtoul accepts a minus sign and wraps the value, so a leading '-' is refused by itself.
      // 4294967295 passes; with a 64-bit unsigned long, 4294967296 fails the range test.
      if (!end || end == argv[i] || *end != '\0' || seed > 0xffffffffUL || argv[i][0] == '-') {
        std::fprintf(stderr, "wumbleton-play: --seed needs a number 0-4294967295, not '%s'\n", argv[i]);
        return false;
      }
      // Kept apart from the value because 0 is a valid seed.
      options.seeded = true;
      options.seed = static_cast<unsigned>(seed);
    } else if (arg == "--start-time" && hasValue) {
      options.startText = argv[++i];
    } else if (arg == "--time-zone" && hasValue) {
      options.timeZone = argv[++i];
    } else if (arg == "--dump-rows" && hasValue) {
      options.dumpRowsFile = argv[++i];
    } else if (arg == "--comp-data") {
      options.compData = true;
    } else if (arg == "--capture" && hasValue) {
      options.captureFolder = argv[++i];
    } else if (arg == "--capture-every" && hasValue) {
      if (!parseSeconds(argv[++i], &options.captureEvery)) {
        std::fprintf(stderr, "wumbleton-play: --capture-every needs seconds above 0, not '%s'\n", argv[i]);
        return false;
      }
    } else if (arg == "--mini-game") {
      options.miniGame.start = true;
    } else if (arg == "--mini-game-tap" && hasValue) {
      MiniGameTap tap;
      if (!parseMiniGameTap(argv[++i], &tap)) {
        std::fprintf(stderr, "wumbleton-play: --mini-game-tap needs S@X,Y (seconds above 0, a design point), not '%s'\n",
                     argv[i]);
        return false;
      }
      // Repeated taps add up, while a repeated single-value option keeps its last value.
      options.miniGame.taps.push_back(tap);
    } else {
      std::fprintf(stderr, "wumbleton-play: unknown or incomplete argument '%s'\n", arg.c_str());
      return false;
    }
  }
  // captureEvery is 0 unless the option was read, since parseSeconds refuses 0.
  if (options.captureEvery > 0 && options.captureFolder.empty()) {
    std::fprintf(stderr, "wumbleton-play: --capture-every needs --capture DIR\n");
    return false;
  }
  if (!options.miniGame.taps.empty() && !options.miniGame.start) {
    std::fprintf(stderr, "wumbleton-play: --mini-game-tap needs --mini-game\n");
    return false;
  }
  // The start time reads in the run's time zone.
  useTimeZone(options.timeZone);
  // Without --start-time the text is empty, the parse is skipped and startMillis keeps its default
  // of -1.
  if (!options.startText.empty() && !parseStartTime(options.startText, &options.startMillis)) {
    std::fprintf(stderr, "wumbleton-play: --start-time needs \"YYYY/MM/DD hh:mm:ss\", not '%s'\n",
                 options.startText.c_str());
    return false;
  }
  // The default folder is not empty, so only a --save with an empty value gets here.
  if (options.saveFolder.empty()) {
    std::fprintf(stderr, "wumbleton-play: --save needs a folder\n");
    return false;
  }
  return true;
}

}  // namespace player
