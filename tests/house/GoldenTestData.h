#pragma once
// Golden items and servants of the tests' own, for the edge values the sample data do not have.
#include <string>

#include "data/Golden.h"
#include "data/GoldenDefine.h"
#include "data/MasterCacheManager.h"
#include "data/ServantHouse.h"
#include "util/ItemDefine.h"

namespace goldentest {

inline MasterCacheManager& master() { return *MasterCacheManager::getInstance(); }

inline GoldenEffect autoEffect(int sec, int qty, ItemDefine::eITEM_TYPE type = ItemDefine::COIN) {
  GoldenEffect effect;
  effect.type = GoldenDefine::AUTO_EFFECT;
  effect.item_type = type;
  effect.sec = sec;
  effect.qty = qty;
  return effect;
}

inline Golden golden(const std::string& id, const GoldenEffect& effect, const std::string& servantId = "") {
  Golden g;
  g.id = id;
  g.effect_vlist = {effect};
  g.servant_id = servantId;
  return g;
}

// Replaces the record of that id, or adds it.
inline void putGolden(const Golden& g) {
  for (Golden& kept : master().goldenVlist) {
    if (kept.id == g.id) {
      kept = g;
      return;
    }
  }
  master().goldenVlist.push_back(g);
}

inline void putServant(const std::string& id, ItemDefine::eITEM_TYPE rewardType,
                       ServantDefine::eSERVANT_TYPE type = ServantDefine::CAT) {
  ServantHouse servant;
  servant.id = id;
  servant.type = type;
  servant.tap_reward.type = rewardType;
  servant.tap_reward.qty = 1;
  master().servantHouseMap[id] = servant;
}

}  // namespace goldentest
