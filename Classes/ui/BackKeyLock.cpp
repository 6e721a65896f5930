/*
 * Switches back-key dispatch off on construction and on again in unlock(), whose flag lets only
 * the first call through.
 */
#include "ui/BackKeyLock.h"

#include "platform/DeviceKeyManager.h"

BackKeyLock::BackKeyLock() { DeviceKeyManager::getInstance().setBackEnableDispatch(false); }

BackKeyLock::~BackKeyLock() { unlock(); }

void BackKeyLock::unlock() {
  if (!_locked) return;
  _locked = false;
  DeviceKeyManager::getInstance().setBackEnableDispatch(true);
}
