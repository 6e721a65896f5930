/*
 * Drives the album screen of a running game: a test moves between house and album by tapping their
 * buttons, and frames run until the wanted scene is the current one. The accessors start from the
 * running scene on each call, so dialog, model and photoGrid may be used only while the album is
 * open. The sql and count helpers go to the database directly.
 */
#include "album/AlbumTest.h"

#include "data/SqliteManager.h"
#include "engine/audio/SoundSystem.h"
#include "scene/album/AlbumControl.h"
#include "scene/album/AlbumView.h"
#include "scene/album/SceneAlbum.h"
#include "scene/album/ui/AlbumDialog.h"
#include "scene/album/ui/AlbumPhoto.h"
#include "scene/album/ui/AlbumPhotoData.h"
#include "scene/house/HouseAlbum.h"
#include "scene/house/HouseController.h"
#include "support/TempDatabase.h"

namespace albumtest {

void AlbumTest::SetUp() {
  HouseTest::SetUp();
  // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
  // here.
  if (HasFatalFailure()) return;
  settle();
}

void AlbumTest::openAlbum() {
  tapSprite(controller()->getAlbum()->getButton());
  ASSERT_TRUE(frameUntil([] { return scene() != nullptr; }));
  // The end of the entry transition has run by the next frame.
  frame(2);
}

void AlbumTest::closeAlbum() {
  tapSprite(scene()->getCloseButton());
  ASSERT_TRUE(frameUntil([] { return house() != nullptr; }));
  enterHouse();
  settle();
}

album::SceneAlbum* AlbumTest::scene() { return running<album::SceneAlbum>(); }

album::AlbumDialog* AlbumTest::dialog() { return scene()->getControl()->getView()->getAlbumDialog(); }

album::AlbumModel& AlbumTest::model() { return *scene()->getModel(); }

album::AlbumPhotoData* AlbumTest::photoGrid() {
  // Null when the grid of page 1 is of another type.
  return dynamic_cast<album::AlbumPhotoData*>(dialog()->getPage(1)->getGrid());
}

void AlbumTest::sql(const std::string& statement) { SqliteManager::getInstance()->insertOrUpdate(statement); }

long long AlbumTest::count(const std::string& sql) { return testsupport::queryInt(sql); }

int AlbumTest::effectPlays(const std::string& name) {
  int n = 0;
  for (const engine::SoundCall& call : engine::SoundSystem::callsOf("play")) {
    // A partial match counts too: "tap" also finds a target "tap_2".
    n += call.target.find(name) != std::string::npos ? 1 : 0;
  }
  return n;
}

}  // namespace albumtest
