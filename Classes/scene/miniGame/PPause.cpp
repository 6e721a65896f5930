/*
 * Stops the timer and the characters, then opens the menu. The view is not paused, so the menu can
 * still fade.
 */
#include "scene/miniGame/PPause.h"

#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGTimer.h"
#include "scene/miniGame/MGUIPause.h"
#include "scene/miniGame/MGView.h"

namespace MiniGame {

void PPause::init() {
  MGManager::getInstance()->getTimer()->pause();
  MGManager::getInstance()->getCharaManager()->pause();
  getView()->getPause()->open();
}

}  // namespace MiniGame
