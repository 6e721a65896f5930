#pragma once
// The bridge to sharing on the main activity.
#include <string>

class Share {
 public:
  // "shareApp".
  static void shareApp();
  // "shareImage" (index).
  static void shareImage(int index);
  // "shareScreenShot" (file path, text).
  static void shareScreenShot(const std::string& path, const std::string& text);
};
