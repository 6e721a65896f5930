#pragma once
// Vibration, only while the player has it on (setting 27, off unless switched on).

class VibrationManager {
 public:
  // "vibrate" with the duration in whole milliseconds (seconds x 1000, truncated).
  static void vibrate(float seconds);
  static long long toMilliseconds(float seconds);
};
