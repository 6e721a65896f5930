/*
 * Runs the mini game as a set of processes, one switched to another through the process manager.
 * init subscribes to the events that lead to PPause, PMain and PTimeLimit, while onStart leads to
 * PReady. setup then builds the view, registers the processes, starts PStart and fills in the
 * stage limits and the figure pool. From there update passes the frame time on to the process
 * manager.
 */
#include "scene/miniGame/MGControl.h"

#include "scene/SceneUtil.h"
#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGCommon.h"
#include "scene/miniGame/MGEvents.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/MGProcessManager.h"
#include "scene/miniGame/MGScene.h"
#include "scene/miniGame/MGView.h"
#include "scene/miniGame/PEnd.h"
#include "scene/miniGame/PMain.h"
#include "scene/miniGame/PPause.h"
#include "scene/miniGame/PReady.h"
#include "scene/miniGame/PStart.h"
#include "scene/miniGame/PTimeLimit.h"
#include "scene/miniGame/data/MGDataStage.h"
#include "util/EventManager.h"

namespace MiniGame {

MGControl::MGControl() : _processManager(std::make_shared<MGProcessManager>()) {}

// The handlers capture this, so they must be gone before the node is.
MGControl::~MGControl() { EventManager::safeAllRemove(this); }

bool MGControl::init() {
  if (!engine::Node::init()) return false;
  EventManager::safeAdd<EventPause>(this, [this](std::shared_ptr<EventPause>) { _processManager->next<PPause>(); });
  EventManager::safeAdd<EventPauseResume>(this,
                                          [this](std::shared_ptr<EventPauseResume>) { _processManager->next<PMain>(); });
  EventManager::safeAdd<EventBackTitle>(this, [](std::shared_ptr<EventBackTitle>) { SceneUtil::replaceToTitle(); });
  EventManager::safeAdd<EventRestart>(this, [](std::shared_ptr<EventRestart>) {});
  EventManager::safeAdd<EventTimeLimit>(this,
                                        [this](std::shared_ptr<EventTimeLimit>) { _processManager->next<PTimeLimit>(); });
  return true;
}

void MGControl::setup(MGScene* scene) {
  // A repeated call does nothing, so the view, the processes and the pool are built once.
  if (_view) return;
  _view = MGView::create();
  scene->addChild(_view);
  _processManager->setup(this, _view);
  // Processes are looked up by type, so each one that start or next names in this class is added
  // before the first starts.
  _processManager->add<PStart>();
  _processManager->add<PReady>();
  _processManager->add<PMain>();
  _processManager->add<PPause>();
  _processManager->add<PTimeLimit>();
  _processManager->add<PEnd>();
  _processManager->start<PStart>();

  const float width = common->getWinWidth();
  const float height = common->getWinHeight();
  const std::shared_ptr<MGDataStage> stage = MGManager::getInstance()->getModel()->getStage();
  // Left and right limits span the height, up and bottom limits the width, each cut by its margin
  // at both ends: a height of 1000 with a margin of 100 would give 100 to 900.
  stage->setLimitPosLeft(MGConst::LimitPos(kSideMargin, height - kSideMargin));
  stage->setLimitPosRight(MGConst::LimitPos(kSideMargin, height - kSideMargin));
  stage->setLimitPosUp(MGConst::LimitPos(kTopBottomMargin, width - kTopBottomMargin));
  stage->setLimitPosButtom(MGConst::LimitPos(kTopBottomMargin, width - kTopBottomMargin));
  stage->setInterval(kIntervalMin, kIntervalMax);
  MGManager::getInstance()->getCharaManager()->setup(kPoolSize);
  // Without this the engine would not call update, and the process manager would get no frame
  // time.
  scheduleUpdate();
}

void MGControl::onStart() { _processManager->next<PReady>(); }

void MGControl::update(float dt) {
  engine::Node::update(dt);
  _processManager->update(dt);
}

}  // namespace MiniGame
