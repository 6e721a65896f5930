#pragma once
// Stands for the app-open ad while Java draws it: an invisible node put on top of the running scene for as
// long as the ad is on screen.
#include "engine/2d/Node.h"

class AdScreenNode : public engine::Node {
 public:
  // Set once an ad has loaded; never cleared.
  static bool msIsLoadComplete;

  // Null when Java has no app-open ad ("initAdScreen").
  static AdScreenNode* create();
  // Tells Java the visible height, in whole design units, and stays hidden.
  bool init() override;

  static bool canShow() { return msIsLoadComplete; }
  // "loadAdScreen".
  void load();
  // "showAdScreen".
  void show();

 protected:
  AdScreenNode() = default;
};
