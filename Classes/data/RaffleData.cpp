/*
 * Loads a raffle prize collection and turns each element into a Raffle. Both public selectors
 * differ only in the collection name they pass to select, which has MasterRead sort by disp_order
 * and run makeRaffleVlist on the answer.
 */
#include "data/RaffleData.h"

#include "data/DataUtil.h"
#include "data/MasterJson.h"
#include "data/MasterRead.h"

void RaffleData::select(const std::string& collection, std::function<void(RaffleVlist)> callback) {
  MasterRead::collection(collection, "disp_order", makeRaffleVlist, std::move(callback));
}

void RaffleData::selectRaffle(std::function<void(RaffleVlist)> callback) { select("raffle", std::move(callback)); }

void RaffleData::selectRaffleMini(std::function<void(RaffleVlist)> callback) {
  select("raffle_mini", std::move(callback));
}

RaffleData::RaffleVlist RaffleData::makeRaffleVlist(const rapidjson::Value& answer) {
  // All-or-nothing: one prize with a missing or mistyped key throws, and the whole list is
  // dropped.
  return MasterRead::makeList<Raffle>(answer, [](const rapidjson::Value& object) {
    Raffle raffle;
    raffle.odds = MasterJson::getInt(object, "odds");
    raffle.disp_order = MasterJson::getInt(object, "disp_order");
    raffle.reward_vlist = DataUtil::makeRewardVlist(object);
    return raffle;
  });
}
