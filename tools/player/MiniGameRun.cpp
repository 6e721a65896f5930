/*
 * Drives the mini game from afterFrame as a one-way sequence: house settled, game started, taps
 * sent and moments watched, game left, title reached, finished. The frame fields hold when a stage
 * was first seen, with -1 for not yet, and delays are counted from them, so the frame number
 * passed in must not go back. watch() handles the captures and is called only while the game scene
 * is the running one.
 */
#include "tools/player/MiniGameRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/math/Color.h"
#include "engine/testing/TestDriver.h"
#include "scene/BaseScene.h"
#include "scene/SceneUtil.h"
#include "scene/house/SceneHouse.h"
#include "scene/miniGame/MGCharaView.h"
#include "scene/miniGame/MGControl.h"
#include "scene/miniGame/MGScene.h"
#include "scene/miniGame/MGUIPause.h"
#include "scene/miniGame/MGUITimeLimit.h"
#include "scene/miniGame/MGView.h"
#include "scene/result/ResultScene.h"
#include "scene/title/SceneTitle.h"
#include "tools/player/Captures.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

constexpr double kFramesPerSecond = 60;
// The house has settled this long after it took over.
constexpr long kHouseSettleFrames = 30;
// A moment is captured this long after it began: a square is well on screen, a fade-in is over.
constexpr long kMomentFrames = 18;

// Rounds to the nearest frame, so 5 s is 300 frames and 0.01 s is 1.
long framesOf(double seconds) { return std::lround(seconds * kFramesPerSecond); }

MiniGameOptions inTimeOrder(MiniGameOptions options) {
  // afterFrame stops at the first tap not yet due, so the taps must be in time order; the stable
  // sort keeps taps of the same second as given.
  std::stable_sort(options.taps.begin(), options.taps.end(),
                   [](const MiniGameTap& a, const MiniGameTap& b) { return a.seconds < b.seconds; });
  return options;
}

}  // namespace

std::string miniGameSceneName(BaseScene* scene) {
  if (dynamic_cast<MiniGame::MGScene*>(scene)) return "minigame";
  if (dynamic_cast<Result::ResultScene*>(scene)) return "result";
  return std::string();
}

std::string miniGameQualifiedName(const std::string& name) {
  if (name == "minigame") return "MiniGame::MGScene";
  if (name == "result") return "Result::ResultScene";
  return std::string();
}

MiniGameRun::MiniGameRun(const MiniGameOptions& options, GameLogPrinter& printer, Captures& captures)
    : _options(inTimeOrder(options)), _printer(printer), _captures(captures) {}

void MiniGameRun::afterFrame(long frame) {
  if (!_options.start || _finished) return;
  BaseScene* running = SceneUtil::getRunningBaseScene();

  if (!_started) {
    if (!dynamic_cast<house::SceneHouse*>(running)) return;
    if (_houseSince < 0) _houseSince = frame;
    if (frame - _houseSince < kHouseSettleFrames) return;
    _started = true;
    _printer.print("mini game: started from the house");
    SceneUtil::replaceScene(MiniGame::MGScene::createScene(), engine::Color3B::BLACK);
    return;
  }

  auto* game = dynamic_cast<MiniGame::MGScene*>(running);
  // The game's clock starts at the first frame its scene is the running one, not when the scene
  // change was asked for.
  if (game && _gameSince < 0) _gameSince = frame;
  if (_gameSince < 0) return;

  // More than one tap can fall due in a frame. The clock goes on after the game scene is left,
  // which lets a tap reach the result screen.
  while (_nextTap < _options.taps.size() && frame - _gameSince >= framesOf(_options.taps[_nextTap].seconds)) {
    const MiniGameTap& tap = _options.taps[_nextTap++];
    char line[160];
    std::snprintf(line, sizeof line, "tap: (%.0f, %.0f) at %.2f s of the mini game, on %s", tap.x, tap.y,
                  tap.seconds, running ? miniGameQualifiedName(miniGameSceneName(running)).c_str() : "a transition");
    _printer.print(line);
    engine::TestDriver::tap(engine::Vec2(tap.x, tap.y));
  }

  if (game && game->getControl() && game->getControl()->getView()) {
    MiniGame::MGView* view = game->getControl()->getView();
    watch(frame, view->getCharaView()->getChildrenCount() > 0, _playing);
    watch(frame, view->getPause()->isVisible(), _pause);
    watch(frame, view->getTimeLimit()->isVisible(), _finish);
  }
  // Reached only once the game has been seen, so the house or the fade before it does not count as
  // leaving.
  if (!game) _left = true;

  if (_left && dynamic_cast<title::SceneTitle*>(running)) {
    if (_titleSince < 0) _titleSince = frame;
    // After the title's own settle capture.
    if (frame - _titleSince > kHouseSettleFrames) {
      _finished = true;
      _printer.print("mini game: back at the title");
    }
  }
}

void MiniGameRun::watch(long frame, bool shown, Moment& moment) {
  if (moment.done) return;
  if (!shown) {
    // A moment that goes away before its capture starts over, and its line is printed again the
    // next time it shows.
    moment.seenAt = -1;
    return;
  }
  if (moment.seenAt < 0) {
    moment.seenAt = frame;
    _printer.print(moment.line);
  }
  if (frame - moment.seenAt < kMomentFrames) return;
  moment.done = true;
  // A failure sticks: later successful captures do not clear it.
  if (_captures.enabled()) _captureFailed |= !_captures.take(moment.name, stamp(frame), moment.line);
}

}  // namespace player
