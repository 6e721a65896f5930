/*
 * Builds the finish notice hidden; open() fades it in.
 */
#include "scene/miniGame/MGUITimeLimit.h"

#include "engine/2d/Label.h"
#include "scene/miniGame/MGCommon.h"

namespace MiniGame {

bool MGUITimeLimit::init() {
  MGUIBase::init();
  _label = engine::Label::createWithSystemFont("finish", "", kFontSize, engine::Size::ZERO,
                                               engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
  _label->setPosition(common->getWinWidth() / 2, common->getWinHeight() / 2);
  addChild(_label);
  // The label follows the layer's opacity, so fading the layer fades the text.
  setCascadeOpacityEnabled(true);
  setEnableBGTouch(true);
  // Comes after the label is added, so that it is switched off too.
  setActive(false);
  return true;
}

void MGUITimeLimit::open() { openFadingIn(kFadeSeconds); }

}  // namespace MiniGame
