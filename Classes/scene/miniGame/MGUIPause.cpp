/*
 * Builds the pause menu hidden, then fades it in and out. Two of its buttons only raise an event
 * and leave the reaction to the handlers on the bus. The resume button calls close() instead,
 * which raises its event at the end of the fade, so play does not restart under a visible menu.
 */
#include "scene/miniGame/MGUIPause.h"

#include <memory>

#include "engine/2d/LayerColor.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/TextButton.h"
#include "util/EventManager.h"

namespace MiniGame {

bool MGUIPause::init() {
  MGUIBase::init();
  const float width = common->getWinWidth();
  const float height = common->getWinHeight();
  _background = engine::LayerColor::create(engine::Color4B(0, 0, 0, 200), width, height);
  _backTitle = createTextButton("[タイトルに戻る]", engine::Vec2(width / 2, height / 2 + kButtonSpacing),
                                [] { EventManager::safeTrigger(std::make_shared<EventBackTitle>()); });
  _resume = createTextButton("[ゲームに戻る]", engine::Vec2(width / 2, height / 2), [this] { close(); });
  _restart = createTextButton("[やりなおす]", engine::Vec2(width / 2, height / 2 - kButtonSpacing),
                              [] { EventManager::safeTrigger(std::make_shared<EventRestart>()); });
  addChild(_background);
  addChild(_backTitle);
  addChild(_resume);
  addChild(_restart);
  // Children take on the layer's opacity; without this, fading the layer would leave the
  // background and buttons fully drawn.
  setCascadeOpacityEnabled(true);
  setEnableBGTouch(true);
  // Comes after the children are added, so that they are switched off with the layer.
  setActive(false);
  return true;
}

void MGUIPause::open() { openFadingIn(kFadeSeconds); }

void MGUIPause::close() {
  // The layer runs the action itself, so the captured pointer is valid whenever the call is made.
  runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds), engine::CallFunc::create([this] {
                                       setActive(false);
                                       EventManager::safeTrigger(std::make_shared<EventPauseResume>());
                                     })));
}

}  // namespace MiniGame
