/*
 * Supplies the framed area, size and level-up report shared by the item detail dialogs.
 */
#include "scene/house/HouseItemDetailDialog.h"

#include <vector>

#include "engine/2d/Sprite.h"
#include "platform/Analyze.h"

namespace house {

engine::Node* HouseItemDetailDialog::createFramedArea() {
  engine::Node* area = engine::Node::create();
  // Without the frame image the area is still returned, just unframed, so subclasses can add their
  // nodes regardless.
  if (engine::Sprite* frame = engine::Sprite::create("image/house/goods/detail/dialog_itemdetailframe.png")) {
    frame->setPosition(0, 185);
    area->addChild(frame);
  }
  return area;
}

Dialog::NodeInfo HouseItemDetailDialog::contentAreaInfo(engine::Node* area) {
  return NodeInfo(area, engine::Size(kWidth, kHeight), false);
}

// The caller picks both event and id key, so different item kinds share one report format with the
// level reached under "toLevel".
void HouseItemDetailDialog::sendLevelUpAnalyze(AnalyzeManager::eTYPE event, const char* idKey, const std::string& id,
                                               int level) {
  AnalyzeManager::getInstance().sendAnalyze(
      event, std::vector<Analyze::AnalyzeParam>{Analyze::AnalyzeParam(idKey, id), Analyze::AnalyzeParam("toLevel", level)});
}

}  // namespace house
