#include "tools/player/ServantStep.h"

#include <string>

#include "engine/2d/Layer.h"
#include "engine/testing/TestDriver.h"
#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseServant.h"
#include "scene/house/SceneHouse.h"
#include "scene/house/ServantHouseNode.h"
#include "tools/player/GameLogPrinter.h"
#include "ui/TouchLayer.h"

namespace player {
namespace {

// The middle of the node's hit rectangle, in the scene's (design) coordinates.
engine::Vec2 touchMiddle(const TouchLayer* touch) {
  const engine::Layer* hit = touch->getHitLayer();
  engine::Rect rect = hit->getBoundingBox();
  const engine::Vec2& anchor = hit->getAnchorPoint();
  const engine::Vec2 middle(rect.origin.x - rect.size.width * anchor.x + rect.size.width / 2,
                            rect.origin.y - rect.size.height * anchor.y + rect.size.height / 2);
  return touch->convertToWorldSpace(middle);
}

bool tappable(const ServantHouseNode* node) {
  const TouchLayer* touch = node->getTouchLayer();
  return node->isVisibleOnScreen() && touch && !touch->isDisabled() && touch->getLayerSize().width > 0 &&
         touch->getLayerSize().height > 0;
}

}  // namespace

bool tapVisitingServant(GameLogPrinter& printer) {
  auto* scene = dynamic_cast<house::SceneHouse*>(SceneUtil::getRunningBaseScene());
  house::HouseController* controller = scene ? scene->getController() : nullptr;
  house::HouseServant* servants = controller ? controller->getServant() : nullptr;
  if (!servants) return false;
  for (const auto& placed : servants->getPlacedMap()) {
    // The tap erases the entry: what is needed of it is copied first.
    const int place = placed.first;
    ServantHouseNode* node = placed.second;
    if (!tappable(node)) continue;
    const engine::Vec2 at = touchMiddle(node->getTouchLayer());
    const std::string who = "servant " + node->getServantId() + " motion " + std::to_string(node->getMotionNo()) +
                            " at place " + std::to_string(place);
    engine::TestDriver::tap(at);
    // A tapped servant goes back to the pool at once; one still placed had the tap taken from above.
    const auto& after = servants->getPlacedMap();
    auto still = after.find(place);
    const bool taken = still == after.end() || still->second != node;
    const std::string line = "tap-servant: " + who + " (" + std::to_string(static_cast<int>(at.x)) + ", " +
                             std::to_string(static_cast<int>(at.y)) + ")" + (taken ? " tapped" : " did not take the tap");
    // A miss is tried again next frame; it is told once a servant, not every frame (walkers move).
    static std::string lastMiss;
    if (taken || who != lastMiss) printer.print(line);
    lastMiss = taken ? std::string() : who;
    return taken;
  }
  return false;
}

}  // namespace player
