// Java's app-open ad reports. Closing detaches a node from the running scene, so both run on the main
// thread, in the order they came.
#include "platform/AdScreen.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_readyAdScreen(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { AdScreen::getInstance().jniCallbackReady(); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_closeAdScreen(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { AdScreen::getInstance().jniCallbackClose(); });
}
