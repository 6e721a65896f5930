#pragma once
// The player's run of the mini game: started from the house once it is shown, tapped as the options say,
// and captured at its moments (a square crossing, the pause menu, the finish notice). The result screen
// and the title are captured like every scene, as they settle.
#include <string>

#include "tools/player/MiniGameOptions.h"

class BaseScene;

namespace player {

class Captures;
class GameLogPrinter;

// "minigame" and "result" for the mini game's screens, empty for the others.
std::string miniGameSceneName(BaseScene* scene);
// "MiniGame::MGScene" and "Result::ResultScene"; empty for other names.
std::string miniGameQualifiedName(const std::string& name);

class MiniGameRun {
 public:
  MiniGameRun(const MiniGameOptions& options, GameLogPrinter& printer, Captures& captures);

  // Once per frame, after the frame ran.
  void afterFrame(long frame);

  // Started and not yet back at the title.
  bool running() const { return _options.start && !_finished; }
  // Back at the title after the mini game.
  bool finished() const { return _finished; }
  bool captureFailed() const { return _captureFailed; }

 private:
  struct Moment {
    const char* name;
    const char* line;
    long seenAt = -1;
    bool done = false;
  };

  void watch(long frame, bool shown, Moment& moment);

  const MiniGameOptions _options;
  GameLogPrinter& _printer;
  Captures& _captures;
  long _houseSince = -1;
  bool _started = false;
  long _gameSince = -1;
  size_t _nextTap = 0;
  bool _left = false;
  long _titleSince = -1;
  bool _finished = false;
  bool _captureFailed = false;
  Moment _playing{"mini-game-playing", "mini game: a square crosses"};
  Moment _pause{"mini-game-pause", "mini game: the pause menu is open"};
  Moment _finish{"mini-game-finish", "mini game: finish"};
};

}  // namespace player
