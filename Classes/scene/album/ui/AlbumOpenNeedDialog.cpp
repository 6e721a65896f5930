/*
 * Shows the need against the amount owned and, for type 1, lets the player pay. The set-up
 * functions call the base init() only after the values are in place, because this class's own
 * init() builds nothing. A yes runs the function stored by setupItem(), which counts again and
 * goes either to the shop offer or to AlbumPay. The amount drawn is the one given at set-up and is
 * not used to judge a payment while a need item is set.
 */
#include "scene/album/ui/AlbumOpenNeedDialog.h"

#include "data/UserManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/RefPtr.h"
#include "scene/album/AlbumCommon.h"
#include "scene/album/AlbumConst.h"
#include "scene/album/AlbumEvents.h"
#include "scene/album/AlbumFormat.h"
#include "scene/album/ui/AlbumPay.h"
#include "scene/album/ui/AlbumShopConfirmDialog.h"
#include "ui/DialogUtil.h"
#include "util/EventManager.h"

namespace album {

namespace {

engine::Label* addLabel(engine::Node* parent, const std::string& text, const engine::Color3B& color,
                        const engine::Vec2& anchor, float x, float y) {
  engine::Label* label = engine::Label::createWithTTF(text, AlbumConst::kFont, 36, engine::Size::ZERO,
                                                      engine::TextHAlignment::CENTER);
  label->setTextColor(engine::Color4B(color, 255));
  label->setAnchorPoint(anchor);
  label->setPosition(x, y);
  parent->addChild(label);
  return label;
}

}  // namespace

// Badges are counted by their id, medals by their total and other items by type alone. Without a
// need item the amount given at set-up is the answer.
std::int64_t AlbumOpenNeedDialog::countNow() const {
  if (!_needItem) return _now;
  if (_needItem->getItemType() == ItemDefine::BADGE) return common->getBadgeNow(_needItem->getItemId());
  if (_needItem->getItemType() == ItemDefine::MEDAL) return UserManager::getInstance()->getMedalInfo().total;
  return UserManager::getInstance()->getNowCount(_needItem->getItemType());
}

// Replaces both the yes and the close function, so a caller's own close function has to be set
// after this call.
void AlbumOpenNeedDialog::setupItem() {
  // Judged at the yes, not when the dialog was built: the balance may have changed meanwhile.
  setFuncYes([this] {
    engine::RefPtr<engine::Node> parent(getParent());
    if (!parent || !_needItem) return;
    // Owning exactly the need is enough: with a need of 10, 10 pays and 9 leads to the shop offer.
    if (countNow() < _need) {
      AlbumShopConfirmDialog::Show(_title, parent.get(),
                                   [] { EventManager::safeTrigger(std::make_shared<EventShopBuy>()); });
      return;
    }
    const ItemDefine::ItemInfo price =
        ItemDefine::createItemReward(_needItem->getItemType(), _needItem->getItemId(), _need);
    // Copied out of the dialog, because the notice closes later, when this dialog may already have
    // removed itself.
    const Func openEnd = _funcOpenEnd;
    AlbumPay::spendAndOpen(price, parent.get(), _funcOpen, [openEnd] {
      if (openEnd) openEnd();
    }, nullptr);
  });
  setFuncClose([] {});
  AlbumOpenDialog::init();
}

void AlbumOpenNeedDialog::setupOther() { AlbumOpenDialog::init(); }

Dialog::NodeInfo AlbumOpenNeedDialog::getContentAreaNode() {
  const engine::Size size(300, 400);
  _content = engine::Node::create();
  _content->setContentSize(size);
  // The right anchor ends names at x -30 and the left anchor starts amounts at x 50, so the gap
  // stays the same for texts of different length.
  const engine::Vec2 right(1, 0.5f);
  const engine::Vec2 left(0, 0.5f);
  addLabel(_content, format("開放するには\n『%s』\nが必要です", _title.c_str()), AlbumConst::ColorText,
           engine::Vec2(0.5f, 0.5f), 0, 140);
  // A need item wins over a need title; if its picture does not load, the amounts are still shown.
  if (_needItem) {
    engine::Sprite* image = engine::Sprite::create(
        ItemDefine::getItemImageFileName(_needItem->getItemType(), _needItem->getItemId(), 0));
    if (image) {
      image->setAnchorPoint(right);
      image->setPosition(-30, -10);
      image->setScale(_needItem->getItemScale());
      _content->addChild(image);
    }
  } else if (_needOther) {
    addLabel(_content, _needOther->getNeedTitle(), AlbumConst::ColorText, right, -30, -10);
  }
  addLabel(_content, format("x %d", _need), AlbumConst::ColorWarningText, left, 50, -10);
  addLabel(_content, getNowTitle(), AlbumConst::ColorText, right, -30, -70);
  addLabel(_content, format("x %d", _now), AlbumConst::ColorText, left, 50, -70);
  if (getType() == 1) {
    addLabel(_content, "開放しますか？", AlbumConst::ColorWarningText, engine::Vec2(0.5f, 0.5f), 0, -160);
  }
  return NodeInfo(_content, size, false);
}

Dialog::NodeInfo AlbumOpenNeedDialog::getBtnAreaNode() {
  if (getType() == 1) {
    return DialogUtil::getOnlyYesNoBtnArea(
        [this] {
          // Keeps the dialog alive through the yes function, so that hide() below still has an
          // object to work on.
          engine::RefPtr<Dialog> self(this);
          if (_funcYes) _funcYes();
          hide();
        },
        [this] {
          if (_funcClose) _funcClose();
          hide();
        });
  }
  return DialogUtil::getOnlyCloseBtnArea([this] {
    if (_funcClose) _funcClose();
    hide();
  });
}

}  // namespace album
