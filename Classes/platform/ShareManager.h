#pragma once
// Sharing the app. Main thread only.

class ShareManager {
 public:
  static void shareApp();
};
