/*
 * Places a figure just off screen and runs its end function, if one is set.
 */
#include "scene/miniGame/MGMoveBase.h"

#include "scene/miniGame/MGCharaBase.h"
#include "scene/miniGame/MGCommon.h"

namespace MiniGame {

void MGMoveBase::end() {
  if (_funcEnd) _funcEnd();
}

// Assumes a centred anchor: a figure 40 wide starts at x = -20, fully hidden.
void MGMoveBase::initSetLeft(float y) { _chara->setPosition(-_chara->getContentSize().width / 2, y); }

void MGMoveBase::initSetRight(float y) {
  _chara->setPosition(common->getWinWidth() + _chara->getContentSize().width / 2, y);
}

}  // namespace MiniGame
