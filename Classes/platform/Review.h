#pragma once
// The bridge to the store's review prompt on the main activity.

class Review {
 public:
  // "review".
  void review();
};
