/*
 * Hands an event name to the main activity as one Java string and gets no result back.
 */
#include "platform/TenjinManager.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void TenjinManager::trackingEvent(const std::string& name) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "trackingEvent", "(Ljava/lang/String;)V",
                                          name);
}
