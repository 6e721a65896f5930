// The album's view of the master data: sorted tab lists and the reward index of each tab.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "scene/album/AlbumMasterInfo.h"

namespace {

using album::AlbumMasterInfo;

// Feeds small hand-made master records to AlbumMasterInfo and checks what its three tab views
// derive from them: lists sorted for display, an index from item id to granting reward, and a map
// from servant to goods. No album or database is opened. Album and reward entries point into the
// vectors passed in, so the tests keep those in named locals that outlive the checks. Each setter
// rebuilds only the parts that depend on its own input, and the setters can be called again.
ItemDefine::ItemInfo item(ItemDefine::eITEM_TYPE type, const std::string& id) {
  return ItemDefine::createItemReward(type, id, 1);
}

// Gives every listed servant the same second value, 10, as these tests look only at which goods a
// servant maps to. An empty list makes goods that attract nobody.
Goods goodsFor(const std::string& id, std::vector<std::string> servants) {
  Goods goods;
  goods.id = id;
  for (const std::string& servant : servants) goods.servant_up_specific_list.push_back({servant, 10});
  return goods;
}

TEST(AlbumMasterInfo, TabsHaveTheirTypes) {
  AlbumMasterInfo info;
  EXPECT_EQ(info.getAlbumInfo()->getType(), 1);
  EXPECT_EQ(info.getStudioInfo()->getType(), 2);
  EXPECT_EQ(info.getMovieInfo()->getType(), 3);
  // Reads through a reference to the base type, which must give the same type number. Before any
  // data is set, the size is 0 and a lookup returns null instead of failing.
  const AlbumMasterInfo::Info& base = *info.getMovieInfo();
  EXPECT_EQ(base.getType(), 3) << "through the base";
  EXPECT_EQ(base.getSize(), 0u);
  EXPECT_EQ(base.getFriRwd("1"), nullptr);
}

TEST(AlbumMasterInfo, ListsAreSortedByDisplayOrderKeepingTiesInListOrder) {
  // The second value is the display order: 3, 1, 2, 1. Ids "2" and "3" tie at 1 and keep their
  // places in this list, giving 2, 3, 1, 10. A plain sort by id string would give 1, 10, 2, 3.
  const std::vector<Album> albums = {{"10", 3, "friendly", "0"}, {"2", 1, "friendly", "0"},
                                     {"1", 2, "trade", "1"}, {"3", 1, "friendly", "0"}};
  // The map iterates by id as 1, 2, 3 with orders 5, 1, 3, so the expected 2, 3, 1 shows that the
  // display order decides and not the key.
  std::map<std::string, ServantHouse> servants;
  for (auto [id, order] : std::vector<std::pair<std::string, int>>{{"1", 5}, {"2", 1}, {"3", 3}}) {
    servants[id].id = id;
    servants[id].disp_order = order;
  }
  std::vector<HouseMotion> motions(3);
  motions[0].id = "a";
  motions[0].disp_order = 9;
  motions[1].id = "b";
  motions[1].disp_order = 2;
  motions[2].id = "c";
  motions[2].disp_order = 4;

  AlbumMasterInfo info;
  info.setAlbum(albums);
  info.setServantHouse(servants);
  info.setHouseMotion(motions);

  std::vector<std::string> albumIds, servantIds, movieIds;
  for (const Album* album : info.getAlbumInfo()->albumVlist) albumIds.push_back(album->id);
  for (const auto& servant : info.getStudioInfo()->servantVlist) servantIds.push_back(servant->servantHouse->id);
  for (const auto& movie : info.getMovieInfo()->movieVlist) {
    movieIds.push_back(movie->houseMotion->id);
    // The entry carries its own copy of the display order, which has to match the record it points
    // at.
    EXPECT_EQ(movie->disp_order, movie->houseMotion->disp_order);
  }
  EXPECT_EQ(albumIds, (std::vector<std::string>{"2", "3", "1", "10"}));
  EXPECT_EQ(servantIds, (std::vector<std::string>{"2", "3", "1"}));
  EXPECT_EQ(movieIds, (std::vector<std::string>{"b", "c", "a"}));
  // Compares addresses, not contents: the vector given to setAlbum must stay alive and unmoved
  // while the list is used.
  EXPECT_EQ(info.getAlbumInfo()->albumVlist[2], &albums[2]) << "points at the given records";
}

TEST(AlbumMasterInfo, RewardIndexFilesEachTabsItemsUnderTheFirstLevelThatGrantsThem) {
  // Levels start at 1 and vector indexes at 0, so rewards[1] is level 2.
  const std::vector<FriendlyReward> rewards = {
      {1, {}},
      {2, {item(ItemDefine::ALBUM, "1"), item(ItemDefine::COIN, "0"), item(ItemDefine::SERVANT, "3")}},
      {3, {item(ItemDefine::SPECIAL_MOTION, "13"), item(ItemDefine::ALBUM, "1"), item(ItemDefine::ALBUM, "2")}},
      {4, {item(ItemDefine::SERVANT_MOTION, "3"), item(ItemDefine::BADGE, "1"), item(ItemDefine::SERVANT, "3")}},
  };
  AlbumMasterInfo info;
  info.setFriendlyReward(rewards);

  const auto& photos = *info.getAlbumInfo();
  // Album "1" is granted at levels 2 and 3 but takes one entry; with album "2" that makes two.
  EXPECT_EQ(photos.getSize(), 2u);
  ASSERT_NE(photos.getFriRwd("1"), nullptr);
  EXPECT_EQ(photos.getFriRwd("1")->friendlyReward, &rewards[1]) << "level 2, not 3";
  EXPECT_EQ(photos.getFriRwd("1")->item, &rewards[1].reward_vlist[0]);
  EXPECT_EQ(photos.getFriRwd("2")->friendlyReward->level, 3);
  EXPECT_EQ(photos.getFriRwd("0"), nullptr) << "coins are skipped";

  const auto& studio = *info.getStudioInfo();
  // Servant "3" comes at levels 2 and 4, and a servant motion with the same id "3" also at level
  // 4. Only the servant item of level 2 is filed.
  EXPECT_EQ(studio.getSize(), 1u) << "servant motions and badges are skipped";
  EXPECT_EQ(studio.getFriRwd("3")->friendlyReward->level, 2);

  // Special motions are the items that belong to the movie tab. Ids are unique only within a tab,
  // so each tab needs its own index.
  const auto& movies = *info.getMovieInfo();
  EXPECT_EQ(movies.getSize(), 1u);
  EXPECT_EQ(movies.getFriRwd("13")->item->type, ItemDefine::SPECIAL_MOTION);
  EXPECT_EQ(movies.getFriRwd("1"), nullptr) << "an album id is not a movie";
}

TEST(AlbumMasterInfo, GoodsAttractingAServantKeepTheFirstGoods) {
  // Goods "1" adds nothing, goods "2" claims servants "9" and "6", and goods "3" finds "6" taken
  // and adds only "4". That leaves three keys.
  const std::vector<Goods> goods = {goodsFor("1", {}), goodsFor("2", {"9", "6"}), goodsFor("3", {"6", "4"})};
  AlbumMasterInfo info;
  info.setGoods(goods);
  const auto& map = info.getStudioInfo()->goodsMap;
  ASSERT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at("9").id, "2");
  EXPECT_EQ(map.at("6").id, "2") << "not replaced by a later goods";
  EXPECT_EQ(map.at("4").id, "3");

