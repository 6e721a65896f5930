// Java's advertising reports, all handled on the main thread.
#include "platform/AdvertiseManager.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"

namespace {

// The task carries only the member pointer and asks for the manager when it runs, so a report
// arriving on a Java thread never touches the manager there.
void post(void (AdvertiseManager::*report)()) {
  JniCallbackUtil::postToMainThread([report] { (AdvertiseManager::getInstance().*report)(); });
}

// The slot is copied into the task unchecked. A slot of 9 is still posted, and the manager's own
// range check then drops it.
void post(void (AdvertiseManager::*report)(int), int slot) {
  JniCallbackUtil::postToMainThread([report, slot] { (AdvertiseManager::getInstance().*report)(slot); });
}

}  // namespace

// Java finds these functions by their exact names, which spell out package, class and method;
// renaming one on either side breaks the link when Java calls it.
extern "C" void Java_jp_qorvix_wumbleton_MainActivity_readyInterstitial(JNIEnv*, jclass) {
  post(&AdvertiseManager::jniCallbackReadyInterstitial);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_startedInterstitial(JNIEnv*, jclass) {
  post(&AdvertiseManager::jniCallbackStartedInterstitial);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_closeInterstitial(JNIEnv*, jclass) {
  post(&AdvertiseManager::jniCallbackCloseInterstitial);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_rewardedVideo(JNIEnv*, jclass, jint slot) {
  post(&AdvertiseManager::jniCallbackRewardedVideo, slot);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_noLoadVideo(JNIEnv*, jclass, jint slot) {
  post(&AdvertiseManager::jniCallbackNoLoadVideo, slot);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_closedVideo(JNIEnv*, jclass, jint slot) {
  post(&AdvertiseManager::jniCallbackClosedVideo, slot);
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_startedVideo(JNIEnv*, jclass, jint slot) {
  post(&AdvertiseManager::jniCallbackStartedVideo, slot);
}
