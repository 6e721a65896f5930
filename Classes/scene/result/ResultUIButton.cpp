/*
 * Builds the two-button panel hidden and transparent, then shows and fades it in on open.
 */
#include "scene/result/ResultUIButton.h"

#include <memory>

#include "engine/actions/ActionInterval.h"
#include "engine/ui/Button.h"
#include "scene/miniGame/TextButton.h"
#include "scene/result/ResultCommon.h"
#include "scene/result/ResultEvents.h"
#include "util/EventManager.h"

namespace Result {

bool ResultUIButton::init() {
  ResultUIBase::init();
  // Lets the layer's opacity reach the buttons; without it the fade would leave them untouched.
  setCascadeOpacityEnabled(true);
  setEnableBGTouch(true);
  // Comes after the blocker is enabled, which switched the listener on, so that the hidden panel
  // takes no touches.
  setActive(false);
  const float width = common->getWinWidth();
  const float height = common->getWinHeight();
  _backTitle = MiniGame::createTextButton("[タイトルに戻る]", engine::Vec2(width / 2, height / 2 - kButtonSpacing),
                                          [] { EventManager::safeTrigger(std::make_shared<EventBackTitle>()); });
  _retry = MiniGame::createTextButton("[やりなおす]", engine::Vec2(width / 2, height / 2), [] {});
  addChild(_retry);
  addChild(_backTitle);
  setOpacity(0);
  return true;
}

void ResultUIButton::open() {
  setActive(true);
  runAction(engine::FadeIn::create(kFadeSeconds));
}

}  // namespace Result
