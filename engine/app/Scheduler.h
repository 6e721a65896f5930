#pragma once
// Per-frame updates and timers, run by the director once per frame in the order they were scheduled.
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;
  // Repeat count of a timer that never ends.
  static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Calls node->update(dt) every frame while the node is running and not paused.
  void scheduleUpdate(Node* node);
  // Calls the callback every frame for a target that is not a node (paused with pauseTarget).
  void scheduleUpdate(void* target, const Callback& callback);
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  // A timer by key: first after `delay` (or after `interval` when delay is 0), then every `interval`;
  // runs repeat + 1 times. The callback gets the time since its previous call. Scheduling a key again
  // restarts that timer with the new values.
  void schedule(const Callback& callback, Node* node, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                bool paused, const std::string& key);
  void unschedule(const std::string& key, const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // Removes the update and every timer of the target.
  void unscheduleAllForTarget(const void* target);
  void unscheduleAll();

  // For targets that are not nodes; nodes pause through Node::pause.
  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // One frame: every update in scheduling order, then every timer in scheduling order. Entries added
  // during the frame run from the next one; entries removed during it are skipped at once.
  void update(float dt);

  size_t getUpdateCount() const;
  size_t getTimerCount() const;

 private:
  struct Entry;

  bool isActive(const Entry& entry) const;
  void compact();
  Entry* findTimer(const std::string& key, const void* target) const;
  void addUpdate(const void* target, Node* node, const Callback& callback);
  void addTimer(const Callback& callback, const void* target, Node* node, float interval, unsigned int repeat,
                float delay, bool paused, const std::string& key);

  std::vector<std::unique_ptr<Entry>> updates_;
  std::vector<std::unique_ptr<Entry>> timers_;
  std::unordered_map<const void*, Entry*> updateByTarget_;
  std::unordered_set<const void*> pausedTargets_;
  int updating_ = 0;
  bool needsCompact_ = false;
};

// Convenience alias for the repeat count of a timer without end.
constexpr unsigned int REPEAT_FOREVER = Scheduler::REPEAT_FOREVER;

}  // namespace engine
