// Every picture and icon that the item definitions name for the sample game data can be found, so screens
// showing any item of that data never ask for a missing picture.
#include <gtest/gtest.h>

#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "engine/2d/TextureCache.h"
#include "engine/files/FileUtils.h"
#include "util/ItemDefine.h"

namespace {

// A failed expectation is noted but doesn't stop the function, so the document is returned even
// when it isn't an array and the caller must check before iterating. An ASSERT can't be used here
// because the function returns a value.
rapidjson::Document readCollection(const std::string& name) {
  const std::string path = std::string(WUMBLETON_SOURCE_DIR) + "/host/data/cloud/" + name + ".json";
  rapidjson::Document doc;
  doc.Parse(engine::FileUtils::getInstance().getStringFromFile(path).c_str());
  EXPECT_TRUE(doc.IsArray()) << path;
  return doc;
}

std::vector<ItemDefine::ItemInfo> sampleItems() {
  std::vector<ItemDefine::ItemInfo> items;
  // One item per type is enough here, since the picture paths of these types don't depend on the
  // id. Type 2 is absent; its picture path is empty.
  for (int type : {0, 1, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14}) {
    items.push_back(ItemDefine::createItemReward(static_cast<ItemDefine::eITEM_TYPE>(type), 1));
  }
  const struct {
    const char* collection;
    ItemDefine::eITEM_TYPE type;
  } byId[] = {{"golden", ItemDefine::GOLDEN},
              {"food", ItemDefine::FOOD},
              {"goods", ItemDefine::GOODS},
              {"servant_house", ItemDefine::SERVANT},
              {"house_motion", ItemDefine::SPECIAL_MOTION},
              {"album", ItemDefine::ALBUM},
              {"badge", ItemDefine::BADGE}};
  for (const auto& entry : byId) {
    const rapidjson::Document doc = readCollection(entry.collection);
    // GetArray requires an array, so an unreadable collection is skipped after readCollection has
    // recorded the failure.
    if (!doc.IsArray()) continue;
    for (const auto& record : doc.GetArray()) {
      const std::string id = record["id"].GetString();
      items.push_back(ItemDefine::createItemReward(entry.type, id, 1));
      // A servant record yields its own item plus one per entry of its motion list, with the
      // servant's id and the motion number as extra id.
      if (entry.type != ItemDefine::SERVANT) continue;
      for (const auto& motion : record["motion_list"].GetArray()) {
        const int motionNo = motion["motion_no"].GetInt();
        items.push_back(ItemDefine::createItemReward(ItemDefine::SERVANT_MOTION, id, motionNo, 1));
      }
    }
  }
  return items;
}

TEST(ItemPictures, EveryItemOfTheSampleDataHasItsPictureAndIcon) {
  auto* cache = engine::TextureCache::getInstance();
  const std::vector<ItemDefine::ItemInfo> items = sampleItems();
  // Guards against a hollow pass: with little or no data the loop below would succeed having
  // checked next to nothing.
  ASSERT_GT(items.size(), 50u);
  for (const auto& item : items) {
    for (const std::string& path :
         {ItemDefine::getItemImageFileName(item), ItemDefine::getItemIconImageFileName(item)}) {
      // Empty means the type has no such picture, as with the icon of a food, and isn't a missing
      // file.
      if (path.empty()) continue;
      EXPECT_NE(cache->addImage(path), nullptr) << "type " << item.type << " id " << item.id << ": " << path;
    }
  }
}

}  // namespace
