#pragma once
// The golden gacha's draw and its rate table. A golden item's weight is its odds plus the bonus the shown
// pick-up gives it (none when no pick-up, id "-1", is shown). A draw r from 0 to the sum less 1 falls to the
// first item whose running sum exceeds r. An item the player owns turns into 25 badges of its servant.
#include <string>
#include <vector>

#include "data/Golden.h"
#include "data/GoldenPickup.h"
#include "util/ItemDefine.h"

class ShopGachaLottery {
 public:
  static constexpr int kPrice = 250;
  static constexpr int kDuplicateBadges = 25;

  struct Draw {
    bool valid = false;  // false: nothing can be drawn or granted; nothing may be spent
    bool duplicate = false;
    const Golden* golden = nullptr;
    ItemDefine::ItemInfo reward;
  };

  // One weight group of the rate table: its share as whole percent and hundredths.
  struct RateGroup {
    int weight = 0;
    int percent = 0;
    int hundredths = 0;
    std::vector<const Golden*> goldens;
  };

  static int weightOf(const Golden& golden, const GoldenPickup& pickup);
  static long long sumWeights(const std::vector<Golden>& goldens, const GoldenPickup& pickup);
  // The index of the item that r falls to; -1 when r lies outside 0 .. sum - 1.
  static int pickIndex(const std::vector<Golden>& goldens, const GoldenPickup& pickup, long long r);
  // The draw of the item at that index: its reward, a duplicate's badges. Invalid (with a log line) when an
  // owned item has no servant, or its servant is unknown.
  static Draw makeDraw(const std::vector<Golden>& goldens, int index);
  // A draw from the engine's random source; invalid when the weights sum to 0.
  static Draw draw(const std::vector<Golden>& goldens, const GoldenPickup& pickup);

  // Groups by weight (1 and above), highest first; shares computed in single precision, every group but the
  // last rounded down and the last taking the rest, so they add up to 100.00.
  static std::vector<RateGroup> makeRates(const std::vector<Golden>& goldens, const GoldenPickup& pickup);
};
