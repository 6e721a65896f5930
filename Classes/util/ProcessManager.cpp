/*
 * Stores processes by number and drives the current one, held by its own pointer so that it
 * survives replacement in the map.
 */
#include "util/ProcessManager.h"

#include "util/Log.h"
#include "util/Singleton.h"

void ProcessManager::add(int type, const std::shared_ptr<ProcessBase>& process) {
  _processes.erase(type);
  // The number has no entry at this moment, so doAdd cannot fetch it through get.
  doAdd(process);
  _processes[type] = process;
}

std::shared_ptr<ProcessBase> ProcessManager::get(int type) const {
  auto found = _processes.find(type);
  if (found == _processes.end()) {
    Singleton<Log>::getInstance()->error("Classes/util/Process", 79, "存在しないタイプです %d", type);
    return nullptr;
  }
  return found->second;
}

void ProcessManager::next(int type) {
  std::shared_ptr<ProcessBase> process = get(type);
  if (!process) return;
  // Naming the current process again restarts it: fin, then init.
  if (_current) _current->fin();
  process->init();
  _current = process;
}

void ProcessManager::update(float) {
  if (_current) _current->proc();
}

void ProcessManager::doAdd(const std::shared_ptr<ProcessBase>&) {}