  // The vector passed here is gone after the call, yet the map is read below: it holds Goods by
  // value, unlike the album list, which holds pointers.
  info.setGoods({goodsFor("5", {"4"})});
  EXPECT_EQ(info.getStudioInfo()->goodsMap.size(), 1u) << "rebuilt from scratch";
  EXPECT_EQ(info.getStudioInfo()->goodsMap.at("4").id, "5");
}

// Protects partial reloads: a setter must not clear or duplicate what another setter filled.
TEST(AlbumMasterInfo, ReloadingOnePartLeavesTheOthers) {
  const std::vector<Album> albums = {{"1", 1, "friendly", "0"}};
  const std::vector<FriendlyReward> rewards = {{1, {item(ItemDefine::ALBUM, "1"), item(ItemDefine::SERVANT, "2")}}};
  std::map<std::string, ServantHouse> servants;
  servants["2"].id = "2";
  const std::vector<Goods> goods = {goodsFor("1", {"2"})};
  std::vector<HouseMotion> motions(1);
  motions[0].id = "1";

  AlbumMasterInfo info;
  info.setAlbum(albums);
  info.setFriendlyReward(rewards);
  info.setServantHouse(servants);
  info.setGoods(goods);
  info.setHouseMotion(motions);

  // Album "2" is new in the list, but no reward grants it. The list therefore has 2 entries, not
  // 3, while the reward index stays at 1.
  const std::vector<Album> moreAlbums = {{"1", 1, "friendly", "0"}, {"2", 2, "friendly", "0"}};
  info.setAlbum(moreAlbums);
  EXPECT_EQ(info.getAlbumInfo()->albumVlist.size(), 2u);
  EXPECT_EQ(info.getAlbumInfo()->getSize(), 1u);
  EXPECT_EQ(info.getStudioInfo()->getSize(), 1u);
  EXPECT_EQ(info.getStudioInfo()->servantVlist.size(), 1u);
  EXPECT_EQ(info.getStudioInfo()->goodsMap.size(), 1u);
  EXPECT_EQ(info.getMovieInfo()->movieVlist.size(), 1u);

  // An empty reward list empties the indexes but leaves the display lists, which come from other
  // setters.
  info.setFriendlyReward({});
  EXPECT_EQ(info.getAlbumInfo()->getSize(), 0u);
  EXPECT_EQ(info.getStudioInfo()->getSize(), 0u);
  EXPECT_EQ(info.getAlbumInfo()->albumVlist.size(), 2u);
  EXPECT_EQ(info.getStudioInfo()->servantVlist.size(), 1u);
}

}  // namespace
