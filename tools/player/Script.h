#pragma once
// The player's script: one step a line, run one after the other from the first frame; blank lines and
// lines starting with "#" are skipped. Coordinates are design units, origin bottom left; LIMIT and S are
// seconds of game time.
//
//   tap X Y                     a tap (one that lands on nothing passes; the next wait tells)
//   drag X Y TOX TOY [S]        finger down, moved over S (default 0.3), lifted
//   back                        the device's back key
//   wait S                      lets S seconds pass
//   wait-scene NAME LIMIT       until the running scene is NAME (splash, title, house, album, minigame,
//                               result)
//   wait-dialog CLASS LIMIT     until a dialog of CLASS (e.g. ShopDialog) is shown, its pop-in over
//   wait-no-dialog LIMIT        until no dialog is shown
//   dismiss LIMIT               until no dialog is shown, with the back key on each one once its pop-in is
//                               over (for dialogs that come only with some seeds)
//   tap-servant LIMIT           until a visiting servant stands in the room, then taps it (ServantStep.h)
//   expect TEXT...              until a log line since the previous expect holds TEXT (10 s at most)
//   capture NAME                a capture named NAME (with --capture)
//   background S                the game goes to the background for S seconds and comes back
//   billing bought|cancelled|network-error|error     the simulated store's next purchases
//   videos rewarded|unrewarded  whether the simulated videos reward
//   cloud answer|silent|garbage how the simulated cloud answers
//   strict                      at the end, an error line of the log that no expect step names fails the run
//   shop TAB                    opens the shop on a tab (0 medal, 1 item, 2 gacha) over the running scene
//   grant TYPE QTY              gives QTY of a plain item type (0 coins, 1 medals...)
//   mini-game                   starts the mini game
//   trade                       shows the house's trade button, which the game keeps hidden
//   trade-exchange ID           runs exchange ID in the open trade dialog, as its card's button would
//   medal                       opens the medal tab (no screen shows it) in a dialog of the player's own
//   golden-card                 on the shelf's golden tab, taps the card of the first golden item owned
//   relock-movie ID             the movie's row removed, so it can be paid open again (AlbumStep.h)
//   reset-servant ID            the servant back at level 1, and no servant a favourite (AlbumStep.h)
//
// The older timed form puts seconds after the house took over before a step ("2.0 tap 375 452"): the
// step waits for that moment, and a timed drag goes on while the next steps run.
//
// A wait that runs out ends the run (exit 1) naming its line; a line not understood stops the run before
// the launch (exit 2) with its line number.
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace player {

class Captures;
class GameLogPrinter;

class Script {
 public:
  struct Action {
    int line = 0;
    double at = -1;  // seconds after the house took over; below 0 for an untimed step
    std::string kind;
    float x = 0, y = 0, toX = 0, toY = 0;
    double seconds = 0.3;  // of a drag, a wait, a limit, the background
    std::string name;      // of a capture, scene, dialog class, service setting, expected text
  };

  // What the running game tells the script and does for it.
  struct Game {
    std::function<std::string()> sceneName;
    // The classes of the dialogs shown whose pop-in is over; `any` also counts those still popping in.
    std::function<std::vector<std::string>(bool any)> dialogs;
    std::function<void(double seconds)> background;
    std::function<void()> startMiniGame;
  };

  // False, with the line on stderr, when the file cannot be read or a line is not understood.
  bool load(const std::string& path);
  // The same from a stream; the reason, "<source>:<line>: ...", in `error`.
  bool parse(std::istream& in, const std::string& source, std::string* error);
  bool empty() const { return actions_.empty(); }
  // Seconds after the house took over of the last timed step, drags included.
  double lastSecond() const;
  bool hasTimedSteps() const;
  bool strict() const;
  // The texts of the expect steps.
  std::vector<std::string> expectedTexts() const;

  // Runs what is due at this frame; houseFrame is below 0 until the house took over. False while all
  // captures could be written.
  bool run(long frame, long houseFrame, int framesPerSecond, const Game& game, GameLogPrinter& printer,
           Captures& captures, const std::string& when);
  // Every step ran (drags included).
  bool done() const { return next_ >= actions_.size() && drags_.empty(); }
  // The line of the wait that ran out; 0 while none did.
  int failedLine() const { return failedLine_; }

  const std::vector<Action>& actions() const { return actions_; }

 private:
  struct Drag {
    Action action;
    long begin = 0;
    long end = 0;
  };

  // True when the step at next_ is over (false: check again next frame).
  bool step(const Action& action, long frame, int framesPerSecond, const Game& game, GameLogPrinter& printer,
            Captures& captures, const std::string& when, bool* written);
  void moveDrags(long frame);

  std::vector<Action> actions_;
  size_t next_ = 0;
  long stepSince_ = -1;  // the frame the step at next_ began waiting
  size_t expectFrom_ = 0;
  long lastBack_ = -1;  // the frame of a dismiss step's last back key
  std::vector<Drag> drags_;
  int failedLine_ = 0;
};

}  // namespace player
