/*
 * Compares the house's field with the state kept from the previous call and prints what changed. A
 * new house pointer clears the reported motions and prints positions, affection levels and the
 * parade. After that, a motion is printed when its request first appears in the playing map, and a
 * drop when dragging turns from true to false. A motion or drag that starts and ends between two
 * calls goes unseen, so step() has to run every frame.
 */
#include "tools/player/FieldReport.h"

#include <cstdio>
#include <string>

#include "data/UserManager.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseField.h"
#include "scene/house/HouseFriendly.h"
#include "scene/house/HouseKemboNode.h"
#include "scene/house/HouseSpecialMotionNode.h"
#include "scene/house/HouseTibboNode.h"
#include "scene/house/SceneHouse.h"
#include "scene/house/ServantHouseNode.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

std::string point(const engine::Vec2& p) {
  char text[48];
  // Rounds to whole units: (12.6, 40.2) prints as "(13, 40)".
  std::snprintf(text, sizeof(text), "(%.0f, %.0f)", p.x, p.y);
  return text;
}

std::string parade(const house::HouseTibboNode* tibbo) {
  int shown = 0;
  std::string ids;
  for (const auto& pair : tibbo->getParade()) {
    // The second node stands in when the first is hidden. A pair with both hidden still counts in
    // the number of pairs but is not listed.
    const ServantHouseNode* node = pair.first->isVisible() ? pair.first : pair.second;
    if (!node->isVisible()) continue;
    ++shown;
    // The node's position is added to the tibbo's: a node at (-40, 0) under a tibbo at (300, 200)
    // prints as (260, 200).
    ids += (ids.empty() ? "" : " ") + node->getServantId() + "@" + point(tibbo->getPosition() + node->getPosition());
  }
  return std::to_string(tibbo->getParade().size()) + " pairs, " + std::to_string(shown) + " shown" +
         (ids.empty() ? "" : ": " + ids);
}

}  // namespace

void FieldReport::step(house::SceneHouse* house, GameLogPrinter& printer) {
  // A house without its controller or field is not remembered yet, so its entry lines still come
  // once both exist.
  if (!house || !house->getController() || !house->getController()->getField()) return;
  house::HouseField* field = house->getController()->getField();
  house::HouseTibboNode* tibbo = field->getTibbo();
  if (house != _house) {
    _house = house;
    // Without this, a request number already used in the former house would hide a motion of the
    // new one.
    _seen.clear();
    const house::HouseKemboNode* kembo = field->getKembo();
    printer.print("field: kembo " + point(kembo->getPosition()) + " state " + std::to_string(kembo->getState()) +
                  ", tibbo " + point(tibbo->getPosition()) + ", affection level " +
                  std::to_string(house->getController()->getFriendly()->getDisplayedLevel()) + " (user level " +
                  std::to_string(UserManager::getInstance()->getFriendlyInfo().level) + ")");
    printer.print("field: parade " + parade(tibbo));
  }
  for (const auto& entry : field->getSpecialMotion()->getPlayingMap()) {
    // insert() tests and records in one step: second is false for a request reported earlier.
    // Numbers stay in the set after the motion ends.
    if (!_seen.insert(entry.first).second) continue;
    const house::HouseSpecialMotionNode::SpecialEffectInfo& info = entry.second;
    printer.print("field: special motion " + info.id + " type " + std::to_string(info.type) + " at " +
                  point(info.position) + (info.friendly > 0 ? ", on its own, +" + std::to_string(info.friendly) +
                                                                   " affection"
                                                             : ", by tap or event"));
  }
  // Has to come before _dragging takes this frame's value, or the change from true to false could
  // not be noticed.
  if (_dragging && !tibbo->isDragging()) {
    printer.print("field: tibbo dropped at " + point(tibbo->getPosition()) + ", parade " + parade(tibbo));
  }
  _dragging = tibbo->isDragging();
}

}  // namespace player
