/*
 * Finds the running house, takes the golden tab's list from its shelf panel and hands the first
 * owned id to the list's own click handler. Without a house, a list or an owned item it logs a
 * line and returns.
 */
#include "tools/player/GoldenStep.h"

#include <string>

#include "scene/SceneUtil.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseGoldenList.h"
#include "scene/house/HouseParam.h"
#include "scene/house/HouseShelf.h"
#include "scene/house/HouseShelfUi.h"
#include "scene/house/SceneHouse.h"
#include "tools/player/GameLogPrinter.h"

namespace player {

void tapOwnedGoldenCard(GameLogPrinter& printer) {
  auto* scene = dynamic_cast<house::SceneHouse*>(SceneUtil::getRunningBaseScene());
  house::HouseController* controller = scene ? scene->getController() : nullptr;
  if (!controller || !controller->getShelf()) {
    printer.print("golden-card: no house");
    return;
  }
  house::HouseShelfUi* panel = controller->getShelf()->getPanel();
  auto* list = dynamic_cast<house::HouseGoldenList*>(panel->getTab(house::HouseShelfUi::GOLDEN).list);
  const auto& owned = controller->getParam().goldenUserMap;
  // The cast leaves list null when the tab holds another list type, and begin() may not be read
  // from an empty map.
  if (!list || owned.empty()) {
    printer.print("golden-card: no golden item owned");
    return;
  }
  printer.print("golden-card: " + owned.begin()->first);
  list->onClickGolden(owned.begin()->first);
}

}  // namespace player
