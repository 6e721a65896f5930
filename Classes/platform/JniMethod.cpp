/*
 * Looks a static method up without calling it.
 */
#include "platform/JniMethod.h"

#include "engine/jni/JniHelper.h"

bool JniMethod::exists(const char* className, const char* methodName, const char* signature) {
  engine::JniMethodInfo info;
  if (!engine::JniHelper::getStaticMethodInfo(info, className, methodName, signature)) return false;
  // A successful lookup leaves a local class reference that this caller must free.
  info.env->DeleteLocalRef(info.classID);
  return true;
}
