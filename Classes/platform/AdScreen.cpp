#include "platform/AdScreen.h"

bool AdScreenNode::msIsLoadComplete = false;

AdScreen& AdScreen::getInstance() {
  static AdScreen instance;
  return instance;
}

void AdScreen::jniCallbackReady() { AdScreenNode::msIsLoadComplete = true; }

// The node that stands for the ad comes with the ad screen itself; until then there is nothing to detach.
void AdScreen::jniCallbackClose() {}
