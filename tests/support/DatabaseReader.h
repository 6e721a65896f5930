#pragma once
// Another thread that holds a read transaction open on the local database, so a writer's commit cannot
// take the file for itself and fails. Starts holding; release() (or destruction) ends it.
#include <condition_variable>
#include <mutex>
#include <thread>

namespace testsupport {

class DatabaseReader {
 public:
  DatabaseReader();
  ~DatabaseReader();
  DatabaseReader(const DatabaseReader&) = delete;
  DatabaseReader& operator=(const DatabaseReader&) = delete;

  void release();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool holding_ = false;
  bool released_ = false;
  std::thread thread_;
};

}  // namespace testsupport
