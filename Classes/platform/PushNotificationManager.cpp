/*
 * Guards the notification bridge: each call needs the object that initialize creates, and
 * scheduling also needs the player's consent.
 */
#include "platform/PushNotificationManager.h"

#include "platform/UserDefaultManager.h"
#include "util/Log.h"
#include "util/Singleton.h"

PushNotificationManager& PushNotificationManager::getInstance() {
  static PushNotificationManager instance;
  return instance;
}

void PushNotificationManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/platform/PushNotificationManager", __LINE__,
                                       "initialize PushNotificationManager");
  _push = std::make_unique<PushNotification>();
}

void PushNotificationManager::addLocalPush(int id, int delaySeconds, const std::string& text) {
  // The setting is read at each call, so switching it off blocks new notifications but does not
  // remove those already scheduled.
  if (!_push || !UserDefaultManager::getInstance().getBool(UserDefaultManager::NOTIFICATION_ON, true)) return;
  _push->addLocalPush(id, delaySeconds, text);
}

void PushNotificationManager::removeLocalPush(int id) {
  if (_push) _push->removeLocalPush(id);
}

void PushNotificationManager::allRemove() {
  // Removal goes id by id, so a new eID value needs its own line here.
  removeLocalPush(PARTY);
  removeLocalPush(LONELY);
}

void PushNotificationManager::regist() {
  if (_push) _push->regist();
}
