#include "scene/result/ResultCommon.h"

#include "engine/app/Director.h"
#include "scene/miniGame/ActiveSwitch.h"

namespace Result {

ResultCommon* common = nullptr;

class ResultCommon::Impl {
 public:
  Impl() : winSize(engine::Director::getInstance()->getWinSize()) {}
  const engine::Size winSize;
};

ResultCommon::ResultCommon() : _impl(std::make_unique<Impl>()) {}

ResultCommon::~ResultCommon() = default;

ResultCommon* ResultCommon::create() {
  destroy();
  common = new ResultCommon();
  return common;
}

void ResultCommon::destroy() {
  delete common;
  common = nullptr;
}

void ResultCommon::destroy(const ResultCommon* instance) {
  if (instance && instance == common) destroy();
}

engine::Size ResultCommon::getWinSize() const { return _impl->winSize; }

float ResultCommon::getWinWidth() const { return _impl->winSize.width; }

float ResultCommon::getWinHeight() const { return _impl->winSize.height; }

void ResultCommon::setActive(engine::Node* node, bool active) const { MiniGame::setNodeTreeActive(node, active); }

}  // namespace Result
