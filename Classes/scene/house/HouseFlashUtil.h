#pragma once
// The small reward effects of the house (an animation file with its digit and icon textures replaced),
// and their removal one tick after they finished.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/ItemDefine.h"

class FlashNode;

namespace house {

class HouseFlashUtil {
 public:
  static constexpr const char* kRemovalNodeName = "HouseFlashUtilNode";
  static constexpr const char* kCoinFlashPath = "flash/servant/common/eff_tap_coin/eff_tap_coin.lwf";
  static constexpr const char* kFriendlyFlashPath =
      "flash/servant/common/eff_tap_friend_exp/eff_tap_friend_exp.lwf";
  static constexpr const char* kItemGetFlashPath = "flash/servant/common/eff_itemget/eff_itemget.lwf";
  static constexpr const char* kBlankImage = "image/common/dummy.png";
  static constexpr std::int64_t kMaxCount = 99999;

  static FlashNode* makeCoinGetFlash(std::int64_t count);
  static FlashNode* makeFriendlyGetFlash(std::int64_t count);
  // The quantity, with the friendly icon replaced by the item's icon.
  static FlashNode* makeFriendlyLikeGetFlash(const ItemDefine::ItemInfo& item);
  static FlashNode* makeItemGetFlash(const std::string& path);
  static FlashNode* makeItemGetFlash(ItemDefine::eITEM_TYPE type);
  static FlashNode* makeItemGetFlash(ItemDefine::eITEM_TYPE type, const std::string& id);

  // Digit key -> picture for a count; keys of other digit counts stay blank, and so do all of them for a
  // negative count.
  static std::map<std::string, std::string> makeReplaceRewardCount(std::int64_t count);
  // Digit picture of one digit.
  static std::string getDigitImage(int digit);

  // Hides and stops the effect now and takes it off its parent at the next tick, so an effect may pass
  // itself from its own finish handler.
  static void removeFlashFromParent(FlashNode* flash);
  // Effects waiting for removal.
  static const std::vector<FlashNode*>& getEndFlashVlist();
  static bool isRemovalPending();

 private:
  static void drainEndFlashes();
};

}  // namespace house
