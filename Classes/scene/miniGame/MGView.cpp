/*
 * Creates the parts of the screen and stacks them by z order, with the finish notice above the
 * pause menu. The pause button only raises EventPause, so the view itself changes no phase. The
 * common services must exist before init(), since the window size is read from them.
 */
#include "scene/miniGame/MGView.h"

#include <memory>

#include "engine/ui/Button.h"
#include "scene/miniGame/MGCharaView.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/MGUIPause.h"
#include "scene/miniGame/MGUIScore.h"
#include "scene/miniGame/MGUITimeLimit.h"
#include "scene/miniGame/MGUITimer.h"
#include "scene/miniGame/TextButton.h"
#include "util/EventManager.h"

namespace MiniGame {

bool MGView::init() {
  if (!engine::Layer::init()) return false;
  _charaView = MGCharaView::create();
  _score = MGUIScore::create();
  _timer = MGUITimer::create();
  _pause = MGUIPause::create();
  _timeLimit = MGUITimeLimit::create();
  addChild(_charaView, kZCharaView);
  addChild(_score, kZScore);
  addChild(_timer, kZTimer);
  addChild(_pause, kZPause);
  addChild(_timeLimit, kZTimeLimit);

  _btnPause = createTextButton("[一時停止]", engine::Vec2(common->getWinWidth() - kPauseButtonInset, common->getWinHeight()),
                               [] { EventManager::safeTrigger(std::make_shared<EventPause>()); });
  // Anchored at its top right corner: on a window 800 wide the button's right edge lies at 700.
  _btnPause->setAnchorPoint(engine::Vec2(1, 1));
  addChild(_btnPause);
  scheduleUpdate();
  return true;
}

}  // namespace MiniGame
