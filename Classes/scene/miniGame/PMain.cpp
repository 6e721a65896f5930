/*
 * Runs play. Entering starts the timer and resumes the characters, which suits a return from the
 * pause as well, since the timer's start() also lifts a pause.
 */
#include "scene/miniGame/PMain.h"

#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGCharaView.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/MGMoveSimple01.h"
#include "scene/miniGame/MGTimer.h"
#include "scene/miniGame/MGView.h"
#include "scene/miniGame/data/MGDataStage.h"

namespace MiniGame {

void PMain::init() {
  MGManager::getInstance()->getTimer()->start();
  MGManager::getInstance()->getCharaManager()->resume();
}

void PMain::proc() {
  MGManager* manager = MGManager::getInstance();
  // Adds the timer's own frame time, so spawns follow the same clock as the count-down.
  _time += manager->getTimer()->getDeltaTime();
  const std::shared_ptr<MGDataStage> stage = getModel()->getStage();
  if (_time < stage->getNextInterval()) return;
  // An empty pool spawns nothing, but the interval starts over as for a spawn.
  if (MGCharaBase* chara = manager->getCharaManager()->getChara(std::make_shared<MGMoveSimple01>())) {
    getView()->getCharaView()->addChara(chara);
  }
  // Any surplus is dropped: a spawn at 3.01 for an interval of 3 counts on from 0.
  _time = 0;
  stage->updateInterval();
}

}  // namespace MiniGame
