#pragma once
// Fixture for the mini game and its result screen: a clean engine with the event bus, the game started
// at once (its entry transition already over), frames stepped by the test and taps on nodes.
#include <functional>
#include <memory>

#include "engine/2d/Node.h"
#include "scene/miniGame/MGCharaManager.h"
#include "scene/miniGame/MGCharaView.h"
#include "scene/miniGame/MGControl.h"
#include "scene/miniGame/MGManager.h"
#include "scene/miniGame/MGModel.h"
#include "scene/miniGame/MGProcessManager.h"
#include "scene/miniGame/MGScene.h"
#include "scene/miniGame/MGTimer.h"
#include "scene/miniGame/MGView.h"
#include "scene/miniGame/PMain.h"
#include "scene/miniGame/data/MGDataStage.h"
#include "support/EngineTest.h"
#include "util/EventManager.h"
#include "util/IEventListener.h"

namespace minigametest {

// Counts the raises of one event class, optionally running a probe at each.
template <class E>
class EventCounter : public IEventListener {
 public:
  explicit EventCounter(std::function<void()> probe = nullptr) : probe_(std::move(probe)) {
    EventManager::safeAdd<E>(this, [this](std::shared_ptr<E>) {
      ++count;
      if (probe_) probe_();
    });
  }
  ~EventCounter() { EventManager::safeAllRemove(this); }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;

  int count = 0;

 private:
  std::function<void()> probe_;
};

class MiniGameTest : public testsupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Singleton<EventManager>::create();
  }

  // The mini game as the first scene: set up, and already past its entry transition (in PReady).
  MiniGame::MGScene* startGame() {
    engine::Scene* scene = runScene(MiniGame::MGScene::createScene());
    game_ = dynamic_cast<MiniGame::MGScene*>(scene->getChildren().front());
    return game_;
  }

  MiniGame::MGView* view() const { return game_->getControl()->getView(); }
  MiniGame::MGTimer* timer() const { return game_->getTimer(); }
  std::shared_ptr<MiniGame::MGDataStage> stage() const { return game_->getModel()->getStage(); }
  std::shared_ptr<MiniGame::MGCharaManager> pool() const {
    return MiniGame::MGManager::getInstance()->getCharaManager();
  }
  std::shared_ptr<MiniGame::PMain> mainPhase() const {
    return std::dynamic_pointer_cast<MiniGame::PMain>(
        game_->getControl()->getProcessManager()->get(MiniGame::PMain::TYPE));
  }

  // Steps until the condition holds; the number of frames taken, or 0 when `limit` frames did not do.
  static int stepUntil(const std::function<bool()>& done, int limit = 60 * 60, float dt = kFrame) {
    for (int frame = 1; frame <= limit; ++frame) {
      step(1, dt);
      if (done()) return frame;
    }
    return 0;
  }

  // A tap in the middle of the node, in world space.
  static void tapNode(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(centre.x, centre.y);
  }

  MiniGame::MGScene* game_ = nullptr;
};

}  // namespace minigametest
