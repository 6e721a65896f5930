#pragma once
// Runs every node's actions once per frame, in the order their targets first got an action.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
 public:
  ActionManager();
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // Starts the action on the target and keeps a reference on it until it ends or is stopped. An action
  // added after beginFrame() first steps in the next frame; a target that is not running (or is paused)
  // keeps its actions waiting.
  void addAction(Action* action, Node* target);

  void removeAction(Action* action);
  void removeActionByTag(int tag, Node* target);
  void removeAllActionsByTag(int tag, Node* target);
  void removeAllActionsFromTarget(Node* target);
  void removeAllActions();
  // Drops a dying target's actions without stopping them.
  void forgetTarget(Node* target);

  Action* getActionByTag(int tag, const Node* target) const;
  size_t getNumberOfRunningActionsInTarget(const Node* target) const;
  size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
  size_t getNumberOfRunningActions() const;

  // Marks the start of a frame (the director calls it first in every frame).
  void beginFrame() { ++frame_; }
  // Steps every waiting action by dt; finished actions are stopped and removed.
  void update(float dt);

 private:
  struct Element;

  Element* find(const Node* target) const;
  void detach(Element* element, size_t index, bool stop);
  void flush();

  std::vector<std::unique_ptr<Element>> elements_;
  std::unordered_map<const Node*, Element*> byTarget_;
  std::vector<Action*> pendingRelease_;
  uint64_t frame_ = 1;
  int locked_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
