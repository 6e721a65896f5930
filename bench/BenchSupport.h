#pragma once
// What the benches share: a fresh temporary folder, the thread CPU clock, and the ad polling thread's wait
// held until released at exit, so that the thread adds nothing.
#include <time.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>

namespace benchsupport {

// A new folder under the temporary folder, ending with "/".
inline std::string makeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wumbleton-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) std::abort();
  return pattern + "/";
}

// The calling thread's CPU time, in microseconds.
inline double threadCpuUs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

struct HeldSleep {
  std::mutex mutex;
  std::condition_variable opened;
  bool open = false;
  void sleep() {
    std::unique_lock<std::mutex> lock(mutex);
    opened.wait(lock, [this] { return open; });
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      open = true;
    }
    opened.notify_all();
  }
};

}  // namespace benchsupport
