/*
 * Loads the album photos: selectAlbum requests the collection and passes makeAlbumVlist along as
 * the converter, and the finished list reaches the caller through the callback.
 */
#include "data/AlbumData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

void AlbumData::selectAlbum(std::function<void(AlbumVlist)> callback) {
  MasterRead::collection("album", "id", makeAlbumVlist, std::move(callback));
}

AlbumData::AlbumVlist AlbumData::makeAlbumVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Album>(answer, [](const rapidjson::Value& object) {
    Album album;
    album.id = MasterJson::getString(object, "id");
    album.disp_order = MasterJson::getInt(object, "disp_order");
    // The two fallbacks repeat the defaults of Album, so keep them equal.
    album.open_type = MasterJson::getString(object, "open_type", "friendly");
    album.open_id = MasterJson::getString(object, "open_id", "0");
    return album;
  });
}
