#pragma once
// Sharing the app and a picture of the screen. Main thread only.
#include <string>

class ShareManager {
 public:
  static constexpr const char* SCREENSHOT_FILE = "screenshot.png";

  static void shareApp();
  // Blocks input with the transparent touch mask, captures the screen at the end of the frame into
  // "screenshot.png" and, once it is written, shares it with the text; the mask comes down either way.
  static void shareScreenShot(const std::string& text);
};
