#pragma once
// Reader of the raffle prize collections ("raffle", "raffle_mini"), sorted by "disp_order".
#include <functional>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "data/Raffle.h"

class RaffleData {
 public:
  using RaffleVlist = std::vector<Raffle>;

  static void select(const std::string& collection, std::function<void(RaffleVlist)> callback);
  static void selectRaffle(std::function<void(RaffleVlist)> callback);
  static void selectRaffleMini(std::function<void(RaffleVlist)> callback);

  static RaffleVlist makeRaffleVlist(const rapidjson::Value& answer);
};
