#pragma once
// The app-open ad. For now only what the Java callbacks reach. Main thread only.

// Stands for the ad while Java draws it.
class AdScreenNode {
 public:
  // Set once an ad has loaded; never cleared.
  static bool msIsLoadComplete;
  static bool canShow() { return msIsLoadComplete; }
};

class AdScreen {
 public:
  static AdScreen& getInstance();

  // Java's reports, posted to the main thread by the exported callbacks.
  void jniCallbackReady();
  void jniCallbackClose();

 private:
  AdScreen() = default;
};
