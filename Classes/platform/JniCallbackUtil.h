#pragma once
// What every exported callback does with what Java hands it: strings are copied before the callback
// returns (Java frees its local references then), and work that touches game state is posted to the main
// thread, where it runs in posting order at the next frame.
#include <functional>
#include <string>

#include "engine/jni/JniTypes.h"

class JniCallbackUtil {
 public:
  // An owned copy of the text; empty for a null string.
  static std::string copyString(JNIEnv* env, jstring text);
  static bool toBool(jboolean value) { return value != JNI_FALSE; }
  // Safe from any thread.
  static void postToMainThread(std::function<void()> work);
};
