#pragma once
// Who holds the one touch that touch nodes may follow at a time. While a touch node holds a touch, every
// other finger is refused by all touch nodes. Main thread only.
namespace engine {
class Touch;
}  // namespace engine

class TouchDataManager {
 public:
  static TouchDataManager& getInstance();

  // True when touches are not exclusive, when `touch` is the held one, or when no touch is held.
  bool isTouchEnable(const engine::Touch* touch) const;

  // Records `touch` as held.
  void hold(engine::Touch* touch);
  // Nobody holds a touch any more.
  void release();
  // Releases the record only when `touch` is the held one (a node that no longer follows its finger).
  void releaseIfHeld(const engine::Touch* touch);

  bool isExclusive() const { return _isExclusive; }
  bool isTouching() const { return _isTouching; }
  engine::Touch* getTouch() const { return _touch; }

  TouchDataManager(const TouchDataManager&) = delete;
  TouchDataManager& operator=(const TouchDataManager&) = delete;

 private:
  TouchDataManager() = default;

  bool _isExclusive = true;
  bool _isTouching = false;
  engine::Touch* _touch = nullptr;
};
