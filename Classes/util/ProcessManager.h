#pragma once
// Runs one of a set of numbered processes. next(type) leaves the current process (fin), enters the new one
// (init) and only then makes it current; an unknown number is logged and changes nothing. update(dt)
// steps the current process; the time step is not passed on.
//
// A process's init must not call next itself: the outer next would then overwrite the inner choice.
#include <map>
#include <memory>
#include <type_traits>

#include "util/ProcessBase.h"

class ProcessManager {
 public:
  virtual ~ProcessManager() = default;

  // Replaces a process stored under the same number; the current process stays as it is.
  void add(int type, const std::shared_ptr<ProcessBase>& process);

  template <class E, typename std::enable_if<std::is_enum<E>::value, int>::type = 0>
  void add(E type, const std::shared_ptr<ProcessBase>& process) {
    add(static_cast<int>(type), process);
  }
  template <class P>
  void add() {
    add(static_cast<int>(P::TYPE), std::make_shared<P>());
  }

  // The process stored under the number; an empty pointer (and an error line) when there is none.
  std::shared_ptr<ProcessBase> get(int type) const;

  void next(int type);
  void start(int type) { next(type); }
  template <class P>
  void next() {
    next(static_cast<int>(P::TYPE));
  }
  template <class P>
  void start() {
    start(static_cast<int>(P::TYPE));
  }

  void update(float dt);

 protected:
  // Called with every process before it is stored; subclasses hand it their collaborators here.
  virtual void doAdd(const std::shared_ptr<ProcessBase>& process);

 private:
  std::map<int, std::shared_ptr<ProcessBase>> _processes;
  std::shared_ptr<ProcessBase> _current;
};
