#pragma once
// Fixture for the studio and movie tabs: the album open, the player's coins, medals and badges set through
// the tables, the tabs' grids and the dialogs on top.
#include <memory>
#include <string>

#include "album/AlbumTest.h"
#include "scene/album/DataMovie.h"
#include "scene/album/DataStudio.h"

class Dialog;

namespace album {
class AlbumMovieData;
class AlbumStudioData;
}  // namespace album

namespace albumtest {

class AlbumTabTest : public AlbumTest {
 protected:
  void SetUp() override;

  static void setCoins(long long n);
  static void setFreeMedals(long long n);
  static void setBadges(const std::string& id, int n);

  static std::shared_ptr<album::DataMovie> movie(const std::string& id);
  static int movieIndex(const std::string& id);
  static std::shared_ptr<album::DataStudio> servant(const std::string& id);
  static int servantIndex(const std::string& id);

  // Shows the tab and returns its grid.
  album::AlbumMovieData* movieGrid();
  album::AlbumStudioData* studioGrid();

  // The dialog shown last through the presenter when it is a T.
  template <class T>
  static T* top() {
    auto dialogs = openDialogs();
    return dialogs.empty() ? nullptr : dynamic_cast<T*>(dialogs.back());
  }
  // The buttons of a dialog: the first (no or close) and the last (yes or close); then the hide settles.
  void tapFirstButton(Dialog* dialog);
  void tapLastButton(Dialog* dialog);
};

}  // namespace albumtest
