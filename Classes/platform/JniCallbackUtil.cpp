/*
 * Turns Java strings into owned C++ ones and hands work to the engine's main thread queue.
 */
#include "platform/JniCallbackUtil.h"

#include "engine/base/MainThreadQueue.h"

std::string JniCallbackUtil::copyString(JNIEnv* env, jstring text) {
  if (!env || !text) return std::string();
  const char* utf = env->GetStringUTFChars(text, nullptr);
  if (!utf) return std::string();
  std::string copy(utf);
  // Released only now, because copy needed the JVM's buffer until this point.
  env->ReleaseStringUTFChars(text, utf);
  return copy;
}

void JniCallbackUtil::postToMainThread(std::function<void()> work) {
  engine::MainThreadQueue::getInstance().post(std::move(work));
}
