/*
 * Sends a vibration's length to the main activity, or silently does nothing while the setting is
 * off.
 */
#include "platform/VibrationManager.h"

#include "engine/jni/JniHelper.h"
#include "platform/JniClassName.h"
#include "platform/UserDefaultManager.h"

// 0.25 seconds gives 250; anything shorter than a millisecond gives 0.
long long VibrationManager::toMilliseconds(float seconds) { return static_cast<long long>(seconds * 1000.0f); }

void VibrationManager::vibrate(float seconds) {
  if (!UserDefaultManager::getInstance().getBool(UserDefaultManager::VIBRATION_ON)) return;
  engine::JniHelper::callStaticVoidMethod(JniClassName::MAIN_ACTIVITY, "vibrate", "(J)V", toMilliseconds(seconds));
}
