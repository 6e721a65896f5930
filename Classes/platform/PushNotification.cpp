/*
 * Passes scheduling and removal straight to static Java methods, keeping no record of what is
 * scheduled.
 */
#include "platform/PushNotification.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void PushNotification::addLocalPush(int id, int delaySeconds, const std::string& text) {
  // JNI finds a method by exact name and signature, so this spelling must match Java's.
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "pushLocalNotifiction",
                                          "(IILjava/lang/String;)V", id, delaySeconds, text);
}

void PushNotification::removeLocalPush(int id) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "removeLocalNotification", "(I)V", id);
}
