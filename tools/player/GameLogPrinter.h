#pragma once
// Prints the game's log lines as the run goes, stamped with the game time: the launch, the title's
// loading steps, warnings and errors. Lines may come from the build thread, hence the lock.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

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

  // The lines printed so far (without stamps), for the script's expect steps.
  size_t lineCount();
  // The first line from `from` on that holds `text`; -1 when none does.
  long find(size_t from, const std::string& text);
  // The error lines printed so far.
  std::vector<std::string> errorLines();

 private:
  std::mutex mutex_;
  std::atomic<long> frame_{0};
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace player
