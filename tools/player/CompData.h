#pragma once
// --comp-data: before the title's tap, the player's data are completed with the title's developer
// shortcut (every servant at the top level, favourites, every motion, the last affection level), so the
// house starts as a long-played game. The tap waits until the data are complete.
namespace player {

class GameLogPrinter;

class CompData {
 public:
  explicit CompData(bool enabled) : _enabled(enabled) {}
  // Whether the title may be tapped now; the first call starts the completion.
  bool readyForTap(GameLogPrinter& printer);

 private:
  bool _enabled = false;
  bool _started = false;
  bool _done = false;
};

}  // namespace player
