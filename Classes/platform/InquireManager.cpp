/*
 * Hands Java one string, fixed at build time, through a static call that returns nothing to check.
 */
#include "platform/InquireManager.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "platform/LinkConfig.h"

void InquireManager::inquire() {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "inquire", "(Ljava/lang/String;)V",
                                          std::string(WUMBLETON_URL_INQUIRY));
}
