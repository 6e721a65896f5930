/*
 * Hands each callback task either to one worker thread, through a queue guarded by mutex_, or to
 * the main-thread queue, as the mode stands when the task is given. The worker takes its tasks in
 * order and runs them with the mutex released, so a task may itself call back in here. Destruction
 * drops what is still queued, then joins the worker.
 */
#include "host/JavaThread.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/jni/JavaRuntime.h"

namespace host {

JavaThread& JavaThread::getInstance() {
  static JavaThread instance;
  return instance;
}

JavaThread::JavaThread() {
  // The queue must outlive the worker, whose tasks may post to it.
  engine::MainThreadQueue::getInstance();
  worker_ = std::thread([this] { run(); });
}

JavaThread::~JavaThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void JavaThread::setMode(Mode mode) {
  std::lock_guard<std::mutex> lock(mutex_);
  mode_ = mode;
}

JavaThread::Mode JavaThread::getMode() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return mode_;
}

void JavaThread::call(Task task) {
  if (!task) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (mode_ == Mode::WORKER) {
      if (stopping_) return;
      tasks_.push_back(std::move(task));
      wake_.notify_one();
      return;
    }
  }
  engine::MainThreadQueue::getInstance().post([task] { task(engine::jni::getEnv()); });
}

bool JavaThread::waitUntilIdle(std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return tasks_.empty() && !busy_; });
}

bool JavaThread::isCurrentThread() const { return std::this_thread::get_id() == worker_.get_id(); }

void JavaThread::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (stopping_) return;
    Task task = std::move(tasks_.front());
    tasks_.pop_front();
    // Between the pop and the end of the task the queue can be empty while work still runs; busy_
    // keeps waitUntilIdle from returning in that gap.
    busy_ = true;
    lock.unlock();
    task(engine::jni::getEnv());
    // Destroys the captures before idle is reported, and outside the lock.
    task = nullptr;
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

}  // namespace host
