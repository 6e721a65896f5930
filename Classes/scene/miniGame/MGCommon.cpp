#include "scene/miniGame/MGCommon.h"

#include "engine/app/Director.h"
#include "scene/miniGame/ActiveSwitch.h"

namespace MiniGame {

MGCommon* common = nullptr;

class MGCommon::Impl {
 public:
  Impl() : winSize(engine::Director::getInstance()->getWinSize()) {}
  const engine::Size winSize;
};

MGCommon::MGCommon() : _impl(std::make_unique<Impl>()) {}

MGCommon::~MGCommon() = default;

MGCommon* MGCommon::create() {
  destroy();
  common = new MGCommon();
  return common;
}

void MGCommon::destroy() {
  delete common;
  common = nullptr;
}

void MGCommon::destroy(const MGCommon* instance) {
  if (instance && instance == common) destroy();
}

engine::Size MGCommon::getWinSize() const { return _impl->winSize; }

float MGCommon::getWinWidth() const { return _impl->winSize.width; }

float MGCommon::getWinHeight() const { return _impl->winSize.height; }

void MGCommon::setActive(engine::Node* node, bool active) const { setNodeTreeActive(node, active); }

}  // namespace MiniGame
