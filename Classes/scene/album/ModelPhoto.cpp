/*
 * Builds the photo tab's cells and settles their new flags in the same pass. A photo with a user
 * row is open and counts in both figures; the others are locked, and a trade photo among them
 * counts only while its trade runs. The isNew value for the cell is kept apart from the stored
 * flag.
 */
#include "scene/album/ModelPhoto.h"

#include <algorithm>

#include "data/AlbumUserData.h"
#include "data/MasterCacheManager.h"
#include "scene/album/AlbumMasterInfo.h"
#include "shop/TradeUtil.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace album {

namespace {

constexpr const char* kLogFile = "Classes/scene/album/ModelPhoto";

// A new-flag write at entry: the album opens whatever it answers.
template <class Write>
void writeNewFlag(const std::string& id, Write write) {
  // Only a thrown int is caught and logged; any other exception reaches the caller of setup.
  try {
    write();
  } catch (int code) {
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "new flag of photo \"%s\" not written (%d)", id.c_str(),
                                         code);
  }
}

}  // namespace

void ModelPhoto::setup() {
  _cells.clear();
  _openIds.clear();
  _total = 0;
  _open = 0;
  const auto& info = MasterCacheManager::getInstance()->albumMasterInfo;
  if (!info) return;

  const AlbumUserData::AlbumUserMap rows = AlbumUserData::selectMap();
  std::vector<const Album*> albums;
  for (const Album* album : info->getAlbumInfo()->albumVlist) {
    if (!album) continue;
    albums.push_back(album);
    if (rows.count(album->id)) _openIds.push_back(album->id);
  }
  const AlbumUserData::AlbumUserMap openRows = AlbumUserData::selectMap(_openIds);

  for (const Album* album : albums) {
    const bool isOpen = std::find(_openIds.begin(), _openIds.end(), album->id) != _openIds.end();
    bool isNew = false;
    if (isOpen) {
      ++_total;
      ++_open;
      auto row = openRows.find(album->id);
      // An open photo missing from the second read gets a row inserted and shows as new on this
      // visit.
      if (row == openRows.end()) {
        writeNewFlag(album->id, [&] { AlbumUserData::insert(album->id, false); });
        isNew = true;
      } else if (row->second.is_new) {
        writeNewFlag(album->id, [&] { AlbumUserData::updateNew(album->id, false); });
        // Set after the guarded write, so the cell shows as new even when that write failed with
        // an int.
        isNew = true;
      }
    } else if (album->open_type != "trade" || TradeUtil::isTradeOpening(album->open_id)) {
      ++_total;
    }
    auto cell = std::make_shared<DataPhoto>();
    cell->setMaster(*album, isNew, !isOpen);
    _cells.push_back(cell);
  }
}

}  // namespace album
