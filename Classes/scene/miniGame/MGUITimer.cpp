/*
 * Writes the remaining time into a label pinned to the window's corner.
 */
#include "scene/miniGame/MGUITimer.h"

#include <cmath>
#include <string>

#include "engine/2d/Label.h"
#include "scene/miniGame/MGCommon.h"

namespace MiniGame {

bool MGUITimer::init() {
  MGUIBase::init();
  _label = engine::Label::createWithSystemFont("", kFontName, kFontSize);
  addChild(_label);
  _label->setPosition(0, common->getWinHeight());
  _label->setAnchorPoint(engine::Vec2(0, 1));
  return true;
}

// Rounding up keeps "1" on screen until the time is really gone: 0.2 still shows "1".
void MGUITimer::set(float seconds) { _label->setString(std::to_string(static_cast<int>(std::ceil(seconds)))); }

}  // namespace MiniGame
