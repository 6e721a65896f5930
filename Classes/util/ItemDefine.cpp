/*
 * Maps item types to keys, message ids and picture paths through one table indexed by the enum
 * value, and builds and compares item values. Lookups by type go through typeInfo, which answers
 * null for a type without a row, and the callers turn that into an empty string. Patterns from the
 * table get the item's id in fillPattern. Small icons come from a switch of their own, not from
 * the table.
 */
#include "util/ItemDefine.h"

#include <cstdio>

#include "util/StringUtil.h"

namespace {

// A row's position is its type's number, so rows must keep the order of eITEM_TYPE. The
// conversions in a pattern must match what fillPattern passes: at most one int, or two for servant
// motions.
struct TypeInfo {
  const char* key;
  const char* name;     // message id, or a pattern of the id (and extra id)
  const char* picture;  // path, or a pattern; empty for none
};

// Indexed by type, 0-21.
const TypeInfo kTypes[] = {
    {"coin", "item_type_name_000", "image/common/item/coin.png"},
    {"medal", "item_type_name_001", "image/common/item/medal.png"},
    {"friendly", "item_type_name_002", ""},
    {"friendly_boost", "item_name_001", "image/common/item/figures.png"},
    {"goods_ticket", "item_name_002", "image/common/item/goodsticket.png"},
    {"coin_pack_s", "item_name_003", "image/common/item/coinpac_01.png"},
    {"coin_pack_m", "item_name_004", "image/common/item/coinpac_02.png"},
    {"coin_pack_l", "item_name_005", "image/common/item/coinpac_03.png"},
    {"friendly_boost_small", "item_name_006", "image/common/item/figures_small.png"},
    {"golden", "golden_name_%03d", "image/common/golden/item_golden_%03d.png"},
    {"friendly_pack_s", "item_name_007", "image/common/item/friendly_pac_01.png"},
    {"friendly_pack_m", "item_name_008", "image/common/item/friendly_pac_02.png"},
    {"friendly_pack_l", "item_name_009", "image/common/item/friendly_pac_03.png"},
    {"golden_max_plus", "item_name_010", "image/common/item/item_golden_max_plus.png"},
    {"gochan_heart", "item_name_011", "image/common/item/item_gochan_heart.png"},
    {"food", "food_name_%02d", "image/common/food/item_food_%02d.png"},
    {"goods", "goods_name_%02d", "image/common/goods/item_goods_%02d.png"},
    {"servant", "servant_name_%03d", "image/album/other/other_%02d_1.png"},
    {"servant_motion", "servant_motion_%03d_%02d", "image/album/other/other_%02d_%d.png"},
    {"special_motion", "house_motion_name_%03d", "image/album/x08scale_special/special_%02d.png"},
    {"album", "album_%d", "image/album/photo/album_image%03d.png"},
    {"badge", "badge_name_%02d", "image/common/badge/batch_%02d.png"},
};

// Taken from the table itself, so an added row widens both the range check and the key search.
constexpr int kMasterTypeCount = static_cast<int>(sizeof kTypes / sizeof kTypes[0]);

// Null for SERVANT_MOTION_GET, NONE and numbers outside the enumeration, negative ones included,
// so the table is not read past its ends.
const TypeInfo* typeInfo(ItemDefine::eITEM_TYPE type) {
  int index = static_cast<int>(type);
  return index >= 0 && index < kMasterTypeCount ? &kTypes[index] : nullptr;
}

// Puts the id (and for servant motions the extra id) into a pattern of the table. The patterns are our own
// constants, each with at most two int conversions, so a plain snprintf is safe here.
std::string fillPattern(ItemDefine::eITEM_TYPE type, const char* pattern, const std::string& id, int extraId) {
  // Holds 63 characters and the terminator; snprintf cuts off anything longer. The picture path of
  // special motion 7 takes 43.
  char buffer[64];
  int number = StringUtil::toInt(id);
  if (type == ItemDefine::SERVANT_MOTION) {
    // Servant 3 with motion 2 gives "servant_motion_003_02" as the name and "other_03_2.png" at
    // the end of the picture path.
    std::snprintf(buffer, sizeof buffer, pattern, number, extraId);
  } else {
    // Golden item 7 gives "golden_name_007". A text without a conversion, such as
    // "item_type_name_000", comes out unchanged, because printf functions ignore surplus
    // arguments.
    std::snprintf(buffer, sizeof buffer, pattern, number);
  }
  return buffer;
}

// Types whose items are told apart by id. For the rest, such as coins and packs, the type alone
// identifies the item; a type added to the enumeration lands there unless it is listed here.
bool comparesId(ItemDefine::eITEM_TYPE type) {
  switch (type) {
    case ItemDefine::GOLDEN:
    case ItemDefine::FOOD:
    case ItemDefine::GOODS:
    case ItemDefine::SERVANT:
    case ItemDefine::SPECIAL_MOTION:
    case ItemDefine::ALBUM:
    case ItemDefine::BADGE:
    case ItemDefine::SERVANT_MOTION: return true;
    default: return false;
  }
}

// Serves both public overloads, as ItemInfo and ItemBasicInfo share the three fields used here.
// Ids are compared as text, so food "5" and food "05" count as different although both give the
// same name id.
template <class Item>
bool sameItem(const Item& a, const Item& b) {
  if (a.type != b.type) return false;
  if (!comparesId(a.type)) return true;
  if (a.id != b.id) return false;
  // A differing extraId is ignored for types other than servant motions.
  return a.type != ItemDefine::SERVANT_MOTION || a.extraId == b.extraId;
}

}  // namespace

