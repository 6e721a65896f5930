#pragma once
// The app-open ad shown when the player returns to the app. Its node is put on the running scene at
// z-order 8000 while the ad is on screen and taken off, without cleanup, when Java reports it closed.
// Java's reports are posted to the main thread, like every other; everything here runs there.
#include "platform/AdScreenNode.h"

class AdScreen {
 public:
  static constexpr int Z_ORDER = 8000;

  static AdScreen& getInstance();

  // Makes and keeps the node (again: a fresh one). Without Java's app-open ad there is none, and the
  // operations below do nothing.
  void initialize();
  // Asks Java to load an ad.
  void load();
  // Once an ad has loaded and while the node is on no scene: shows it on the scene running now.
  void show();

  AdScreenNode* getNode() const { return _node; }

  // Java's reports.
  void jniCallbackReady();
  void jniCallbackClose();

  ~AdScreen();
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

 private:
  AdScreen() = default;
  void releaseNode();

  AdScreenNode* _node = nullptr;
};
