/*
 * Keeps a list of retained actions for each target and steps them while the target is running and
 * not paused. An action enters through addAction(), is stepped by update() and leaves through
 * detach(), which blanks its slot and queues the manager's reference. flush() later closes the
 * gaps and releases the queue. While locked_ is above zero flush() returns at once, so indexes
 * stay valid when a step adds or removes actions. elements_ owns the entries and fixes their
 * order, and byTarget_ finds the live ones.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/2d/Node.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"

namespace engine {

struct ActionManager::Element {
  // Not retained here, so a node must be dropped, for example with forgetTarget(), before it is
  // destroyed.
  Node* target = nullptr;
  std::vector<Action*> actions;  // null where an action left during a frame
  bool removed = false;
};

ActionManager::ActionManager() = default;

// Stopping an action can reach its node, so targets still listed must be alive at this point.
ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Element* ActionManager::find(const Node* target) const {
  auto it = byTarget_.find(target);
  return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target) {
  if (!action || !target) return;
  if (action->getTarget()) {
    log("ActionManager: an action can run on one target at a time");
    return;
  }
  Element* element = find(target);
  if (!element) {
    auto created = std::make_unique<Element>();
    created->target = target;
    element = created.get();
    byTarget_[target] = element;
    elements_.push_back(std::move(created));
  }
  action->retain();
  // update() skips the action until beginFrame() has raised frame_ above this number: added in
  // frame 5, it first steps in frame 6.
  action->addedFrame_ = frame_;
  element->actions.push_back(action);
  // Comes last, when the action is already listed and retained, so code run by the start can find
  // or remove it.
  action->startWithTarget(target);
}

// Takes an action out of its slot without shifting the others. The reference taken in addAction()
// moves to pendingRelease_, so the action outlives this call until flush() releases it.
void ActionManager::detach(Element* element, size_t index, bool stop) {
  Action* action = element->actions[index];
  if (!action) return;
  // Cleared before stop(), so a removal made from inside stop() does not find the action again.
  element->actions[index] = nullptr;
  dirty_ = true;
  if (stop && action->getTarget()) action->stop();
  // Without a stop the link to the node is cut by hand, which leaves no pointer to a dying target.
  if (!stop) action->target_ = nullptr;
  pendingRelease_.push_back(action);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (auto& element : elements_) {
    if (element->removed) continue;
    auto& list = element->actions;
    auto it = std::find(list.begin(), list.end(), action);
    if (it != list.end()) {
      detach(element.get(), static_cast<size_t>(it - list.begin()), true);
      break;
    }
  }
  flush();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
  if (Element* element = find(target)) {
    for (size_t i = 0; i < element->actions.size(); ++i) {
      Action* action = element->actions[i];
      if (action && action->getTag() == tag) {
        detach(element, i, true);
        break;
      }
    }
  }
  flush();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
  if (Element* element = find(target)) {
    for (size_t i = 0; i < element->actions.size(); ++i) {
      Action* action = element->actions[i];
      if (action && action->getTag() == tag) detach(element, i, true);
    }
  }
  flush();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
  if (Element* element = find(target)) {
    for (size_t i = 0; i < element->actions.size(); ++i) detach(element, i, true);
    element->removed = true;
    // With the map entry gone, a new action for this target gets a fresh element, even while the
    // old one waits for flush().
    byTarget_.erase(target);
    dirty_ = true;
  }
  flush();
}

void ActionManager::forgetTarget(Node* target) {
  if (Element* element = find(target)) {
    // No stop() here, since it could call into the dying node, as Blink::stop() does with
    // setVisible().
    for (size_t i = 0; i < element->actions.size(); ++i) detach(element, i, false);
    element->removed = true;
    byTarget_.erase(target);
    dirty_ = true;
  }
  flush();
}

void ActionManager::removeAllActions() {
  for (auto& element : elements_) {
    if (element->removed) continue;
    for (size_t i = 0; i < element->actions.size(); ++i) detach(element.get(), i, true);
    element->removed = true;
  }
  byTarget_.clear();
  dirty_ = true;
  flush();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  if (Element* element = find(target)) {
    for (Action* action : element->actions) {
      if (action && action->getTag() == tag) return action;
    }
  }
  return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  Element* element = find(target);
  if (!element) return 0;
  // Slots blanked during a frame do not count, so the list's size would be too high here.
  return static_cast<size_t>(
      std::count_if(element->actions.begin(), element->actions.end(), [](Action* a) { return a != nullptr; }));
}

size_t ActionManager::getNumberOfRunningActionsByTag(const Node* target, int tag) const {
  Element* element = find(target);
  if (!element) return 0;
  return static_cast<size_t>(std::count_if(element->actions.begin(), element->actions.end(),
                                           [tag](Action* a) { return a && a->getTag() == tag; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
  size_t count = 0;
  for (const auto& element : elements_) {
    if (!element->removed) count += getNumberOfRunningActionsInTarget(element->target);
  }
  return count;
}

void ActionManager::update(float dt) {
  ++locked_;
  // Elements appended during the loop wait for the next update. The vector may reallocate then,
  // but the Element objects stay where they are.
  const size_t elementCount = elements_.size();
  for (size_t i = 0; i < elementCount; ++i) {
    Element* element = elements_[i].get();
    if (element->removed) continue;
    Node* target = element->target;
    if (!target->isRunning() || target->isPaused()) continue;
    // The target stays alive while its actions run: a call-function may remove its own node.
    target->retain();
    // The size is read again on each pass because a step may add actions to this same target.
    for (size_t j = 0; j < element->actions.size() && !element->removed; ++j) {
      Action* action = element->actions[j];
      if (!action || action->addedFrame_ >= frame_) continue;
      action->retain();
      action->step(dt);
      // The step may have removed this action or the whole target. Slots are not reused while
      // locked, so one that still holds the action means it is still ours to detach.
      if (!element->removed && element->actions[j] == action && action->isDone()) detach(element, j, true);
      action->release();
    }
    target->release();
  }
  --locked_;
  flush();
}

void ActionManager::flush() {
  if (locked_ > 0) return;
  // Releasing an action can destroy nodes that call back into the manager. Their nested flush()
  // returns at once, and the loop picks up the work they queued.
  ++locked_;
  while (!pendingRelease_.empty() || dirty_) {
    // Compact first so the lists are consistent if a released action's captures free other nodes.
    if (dirty_) {
      dirty_ = false;
      std::vector<std::unique_ptr<Element>> kept;
      kept.reserve(elements_.size());
      for (auto& element : elements_) {
        auto& list = element->actions;
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        // A target without actions loses its element and its place in the order; its next action
        // puts it at the end.
        if (!element->removed && list.empty()) {
          element->removed = true;
          byTarget_.erase(element->target);
        }
        if (!element->removed) kept.push_back(std::move(element));
      }
      elements_.swap(kept);
    }
    std::vector<Action*> batch;
    // Swapped out first, because a release may append to pendingRelease_ while the batch is being
    // walked.
    batch.swap(pendingRelease_);
    for (Action* action : batch) action->release();
  }
  --locked_;
}

}  // namespace engine
