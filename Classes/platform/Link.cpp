/*
 * Forwards the address unchanged to a static Java method, with no result returned.
 */
#include "platform/Link.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void Link::openLink(const std::string& address) {
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "openLink", "(Ljava/lang/String;)V", address);
}