// The row number found is the enum value: "food" sits in row 15, which is FOOD. The failure is a
// thrown plain int, so a handler for std::exception does not catch it.
ItemDefine::eITEM_TYPE ItemDefine::convertItemType(const std::string& masterKey) {
  for (int i = 0; i < kMasterTypeCount; ++i) {
    if (masterKey == kTypes[i].key) return static_cast<eITEM_TYPE>(i);
  }
  throw -1;
}

std::string ItemDefine::getItemTypeKey(eITEM_TYPE type) {
  const TypeInfo* info = typeInfo(type);
  return info ? info->key : "";
}

std::string ItemDefine::getItemNameMsgId(eITEM_TYPE type, const std::string& id, int extraId) {
  const TypeInfo* info = typeInfo(type);
  return info ? fillPattern(type, info->name, id, extraId) : "";
}

std::string ItemDefine::getItemNameMsgId(const ItemInfo& item) {
  return getItemNameMsgId(item.type, item.id, item.extraId);
}

std::string ItemDefine::getItemNameMsgId(const ItemBasicInfo& item) {
  return getItemNameMsgId(item.type, item.id, item.extraId);
}

std::string ItemDefine::getItemImageFileName(eITEM_TYPE type, const std::string& id, int extraId) {
  const TypeInfo* info = typeInfo(type);
  // The FRIENDLY row has an empty picture and ends here, just like a type without a row.
  if (!info || !*info->picture) return "";
  return fillPattern(type, info->picture, id, extraId);
}

std::string ItemDefine::getItemImageFileName(const ItemInfo& item) {
  return getItemImageFileName(item.type, item.id, item.extraId);
}

// Only the badge icon depends on the id: badge 4 gives "batch_04_s.png". The other four icons are
// fixed paths.
std::string ItemDefine::getItemIconImageFileName(eITEM_TYPE type, const std::string& id) {
  switch (type) {
    case COIN: return "image/common/icon/coin_s.png";
    case MEDAL: return "image/common/icon/medal_s.png";
    case GOODS_TICKET: return "image/common/icon/goodsticket_s.png";
    case GOCHAN_HEART: return "image/common/icon/item_gochan_heart_s.png";
    case BADGE: return fillPattern(type, "image/common/icon/batch_%02d_s.png", id, 0);
    default: return "";
  }
}

std::string ItemDefine::getItemIconImageFileName(const ItemInfo& item) {
  return getItemIconImageFileName(item.type, item.id);
}

ItemDefine::ItemInfo ItemDefine::createItemReward(eITEM_TYPE type, const std::string& id, int extraId,
                                                  std::int64_t qty) {
  ItemInfo item;
  item.type = type;
  item.id = id;
  item.extraId = extraId;
  item.qty = qty;
  return item;
}

// With three arguments the last one is the quantity, not the extra id, which becomes 0.
ItemDefine::ItemInfo ItemDefine::createItemReward(eITEM_TYPE type, const std::string& id, std::int64_t qty) {
  return createItemReward(type, id, 0, qty);
}

ItemDefine::ItemInfo ItemDefine::createItemReward(eITEM_TYPE type, std::int64_t qty) {
  return createItemReward(type, "0", 0, qty);
}

bool ItemDefine::isSameItem(const ItemInfo& a, const ItemInfo& b) { return sameItem(a, b); }

bool ItemDefine::isSameItem(const ItemBasicInfo& a, const ItemBasicInfo& b) { return sameItem(a, b); }
