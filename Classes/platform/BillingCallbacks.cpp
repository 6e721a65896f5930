// Java's billing reports, handled on the main thread.
#include <string>

#include "platform/Billing.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"

// Moves each billing report to the main thread, where the matching static Billing method runs the
// stored callback. Values are copied into the lambda before it is posted. The four purchase
// outcomes carry no data, so the choice of method alone tells Billing which one happened.
extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingFinishCheck(JNIEnv*, jclass, jboolean ok) {
  JniCallbackUtil::postToMainThread([done = JniCallbackUtil::toBool(ok)] { Billing::jniCallbackFinishCheck(done); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingDetails(JNIEnv* env, jclass, jstring products) {
  // The text is copied now, because env and the jstring are valid only during this native call.
  JniCallbackUtil::postToMainThread(
      [json = JniCallbackUtil::copyString(env, products)] { Billing::jniCallbackDetails(json); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingBoughtItem(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { Billing::jniCallbackBoughtItem(); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingBoughtCancel(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { Billing::jniCallbackBoughtCancel(); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingErrorNetWork(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { Billing::jniCallbackErrorNetWork(); });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_billingError(JNIEnv*, jclass) {
  JniCallbackUtil::postToMainThread([] { Billing::jniCallbackError(); });
}
