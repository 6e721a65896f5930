/*
 * Prepares the count-down without starting it.
 */
#include "scene/miniGame/PStart.h"

#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGTimer.h"
#include "scene/miniGame/MGUITimer.h"
#include "scene/miniGame/MGView.h"

namespace MiniGame {

void PStart::init() {
  MGTimer* timer = MGManager::getInstance()->getTimer();
  timer->reset();
  timer->set(kGameSeconds);
  MGView* view = getView();
  // Installed after reset(), which would otherwise report the new timer's 0 to the label.
  timer->setUpdateFunc([view](float remaining) { view->getTimer()->set(remaining); });
}

}  // namespace MiniGame
