/*
 * Keeps the running scene's model, timer and character pool in a hidden implementation, so users
 * of the header need none of their definitions. The getters return null until init() has run.
 */
#include "scene/miniGame/MGManager.h"

#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGModel.h"

namespace MiniGame {

class MGManager::Impl {
 public:
  virtual ~Impl() = default;

  virtual std::shared_ptr<MGModel> getModel() const { return model; }
  virtual MGTimer* getTimer() const { return timer; }
  virtual std::shared_ptr<MGCharaManager> getCharaManager() const { return charaManager; }

  std::shared_ptr<MGModel> model;
  // Borrowed from the scene, unlike the two shared pointers beside it.
  MGTimer* timer = nullptr;
  std::shared_ptr<MGCharaManager> charaManager;
};

MGManager::MGManager() : _impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete: unique_ptr cannot delete an incomplete type.
MGManager::~MGManager() = default;

void MGManager::init(const std::shared_ptr<MGModel>& model, MGTimer* timer) {
  _impl->model = model;
  _impl->timer = timer;
  _impl->charaManager = MGCharaManager::create();
}

std::shared_ptr<MGModel> MGManager::getModel() const { return _impl->getModel(); }

MGTimer* MGManager::getTimer() const { return _impl->getTimer(); }

std::shared_ptr<MGCharaManager> MGManager::getCharaManager() const { return _impl->getCharaManager(); }

}  // namespace MiniGame
