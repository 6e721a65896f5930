/*
 * Turns a tap argument into a MiniGameTap and prints the options' help. parseMiniGameTap walks the
 * text once: readNumber reads a number and moves the cursor to where it stopped, and the separator
 * there must match before the next number is read.
 */
#include "tools/player/MiniGameOptions.h"

#include <cmath>
#include <cstdlib>

namespace player {
namespace {

// The number at the start of text, and where it ended; false for none or a non-finite one.
bool readNumber(const char* text, double* out, const char** end) {
  char* stop = nullptr;
  *out = std::strtod(text, &stop);
  *end = stop;
  // strtod leaves stop at text when it finds no number, and it accepts "inf" and "nan", so both
  // tests are needed.
  return stop != text && std::isfinite(*out);
}

}  // namespace

bool parseMiniGameTap(const std::string& text, MiniGameTap* tap) {
  double seconds = 0;
  double x = 0;
  double y = 0;
  const char* at = text.c_str();
  // For "5@600,1310" the cursor stops at '@', then at ',', then at the terminator, which rules out
  // trailing characters.
  if (!readNumber(at, &seconds, &at) || *at != '@') return false;
  if (!readNumber(at + 1, &x, &at) || *at != ',') return false;
  if (!readNumber(at + 1, &y, &at) || *at != '\0') return false;
  if (seconds <= 0 || x < 0 || x > 750 || y < 0 || y > 1334) return false;
  // tap is written only after the whole text has passed, so a failed parse leaves it as it was.
  tap->seconds = seconds;
  tap->x = static_cast<float>(x);
  tap->y = static_cast<float>(y);
  return true;
}

void printMiniGameUsage(FILE* out) {
  std::fprintf(out,
               "  --mini-game          once the house is shown, start the mini game through a black fade\n"
               "                       (no screen of the game opens it); with --capture, the game in play,\n"
               "                       the pause menu and the finish notice are captured as they show, and\n"
               "                       without --seconds the run ends when the title is shown again\n"
               "  --mini-game-tap S@X,Y  tap the design point (X, Y), y up, S seconds after the mini game took\n"
               "                       over; repeat it for more taps (for example 5@600,1310 on the pause\n"
               "                       button, 7@375,667 on \"[ゲームに戻る]\", 37@375,567 on the result's\n"
               "                       \"[タイトルに戻る]\")\n");
}

}  // namespace player
