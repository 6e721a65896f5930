/*
 * Keeps a flag and a touch pointer in step: hold sets both, release clears both, and isTouchEnable
 * answers from them.
 */
#include "ui/TouchDataManager.h"

TouchDataManager& TouchDataManager::getInstance() {
  static TouchDataManager instance;
  return instance;
}

bool TouchDataManager::isTouchEnable(const engine::Touch* touch) const {
  if (!_isExclusive) return true;
  if (touch && touch == _touch) return true;
  return !_isTouching;
}

// Overwrites an earlier hold without checking, so callers ask isTouchEnable first.
void TouchDataManager::hold(engine::Touch* touch) {
  _isTouching = true;
  _touch = touch;
}

void TouchDataManager::release() {
  _isTouching = false;
  _touch = nullptr;
}

void TouchDataManager::releaseIfHeld(const engine::Touch* touch) {
  if (_isTouching && _touch == touch) release();
}
