/*
 * Keeps numbered sets of callbacks and moves between them through switchTo, which both init and
 * update use.
 */
#include "util/Mode.h"

#include <utility>

Mode::Data::Data(Callback init, Callback update, Callback deinit)
    : _init(std::move(init)), _update(std::move(update)), _deinit(std::move(deinit)) {}

void Mode::Data::callInit() const {
  if (_init) _init();
}

void Mode::Data::callUpdate() const {
  if (_update) _update();
}

void Mode::Data::callDeinit() const {
  if (_deinit) _deinit();
}

void Mode::add(int id, Callback init, Callback update, Callback deinit) {
  if (_modes.count(id)) return;
  _modes[id] = std::make_shared<Data>(std::move(init), std::move(update), std::move(deinit));
}

void Mode::init(int id) {
  if (id == _currentId) return;
  switchTo(id);
}

void Mode::update() {
  if (_nextId > 0 && _nextId != _currentId && !switchTo(_nextId)) return;
  if (_current) _current->callUpdate();
}

bool Mode::switchTo(int id) {
  auto found = _modes.find(id);
  // Checked before anything is left, so an unknown number keeps the current mode running.
  if (found == _modes.end()) return false;
  if (_current) _current->callDeinit();
  // Set before callInit, so an init callback that asks for its own number again is ignored.
  _currentId = id;
  _current = found->second;
  _current->callInit();
  return true;
}
