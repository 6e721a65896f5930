#include "scene/house/HouseServant.h"

#include "scene/house/HouseParam.h"

namespace house {

HouseServant::HouseServant(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param),
      _events(events),
      _placed(param->snapshotServantMap),
      _frameCount(param->snapshot.servant_frame_count) {}

void HouseServant::update() {}

void HouseServant::makeAutoServant() {}

void HouseServant::startServantRush() {}

void HouseServant::changeAppearFrame(int /*frames*/) {}

void HouseServant::resetAppearFrame() {}

void HouseServant::changeAppearOdds(ServantDefine::eSERVANT_TYPE /*type*/, int /*odds*/) {}

void HouseServant::changeAppearOdds(const std::string& /*servantId*/, int /*odds*/) {}

void HouseServant::resetAppearOdds(ServantDefine::eSERVANT_TYPE /*type*/) {}

void HouseServant::resetAppearOdds(const std::string& /*servantId*/) {}

void HouseServant::resetAppearOddsAll() {}

void HouseServant::updateServant() {}

void HouseServant::showModeServant() {}

void HouseServant::hideModeServant() {}

bool HouseServant::isServantAppearMax() const {
  size_t placed = 0;
  for (const auto& servant : _placed) placed += servant.second.size();
  return placed >= kLocationCount;
}

void HouseServant::makeTutorialServant() {}

std::vector<HouseSnapshotServant> HouseServant::getHouseSnapshotServantVlist() const {
  std::vector<HouseSnapshotServant> rows;
  for (const auto& servant : _placed) {
    for (const auto& motion : servant.second) rows.push_back(motion.second);
  }
  return rows;
}

}  // namespace house
