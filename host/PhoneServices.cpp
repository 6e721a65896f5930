/*
 * Answers the main activity's small service methods by recording each call in fields guarded by
 * one mutex. The handlers that install() registers run on whichever thread calls into Java, while
 * the getters hand out copies made under the same lock, so a test can read while calls still
 * arrive. Clearing the records with reset() leaves the handlers registered, and the next call is
 * recorded as before.
 */
#include "host/PhoneServices.h"

#include "host/ActivityMethods.h"
#include "host/JavaHost.h"

namespace host {

PhoneServices& PhoneServices::getInstance() {
  static PhoneServices instance;
  return instance;
}

void PhoneServices::install(JavaHost& host) {
  // Wraps a handler so that its body runs with mutex_ held. The bodies below therefore touch the
  // fields without locking, and they must not call a public method of this class, because the
  // mutex is not recursive.
  auto locked = [this](auto change) {
    return [this, change](const JavaArgs& args) {
      std::lock_guard<std::mutex> lock(mutex_);
      change(args);
    };
  };
  host.registerVoidMethod(kMainActivity, "pushLocalNotifiction", "(IILjava/lang/String;)V",
                          locked([this](const JavaArgs& args) {
                            const int id = args[0].asInt();
                            // Storing by id gives the replacement: a push of (5, 60, "a") followed
                            // by (5, 10, "b") leaves one entry, the 10 second one.
                            pending_[id] = Notification{id, args[1].asInt(), args[2].asString()};
                          }));
  host.registerVoidMethod(kMainActivity, "removeLocalNotification", "(I)V",
                          locked([this](const JavaArgs& args) { pending_.erase(args[0].asInt()); }));
  host.registerVoidMethod(kMainActivity, "openLink", "(Ljava/lang/String;)V",
                          locked([this](const JavaArgs& args) { pages_.push_back(args[0].asString()); }));
  host.registerVoidMethod(kMainActivity, "inquire", "(Ljava/lang/String;)V",
                          locked([this](const JavaArgs& args) { pages_.push_back("inquire " + args[0].asString()); }));
  host.registerVoidMethod(kMainActivity, "review", "()V", locked([this](const JavaArgs&) { ++reviews_; }));
  host.registerVoidMethod(kMainActivity, "shareApp", "()V",
                          locked([this](const JavaArgs&) { shares_.push_back("app"); }));
  host.registerVoidMethod(kMainActivity, "shareImage", "(I)V", locked([this](const JavaArgs& args) {
                            shares_.push_back("image " + std::to_string(args[0].asInt()));
                          }));
  host.registerVoidMethod(kMainActivity, "shareScreenShot", "(Ljava/lang/String;Ljava/lang/String;)V",
                          locked([this](const JavaArgs& args) {
                            shares_.push_back("screenshot " + args[0].asString() + " " + args[1].asString());
                          }));
  // The signature's J is a Java long, so the argument is read with asLong and kept as long long,
  // unlike the int arguments above.
  host.registerVoidMethod(kMainActivity, "vibrate", "(J)V",
                          locked([this](const JavaArgs& args) { vibrations_.push_back(args[0].asLong()); }));
}

void PhoneServices::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  pending_.clear();
  pages_.clear();
  reviews_ = 0;
  shares_.clear();
  vibrations_.clear();
}

std::map<int, PhoneServices::Notification> PhoneServices::getPendingNotifications() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pending_;
}

std::vector<std::string> PhoneServices::getOpenedPages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return pages_;
}

int PhoneServices::getReviewCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return reviews_;
}

std::vector<std::string> PhoneServices::getShares() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return shares_;
}

std::vector<long long> PhoneServices::getVibrations() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return vibrations_;
}

}  // namespace host
