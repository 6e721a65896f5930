/*
 * Places the heading at the top centre and adds the button panel above it, so the common services
 * must already exist.
 */
#include "scene/result/ResultView.h"

#include "engine/2d/Label.h"
#include "scene/result/ResultCommon.h"
#include "scene/result/ResultUIButton.h"

namespace Result {

bool ResultView::init() {
  if (!engine::Layer::init()) return false;
  scheduleUpdate();
  _heading = engine::Label::createWithSystemFont("Result", "", kHeadingFontSize, engine::Size::ZERO,
                                                 engine::TextHAlignment::LEFT, engine::TextVAlignment::TOP);
  _heading->setPosition(common->getWinWidth() / 2, common->getWinHeight() - kHeadingFromTop);
  _button = ResultUIButton::create();
  // The panel's own init deactivated it before its buttons were added; this second call pauses the
  // buttons as well.
  _button->setActive(false);
  addChild(_heading);
  addChild(_button);
  return true;
}

}  // namespace Result
