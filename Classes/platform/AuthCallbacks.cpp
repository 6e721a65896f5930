// Java's sign-in reports, handled on the main thread.
#include <string>

#include "platform/AuthManager.h"
#include "platform/JniCallbackUtil.h"
#include "platform/JniCallbacks.h"

// Turns each sign-in report into a main-thread call on AuthManager, copying the arguments into a
// lambda before it is posted.
extern "C" void Java_jp_qorvix_wumbleton_MainActivity_finishAuthInit(JNIEnv* env, jclass, jstring userId,
                                                                     jboolean ok) {
  // The captures are evaluated here, while env and the jstring are still valid; the body runs
  // later and must use only the copies, since a local reference ends when this native method
  // returns.
  JniCallbackUtil::postToMainThread(
      [id = JniCallbackUtil::copyString(env, userId), done = JniCallbackUtil::toBool(ok)] {
        AuthManager::getInstance().jniCallbackFinishAuthInit(id, done);
      });
}

extern "C" void Java_jp_qorvix_wumbleton_MainActivity_finishGetUserToken(JNIEnv* env, jclass, jstring token,
                                                                         jboolean ok) {
  JniCallbackUtil::postToMainThread(
      [text = JniCallbackUtil::copyString(env, token), done = JniCallbackUtil::toBool(ok)] {
        AuthManager::getInstance().jniCallbackFinishGetUserToken(text, done);
      });
}
