#pragma once
// One numbered phase of a screen's flow, run by a ProcessManager: init when entered, proc once a frame
// while current, fin when left. Held through shared pointers.
class ProcessBase {
 public:
  virtual ~ProcessBase() = default;

  virtual void init() = 0;
  virtual void proc() = 0;
  virtual void fin() = 0;
};
