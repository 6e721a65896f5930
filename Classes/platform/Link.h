#pragma once
// The bridge that opens web and store pages on the main activity.
#include <string>

class Link {
 public:
  // "openLink" (address).
  void openLink(const std::string& address);
};
