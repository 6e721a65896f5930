/*
 * Answers synchronously: a given callback runs before selectUser returns.
 */
#include "data/UserData.h"

void UserData::selectUser(const std::string& userId, const std::function<void(const User&)>& callback) {
  (void)userId;
  if (callback) callback(User{});
}
