/*
 * Takes its size from common, which must exist before init runs, and puts figures on screen.
 */
#include "scene/miniGame/MGCharaView.h"

#include "scene/miniGame/MGCharaBase.h"
#include "scene/miniGame/MGCommon.h"

namespace MiniGame {

bool MGCharaView::init() {
  const engine::Size size = common->getWinSize();
  if (!initWithColor(engine::Color4B(255, 255, 255, 20), size.width, size.height)) return false;
  setContentSize(size);
  return true;
}

void MGCharaView::addChara(MGCharaBase* chara) {
  addChild(chara);
  // The figure's setup left it hidden and paused; start undoes both.
  chara->start();
}

}  // namespace MiniGame
