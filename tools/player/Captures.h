#pragma once
// Numbered screen captures of the run: "<folder>/NN-<what>.png", and at the end the page of them all,
// "<folder>/index.html" (see CapturePage).
#include <string>
#include <vector>

#include "tools/player/CapturePage.h"

namespace player {

class Captures {
 public:
  // False when the folder cannot be made.
  bool open(const std::string& folder);
  bool enabled() const { return !folder_.empty(); }
  // The scene that the next captures show.
  void setScene(const std::string& scene) { scene_ = scene; }
  // Writes the frame as it stands and prints a line saying what it shows (`shows`, or words for `what`);
  // false when the file cannot be written.
  bool take(const std::string& what, const std::string& when, const std::string& shows = std::string());
  // Writes the page of the captures taken, under the run's closing lines; false, said on stderr, when it
  // cannot be written.
  bool writePage(const std::vector<std::string>& closing, const std::string& when);
  const std::vector<CaptureEntry>& taken() const { return taken_; }

  // What a capture named `what` shows of a scene: "the title scene as it settled" for the scene's own.
  static std::string describe(const std::string& what, const std::string& scene);

 private:
  std::string folder_;
  std::string scene_;
  std::vector<CaptureEntry> taken_;
  int count_ = 0;
};

}  // namespace player
