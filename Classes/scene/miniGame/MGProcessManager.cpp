/*
 * Passes the singleton's model on as a raw pointer, so MGManager::init must have run before.
 */
#include "scene/miniGame/MGProcessManager.h"

#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"

namespace MiniGame {

void MGProcessManager::setup(MGControl* control, MGView* view) {
  setScreen(control, MGManager::getInstance()->getModel().get(), view);
}

}  // namespace MiniGame
