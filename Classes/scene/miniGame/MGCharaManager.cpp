/*
 * Hands figures out in rotation: getChara takes the front of the free list and dispose appends to
 * its end, so the longest idle figure is reused first. After setup, a figure sits in one of the
 * two lists at a time and in _all throughout.
 */
#include "scene/miniGame/MGCharaManager.h"

#include <algorithm>

#include "scene/miniGame/MGCharaSimple.h"
#include "scene/miniGame/MGMoveBase.h"

namespace MiniGame {

MGCharaManager::~MGCharaManager() {
  for (MGCharaBase* chara : _all) chara->release();
}

void MGCharaManager::setup(int count) {
  for (int i = 0; i < count; ++i) {
    MGCharaBase* chara = MGCharaSimple::create();
    // Balanced by the destructor's release; a figure off the layer has no parent to hold it.
    chara->retain();
    chara->setup(this);
    _all.push_back(chara);
    _free.push_back(chara);
  }
}

MGCharaBase* MGCharaManager::getChara(const std::shared_ptr<MGMoveBase>& move) {
  // With a pool of 2, a third call before any dispose returns null and leaves the movement
  // untouched.
  if (_free.empty()) return nullptr;
  MGCharaBase* chara = _free.front();
  chara->setUsed(true);
  move->setup(chara);
  chara->setMove(move);
  _free.erase(_free.begin());
  _inUse.push_back(chara);
  return chara;
}

void MGCharaManager::dispose(MGCharaBase* chara) {
  auto found = std::find(_inUse.begin(), _inUse.end(), chara);
  if (found == _inUse.end()) return;
  _inUse.erase(found);
  _free.push_back(chara);
}

void MGCharaManager::allDispose() {
  const std::vector<MGCharaBase*> all = _all;
  // Each dispose erases from _inUse, so looping over that list directly would invalidate the
  // iteration.
  for (MGCharaBase* chara : all) chara->dispose();
}

void MGCharaManager::pause() {
  for (MGCharaBase* chara : _all) chara->pause();
}

void MGCharaManager::resume() {
  for (MGCharaBase* chara : _all) chara->resume();
}

}  // namespace MiniGame
