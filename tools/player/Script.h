#pragma once
// Scripted input for the house: taps, drags, back presses and captures at given seconds after the house
// took over. One action a line; blank lines and lines starting with "#" are skipped:
//
//   2.0 tap 375 452            a tap at design coordinates (origin bottom left)
//   4.0 drag 350 550 200 400 0.5   finger down, moved over 0.5 s (default 0.3), lifted
//   6.0 back                   the device's back key
//   7.0 capture album          a capture named "album" (with --capture)
//   8.0 shop 1                 opens the shop on a tab (0 medal, 1 item, 2 gacha) over the running scene
//   8.5 grant 0 20000          gives the player 20000 of a plain item type (0 coins, 1 medals...)
//   9.0 trade                  shows the house's trade button, which the game keeps hidden
//   9.5 trade-exchange 1       runs exchange 1 in the open trade dialog, as its card's button would
//   10.0 medal                 opens the medal tab (no screen shows it) in a dialog of the player's own
//   9.0 relock-movie 24        the movie's row removed, so it can be paid open again (AlbumStep.h)
//   9.5 reset-servant 1        the servant back at level 1, and no servant a favourite (AlbumStep.h)
#include <string>
#include <vector>

namespace player {

class Captures;
class GameLogPrinter;

class Script {
 public:
  struct Action {
    double at = 0;  // seconds after the house took over
    std::string kind;
    float x = 0, y = 0, toX = 0, toY = 0;
    double seconds = 0.3;  // of a drag
    std::string name;      // of a capture
  };

  // False, with the line on stderr, when the file cannot be read or a line is not understood.
  bool load(const std::string& path);
  bool empty() const { return actions_.empty(); }
  // Seconds after the house took over of the last action, drags included.
  double lastSecond() const;

  // Runs what is due at this frame of the house (0 = the frame it took over); true while all captures
  // could be written.
  bool run(long houseFrame, int framesPerSecond, GameLogPrinter& printer, Captures& captures,
           const std::string& when);

  const std::vector<Action>& actions() const { return actions_; }

 private:
  struct Drag {
    Action action;
    long begin = 0;
    long end = 0;
  };

  std::vector<Action> actions_;
  size_t next_ = 0;
  std::vector<Drag> drags_;
};

}  // namespace player
