/*
 * Removes the layer's event handlers on destruction and switches blocker and node tree together.
 */
#include "scene/result/ResultUIBase.h"

#include "scene/result/ResultCommon.h"
#include "util/EventManager.h"

namespace Result {

ResultUIBase::~ResultUIBase() { EventManager::safeAllRemove(this); }

void ResultUIBase::setActive(bool active) {
  _blocker.setActive(active);
  common->setActive(this, active);
}

}  // namespace Result
