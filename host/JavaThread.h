#pragma once
// The "Java thread": where the simulated activities call the library's exported callbacks, as the real
// ones do from their own threads. In main-thread mode the calls are posted to the main-thread queue instead
// and run at the start of the next frame.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/jni/JniTypes.h"

namespace host {

class JavaThread {
 public:
  enum class Mode { WORKER, MAIN_THREAD };
  using Task = std::function<void(JNIEnv* env)>;

  static JavaThread& getInstance();

  void setMode(Mode mode);
  Mode getMode() const;

  // Runs the task with the Java environment: in order on the worker, or posted to the main thread.
  void call(Task task);

  // Waits until every task handed to the worker so far has finished; false when the timeout passed first.
  bool waitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(20));

  // Whether the caller runs on the worker.
  bool isCurrentThread() const;

  ~JavaThread();
  JavaThread(const JavaThread&) = delete;
  JavaThread& operator=(const JavaThread&) = delete;

 private:
  JavaThread();
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<Task> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  Mode mode_ = Mode::WORKER;
  std::thread worker_;
};

}  // namespace host
