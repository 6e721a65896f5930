#pragma once
// Prints the game's log lines as the run goes, stamped with the game time: the launch, the title's
// loading steps, warnings and errors. Lines may come from the build thread, hence the lock.
#include <atomic>
#include <mutex>
#include <string>

#include "util/Log.h"

namespace player {

// "[  2.45 s]" for a frame.
std::string stamp(long frame);

class GameLogPrinter : public Log::Sink {
 public:
  void setFrame(long frame) { frame_ = frame; }
  void write(const Log::Line& line) override;
  // A line of the player's own, in the same stream.
  void print(const std::string& text);

 private:
  std::mutex mutex_;
  std::atomic<long> frame_{0};
};

}  // namespace player
