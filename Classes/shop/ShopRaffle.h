#pragma once
// The coin raffle: 10000 coins a draw, prizes weighted by their odds. Each draw is a number from 1 to the
// sum of the odds; walking the prizes in list order, a draw at most the running sum falls to that prize, so
// one prize can take several draws.
#include <string>
#include <vector>

#include "data/Raffle.h"
#include "util/ItemDefine.h"

class ShopRaffle {
 public:
  static constexpr int kPricePerDraw = 10000;
  static constexpr int kMaxDraws = 10;

  // Whether the raffle can be drawn at all: some prize and odds summing above 0.
  static bool isDrawable(const std::vector<Raffle>& raffles);
  static long long sumOdds(const std::vector<Raffle>& raffles);
  // The prize index of each draw (the draws sorted ascending first), in prize order.
  static std::vector<size_t> selectPrizes(const std::vector<Raffle>& raffles, std::vector<long long> draws);
  // n draws from the engine's random source; empty when the raffle is not drawable.
  static std::vector<long long> drawNumbers(const std::vector<Raffle>& raffles, int n);
  // The rewards of the prizes, in prize order.
  static std::vector<ItemDefine::ItemInfo> collectRewards(const std::vector<Raffle>& raffles,
                                                          const std::vector<size_t>& prizes);
  // The text of "raffle_result" for the rewards.
  static std::string makeResultText(const std::vector<ItemDefine::ItemInfo>& rewards);
  // The second raffle card's draw count for this many coins; below 2 there is none.
  static int multiDrawCount(long long coins);
};
