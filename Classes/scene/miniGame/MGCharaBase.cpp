/*
 * Ties a figure's stay on screen to its movement: setMove makes the movement's end call dispose,
 * and start shows the figure before running it.
 */
#include "scene/miniGame/MGCharaBase.h"

#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGMoveBase.h"

namespace MiniGame {

void MGCharaBase::setup(MGCharaManager* manager) {
  _manager = manager;
  doSetup();
  common->setActive(this, false);
}

void MGCharaBase::start() {
  common->setActive(this, true);
  if (_move) _move->start();
}

void MGCharaBase::dispose() {
  // Stops a figure never handed out; after a return the flag stays true, and the pool ignores the
  // repeat.
  if (!_isUsed) return;
  if (_manager) _manager->dispose(this);
  removeFromParent();
}

void MGCharaBase::setMove(const std::shared_ptr<MGMoveBase>& move) {
  _move = move;
  if (_move) _move->setFuncEnd([this] { dispose(); });
}

}  // namespace MiniGame
