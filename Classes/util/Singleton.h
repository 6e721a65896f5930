#pragma once
// One shared instance of T, made on first use and kept for the life of the program.
//
//   Singleton<EventManager>::create();          // makes it now (idempotent), returns the pointer
//   Singleton<Log>::getInstance()->print(...);  // returns it, making it when absent
//   Singleton<Log>::exists();                   // asks without making it
//   Singleton<Log>::reset();                    // tests only: deletes it; the next use makes a fresh one
//
// T needs a default constructor reachable from Singleton<T> (public, or private with
// `friend class Singleton<T>;`). Creation is thread-safe; the instance itself guards its own state.
#include <atomic>
#include <mutex>

template <class T>
class Singleton {
 public:
  static T* create() {
    T* instance = _pInstance.load(std::memory_order_acquire);
    if (instance) return instance;
    std::lock_guard<std::mutex> lock(mutex());
    instance = _pInstance.load(std::memory_order_relaxed);
    if (!instance) {
      instance = new T();
      _pInstance.store(instance, std::memory_order_release);
    }
    return instance;
  }

  static T* getInstance() { return create(); }

  static bool exists() { return _pInstance.load(std::memory_order_acquire) != nullptr; }

  // Tests only: no pointer obtained before the reset may be used after it.
  static void reset() {
    std::lock_guard<std::mutex> lock(mutex());
    delete _pInstance.exchange(nullptr, std::memory_order_acq_rel);
  }

  Singleton() = delete;

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }

  static inline std::atomic<T*> _pInstance{nullptr};
};
