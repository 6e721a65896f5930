/*
 * Holds back the title's tap until the player's data are complete, then tops up the favourites.
 * readyForTap() is made for polling: one call starts the work and later ones answer from _done,
 * which the callback sets. The callback refers to this object and the printer, so both must live
 * until it has run.
 */
#include "tools/player/CompData.h"

#include <string>

#include "data/ServantUserData.h"
#include "platform/UserDefaultManager.h"
#include "scene/title/TitleDebug.h"
#include "tools/player/GameLogPrinter.h"

namespace player {

bool CompData::readyForTap(GameLogPrinter& printer) {
  if (!_enabled || _done) return true;
  if (!_started) {
    // Set before the work starts, so that polling meanwhile does not start it again.
    _started = true;
    printer.print("comp data: completing the player's data");
    title::TitleDebug::compData([this, &printer]() {
      _done = true;
      // As many favourites as the album allows, the first servants by id.
      const int allowed = UserDefaultManager::getInstance().getInt(UserDefaultManager::FAVORITE_MAX, 0);
      int favourites = 0;
      ServantUserData::ServantUserMap servants = ServantUserData::selectServantUserMap();
      // Favourites already set count towards the limit: with 5 allowed and 2 set, three more are
      // switched on.
      for (const auto& entry : servants) favourites += entry.second.is_favorite ? 1 : 0;
      for (const auto& entry : servants) {
        if (favourites >= allowed) break;
        if (entry.second.is_favorite) continue;
        ServantUserData::updateServantUserFavoriteOn(entry.first);
        ++favourites;
      }
      printer.print("comp data: done, " + std::to_string(servants.size()) + " servants, " +
                    std::to_string(favourites) + " favourites");
    });
  }
  return _done;
}

}  // namespace player
