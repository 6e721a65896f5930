/*
 * Draws weighted prizes and turns them into rewards and a result text, in static functions that
 * keep nothing between calls. The path runs from drawNumbers through selectPrizes and
 * collectRewards to makeResultText, each taking what the step before returned. The first three
 * need the same raffle list, because the draws are scaled to its odds and the prizes are indexes
 * into it.
 */
#include "shop/ShopRaffle.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Random.h"
#include "platform/MsgManager.h"

bool ShopRaffle::isDrawable(const std::vector<Raffle>& raffles) { return sumOdds(raffles) > 0; }

long long ShopRaffle::sumOdds(const std::vector<Raffle>& raffles) {
  long long sum = 0;
  // A negative weight would let a draw skip past every prize.
  for (const Raffle& raffle : raffles) sum += std::max(raffle.odds, 0);
  return sum;
}

// Sorting lets one pass over the prizes serve the draws. With odds 50, 30, 20 and draws 81, 10, 50
// the running sums are 50, 80, 100: 10 and 50 fall to index 0 and 81 to index 2, giving 0, 0, 2. A
// draw above the last sum gets no prize.
std::vector<size_t> ShopRaffle::selectPrizes(const std::vector<Raffle>& raffles, std::vector<long long> draws) {
  std::sort(draws.begin(), draws.end());
  std::vector<size_t> prizes;
  size_t next = 0;
  long long sum = 0;
  for (size_t index = 0; index < raffles.size() && next < draws.size(); ++index) {
    sum += std::max(raffles[index].odds, 0);
    while (next < draws.size() && draws[next] <= sum) {
      prizes.push_back(index);
      ++next;
    }
  }
  return prizes;
}

std::vector<long long> ShopRaffle::drawNumbers(const std::vector<Raffle>& raffles, int n) {
  const long long sum = sumOdds(raffles);
  std::vector<long long> draws;
  if (sum <= 0) return draws;
  for (int i = 0; i < n; ++i) draws.push_back(engine::random(1, static_cast<int>(sum)));
  return draws;
}

std::vector<ItemDefine::ItemInfo> ShopRaffle::collectRewards(const std::vector<Raffle>& raffles,
                                                             const std::vector<size_t>& prizes) {
  std::vector<ItemDefine::ItemInfo> rewards;
  for (size_t index : prizes) {
    const auto& list = raffles.at(index).reward_vlist;
    rewards.insert(rewards.end(), list.begin(), list.end());
  }
  return rewards;
}

std::string ShopRaffle::makeResultText(const std::vector<ItemDefine::ItemInfo>& rewards) {
  const MsgManager& msg = MsgManager::getInstance();
  auto nameOf = [&msg](const ItemDefine::ItemInfo& item) {
    return msg.getMsg(ItemDefine::getItemNameMsgId(item.type, item.id, item.extraId));
  };
  auto lineOf = [&](const ItemDefine::ItemInfo& item) {
    return msg.getMsg("raffle_result_item", nameOf(item).c_str(), static_cast<std::int64_t>(item.qty));
  };
  if (rewards.size() == 1) {
    const ItemDefine::ItemInfo& only = rewards.front();
    // A single item of quantity 1 is shown by its bare name, without the quantity line.
    if (only.qty == 1) return msg.getMsg("raffle_result", nameOf(only).c_str());
    return msg.getMsg("raffle_result", lineOf(only).c_str());
  }
  std::string lines;
  for (const ItemDefine::ItemInfo& item : rewards) lines += lineOf(item) + "\n";
  return msg.getMsg("raffle_result", lines.c_str());
}

// The division drops the remainder: 25000 coins give 2 draws, and 250000 are held to 10.
int ShopRaffle::multiDrawCount(long long coins) {
  return static_cast<int>(std::min<long long>(coins / kPricePerDraw, kMaxDraws));
}
