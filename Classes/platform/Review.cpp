/*
 * Starts the prompt through a static Java call without a result.
 */
#include "platform/Review.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"

void Review::review() { engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "review", "()V"); }
