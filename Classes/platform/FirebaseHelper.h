#pragma once
// Test devices are registered on the Java side; nothing to do here.
#include <string>

class FirebaseHelper {
 public:
  static void addTestDevice(const std::string& device) { (void)device; }
};
