#pragma once
// The page of a run's captures, "<folder>/index.html": the run's closing lines at the top, then every
// capture in order as a thumbnail that opens the full picture, with its number, game time, scene and what
// it shows. Plain HTML with links relative to the folder and nothing from outside it, so it opens from the
// folder in any browser.
#include <string>
#include <vector>

namespace player {

// One capture, in the words of its log line.
struct CaptureEntry {
  int number = 0;
  std::string file;   // the file name in the capture folder, "03-loading.png"
  std::string when;   // the game time, "[   2.97 s]"
  std::string scene;  // "title"
  std::string shows;  // "the loading screen after the tap"
};

std::string capturePageHtml(const std::vector<CaptureEntry>& captures, const std::vector<std::string>& closing);

}  // namespace player
