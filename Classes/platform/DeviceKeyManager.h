#pragma once
// What the device's keys do. Screens and dialogs push handlers on a stack per key; a press runs the top
// handler, or the root handler when the stack is empty. A counter switches dispatch off while animations
// run, and a time guard drops presses that come too close together. Only the back key exists; any other
// key fails with std::out_of_range. Main thread only.
//
// The guard measures on GameClock's steady clock: a wall clock set back by the player must not leave the
// back key dead until it catches up.
#include <functional>
#include <map>
#include <vector>

#include "util/GameClock.h"

class DeviceKeyManager {
 public:
  enum eTYPE : int {
    BACK = 0,
  };

  using Handler = std::function<void(int id)>;
  using RootHandler = std::function<void()>;

  static constexpr int kDefaultGuardMs = 850;

  struct EventInfo {
    struct FuncInfo {
      int id;
      Handler func;
    };
    std::vector<FuncInfo> stack;  // oldest first
    RootHandler root;
    int lastId = 0;       // ids are lastId + 1, never reused
    int disableCount = 0;  // dispatch only at 0
    int guardMs = kDefaultGuardMs;
    GameClock::SteadyTime lastDispatch;  // construction time at start
  };

  static DeviceKeyManager& getInstance();

  // The game uses the instance above; tests build their own.
  DeviceKeyManager();

  void setRootEvent(eTYPE key, RootHandler handler);
  void setRootBackEvent(RootHandler handler);

  // Appends a handler on top and returns its id; the handler receives its own id when called.
  int pushEvent(eTYPE key, Handler handler);
  int pushBackEvent(Handler handler);

  // Removes the top handler, if any.
  void popEvent(eTYPE key);

  // Removes the handler with that id wherever it is; nothing when none has it.
  void deleteEvent(eTYPE key, int id);
  void deleteBackEvent(int id);

  // Empties the stack; with reset also re-enables dispatch.
  void removeEvent(eTYPE key, bool reset);

  // Empties the stack and pushes the handler; returns its id.
  int setEvent(eTYPE key, Handler handler);

  // Enabling lowers the disable counter (never below 0), disabling raises it.
  void setEnableDispatch(eTYPE key, bool enable);
  void setBackEnableDispatch(bool enable);

  // Drops every press for the next `milliseconds`; the next dispatch restores the normal guard.
  void stopDispatchTimer(eTYPE key, int milliseconds);

  // One press of the key.
  void dispatchKeyDown(eTYPE key);

  // For tests and tools.
  const EventInfo& getEventInfo(eTYPE key) const;

 private:
  std::map<eTYPE, EventInfo> _eventMap;
};
