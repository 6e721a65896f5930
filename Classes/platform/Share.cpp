/*
 * Forwards sharing requests to static Java methods of the main activity; nothing comes back, so a
 * caller cannot learn here whether anything was shared.
 */
#include "platform/Share.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void Share::shareApp() { engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "shareApp", "()V"); }

void Share::shareImage(int index) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "shareImage", "(I)V", index);
}

void Share::shareScreenShot(const std::string& path, const std::string& text) {
  // The descriptor must match the Java method: two strings in, void out.
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "shareScreenShot",
                                          "(Ljava/lang/String;Ljava/lang/String;)V", path, text);
}
