#pragma once
// The two local notifications scheduled when the app goes to the background. Scheduling waits on the
// player's setting (key 10, on unless switched off); removal always reaches Java. Nothing reaches Java
// before initialize. Main thread only.
#include <memory>
#include <string>

#include "platform/PushNotification.h"

class PushNotificationManager {
 public:
  enum eID : int {
    LONELY = 0,  // the second character is lonely
    PARTY = 1,   // the party reminder
  };

  static PushNotificationManager& getInstance();

  // Makes the bridge.
  void initialize();

  void addLocalPush(int id, int delaySeconds, const std::string& text);
  void removeLocalPush(int id);
  // Removes 1, then 0.
  void allRemove();
  void regist();

 private:
  PushNotificationManager() = default;

  std::unique_ptr<PushNotification> _push;
};
