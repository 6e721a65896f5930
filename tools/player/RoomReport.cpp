/*
 * Compares the room's state with what was stored on an earlier frame and prints a line where it
 * differs. step() first handles a change of house, then goes through the TV, the daily movie, the
 * offer, the rush and the HUD counts in turn, storing the new value after its line. It is meant to
 * be called once per frame, and a change that comes and goes between two calls leaves no line.
 */
#include "tools/player/RoomReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/UserManager.h"
#include "engine/2d/Sprite.h"
#include "host/VrelCommands.h"
#include "platform/UserDefaultManager.h"
#include "scene/house/HouseBackground.h"
#include "scene/house/HouseController.h"
#include "scene/house/HouseMoney.h"
#include "scene/house/HouseServant.h"
#include "scene/house/HouseTvNode.h"
#include "scene/house/SceneHouse.h"
#include "tools/player/GameLogPrinter.h"

namespace player {
namespace {

// Counts the whole list that VrelCommands holds, not just what was added since the last printed
// line.
long adTvCommands() {
  const std::vector<std::string> commands = host::VrelCommands::getInstance().getCommands();
  return std::count(commands.begin(), commands.end(), "AdTV");
}

}  // namespace

void RoomReport::step(house::SceneHouse* scene, GameLogPrinter& printer) {
  // Without a controller and a background there is nothing to read, so the frame is skipped and
  // the stored state stays for the next one.
  if (!scene || !scene->getController() || !scene->getController()->getBackground()) return;
  house::HouseController* controller = scene->getController();
  house::HouseBackground* room = controller->getBackground();
  UserDefaultManager& settings = UserDefaultManager::getInstance();
  // The pointer is only compared, to notice that another house runs. The shown flags go back to
  // false, so something already visible in the new house is printed on this same frame.
  if (scene != _house) {
    _house = scene;
    _tv = 0;
    _movie = _movieEnd = _pr = _rush = false;
    _medals = -1;
    printer.print("room: TV set shown, flags 500 " + std::to_string(settings.getBool(UserDefaultManager::UNLOCK_DAILY_MEDAL)) +
                  " 502 " + std::to_string(settings.getBool(UserDefaultManager::UNLOCK_TV)) + ", TV counter " +
                  std::to_string(house::HouseBackground::getTvFrameCount()) + " steps");
    const std::string news = room->getNewsEvent().id;
    printer.print(room->getNewsButton() ? "room: news button of event \"" + news + "\" (" +
                                              room->getNewsEvent().event_url + ")"
                                        : std::string("room: no news button"));
  }
  // Rush is tested first and wins if both show. A direct change from one TV to the other prints
  // just the new one, as the gone line needs 0.
  const int tv = room->getTvRush()->isShowing() ? 1 : room->getTvMedal()->isShowing() ? 2 : 0;
  if (tv != _tv) {
    printer.print(tv == 1   ? "room: the rush TV shows"
                  : tv == 2 ? "room: the medal TV shows"
                            : "room: the TV is gone, \"AdTV\" sent " + std::to_string(adTvCommands()) + " times so far");
    _tv = tv;
  }
  const bool movie = room->getMovieNode()->isVisible();
  if (movie != _movie) {
    printer.print(movie ? "room: the daily movie screen is offered" : "room: the daily movie screen is gone");
    _movie = movie;
  }
  const bool movieEnd = room->getMovieEndSprite()->isVisible();
  if (movieEnd != _movieEnd) {
    printer.print(movieEnd ? "room: the daily movie's end picture shows" : "room: the daily movie's end picture is gone");
    _movieEnd = movieEnd;
  }
  const bool pr = room->isPrShown();
  if (pr != _pr) {
    printer.print(pr ? "room: the first character's medal offer shows" : "room: the first character's medal offer is gone");
    _pr = pr;
  }
  const bool rush = controller->getServant()->isRush();
  if (rush != _rush) {
    // The map is read on the frame the rush is seen to end, so the count is what was placed at
    // that moment.
    printer.print(rush ? "room: servant rush started" : "room: servant rush over, " +
                                                            std::to_string(controller->getServant()->getPlacedMap().size()) +
                                                            " servants in the room");
    _rush = rush;
  }
  const std::int64_t medals = controller->getMoney()->getShownMedals();
  // -1 marks no earlier reading, so the first one sets the base without a line. The two figures
  // come from separate sources, the HUD's money display and UserManager.
  if (_medals >= 0 && medals != _medals) {
    printer.print("room: the HUD shows " + std::to_string(medals) + " medals (user " +
                  std::to_string(UserManager::getInstance()->getMedalInfo().total) + ")");
  }
  _medals = medals;
  const std::int64_t coins = controller->getMoney()->getShownCoins();
  if (_coins >= 0 && coins != _coins) printer.print("room: the HUD shows " + std::to_string(coins) + " coins");
  _coins = coins;
}

}  // namespace player
