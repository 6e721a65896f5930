/*
 * Opens the finish notice and queues the change to PEnd as an action on the view, so the wait is
 * dropped if the view goes first.
 */
#include "scene/miniGame/PTimeLimit.h"

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "scene/miniGame/MGProcessManager.h"
#include "scene/miniGame/MGUITimeLimit.h"
#include "scene/miniGame/MGView.h"
#include "scene/miniGame/PEnd.h"

namespace MiniGame {

void PTimeLimit::init() {
  MGView* view = getView();
  view->getTimeLimit()->open();
  std::shared_ptr<MGProcessManager> processes = getProcessManager();
  // A strong reference would let the queued action keep the phase manager alive.
  std::weak_ptr<MGProcessManager> weak = processes;
  view->runAction(engine::Sequence::create(engine::DelayTime::create(kNoticeSeconds), engine::CallFunc::create([weak] {
    if (auto manager = weak.lock()) manager->next<PEnd>();
  })));
}

}  // namespace MiniGame
