#pragma once
// The simulated phone services behind the main activity's small methods: local notifications kept in a
// pending list ("pushLocalNotifiction" schedules or replaces one by id, "removeLocalNotification" drops it),
// and the pages opened ("openLink", "inquire"), review prompts, shares and vibrations recorded in order.
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class JavaHost;

class PhoneServices {
 public:
  struct Notification {
    int id = 0;
    int delaySeconds = 0;
    std::string text;
  };

  static PhoneServices& getInstance();

  void install(JavaHost& host);
  // Nothing pending, nothing recorded.
  void reset();

  // Pending notifications by id.
  std::map<int, Notification> getPendingNotifications() const;
  // "openLink" addresses and "inquire" addresses (as "inquire <address>"), in order.
  std::vector<std::string> getOpenedPages() const;
  int getReviewCount() const;
  // "app", "image <index>", "screenshot <path> <text>", in order.
  std::vector<std::string> getShares() const;
  // Milliseconds of each vibration, in order.
  std::vector<long long> getVibrations() const;

 private:
  PhoneServices() = default;

  mutable std::mutex mutex_;
  std::map<int, Notification> pending_;
  std::vector<std::string> pages_;
  int reviews_ = 0;
  std::vector<std::string> shares_;
  std::vector<long long> vibrations_;
};

}  // namespace host
