#pragma once
// Test helpers that write what happens to them into a shared journal, in order.
#include <string>
#include <vector>

#include "engine/2d/Scene.h"

namespace testsupport {

using Journal = std::vector<std::string>;

// A scene-graph node that logs its lifecycle hooks (as they are entered), updates and destruction as
// "name:hook". The journal must outlive the node: keep it in the fixture, since the engine reset after
// each test destroys what is still in the scene.
template <typename Base>
class Journaled : public Base {
 public:
  static Journaled* create(const std::string& name, Journal* journal) {
    auto* node = new Journaled();
    node->name_ = name;
    node->journal_ = journal;
    if (!node->init()) {
      delete node;
      return nullptr;
    }
    node->autorelease();
    return node;
  }

  void onEnter() override {
    note("onEnter");
    Base::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    note("onEnterTransitionDidFinish");
    Base::onEnterTransitionDidFinish();
  }
  void onExitTransitionDidStart() override {
    note("onExitTransitionDidStart");
    Base::onExitTransitionDidStart();
  }
  void onExit() override {
    note("onExit");
    Base::onExit();
  }
  void cleanup() override {
    note("cleanup");
    Base::cleanup();
  }
  void update(float) override { note("update"); }

 protected:
  ~Journaled() override { note("destroyed"); }

 private:
  void note(const char* what) {
    if (journal_) journal_->push_back(name_ + ":" + what);
  }

  std::string name_;
  Journal* journal_ = nullptr;
};

using JournaledNode = Journaled<engine::Node>;
using JournaledScene = Journaled<engine::Scene>;

}  // namespace testsupport
