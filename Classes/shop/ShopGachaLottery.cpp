/*
 * Turns a list of golden items and a pick-up into one random reward, and into the shares shown to
 * the player. Both results start from weightOf, so the table and the draw rest on the same
 * numbers. A draw goes through sumWeights, one random number, pickIndex and makeDraw, which looks
 * up ownership and builds the reward but grants and spends nothing. Draws and rate groups point
 * into the list passed in, so that list must outlive them unchanged.
 */
#include "shop/ShopGachaLottery.h"

#include <exception>
#include <functional>
#include <map>

#include "data/BadgeDefine.h"
#include "data/GoldenUserData.h"
#include "data/MasterCacheManager.h"
#include "engine/base/Random.h"
#include "util/Log.h"
#include "util/Singleton.h"

namespace {

constexpr const char* kLogFile = "Classes/shop/ShopGachaLottery";

}  // namespace

// A bonus can cancel the odds: 5 with a bonus of -8 gives -3, returned as 0, which keeps the item
// out of both the draw and the rate table.
int ShopGachaLottery::weightOf(const Golden& golden, const GoldenPickup& pickup) {
  int weight = golden.odds;
  if (pickup.id != "-1") {
    auto bonus = pickup.odds_map.find(golden.id);
    if (bonus != pickup.odds_map.end()) weight += bonus->second;
  }
  // A negative weight would move every later item's range.
  return weight > 0 ? weight : 0;
}

long long ShopGachaLottery::sumWeights(const std::vector<Golden>& goldens, const GoldenPickup& pickup) {
  long long sum = 0;
  for (const Golden& golden : goldens) sum += weightOf(golden, pickup);
  return sum;
}

// With weights 5, 0 and 3, r = 4 gives index 0 and r = 5 gives index 2. The strict comparison is
// what keeps an item of weight 0 from being picked.
int ShopGachaLottery::pickIndex(const std::vector<Golden>& goldens, const GoldenPickup& pickup, long long r) {
  if (r < 0) return -1;
  long long sum = 0;
  for (size_t index = 0; index < goldens.size(); ++index) {
    sum += weightOf(goldens[index], pickup);
    if (sum > r) return static_cast<int>(index);
  }
  return -1;
}

ShopGachaLottery::Draw ShopGachaLottery::makeDraw(const std::vector<Golden>& goldens, int index) {
  Draw draw;
  if (index < 0 || static_cast<size_t>(index) >= goldens.size()) return draw;
  const Golden& golden = goldens[index];
  draw.golden = &golden;
  draw.duplicate = !GoldenUserData::selectGoldenUser(golden.id).id.empty();
  if (!draw.duplicate) {
    draw.reward = ItemDefine::createItemReward(ItemDefine::GOLDEN, golden.id, 1);
    draw.valid = true;
    return draw;
  }
  Log* log = Singleton<Log>::getInstance();
  if (golden.servant_id.empty()) {
    log->error(kLogFile, __LINE__, "golden %s is owned but has no servant for its badges", golden.id.c_str());
    return draw;
  }
  try {
    const ServantHouse servant = MasterCacheManager::getInstance()->getServantHouse(golden.servant_id);
    draw.reward = ItemDefine::createItemReward(ItemDefine::BADGE, BadgeDefine::convertBadgeId(servant.type),
                                               kDuplicateBadges);
    draw.valid = true;
  } catch (const std::exception&) {
    log->error(kLogFile, __LINE__, "golden %s names the unknown servant %s", golden.id.c_str(),
               golden.servant_id.c_str());
  }
  return draw;
}

ShopGachaLottery::Draw ShopGachaLottery::draw(const std::vector<Golden>& goldens, const GoldenPickup& pickup) {
  const long long sum = sumWeights(goldens, pickup);
  if (sum <= 0) {
    Singleton<Log>::getInstance()->error(kLogFile, __LINE__, "the golden weights sum to %lld", sum);
    return Draw();
  }
  // The bounds match the range pickIndex accepts: a sum of 8 asks for 0 to 7.
  const long long r = engine::random(0, static_cast<int>(sum - 1));
  return makeDraw(goldens, pickIndex(goldens, pickup, r));
}

std::vector<ShopGachaLottery::RateGroup> ShopGachaLottery::makeRates(const std::vector<Golden>& goldens,
                                                                     const GoldenPickup& pickup) {
  std::map<int, RateGroup, std::greater<int>> byWeight;
  long long total = 0;
  for (const Golden& golden : goldens) {
    const int weight = weightOf(golden, pickup);
    if (weight < 1) continue;
    RateGroup& group = byWeight[weight];
    group.weight = weight;
    group.goldens.push_back(&golden);
    total += weight;
  }
  std::vector<RateGroup> groups;
  for (auto& entry : byWeight) groups.push_back(entry.second);
  // Counts hundredths of a percent already given out. With three items of weight 10 and one of
  // weight 5, the first group gets 85.71, running is 8571, and the last group takes 1429, shown as
  // 14.29.
  int running = 0;
  for (size_t n = 0; n < groups.size(); ++n) {
    RateGroup& group = groups[n];
    if (n + 1 == groups.size()) {
      const int rest = 10000 - running;
      group.percent = rest / 100;
      group.hundredths = rest % 100;
      break;
    }
    const float share = static_cast<float>(group.weight * static_cast<long long>(group.goldens.size())) /
                        static_cast<float>(total) * 100.0f;
    group.percent = static_cast<int>(share);
    group.hundredths = static_cast<int>((share - static_cast<float>(group.percent)) * 100.0f);
    running += group.percent * 100 + group.hundredths;
  }
  return groups;
}
