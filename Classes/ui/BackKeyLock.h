#pragma once
// The device's back key switched off for as long as the lock is held: made locked, it switches the key on
// again at its first unlock() or, failing that, when destroyed, so every switch-off is matched once.
class BackKeyLock {
 public:
  BackKeyLock();
  ~BackKeyLock();
  BackKeyLock(const BackKeyLock&) = delete;
  BackKeyLock& operator=(const BackKeyLock&) = delete;

  void unlock();
  bool isLocked() const { return _locked; }

 private:
  bool _locked = true;
};
