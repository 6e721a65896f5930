#pragma once
// Test helpers that write what happens to them into a shared journal, in order.
#include <string>
#include <vector>

#include "engine/2d/Scene.h"

namespace testsupport {

using Journal = std::vector<std::string>;

// A scene-graph node that logs its lifecycle hooks, updates and destruction as "name:hook".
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
    Base::onEnter();
    note("onEnter");
  }
  void onEnterTransitionDidFinish() override {
    Base::onEnterTransitionDidFinish();
    note("onEnterTransitionDidFinish");
  }
  void onExitTransitionDidStart() override {
    Base::onExitTransitionDidStart();
    note("onExitTransitionDidStart");
  }
  void onExit() override {
    Base::onExit();
    note("onExit");
  }
  void cleanup() override {
    Base::cleanup();
    note("cleanup");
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
