#include "scene/house/HouseGolden.h"

#include "scene/house/HouseParam.h"

namespace house {

HouseGolden::HouseGolden(HouseParam* param, const Data& /*data*/, const Events& events)
    : _param(param), _events(events), _placed(param->snapshotGoldenMap) {
  makeAutoGolden(true);
}

void HouseGolden::update() {}

void HouseGolden::makeAutoGolden(bool /*offline*/) {}

void HouseGolden::showEditMode() {}

void HouseGolden::showEditMode(const std::string& /*goldenId*/) {}

void HouseGolden::removeGolden(const std::string& goldenId) { _placed.erase(goldenId); }

std::vector<HouseSnapshotGolden> HouseGolden::getSnapshotData() {
  makeAutoGolden(false);
  std::vector<HouseSnapshotGolden> rows;
  rows.reserve(_placed.size());
  for (const auto& entry : _placed) rows.push_back(entry.second);
  return rows;
}

}  // namespace house
