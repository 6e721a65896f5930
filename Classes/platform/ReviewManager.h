#pragma once
// Asks the store for its review prompt. Nothing reaches Java before initialize. Main thread only.
#include <memory>

#include "platform/Review.h"

class ReviewManager {
 public:
  static ReviewManager& getInstance();

  // Makes the bridge.
  void initialize();
  void review();

 private:
  ReviewManager() = default;

  std::unique_ptr<Review> _review;
};
