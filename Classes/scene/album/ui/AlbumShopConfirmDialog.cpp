/*
 * Asks whether to visit the shop and, on yes, opens it in two steps: the question hides first,
 * then its hide callback shows the shop. Without a parent nothing is shown.
 */
#include "scene/album/ui/AlbumShopConfirmDialog.h"

#include "engine/base/RefPtr.h"
#include "platform/AudioManager.h"
#include "scene/album/AlbumCommon.h"
#include "shop/ShopDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"

namespace album {

void AlbumShopConfirmDialog::Show(const std::string& itemName, engine::Node* parent,
                                  const std::function<void()>& onBuy) {
  if (!parent) return;
  const std::string text =
      common->getMsg("not_enough", itemName.c_str()) + "\n\n" + common->getMsg("go_to_item_shop");
  // The shop opens after this function has returned, so the callbacks hold their own reference to
  // the parent.
  engine::RefPtr<engine::Node> keep(parent);
  ConfirmDialog* confirm = ConfirmDialog::create(
      text, "",
      [keep, onBuy](ConfirmDialog* dialog) {
        // Registered before hide(), so that the callback is in place when the hiding ends.
        dialog->addHideCallback(
            [keep, onBuy] {
              ShopDialog* shop = ShopDialog::create(ShopDialog::ITEM, [onBuy](const ItemDefine::ItemInfo&) {
                if (onBuy) onBuy();
              });
              DialogConductor::getInstance().showWithBackKey(shop, keep.get(), 100, AudioManager::SE_NONE);
            },
            true);
        dialog->hide();
      },
      nullptr, true);
  DialogConductor::getInstance().showWithBackKey(confirm, parent, 100, AudioManager::SE_NONE);
}

}  // namespace album
