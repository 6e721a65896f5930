/*
 * Builds reward effects by handing FlashNode a map from texture name to replacement picture, and
 * takes finished effects off their parents later. Counts go through makeReplaceRewardCount, which
 * blanks the digit textures and then fills the group with the right number of digits. Finished
 * effects wait in one static list shared by all callers, and a helper node in the running scene
 * empties it through an action. pendingNode keeps a second drain from being scheduled while one is
 * waiting.
 */
#include "scene/house/HouseFlashUtil.h"

#include "engine/actions/ActionInstant.h"
#include "engine/app/Director.h"
#include "engine/2d/Scene.h"
#include "ui/FlashNode.h"
#include "util/CheckedFormat.h"

namespace house {

namespace {

// Place values and their keys, one group per digit count.
struct DigitKey {
  const char* key;
  std::int64_t place;
};
// Group n - 1 serves counts of n digits; a longer count needs a sixth group and a higher kMaxCount
// together.
const std::vector<std::vector<DigitKey>>& digitGroups() {
  static const std::vector<std::vector<DigitKey>> groups = {
      {{"num_1_1.png", 1}},
      {{"num_2_10.png", 10}, {"num_2_01.png", 1}},
      {{"num_3_100.png", 100}, {"num_3_010.png", 10}, {"num_3_001.png", 1}},
      {{"num_4_1000.png", 1000}, {"num_4_0100.png", 100}, {"num_4_0010.png", 10}, {"num_4_0001.png", 1}},
      {{"num_5_10000.png", 10000},
       {"num_5_01000.png", 1000},
       {"num_5_00100.png", 100},
       {"num_5_00010.png", 10},
       {"num_5_00001.png", 1}},
  };
  return groups;
}

std::vector<FlashNode*>& endFlashes() {
  static std::vector<FlashNode*> list;
  return list;
}

// The removal node that has a drain scheduled, or null.
engine::Node*& pendingNode() {
  static engine::Node* node = nullptr;
  return node;
}

// When the removal node leaves with its scene its drain never runs; the next removal schedules another.
class RemovalNode : public engine::Node {
 public:
  ENGINE_CREATE_FUNC(RemovalNode)
  void onExit() override {
    // Compares with itself first, so a node leaving late cannot clear the mark of a newer one.
    if (pendingNode() == this) pendingNode() = nullptr;
    engine::Node::onExit();
  }
  ~RemovalNode() override {
    if (pendingNode() == this) pendingNode() = nullptr;
  }
};

}  // namespace

std::string HouseFlashUtil::getDigitImage(int digit) {
  return CheckedFormat::format("image/common/num/num_timer_%02d.png", digit).text;
}

std::map<std::string, std::string> HouseFlashUtil::makeReplaceRewardCount(std::int64_t count) {
  std::map<std::string, std::string> replace;
  for (const auto& group : digitGroups()) {
    for (const auto& key : group) replace[key.key] = kBlankImage;
  }
  // No digit of a negative count has a picture.
  if (count < 0) return replace;
  if (count > kMaxCount) count = kMaxCount;
  // Two digits is the case left over, 10 to 99; a count of 0 has one digit and shows a single 0.
  size_t digits = 2;
  if (count >= 10000) {
    digits = 5;
  } else if (count >= 1000) {
    digits = 4;
  } else if (count >= 100) {
    digits = 3;
  } else if (count < 10) {
    digits = 1;
  }
  // For 305 the three-digit group gives 305 / 100 % 10 = 3, 305 / 10 % 10 = 0 and 305 % 10 = 5.
  for (const auto& key : digitGroups()[digits - 1]) {
    replace[key.key] = getDigitImage(static_cast<int>((count / key.place) % 10));
  }
  return replace;
}

FlashNode* HouseFlashUtil::makeCoinGetFlash(std::int64_t count) {
  return FlashNode::create(kCoinFlashPath, makeReplaceRewardCount(count));
}

FlashNode* HouseFlashUtil::makeFriendlyGetFlash(std::int64_t count) {
  return FlashNode::create(kFriendlyFlashPath, makeReplaceRewardCount(count));
}

FlashNode* HouseFlashUtil::makeFriendlyLikeGetFlash(const ItemDefine::ItemInfo& item) {
  auto replace = makeReplaceRewardCount(item.qty);
  // A type without an icon keeps the effect's own picture.
  const std::string icon = ItemDefine::getItemIconImageFileName(item);
  if (!icon.empty()) replace["friend_exp_s.png"] = icon;
  return FlashNode::create(kFriendlyFlashPath, replace);
}

FlashNode* HouseFlashUtil::makeItemGetFlash(const std::string& path) {
  // -1 blanks every digit, as this effect shows an icon without a quantity.
  auto replace = makeReplaceRewardCount(-1);
  replace["itemicon.png"] = path;
  return FlashNode::create(kItemGetFlashPath, replace);
}

FlashNode* HouseFlashUtil::makeItemGetFlash(ItemDefine::eITEM_TYPE type) {
  return makeItemGetFlash(ItemDefine::getItemImageFileName(type, "", 0));
}

FlashNode* HouseFlashUtil::makeItemGetFlash(ItemDefine::eITEM_TYPE type, const std::string& id) {
  return makeItemGetFlash(ItemDefine::getItemImageFileName(type, id, 0));
}

void HouseFlashUtil::removeFlashFromParent(FlashNode* flash) {
  if (!flash) return;
  // Without a running scene the effect is still hidden and queued; the next drain takes it along.
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  engine::Node* removal = nullptr;
  if (scene) {
    removal = scene->getChildByName(kRemovalNodeName);
    if (!removal) {
      removal = RemovalNode::create();
      removal->setName(kRemovalNodeName);
      scene->addChild(removal);
    }
  }
  flash->setVisible(false);
  flash->stopFlash();
  // Held until the drain, so a node its scene dropped meanwhile is never touched after it was freed.
  flash->retain();
  endFlashes().push_back(flash);
  if (removal && !pendingNode()) {
    pendingNode() = removal;
    removal->runAction(engine::CallFunc::create([removal] {
      // Cleared before the drain, so a removal requested while it runs can schedule a new one.
      if (pendingNode() == removal) pendingNode() = nullptr;
      drainEndFlashes();
    }));
  }
}

void HouseFlashUtil::drainEndFlashes() {
  std::vector<FlashNode*> list;
  // Swapping first leaves the shared list empty, so an effect queued during this loop waits for
  // the next drain and does not grow the vector being walked.
  list.swap(endFlashes());
  for (FlashNode* flash : list) {
    flash->removeFromParent();
    // Pairs with the retain in removeFlashFromParent and comes last, since it may free the effect.
    flash->release();
  }
}

const std::vector<FlashNode*>& HouseFlashUtil::getEndFlashVlist() { return endFlashes(); }

bool HouseFlashUtil::isRemovalPending() { return pendingNode() != nullptr; }

}  // namespace house
