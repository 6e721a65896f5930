#pragma once
// The album's view of the master data, one per tab: the entries sorted by display order and an index from
// an item id to the friendly reward that grants it. Filled by the master cache manager whenever the albums,
// friendly rewards, servants, goods or house motions are loaded; each setter rebuilds its part only.
//
// The entries point into the lists handed to the setters (the manager's own members), so they stay valid
// until that list is replaced, which the manager always follows with the setter.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Album.h"
#include "data/FriendlyReward.h"
#include "data/Goods.h"
#include "data/HouseMotion.h"
#include "data/ServantHouse.h"

namespace album {

class AlbumMasterInfo {
 public:
  // A friendly reward and the one item of its list that an index entry stands for.
  struct FriRwd {
    const FriendlyReward* friendlyReward = nullptr;
    const ItemDefine::ItemInfo* item = nullptr;
  };
  using FriRwdMap = std::map<std::string, std::shared_ptr<FriRwd>>;

  enum eINFO_TYPE : int { TYPE_ALBUM = 1, TYPE_STUDIO = 2, TYPE_MOVIE = 3 };

  class Info {
   public:
    explicit Info(int type) : _type(type) {}
    virtual ~Info() = default;
    virtual int getType() const { return _type; }
    virtual void setType(int type) { _type = type; }
    // Entries of the reward index.
    virtual size_t getSize() const { return _friRwdMap.size(); }

    // The reward filed under the item id, or null.
    std::shared_ptr<FriRwd> getFriRwd(const std::string& itemId) const;
    const FriRwdMap& getFriRwdMap() const { return _friRwdMap; }

   private:
    friend class AlbumMasterInfo;
    int _type;
    FriRwdMap _friRwdMap;
  };

  class AlbumInfo : public Info {
   public:
    AlbumInfo() : Info(TYPE_ALBUM) {}
    std::vector<const Album*> albumVlist;
  };

  class StudioInfo : public Info {
   public:
    struct Servant {
      const ServantHouse* servantHouse = nullptr;
    };
    StudioInfo() : Info(TYPE_STUDIO) {}
    std::vector<std::shared_ptr<Servant>> servantVlist;
    std::map<std::string, Goods> goodsMap;  // servant id -> the goods that attracts it
  };

  class MovieInfo : public Info {
   public:
    struct Movie {
      const HouseMotion* houseMotion = nullptr;
      int disp_order = 0;
    };
    MovieInfo() : Info(TYPE_MOVIE) {}
    std::vector<std::shared_ptr<Movie>> movieVlist;
  };

  AlbumMasterInfo();

  void setAlbum(const std::vector<Album>& albums);
  void setFriendlyReward(const std::vector<FriendlyReward>& rewards);
  void setServantHouse(const std::map<std::string, ServantHouse>& servantMap);
  void setGoods(const std::vector<Goods>& goodsList);
  void setHouseMotion(const std::vector<HouseMotion>& motions);

  const std::shared_ptr<AlbumInfo>& getAlbumInfo() const { return _albumInfo; }
  const std::shared_ptr<StudioInfo>& getStudioInfo() const { return _studioInfo; }
  const std::shared_ptr<MovieInfo>& getMovieInfo() const { return _movieInfo; }

 private:
  std::shared_ptr<AlbumInfo> _albumInfo;
  std::shared_ptr<StudioInfo> _studioInfo;
  std::shared_ptr<MovieInfo> _movieInfo;
};

}  // namespace album
