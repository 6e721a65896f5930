#pragma once
// Fixture for the shop: the user manager's database, settings and simulated activities, a plain screen for
// the dialogs, a started sound kit, no touch held, a fresh back-key stack, the message texts the shop shows
// (each text is its id followed by its arguments, so a test reads what was formatted), and the master
// lists a test fills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Golden.h"
#include "data/UserManagerTest.h"
#include "engine/audio/SoundSystem.h"
#include "platform/AudioManager.h"
#include "platform/DeviceKeyManager.h"
#include "platform/MsgManager.h"
#include "support/DialogSteps.h"
#include "ui/AlertDialog.h"
#include "ui/ConfirmDialog.h"
#include "ui/DialogConductor.h"
#include "ui/TouchDataManager.h"
#include "ui/UiTest.h"

namespace shoptest {

using usertest::item;
using Item = ItemDefine::ItemInfo;

// A golden item with its draw odds and the servant whose badges a duplicate gives.
inline Golden golden(const std::string& id, int odds, const std::string& servant = "") {
  Golden g;
  g.id = id;
  g.odds = odds;
  g.servant_id = servant;
  return g;
}

class ShopFixture : public testsupport::DialogSteps<usertest::UserManagerTest> {
 protected:
  void SetUp() override {
    DialogSteps::SetUp();
    startSoundAndTouch();
    runScene(uitest::UiScreen::createScene());
    step();
    MaskManager::getInstance().initialize();
    setTexts();
  }
  void TearDown() override {
    MsgManager::getInstance().setMsgMap({});
    DialogSteps::TearDown();
    stopSoundAndTouch();
  }

  // Texts that show their arguments: "not_enough(%s)" reads "not_enough(Coin)".
  static void setTexts() {
    MsgData::MsgMap map;
    auto add = [&map](const std::string& id, const std::string& text) { map[id] = Msg{id, text}; };
    for (const char* id : {"not_enough", "item_buy_confirm", "raffle_result", "golden_pickup_change",
                           "gacha_deplicate", "current_have_qty"}) {
      add(id, std::string(id) + "(%s)");
    }
    add("raffle_exec_confirm", "raffle_exec_confirm(%d)");
    add("raffle_result_item", "%s x%lld");
    add("golden_gacha_rate_group", "%d.%02d%%");
    for (const char* id : {"go_to_item_shop", "go_to_medal_shop", "shop_item_success", "shop_success",
                           "shop_error", "loading_fail", "help_golden", "raffle_exec",
                           "raffle_exec_description"}) {
      add(id, id);
    }
    add("item_type_name_000", "Coin");
    add("item_type_name_001", "Medal");
    MsgManager::getInstance().setMsgMap(map);
  }

  // The dialogs open through the presenter, in presentation order.
  static std::vector<Dialog*> dialogs() {
    std::vector<Dialog*> out;
    for (const auto& entry : DialogConductor::getInstance().getDialogs()) out.push_back(entry.second);
    return out;
  }
  template <class T>
  static T* top() {
    auto list = dialogs();
    return list.empty() ? nullptr : dynamic_cast<T*>(list.back());
  }
  // The message of the alert or confirmation shown last; empty when the last dialog is neither.
  static std::string topMsg() {
    if (auto* alert = top<AlertDialog>()) return alert->getMsg();
    if (auto* confirm = top<ConfirmDialog>()) return confirm->getMsg();
    return "";
  }

  // Servant "21", a bear: its badge is "6".
  static void addBearServant() {
    ServantHouse bear;
    bear.id = "21";
    bear.type = ServantDefine::BEAR;
    master().servantHouseMap["21"] = bear;
  }

  static long long coins() { return users().getNowCount(ItemDefine::COIN); }
  static long long medals() { return users().getNowCount(ItemDefine::MEDAL); }
};

}  // namespace shoptest
