#pragma once
// The inquiry form of the main activity.

class InquireManager {
 public:
  // "inquire" with the inquiry address (the questions page).
  static void inquire();
};
