#pragma once
// The interstitial ad. Ready once Java reports one loaded, until the next show (shown or refused). While it
// is on screen, from Java's start report to its close report, all sound is paused. Main thread only.
#include <functional>

class InterstitialView {
 public:
  using Callback = std::function<void()>;

  void init() {}
  void update() {}

  bool isReady() const { return _ready; }
  bool isShowing() const { return _showing; }

  // Keeps the callbacks and asks Java "showAdInterstitial"; a refusal (or no such method) leaves it not
  // showing. Either way the loaded ad is used up.
  void show(Callback onClose, Callback onStart);

  // Java's reports.
  void onReady() { _ready = true; }
  void onStarted();
  void onClosed();

 private:
  bool _ready = false;
  bool _showing = false;
  Callback _onStart;
  Callback _onClose;
};
