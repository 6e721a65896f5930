#pragma once
// The bridge to local notifications on the main activity.
#include <string>

class PushNotification {
 public:
  // "pushLocalNotifiction" (id, delay in seconds, text).
  void addLocalPush(int id, int delaySeconds, const std::string& text);
  // "removeLocalNotification" (id).
  void removeLocalPush(int id);
  // The Java side registers for notifications itself.
  void regist() {}
};
