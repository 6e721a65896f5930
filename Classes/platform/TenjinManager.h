#pragma once
// Install tracking: named events for the attribution service of the main activity.
#include <string>

class TenjinManager {
 public:
  // Sent once, when the affection level first exceeds 7.
  static constexpr const char* OFFERWALL_EVENT = "offerwall_ad_traking";

  static void initialize() {}
  // "trackingEvent" (name).
  static void trackingEvent(const std::string& name);
};
