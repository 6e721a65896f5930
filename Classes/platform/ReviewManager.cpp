#include "platform/ReviewManager.h"

ReviewManager& ReviewManager::getInstance() {
  static ReviewManager instance;
  return instance;
}

void ReviewManager::initialize() { _review = std::make_unique<Review>(); }

void ReviewManager::review() {
  if (_review) _review->review();
}
