#pragma once
// A switcher of numbered modes, each three callbacks: init when entered, update once a frame, deinit when
// left. The first registration of a number stays; init(id) switches at once.
#include <functional>
#include <map>
#include <memory>

class Mode {
 public:
  using Callback = std::function<void()>;

  class Data {
   public:
    Data(Callback init, Callback update, Callback deinit);

    // Each runs its callback when one is set.
    void callInit() const;
    void callUpdate() const;
    void callDeinit() const;

   private:
    Callback _init;
    Callback _update;
    Callback _deinit;
  };

  // Ignored when the number is already registered.
  void add(int id, Callback init, Callback update, Callback deinit);

  // Nothing happens for the current number or an unregistered one.
  void init(int id);

  // Runs the current mode's update.
  void update();

 private:
  // Leaves the current mode and enters id's; false when id is not registered.
  bool switchTo(int id);

  std::map<int, std::shared_ptr<Data>> _modes;
  std::shared_ptr<Data> _current;
  int _currentId = -1;
  // Nothing sets it yet; update() honours it should that change.
  int _nextId = -1;
};
