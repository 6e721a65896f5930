/*
 * Answers the result screen's bus events, builds the view and the phases in setup, and passes each
 * frame's time to the process manager. The scene calls setup before it adds this node, and later
 * onStart, which moves from ResultProcessStart to ResultProcessOther.
 */
#include "scene/result/ResultControl.h"

#include "scene/SceneUtil.h"
#include "scene/result/ResultEvents.h"
#include "scene/result/ResultProcessManager.h"
#include "scene/result/ResultProcessOther.h"
#include "scene/result/ResultProcessStart.h"
#include "scene/result/ResultScene.h"
#include "scene/result/ResultView.h"
#include "util/EventManager.h"

namespace Result {

ResultControl::ResultControl() : _processManager(std::make_shared<ResultProcessManager>()) {}

ResultControl::~ResultControl() { EventManager::safeAllRemove(this); }

bool ResultControl::init() {
  if (!engine::Node::init()) return false;
  EventManager::safeAdd<EventBackTitle>(this, [](std::shared_ptr<EventBackTitle>) { SceneUtil::replaceToTitle(); });
  EventManager::safeAdd<EventRestart>(this, [](std::shared_ptr<EventRestart>) {});
  return true;
}

void ResultControl::setup(ResultScene* scene) {
  // The view doubles as the mark that setup has run; a second call would add another view and the
  // phases again.
  if (_view) return;
  _view = ResultView::create();
  scene->addChild(_view);
  // Must come before the phases are added: each takes its control, model and view at that moment.
  _processManager->setup(this, _view);
  _processManager->add<ResultProcessStart>();
  _processManager->add<ResultProcessOther>();
  _processManager->start<ResultProcessStart>();
}

void ResultControl::onStart() { _processManager->next<ResultProcessOther>(); }

void ResultControl::onEnter() {
  engine::Node::onEnter();
  scheduleUpdate();
}

void ResultControl::update(float dt) {
  engine::Node::update(dt);
  _processManager->update(dt);
}

}  // namespace Result
