/*
 * Swaps a recording sink into the shared log and hands the log its former sink back on
 * destruction, so nested captures must end in the reverse order of their start. Lines arrive
 * through the sink under its mutex and the queries work on copies, so another thread may log while
 * a test reads.
 */
#pragma once
// Attaches a sink to the game's log for one test and collects every line; detaches it afterwards.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "util/Log.h"
#include "util/Singleton.h"

class LogCapture {
 public:
  LogCapture() : sink_(std::make_shared<Sink>()) { previous_ = Singleton<Log>::getInstance()->setSink(sink_); }
  ~LogCapture() { Singleton<Log>::getInstance()->setSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Returns a snapshot: lines logged after the call do not appear in it.
  std::vector<Log::Line> lines() const { return sink_->lines(); }
  size_t count() const { return sink_->lines().size(); }
  bool contains(const std::string& part) const {
    for (const auto& line : sink_->lines()) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

 private:
  class Sink : public Log::Sink {
   public:
    void write(const Log::Line& line) override {
      std::lock_guard<std::mutex> lock(mutex_);
      lines_.push_back(line);
    }
    std::vector<Log::Line> lines() const {
      std::lock_guard<std::mutex> lock(mutex_);
      return lines_;
    }

   private:
    mutable std::mutex mutex_;
    std::vector<Log::Line> lines_;
  };

  std::shared_ptr<Sink> sink_;
  std::shared_ptr<Log::Sink> previous_;
};
