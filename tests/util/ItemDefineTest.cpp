/*
 * Pins how item types map to master-data keys, message ids and picture paths, and how rewards are
 * built and compared. The table-driven tests feed a type, a text id and a numeric extra id through
 * the lookups and compare the exact strings. An empty string stands for "no such key, name or
 * picture", while an unknown key is reported by throwing the int -1. The raw type numbers are part
 * of what is checked, so renumbering the enum breaks these tests even when the names still match.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/ItemDefine.h"

namespace {

using T = ItemDefine::eITEM_TYPE;

// The type is a plain int rather than an enumerator, so each row ties a key to its number and not
// just to a name.
struct TypeRow {
  int type;
  const char* key;
  const char* name;     // for id "3", extra id 4
  const char* picture;  // for id "3", extra id 4
};

// The last four columns of digits differ by type and by use. For id "3" and extra id 4, type 18
// gives "003_04" in the message id but "03_4" in the picture path; type 20 leaves the id unpadded
// in the name and pads it to three digits in the picture. Type 2 has a name but an empty picture
// path, so a caller can't infer one from the other.
const TypeRow kRows[] = {
    {0, "coin", "item_type_name_000", "image/common/item/coin.png"},
    {1, "medal", "item_type_name_001", "image/common/item/medal.png"},
    {2, "friendly", "item_type_name_002", ""},
    {3, "friendly_boost", "item_name_001", "image/common/item/figures.png"},
    {4, "goods_ticket", "item_name_002", "image/common/item/goodsticket.png"},
    {5, "coin_pack_s", "item_name_003", "image/common/item/coinpac_01.png"},
    {6, "coin_pack_m", "item_name_004", "image/common/item/coinpac_02.png"},
    {7, "coin_pack_l", "item_name_005", "image/common/item/coinpac_03.png"},
    {8, "friendly_boost_small", "item_name_006", "image/common/item/figures_small.png"},
    {9, "golden", "golden_name_003", "image/common/golden/item_golden_003.png"},
    {10, "friendly_pack_s", "item_name_007", "image/common/item/friendly_pac_01.png"},
    {11, "friendly_pack_m", "item_name_008", "image/common/item/friendly_pac_02.png"},
    {12, "friendly_pack_l", "item_name_009", "image/common/item/friendly_pac_03.png"},
    {13, "golden_max_plus", "item_name_010", "image/common/item/item_golden_max_plus.png"},
    {14, "gochan_heart", "item_name_011", "image/common/item/item_gochan_heart.png"},
    {15, "food", "food_name_03", "image/common/food/item_food_03.png"},
    {16, "goods", "goods_name_03", "image/common/goods/item_goods_03.png"},
    {17, "servant", "servant_name_003", "image/album/other/other_03_1.png"},
    {18, "servant_motion", "servant_motion_003_04", "image/album/other/other_03_4.png"},
    {19, "special_motion", "house_motion_name_003", "image/album/x08scale_special/special_03.png"},
    {20, "album", "album_3", "image/album/photo/album_image003.png"},
    {21, "badge", "badge_name_03", "image/common/badge/batch_03.png"},
};

TEST(ItemDefine, EveryMasterTypeHasItsKeyNameAndPicture) {
  for (const TypeRow& row : kRows) {
    T type = static_cast<T>(row.type);
    // Key to type and type to key are checked on the same row, so the two directions can't drift
    // apart.
    EXPECT_EQ(ItemDefine::convertItemType(row.key), type) << row.key;
    EXPECT_EQ(ItemDefine::getItemTypeKey(type), row.key) << row.type;
    EXPECT_EQ(ItemDefine::getItemNameMsgId(type, "3", 4), row.name) << row.type;
    EXPECT_EQ(ItemDefine::getItemImageFileName(type, "3", 4), row.picture) << row.type;
  }
}

TEST(ItemDefine, TypesOutsideTheMasterDataHaveNoKeyNameOrPicture) {
  // Two of these values, 22 and 23, do have enumerators, yet they must give empty strings just
  // like -1 or 1000. The lookups therefore have to accept a value cast from an arbitrary int
  // without indexing by it unchecked.
  for (int value : {22, 23, 24, -1, 1000}) {
    T type = static_cast<T>(value);
    EXPECT_EQ(ItemDefine::getItemTypeKey(type), "") << value;
    EXPECT_EQ(ItemDefine::getItemNameMsgId(type, "1", 1), "") << value;
    EXPECT_EQ(ItemDefine::getItemImageFileName(type, "1", 1), "") << value;
    EXPECT_EQ(ItemDefine::getItemIconImageFileName(type, "1"), "") << value;
  }
  // The loop above uses bare numbers, so these two lines keep 22 and 23 tied to the enumerators it
  // means to cover.
  EXPECT_EQ(ItemDefine::SERVANT_MOTION_GET, 22);
  EXPECT_EQ(ItemDefine::NONE, 23);
}

TEST(ItemDefine, IdPatterns) {
  struct Case {
    T type;
    const char* id;
    int extraId;
    const char* name;
    const char* picture;
  };
  // Padding is a minimum width, never a cut: food "3" becomes "03" and "123" stays whole. Ids are
  // read as leading digits, so "5x" counts as 5, and "abc" and the empty id as 0. Fourteen nines
  // don't fit an int and end at 2147483647 instead of wrapping. Coins drop both the id and the
  // extra id.
  const Case cases[] = {
      {ItemDefine::SERVANT_MOTION, "12", 3, "servant_motion_012_03", "image/album/other/other_12_3.png"},
      {ItemDefine::ALBUM, "7", 0, "album_7", "image/album/photo/album_image007.png"},
      {ItemDefine::FOOD, "3", 0, "food_name_03", "image/common/food/item_food_03.png"},
      {ItemDefine::FOOD, "123", 0, "food_name_123", "image/common/food/item_food_123.png"},
      {ItemDefine::GOLDEN, "abc", 0, "golden_name_000", "image/common/golden/item_golden_000.png"},
      {ItemDefine::GOLDEN, "5x", 0, "golden_name_005", "image/common/golden/item_golden_005.png"},
      {ItemDefine::SERVANT, "", 0, "servant_name_000", "image/album/other/other_00_1.png"},
      {ItemDefine::BADGE, "99999999999999", 0, "badge_name_2147483647", "image/common/badge/batch_2147483647.png"},
      {ItemDefine::COIN, "42", 9, "item_type_name_000", "image/common/item/coin.png"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemDefine::getItemNameMsgId(c.type, c.id, c.extraId), c.name);
    EXPECT_EQ(ItemDefine::getItemImageFileName(c.type, c.id, c.extraId), c.picture);
  }
  // The overloads taking a whole item have to pass on the extra id as well as the id; losing it
  // would turn "012_03" into "012_00".
  ItemDefine::ItemInfo info = ItemDefine::createItemReward(ItemDefine::SERVANT_MOTION, "12", 3, 1);
  ItemDefine::ItemBasicInfo basic{ItemDefine::SERVANT_MOTION, "12", 3};
  EXPECT_EQ(ItemDefine::getItemNameMsgId(info), "servant_motion_012_03");
  EXPECT_EQ(ItemDefine::getItemNameMsgId(basic), "servant_motion_012_03");
  EXPECT_EQ(ItemDefine::getItemImageFileName(info), "image/album/other/other_12_3.png");
}

TEST(ItemDefine, Icons) {
  struct Case {
    T type;
    const char* icon;
  };
  // Every lookup below uses id "4", but among the types with an icon just the badge puts it in the
  // path, as "batch_04_s". The last three rows expect an empty path, which a caller has to handle
  // before loading anything.
  const Case cases[] = {
      {ItemDefine::COIN, "image/common/icon/coin_s.png"},
      {ItemDefine::MEDAL, "image/common/icon/medal_s.png"},
      {ItemDefine::GOODS_TICKET, "image/common/icon/goodsticket_s.png"},
      {ItemDefine::GOCHAN_HEART, "image/common/icon/item_gochan_heart_s.png"},
      {ItemDefine::BADGE, "image/common/icon/batch_04_s.png"},
      {ItemDefine::FRIENDLY, ""},
      {ItemDefine::FOOD, ""},
      {ItemDefine::GOLDEN, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemDefine::getItemIconImageFileName(c.type, "4"), c.icon) << c.type;
    EXPECT_EQ(ItemDefine::getItemIconImageFileName(ItemDefine::createItemReward(c.type, "4", 1)), c.icon);
  }
}

TEST(ItemDefine, UnknownMasterKeysThrowMinusOne) {
  // Matching is exact: case, a leading or trailing space and a plural all count as differences.
  // The names for types 22 and 23 are refused too, because those types have no master key.
  for (const char* key : {"Coin", "COIN", "coin ", " coin", "", "servant_motion_get", "none", "coins"}) {
    try {
      ItemDefine::convertItemType(key);
      // Reached when no exception came; without it a wrongly accepted key would let the test pass.
      ADD_FAILURE() << '"' << key << "\" was taken for a type";
    } catch (int e) {
      EXPECT_EQ(e, -1) << key;
    }
  }
}

TEST(ItemDefine, CreateItemRewardForms) {
  ItemDefine::ItemInfo full = ItemDefine::createItemReward(ItemDefine::SERVANT_MOTION, "5", 2, 10);
  EXPECT_EQ(full.type, ItemDefine::SERVANT_MOTION);
  EXPECT_EQ(full.id, "5");
  EXPECT_EQ(full.extraId, 2);
  EXPECT_EQ(full.qty, 10);

  // With three arguments the last one is the quantity, not the extra id, which becomes 0. Five
  // billion is beyond 32 bits, so the quantity must stay 64 bits wide all the way through.
  ItemDefine::ItemInfo withId = ItemDefine::createItemReward(ItemDefine::FOOD, "3", 5000000000LL);
  EXPECT_EQ(withId.id, "3");
  EXPECT_EQ(withId.extraId, 0);
  EXPECT_EQ(withId.qty, 5000000000LL);

  // The shortest form fills in the id "0" and keeps a negative quantity as it is, with no clamping
  // to zero.
  ItemDefine::ItemInfo plain = ItemDefine::createItemReward(ItemDefine::COIN, -300);
  EXPECT_EQ(plain.type, ItemDefine::COIN);
  EXPECT_EQ(plain.id, "0");
  EXPECT_EQ(plain.extraId, 0);
  EXPECT_EQ(plain.qty, -300);

  // A default-constructed item has an empty id, unlike the "0" that the two-argument form gives.
  ItemDefine::ItemInfo blank;
  EXPECT_EQ(blank.id, "");
  EXPECT_EQ(blank.qty, 0);
}

TEST(ItemDefine, IsSameItem) {
  // A generic lambda keeps the table short while the number and types of the arguments still pick
  // the overload.
  auto createItemReward = [](auto... args) { return ItemDefine::createItemReward(args...); };
  struct Case {
    ItemDefine::ItemInfo a, b;
    bool same;
    const char* what;
  };
  // Quantity never decides equality. Whether the id counts depends on the type: foods 1 and 2
  // differ, coins 1 and 2 don't. Ids are compared as text, so "1" and "01" differ although both
  // would be padded to the same picture name. Servant motions also compare the extra id, which
  // plain servants ignore.
  const Case cases[] = {
      {createItemReward(ItemDefine::COIN, "1", 5), createItemReward(ItemDefine::COIN, "2", 9), true,
       "coins with different ids and quantities"},
      {createItemReward(ItemDefine::FOOD, "1", 1), createItemReward(ItemDefine::FOOD, "2", 1), false,
       "foods 1 and 2"},
      {createItemReward(ItemDefine::FOOD, "1", 1), createItemReward(ItemDefine::FOOD, "1", 7), true,
       "food 1 twice"},
      {createItemReward(ItemDefine::FOOD, "1", 1), createItemReward(ItemDefine::GOODS, "1", 1), false,
       "food and goods with one id"},
      {createItemReward(ItemDefine::FOOD, "1", 1), createItemReward(ItemDefine::FOOD, "01", 1), false,
       "ids are compared as text"},
      {createItemReward(ItemDefine::SERVANT_MOTION, "3", 1, 1), createItemReward(ItemDefine::SERVANT_MOTION, "3", 2, 1),
       false, "servant motions with different motions"},
      {createItemReward(ItemDefine::SERVANT_MOTION, "3", 2, 1), createItemReward(ItemDefine::SERVANT_MOTION, "3", 2, 5),
       true, "one servant motion"},
      {createItemReward(ItemDefine::SERVANT, "3", 1, 1), createItemReward(ItemDefine::SERVANT, "3", 2, 1), true,
       "servants ignore the extra id"},
      {createItemReward(ItemDefine::FRIENDLY_BOOST, "1", 1), createItemReward(ItemDefine::FRIENDLY_BOOST, "2", 1),
       true, "boosts ignore the id"},
      {createItemReward(ItemDefine::SERVANT_MOTION_GET, "1", 1), createItemReward(ItemDefine::SERVANT_MOTION_GET, "2", 1),
       true, "type 22 ignores the id"},
      {createItemReward(static_cast<T>(40), "1", 1), createItemReward(static_cast<T>(40), "2", 1), true,
       "values above 21 ignore the id"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ItemDefine::isSameItem(c.a, c.b), c.same) << c.what;
    // The swapped order must give the same answer, so a rule that looks at one side's type alone
    // is caught.
    EXPECT_EQ(ItemDefine::isSameItem(c.b, c.a), c.same) << c.what;
  }
  // These are the types that compare the id but have no use for the extra id; type 18, which needs
  // both, is covered in the table. Comparing an item with itself guards against a rule that always
  // says "different".
  for (int type : {9, 15, 16, 17, 19, 20, 21}) {
    ItemDefine::ItemBasicInfo a{static_cast<T>(type), "1", 0};
    ItemDefine::ItemBasicInfo b{static_cast<T>(type), "2", 0};
    EXPECT_FALSE(ItemDefine::isSameItem(a, b)) << type;
    EXPECT_TRUE(ItemDefine::isSameItem(a, a)) << type;
  }
}

}  // namespace
