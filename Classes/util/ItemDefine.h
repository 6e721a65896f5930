#pragma once
// Item types and the item value passed for every price, reward, grant and spend, with the helpers that map a
// type to its master-data key, its name message id and its pictures.
#include <cstdint>
#include <string>

class ItemDefine {
 public:
  // 0-21 are the types of the master data; 22 and 23 never come from it.
  enum eITEM_TYPE : int {
    COIN = 0,
    MEDAL = 1,
    FRIENDLY = 2,
    FRIENDLY_BOOST = 3,
    GOODS_TICKET = 4,
    COIN_PACK_S = 5,
    COIN_PACK_M = 6,
    COIN_PACK_L = 7,
    FRIENDLY_BOOST_SMALL = 8,
    GOLDEN = 9,
    FRIENDLY_PACK_S = 10,
    FRIENDLY_PACK_M = 11,
    FRIENDLY_PACK_L = 12,
    GOLDEN_MAX_PLUS = 13,
    GOCHAN_HEART = 14,
    FOOD = 15,
    GOODS = 16,
    SERVANT = 17,
    SERVANT_MOTION = 18,
    SPECIAL_MOTION = 19,
    ALBUM = 20,
    BADGE = 21,
    SERVANT_MOTION_GET = 22,  // a servant motion just obtained by tapping a servant
    NONE = 23,                // no item
  };

  // One grant or cost. The id is the item's master id as decimal text ("0" when the type needs none).
  struct ItemInfo {
    eITEM_TYPE type = NONE;
    std::string id;
    int extraId = 0;  // the motion number of a servant motion
    std::int64_t qty = 0;
  };

  // The same without a quantity.
  struct ItemBasicInfo {
    eITEM_TYPE type = NONE;
    std::string id;
    int extraId = 0;
  };

  // The type of a master key ("coin", "food"...), compared exactly; any other text throws the int -1.
  static eITEM_TYPE convertItemType(const std::string& masterKey);
  // The master key of a type; empty for 22, 23 and values outside the enumeration.
  static std::string getItemTypeKey(eITEM_TYPE type);

  // Name message id with the id (and, for servant motions, the extra id) put into its pattern; empty
  // outside 0-21.
  static std::string getItemNameMsgId(eITEM_TYPE type, const std::string& id, int extraId);
  static std::string getItemNameMsgId(const ItemInfo& item);
  static std::string getItemNameMsgId(const ItemBasicInfo& item);

  // Picture path; empty for friendly points and outside 0-21.
  static std::string getItemImageFileName(eITEM_TYPE type, const std::string& id, int extraId);
  static std::string getItemImageFileName(const ItemInfo& item);

  // Small icon path; empty for types without an icon.
  static std::string getItemIconImageFileName(eITEM_TYPE type, const std::string& id);
  static std::string getItemIconImageFileName(const ItemInfo& item);

  static ItemInfo createItemReward(eITEM_TYPE type, const std::string& id, int extraId, std::int64_t qty);
  static ItemInfo createItemReward(eITEM_TYPE type, const std::string& id, std::int64_t qty);
  static ItemInfo createItemReward(eITEM_TYPE type, std::int64_t qty);

  // Same type; for items told apart by id also the same id, for servant motions also the same extra id.
  // Quantities never matter.
  static bool isSameItem(const ItemInfo& a, const ItemInfo& b);
  static bool isSameItem(const ItemBasicInfo& a, const ItemBasicInfo& b);
};
