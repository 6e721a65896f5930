/*
 * Opens the album for each test and gives the tests short ways to set balances, find cells and
 * press dialog buttons. Balances are written to the tables and, for coins and medals, reloaded
 * into the user manager. Cells are looked up by id in the live model, and their index is what the
 * grids take to open a dialog. Fetching a grid also switches to its tab, and the steps that change
 * the screen run some frames before they return.
 */
#include "album/AlbumTabTest.h"

#include "data/UserManager.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumModel.h"
#include "scene/album/AlbumView.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumBase.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/album/ui/AlbumMovieData.h"
#include "scene/album/ui/AlbumStudioData.h"
#include "ui/Dialog.h"
#include "ui/TouchSprite.h"

namespace albumtest {
namespace {

// Gives -1 for an id that is not there. A template because movie and servant cells are different
// types sharing getID().
template <class Cells>
int indexOf(const Cells& cells, const std::string& id) {
  for (size_t i = 0; i < cells.size(); ++i) {
    if (cells[i]->getID() == id) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

void AlbumTabTest::SetUp() {
  AlbumTest::SetUp();
  // A failed ASSERT in the base only leaves the base's SetUp, so it is checked here before the
  // album is opened.
  if (HasFatalFailure()) return;
  openAlbum();
}

void AlbumTabTest::setCoins(long long n) {
  sql("insert or replace into item_user (type, qty) values (0, " + std::to_string(n) + ");");
  UserManager::getInstance()->reloadItemCounts();
}

void AlbumTabTest::setFreeMedals(long long n) {
  sql("insert or replace into item_user (type, qty) values (1, " + std::to_string(n) + ");");
  UserManager::getInstance()->reloadItemCounts();
}

// Unlike coins and medals there is no reload, so an open dialog has to be told to refresh.
void AlbumTabTest::setBadges(const std::string& id, int n) {
  sql("insert or replace into badge_user (id, qty) values ('" + id + "', " + std::to_string(n) + ");");
}

std::shared_ptr<album::DataMovie> AlbumTabTest::movie(const std::string& id) {
  const int i = movieIndex(id);
  return i < 0 ? nullptr : model().getMovie()->getCells()[i];
}

int AlbumTabTest::movieIndex(const std::string& id) { return indexOf(model().getMovie()->getCells(), id); }

std::shared_ptr<album::DataStudio> AlbumTabTest::servant(const std::string& id) {
  const int i = servantIndex(id);
  return i < 0 ? nullptr : model().getStudio()->getCells()[i];
}

int AlbumTabTest::servantIndex(const std::string& id) { return indexOf(model().getStudio()->getCells(), id); }

// The page is shown before its grid is asked for; the result is null if the grid is of another
// type.
album::AlbumMovieData* AlbumTabTest::movieGrid() {
  dialog()->setTabChange(3);
  frame(2);
  return dynamic_cast<album::AlbumMovieData*>(dialog()->getPage(3)->getGrid());
}

album::AlbumStudioData* AlbumTabTest::studioGrid() {
  dialog()->setTabChange(2);
  frame(2);
  return dynamic_cast<album::AlbumStudioData*>(dialog()->getPage(2)->getGrid());
}

// Needs a dialog with at least one button. With a single button, first and last are the same one.
void AlbumTabTest::tapFirstButton(Dialog* dialog) {
  tapSprite(touchSprites(dialog->getBtnNode()).front());
  frame(30);
}

void AlbumTabTest::tapLastButton(Dialog* dialog) {
  tapSprite(touchSprites(dialog->getBtnNode()).back());
  frame(30);
}

}  // namespace albumtest
