/*
 * Shows the score and animates its changes. An EventUIScoreChanged leads to set(), which stores
 * the target and the gap to it; update() then closes the gap frame by frame and idles once the two
 * match.
 */
#include "scene/miniGame/MGUIScore.h"

#include <memory>
#include <string>

#include "engine/2d/Label.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGEvents.h"
#include "util/EventManager.h"

namespace MiniGame {

bool MGUIScore::init() {
  MGUIBase::init();
  _label = engine::Label::createWithSystemFont("", kFontName, kFontSize);
  addChild(_label);
  _label->setPosition(common->getWinWidth(), common->getWinHeight());
  _label->setAnchorPoint(engine::Vec2(1, 1));
  render(0);
  scheduleUpdate();
  EventManager::safeAdd<EventUIScoreChanged>(this,
                                             [this](std::shared_ptr<EventUIScoreChanged> event) { set(event->value); });
  return true;
}

void MGUIScore::set(int n) {
  _target = n;
  _difference = n - _score;
  _time = 0;
}

void MGUIScore::render(int n) { _label->setString(std::to_string(n)); }

void MGUIScore::update(float dt) {
  if (_score == _target) return;
  _time += dt;
  // Falls from 1 to 0 within 0.5 s. Going from 100 to 200, after 0.25 s the factor 0.5 leaves a
  // gap of 50, so 150 shows.
  const float factor = 1 - 2 * _time > 0 ? 1 - 2 * _time : 0;
  _score = _target - static_cast<int>(factor * _difference);
  render(_score);
}

}  // namespace MiniGame
