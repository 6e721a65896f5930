// One engine frame and one touch dispatch over a busy running tree: 2,000 nodes, 500 running actions,
// 200 touch listeners (each testing its node's box) and 100 per-frame updates.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/2d/Layer.h"
#include "engine/2d/Node.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/app/Director.h"
#include "engine/base/Macros.h"
#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerTouch.h"
#include "engine/event/Touch.h"
#include "engine/event/TouchInput.h"

namespace {

using namespace engine;

// Layers and groups count towards this total, the scene does not: 20 + 200 leaves 1,780 children.
// The listener loop indexes up to 300 + 199 * 8 = 1892, so a total below 1,893 would read past the
// end of the vector.
constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kListeners = 200;
constexpr int kUpdates = 100;

// The override only sums dt, so a scheduled update costs little beyond the engine's call to it.
// The type also lets buildTree pick these nodes out by dynamic_cast.
class Ticker : public Node {
 public:
  ENGINE_CREATE_FUNC(Ticker)
  void update(float dt) override { elapsed += dt; }
  float elapsed = 0;
};

// Cycles through four kinds by i % 4, each wrapped in RepeatForever so that none finishes and the
// running count holds however many steps are timed. The nullptr ends each Sequence's variable
// argument list.
Action* makeAction(int i) {
  switch (i % 4) {
    case 0:
      return RepeatForever::create(
          Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)), nullptr));
    case 1:
      return RepeatForever::create(RotateBy::create(1.0f, 90));
    case 2:
      return RepeatForever::create(Sequence::create(FadeTo::create(0.3f, 50), FadeTo::create(0.3f, 255), nullptr));
    default:
      return RepeatForever::create(
          Sequence::create(EaseSineOut::create(ScaleTo::create(0.4f, 1.2f)), ScaleTo::create(0.4f, 1.0f), nullptr));
  }
}

// Builds the tree on a fresh engine: a scene, 20 layers, 10 groups per layer, children under the groups.
void buildTree() {
  Director* director = Director::getInstance();
  director->reset();
  Scene* scene = Scene::create();
  director->runWithScene(scene);
  std::vector<Node*> nodes;
  std::vector<Node*> groups;
  for (int l = 0; l < 20; ++l) {
    auto* layer = Layer::create();
    scene->addChild(layer, l % 3 - 1);
    nodes.push_back(layer);
    for (int g = 0; g < 10; ++g) {
      auto* group = Node::create();
      group->setPosition(static_cast<float>(g * 70), static_cast<float>(l * 60));
      layer->addChild(group, g % 2);
      groups.push_back(group);
      nodes.push_back(group);
    }
  }
  // Bounded by the size of nodes, which already holds 220 entries, so i runs from 0 to 1779.
  for (size_t i = 0; nodes.size() < static_cast<size_t>(kNodes); ++i) {
    Node* node = i % 5 == 0 ? static_cast<Node*>(Ticker::create()) : Node::create();
    node->setContentSize(Size(40, 40));
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setPosition(static_cast<float>(i % 7) * 10, static_cast<float>(i % 5) * 10);
    // The cast comes before the subtraction because i is unsigned: 0 - 1 would wrap instead of
    // giving -1.
    groups[i % groups.size()]->addChild(node, static_cast<int>(i % 3) - 1);
    nodes.push_back(node);
  }
  int updates = 0;
  for (Node* node : nodes) {
    // Every fifth child makes 356 Tickers, of which the first 100 in creation order are scheduled.
    if (updates < kUpdates && dynamic_cast<Ticker*>(node)) {
      node->scheduleUpdate();
      ++updates;
    }
  }
  // Walks back from the last node in threes, from 1999 to 502, so each action gets its own node
  // and layers and groups have none.
  for (int i = 0; i < kActions; ++i) nodes[nodes.size() - 1 - static_cast<size_t>(i) * 3]->runAction(makeAction(i));
  EventDispatcher* dispatcher = director->getEventDispatcher();
  for (int i = 0; i < kListeners; ++i) {
    Node* node = nodes[300 + static_cast<size_t>(i) * 8];
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [node](Touch* touch, Event*) {
      // In node space the box starts at zero whatever the node's position, anchor, rotation or
      // scale, so running actions need no handling here.
      const Vec2 p = node->convertToNodeSpace(touch->getLocation());
      return Rect(Vec2::ZERO, node->getContentSize()).containsPoint(p);
    };
    listener->onTouchEnded = [](Touch*, Event*) {};
    dispatcher->addEventListenerWithSceneGraphPriority(listener, node);
  }
  director->step(1.0f / 60);  // settle: first steps, pool drained
}

void BM_EngineStep(benchmark::State& state) {
  buildTree();
  Director* director = Director::getInstance();
  // Each step moves the actions on by a sixtieth of a second, so the timed frames cover different
  // phases of them.
  for (auto _ : state) director->step(1.0f / 60);
  state.counters["actions"] = static_cast<double>(kActions);
  director->reset();
}
BENCHMARK(BM_EngineStep)->Unit(benchmark::kMicrosecond);

// A touch that every listener tests and none takes: the longest path through the dispatcher.
void BM_TouchDispatchMiss(benchmark::State& state) {
  buildTree();
  TouchInput* input = Director::getInstance()->getTouchInput();
  for (auto _ : state) {
    // Far outside the tree: groups start at 0 and children reach only a few dozen units below
    // that.
    input->began(1, Vec2(-500, -500));
    input->ended(1, Vec2(-500, -500));
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_TouchDispatchMiss)->Unit(benchmark::kMicrosecond);

// A tap taken by a listener somewhere in the tree.
void BM_TouchDispatchTap(benchmark::State& state) {
  buildTree();
  TouchInput* input = Director::getInstance()->getTouchInput();
  // No step runs inside the loop, so the actions stay where buildTree's single step left them and
  // each iteration meets the same geometry.
  for (auto _ : state) {
    input->began(1, Vec2(100, 100));
    input->ended(1, Vec2(100, 100));
  }
  Director::getInstance()->reset();
}
BENCHMARK(BM_TouchDispatchTap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
