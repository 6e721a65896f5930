/*
 * Sends a figure across the screen: start() picks a side, draws a height from the stage's limit
 * for it, places the figure off that edge and runs a timed move that finishes with end(). The
 * limits must be in the stage record before start() is called.
 */
#include "scene/miniGame/MGMoveSimple01.h"

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "scene/miniGame/MGCharaBase.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/data/MGDataStage.h"

namespace MiniGame {

void MGMoveSimple01::start() {
  const int side = engine::random(0, 1);
  const std::shared_ptr<MGDataStage> stage = MGManager::getInstance()->getModel()->getStage();
  float distance = 0;
  if (side == 1) {
    const MGConst::LimitPos limit = stage->getLimitPosLeft();
    initSetLeft(engine::random(limit.first, limit.second));
    // On a window 800 wide, the centre of a figure 40 wide goes from -20 to 780, its leading edge
    // just reaching the far side.
    distance = common->getWinWidth();
  } else {
    const MGConst::LimitPos limit = stage->getLimitPosRight();
    initSetRight(engine::random(limit.first, limit.second));
    distance = -common->getWinWidth();
  }
  // The figure owns this movement, so the call cannot outlive it.
  getChara()->runAction(engine::Sequence::create(engine::MoveBy::create(kCrossSeconds, engine::Vec2(distance, 0)),
                                                 engine::CallFunc::create([this] { end(); })));
}

}  // namespace MiniGame
