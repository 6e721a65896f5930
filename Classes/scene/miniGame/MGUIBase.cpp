/*
 * Switches a layer on or off together with its touch blocker, and unregisters its bus handlers.
 */
#include "scene/miniGame/MGUIBase.h"

#include "scene/miniGame/MGCommon.h"
#include "util/EventManager.h"

namespace MiniGame {

// Handlers that capture the layer must not outlive it.
MGUIBase::~MGUIBase() { EventManager::safeAllRemove(this); }

void MGUIBase::setActive(bool active) {
  _blocker.setActive(active);
  common->setActive(this, active);
}

}  // namespace MiniGame
