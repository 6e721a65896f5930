#pragma once
// Fixture for the album: the game started to a settled house (sample master data, a database built from
// the real scripts, the clock in 2026 with trade "2" and event "2" open), from which the test opens the
// album through the house's album button once it has written the rows the visit should find.
#include <string>

#include "support/HouseTest.h"

namespace album {
class AlbumDialog;
class AlbumModel;
class AlbumPhotoData;
class SceneAlbum;
}  // namespace album

namespace albumtest {

class AlbumTest : public housetest::HouseTest {
 protected:
  void SetUp() override;

  // Taps the house's album button and runs until the album's entry transition is over.
  void openAlbum();
  // Taps the album's close button and runs to the settled house.
  void closeAlbum();

  static album::SceneAlbum* scene();
  static album::AlbumDialog* dialog();
  static album::AlbumModel& model();
  static album::AlbumPhotoData* photoGrid();

  static void sql(const std::string& statement);
  static long long count(const std::string& sql);
  // Plays after the handlers of a raise: the bank effects started since the last clear.
  static int effectPlays(const std::string& name);
};

}  // namespace albumtest
