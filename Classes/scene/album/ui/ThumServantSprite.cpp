#include "scene/album/ui/ThumServantSprite.h"

#include "scene/album/AlbumFormat.h"
#include "ui/NumNode.h"
#include "ui/TouchSprite.h"
#include "util/StringUtil.h"

namespace album {

void ThumServantSprite::setup(const std::string& servantId, bool locked, bool isNew) {
  const int n = StringUtil::toInt(servantId);
  ThumSpriteBase::setup(format("other/other_%02d_1.png", n), format("other_disable/other_%02d_1.png", n), locked,
                        isNew, 3);
  NumNode::Option option;
  option.spacing = -5;
  option.prefixes = {"image/common/num/num_timer_13.png", "image/common/num/num_timer_14.png"};
  option.alignment = NumNode::ALIGN_LEFT;
  _levelNum = NumNode::create("image/common/num/num_timer_0", 0, option);
  _levelNum->setPosition(-108, -51);
  _levelNum->setScale(0.65f);
  _levelNum->setVisible(false);
  if (_touch) _touch->addChild(_levelNum);
}

void ThumServantSprite::updateLevel(int level) {
  if (!_levelNum) return;
  if (level > 0) _levelNum->updateNum(level);
  _levelNum->setVisible(level > 0);
}

}  // namespace album
