#pragma once
// Numbered screen captures of the run: "<folder>/NN-<what>.png".
#include <string>

namespace player {

class Captures {
 public:
  // False when the folder cannot be made.
  bool open(const std::string& folder);
  bool enabled() const { return !folder_.empty(); }
  // Writes the frame as it stands and prints a line; false when the file cannot be written.
  bool take(const std::string& what, const std::string& when);

 private:
  std::string folder_;
  int count_ = 0;
};

}  // namespace player
