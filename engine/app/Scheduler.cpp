/*
 * Runs per-frame updates and keyed timers from two lists of separately allocated entries. Removing
 * an entry only marks it; compact takes marked entries out once no update is walking the lists,
 * which lets callbacks schedule and unschedule while they run. updateByTarget_ borrows pointers
 * from updates_, so an entry leaves the map when it is marked. pausedTargets_ lets entries added
 * later start paused too. Nothing here locks, so calls have to come from one thread.
 */
#include "engine/app/Scheduler.h"

#include <algorithm>

#include "engine/2d/Node.h"
#include "engine/base/Types.h"

namespace engine {

// Serves both lists. Neither target nor node is retained, so a target has to be unscheduled before
// it is destroyed.
struct Scheduler::Entry {
  const void* target = nullptr;
  Node* node = nullptr;  // set for node targets: active only while the node runs unpaused
  Callback callback;
  std::string key;
  bool removed = false;
  bool paused = false;
  // Timers only.
  double interval = 0;
  double delay = 0;
  // Counts towards the next deadline and keeps the overshoot, while sinceLast returns to zero at
  // each call and supplies the callback's argument.
  double elapsed = 0;
  double sinceLast = 0;
  unsigned int repeat = 0;
  unsigned int fired = 0;
  // True until the first firing of a timer with a delay.
  bool useDelay = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

bool Scheduler::isActive(const Entry& entry) const {
  // The removed flag is tested first, because the node of a retired entry may already be
  // destroyed.
  if (entry.removed || entry.paused) return false;
  return entry.node == nullptr || (entry.node->isRunning() && !entry.node->isPaused());
}

void Scheduler::scheduleUpdate(Node* node) {
  if (!node) return;
  addUpdate(node, node, nullptr);
}

void Scheduler::scheduleUpdate(void* target, const Callback& callback) {
  if (!target || !callback) return;
  addUpdate(target, nullptr, callback);
}

void Scheduler::addUpdate(const void* target, Node* node, const Callback& callback) {
  if (updateByTarget_.count(target)) return;  // already updating every frame
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->node = node;
  entry->callback = callback;
  entry->paused = pausedTargets_.count(target) > 0;
  updateByTarget_[target] = entry.get();
  updates_.push_back(std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  auto it = updateByTarget_.find(target);
  if (it == updateByTarget_.end()) return;
  // The map lets go of the entry before compact can free it. The target may be scheduled again in
  // the same frame and then gets a new entry beside the retired one.
  it->second->removed = true;
  updateByTarget_.erase(it);
  needsCompact_ = true;
  compact();
}

bool Scheduler::isUpdateScheduled(const void* target) const { return updateByTarget_.count(target) > 0; }

void Scheduler::schedule(const Callback& callback, Node* node, float interval, unsigned int repeat, float delay,
                         const std::string& key) {
  if (!node) return;
  addTimer(callback, node, node, interval, repeat, delay, false, key);
}

void Scheduler::schedule(const Callback& callback, void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
  if (!target) return;
  addTimer(callback, target, nullptr, interval, repeat, delay, paused, key);
}

void Scheduler::addTimer(const Callback& callback, const void* target, Node* node, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
  if (!callback) return;
  // A running callback may reschedule its own key: the old entry is retired, never changed in place.
  if (Entry* old = findTimer(key, target)) {
    old->removed = true;
    needsCompact_ = true;
  }
  auto entry = std::make_unique<Entry>();
  entry->target = target;
  entry->node = node;
  entry->callback = callback;
  entry->key = key;
  entry->paused = paused || pausedTargets_.count(target) > 0;
  // Negative times count as zero.
  entry->interval = std::max(0.0f, interval);
  entry->delay = std::max(0.0f, delay);
  entry->repeat = repeat;
  entry->useDelay = delay > 0;
  timers_.push_back(std::move(entry));
  compact();
}

Scheduler::Entry* Scheduler::findTimer(const std::string& key, const void* target) const {
  for (const auto& entry : timers_) {
    if (!entry->removed && entry->target == target && entry->key == key) return entry.get();
  }
  return nullptr;
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (Entry* entry = findTimer(key, target)) {
    entry->removed = true;
    needsCompact_ = true;
    compact();
  }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(key, target) != nullptr;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  auto it = updateByTarget_.find(target);
  if (it != updateByTarget_.end()) {
    it->second->removed = true;
    updateByTarget_.erase(it);
    needsCompact_ = true;
  }
  for (auto& entry : timers_) {
    if (entry->target == target && !entry->removed) {
      entry->removed = true;
      needsCompact_ = true;
    }
  }
  // The pause is forgotten as well, so a new object at the same address does not start paused.
  pausedTargets_.erase(target);
  compact();
}

void Scheduler::unscheduleAll() {
  for (auto& entry : updates_) entry->removed = true;
  for (auto& entry : timers_) entry->removed = true;
  updateByTarget_.clear();
  pausedTargets_.clear();
  needsCompact_ = true;
  compact();
}

void Scheduler::pauseTarget(const void* target) {
  pausedTargets_.insert(target);
  for (auto& entry : updates_) if (entry->target == target) entry->paused = true;
  for (auto& entry : timers_) if (entry->target == target) entry->paused = true;
}

// Also releases timers that were added with `paused` set, since the flag does not tell who set it.
void Scheduler::resumeTarget(const void* target) {
  pausedTargets_.erase(target);
  for (auto& entry : updates_) if (entry->target == target) entry->paused = false;
  for (auto& entry : timers_) if (entry->target == target) entry->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) > 0; }

void Scheduler::update(float dt) {
  // While this is above zero compact returns at once, which keeps the indices and entry pointers
  // below valid. It is a counter because a callback may enter update again.
  ++updating_;
  // Only the entries present when the frame starts run in it.
  const size_t updateCount = updates_.size();
  for (size_t i = 0; i < updateCount; ++i) {
    // The pointer survives a reallocation of the vector when a callback adds entries, because the
    // vector holds only pointers to them.
    Entry* entry = updates_[i].get();
    if (!isActive(*entry)) continue;
    if (entry->node) {
      // Kept alive while it runs: an update may remove its own node.
      Node* node = entry->node;
      node->retain();
      node->update(dt);
      node->release();
    } else {
      entry->callback(dt);
    }
  }

  const size_t timerCount = timers_.size();
  for (size_t i = 0; i < timerCount; ++i) {
    Entry* entry = timers_[i].get();
    if (!isActive(*entry)) continue;
    entry->elapsed += dt;
    entry->sinceLast += dt;
    const double threshold = entry->useDelay ? entry->delay : entry->interval;
    // With interval 0.5 and frames of 0.3, elapsed is 0.6 on the second frame: the callback gets
    // 0.6, and 0.1 carries over. A timer fires at most once per update, so after one long frame
    // the backlog is worked off over the following frames.
    if (!timeReached(entry->elapsed, threshold)) continue;
    // The time past the deadline carries over, so a timer keeps its rhythm across uneven frames.
    entry->elapsed = threshold > 0 ? std::max(0.0, entry->elapsed - threshold) : 0.0;
    entry->useDelay = false;
    const float since = static_cast<float>(entry->sinceLast);
    entry->sinceLast = 0;
    ++entry->fired;
    // With repeat 2 the third firing is the last. The entry is marked before its callback runs, so
    // the callback already sees its key as free and may schedule it again.
    if (entry->repeat != REPEAT_FOREVER && entry->fired > entry->repeat) {
      entry->removed = true;
      needsCompact_ = true;
    }
    Node* node = entry->node;
    if (node) node->retain();
    entry->callback(since);
    if (node) node->release();
  }
  --updating_;
  compact();
}

void Scheduler::compact() {
  if (updating_ > 0 || !needsCompact_) return;
  needsCompact_ = false;
  auto removed = [](const std::unique_ptr<Entry>& e) { return e->removed; };
  // Moved out first: destroying a callback may release objects whose destructors unschedule.
  std::vector<std::unique_ptr<Entry>> dead;
  for (auto* list : {&updates_, &timers_}) {
    // The partition is stable because list order is run order. It also keeps the removed entries
    // whole, so they can be moved to `dead` instead of being destroyed halfway through the pass.
    auto it = std::stable_partition(list->begin(), list->end(), [&](const auto& e) { return !removed(e); });
    for (auto moved = it; moved != list->end(); ++moved) dead.push_back(std::move(*moved));
    list->erase(it, list->end());
  }
  // Unscheduling from a destructor now only marks entries and does not re-enter compact. The last
  // line of the method collects what was marked that way.
  ++updating_;
  dead.clear();
  --updating_;
  if (needsCompact_) compact();
}

size_t Scheduler::getUpdateCount() const {
  // Marked entries can still be in the list during an update, so its size would be too high.
  return static_cast<size_t>(std::count_if(updates_.begin(), updates_.end(), [](const auto& e) { return !e->removed; }));
}

size_t Scheduler::getTimerCount() const {
  return static_cast<size_t>(std::count_if(timers_.begin(), timers_.end(), [](const auto& e) { return !e->removed; }));
}

}  // namespace engine
