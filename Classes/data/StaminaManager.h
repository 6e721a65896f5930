#pragma once
// The hearts: at most five, one coming back every 240 seconds. Only the instant at which all hearts are
// full again is kept (settings key 3, whole seconds since the epoch, as decimal text); the hearts and the
// time to the next one are worked out from the clock whenever they are asked for. Main thread only.
#include <cstdint>

class StaminaManager {
 public:
  struct StaminaInfo {
    int heart = 0;   // 0..5
    int minute = 0;  // 0..4, to the next heart
    int second = 0;  // 0..59
  };

  static constexpr int MAX_HEART = 5;
  static constexpr int HEART_SECONDS = 240;

  static StaminaManager* getInstance();
  virtual ~StaminaManager();

  // Reads the stored full time once (while it is still 0); empty or unreadable text counts as 0.
  void initialize();
  void check();
  StaminaInfo getInfo();
  bool isAllHeart();
  // Spends one heart; the int -1 when there is none.
  void use();
  // Gives n hearts back at once.
  void recoveryForce(int n);

  std::int64_t getFullTime() const { return _fullTime; }

  // Tests only: back to the state at start (nothing read, all zero).
  void reset();

 private:
  StaminaManager() = default;
  StaminaManager(const StaminaManager&) = delete;
  StaminaManager& operator=(const StaminaManager&) = delete;

  void store();

  StaminaInfo _info;
  std::int64_t _fullTime = 0;
  std::int64_t _lastNow = 0;
};
