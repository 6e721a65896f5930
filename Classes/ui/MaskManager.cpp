#include "ui/MaskManager.h"

#include "engine/2d/Scene.h"
#include "engine/app/Director.h"
#include "platform/DeviceKeyManager.h"
#include "ui/BackKeyLock.h"
#include "ui/Mask.h"
#include "util/Log.h"
#include "util/Singleton.h"

MaskManager& MaskManager::getInstance() {
  // The key manager outlives this one: the back-key lock may still be held at exit.
  DeviceKeyManager::getInstance();
  static MaskManager instance;
  return instance;
}

MaskManager::~MaskManager() { releaseMasks(); }

void MaskManager::initialize() {
  Singleton<Log>::getInstance()->print("Classes/ui/MaskManager", __LINE__, "initialize MaskManager");
  releaseMasks();
  _blackMask = Mask::createBlack();
  _skeltonMask = Mask::create();
  if (_blackMask) _blackMask->retain();
  if (_skeltonMask) _skeltonMask->retain();
}

void MaskManager::showSkeltonMask() {
  show(_skeltonMask, _skeltonCount);
  if (!_skeltonBackLock) _skeltonBackLock = std::make_unique<BackKeyLock>();
}

void MaskManager::hideSkeltonMask() {
  hide(_skeltonMask, _skeltonCount);
  if (_skeltonCount == 0) _skeltonBackLock.reset();
}

void MaskManager::showMask() { show(_blackMask, _maskCount); }

void MaskManager::hideMask() { hide(_blackMask, _maskCount); }

void MaskManager::clearAllMask() {
  if (_skeltonCount > 0 && _skeltonMask) _skeltonMask->removeFromParentAndCleanup(false);
  if (_maskCount > 0 && _blackMask) _blackMask->removeFromParentAndCleanup(false);
  _skeltonCount = 0;
  _maskCount = 0;
  _skeltonBackLock.reset();
}

void MaskManager::show(Mask* mask, int& count) {
  // A mask still on a scene (put there by anyone) is never added twice.
  if (count < 1 && mask && !mask->getParent()) {
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
      scene->addChild(mask, MASK_Z_ORDER);
    }
  }
  ++count;
}

void MaskManager::hide(Mask* mask, int& count) {
  // An unmatched hide would leave the next show counting from below zero and never adding the mask.
  if (count < 1) return;
  --count;
  if (count == 0 && mask) mask->removeFromParentAndCleanup(false);
}

void MaskManager::releaseMasks() {
  for (Mask** mask : {&_blackMask, &_skeltonMask}) {
    if (!*mask) continue;
    (*mask)->removeFromParentAndCleanup(false);
    (*mask)->release();
    *mask = nullptr;
  }
  _maskCount = 0;
  _skeltonCount = 0;
  _skeltonBackLock.reset();
}
