#pragma once
// Owns the fifteen house components and is the only place where they meet: each component fires the
// callbacks of its Events record, and the controller's handlers call the components concerned. Besides,
// it owns the bonus-ad offer, saves the room snapshot at most once a wall-clock second, grants the start
// rewards of newly opened game events and runs the entry sequence and the foreground catch-up.
//
// One step (update) = every component's update in creation order, the snapshot save, the event check once
// the entry has passed its own, and the bonus-ad cooldown. Main thread only.
#include <cstdint>
#include <ctime>
#include <functional>
#include <string>

#include "scene/house/HouseParam.h"
#include "util/ItemDefine.h"

class TouchSprite;

namespace engine {
class EventCustom;
class EventListenerCustom;
class Sprite;
}  // namespace engine

namespace house {

class HouseAlbum;
class HouseBackground;
class HouseField;
class HouseFood;
class HouseFriendly;
class HouseGolden;
class HouseGoods;
class HouseMenu;
class HouseMission;
class HouseMoney;
class HouseOuting;
class HousePoo;
class HouseServant;
class HouseShelf;
class HouseTrade;

class HouseController {
 public:
  using Callback = std::function<void()>;

  // Seconds after the last bonus-ad reward before the offer comes back.
  static constexpr long kBonusAdCooldownSec = 600;
  static constexpr std::int64_t kBonusAdMedals = 100;
  static constexpr int kDialogZOrder = 28;
  static constexpr int kBonusAdPanelZOrder = 22;
  static constexpr int kBonusAdButtonZOrder = 21;
  static constexpr int kFirstGoldenMinSec = 300;

  HouseController();
  virtual ~HouseController();

  void initialize(const HouseParam& param);
  void update();
  // Unless forced, at most once per wall-clock second.
  void saveSnapshot(bool force);

  void enterTransitionDidFinish();
  void applicationWillEnterForeground();

  void startEventCheckProcess(const Callback& onDone);
  void startFirstGoldenProcess(const Callback& onDone);
  void startBroadcastProcess(const Callback& onDone);
  void startUserRewardProcess(const Callback& onDone);
  void startUserRewardProcess(int rewardIndex, const Callback& onDone);
  void startNewsProcess(const Callback& onDone);

  // Refreshes what shows an item someone else granted.
  void applyItem(const ItemDefine::ItemInfo& item);

  // Background.
  void onShowTv();
  void onHideTv();
  void onRewardedFlyer();
  void onRewardedTvRush();
  void onRewardedTvMedal();
  void onRewardedServiceMedal();
  void onRewardedKemboPrMedal();
  // Field.
  void onEndFoodMotion(const std::string& foodId, std::int64_t points);
  void onEndGoodsMotion(const std::string& goodsId, std::int64_t points);
  void onEndTibboPrRewardEffect();
  void onEndTibboPrMedalEffect();
  void onGetAlbum();
  void onEndAutoSpecialMotion(std::int64_t points);
  // Golden.
  void onGoldenEffect(const ItemDefine::ItemInfo& item);
  void onEndEditGolden();
  void onCancelEditGolden();
  // Servant.
  void onTouchServantFriendly(int points);
  void onTouchServantCoin();
  void onAppearServant();
  // Trade.
  void onTrade(const ItemDefine::ItemInfo& first, const ItemDefine::ItemInfo& second);
  // Menu, money and shelf.
  void onUseItem(ItemDefine::eITEM_TYPE type, const ItemDefine::ItemInfo& item);
  void onBuyItem(const ItemDefine::ItemInfo& item);
  // Friendly.
  void onEndFriendlyUpEffect(int level);
  // Poo.
  void onCleanPoo(int points);
  // Shelf.
  void onBuyFood();
  void onBuyGoods();
  void onPutFood(const std::string& foodId, std::int64_t points);
  void onPutGoods(const std::string& goodsId, std::int64_t points);
  void onEndFoodEffect();
  void onEndGoodsEffect();
  void onLevelUpGoods(const std::string& goodsId);
  void onEditGolden();
  void onPutEditGolden(const std::string& goldenId);
  void onRemoveGolden(const std::string& goldenId);
  void onUpGoldenLevel(const std::string& goldenId);
  void onShelfShow();
  void onShelfHide();
  void hideUiBtn();
  void showUiBtn();
  void setDebugEvent();

  // The bonus ad was watched ("Ad01OK").
  void VrelADOK(engine::EventCustom* event);

  HouseParam& getParam() { return _param; }
  // Steps run since initialize.
  long getStepCount() const { return _stepCount; }
  const std::tm& getLastSaveTime() const { return _lastSaveTime; }
  bool isEventCheckEnabled() const { return _isEventCheckEnabled; }
  bool isBonusAdWaiting() const { return _isBonusAdWaiting; }
  engine::Sprite* getBonusAdPanel() const { return _bonusAdPanel; }
  TouchSprite* getBonusAdButton() const { return _bonusAdButton; }
  TouchSprite* getBonusAdExtraButton() const { return _bonusAdExtraButton; }

  HouseBackground* getBackground() const { return _background; }
  HouseField* getField() const { return _field; }
  HouseFood* getFood() const { return _food; }
  HouseGoods* getGoods() const { return _goods; }
  HouseGolden* getGolden() const { return _golden; }
  HouseServant* getServant() const { return _servant; }
  HouseAlbum* getAlbum() const { return _album; }
  HouseOuting* getOuting() const { return _outing; }
  HouseTrade* getTrade() const { return _trade; }
  HouseMenu* getMenu() const { return _menu; }
  HouseMission* getMission() const { return _mission; }
  HouseFriendly* getFriendly() const { return _friendly; }
  HouseMoney* getMoney() const { return _money; }
  HousePoo* getPoo() const { return _poo; }
  HouseShelf* getShelf() const { return _shelf; }

  HouseController(const HouseController&) = delete;
  HouseController& operator=(const HouseController&) = delete;

 private:
  void createComponents();
  void createBonusAdPanel();
  void deleteComponents();
  void updateBonusAdWaiting();
  // F of the goods' level: the servant_appear_rate of its goods-level record; false (logged) when none.
  bool findGoodsAppearRate(const std::string& goodsId, int level, float& rate) const;
  void changeGoodsOdds(const std::string& goodsId, float rate, bool resetFirst);
  // The grant and its record in one transaction; false (rolled back, counts re-read) when it failed.
  bool grantEventStart(const GameEvent& event);
  void runEntrySequence();

  HouseParam _param;
  HouseBackground* _background = nullptr;
  HouseField* _field = nullptr;
  HouseFood* _food = nullptr;
  HouseGoods* _goods = nullptr;
  HouseGolden* _golden = nullptr;
  HouseServant* _servant = nullptr;
  HouseAlbum* _album = nullptr;
  HouseOuting* _outing = nullptr;
  HouseTrade* _trade = nullptr;
  HouseMenu* _menu = nullptr;
  HouseMission* _mission = nullptr;
  HouseFriendly* _friendly = nullptr;
  HouseMoney* _money = nullptr;
  HousePoo* _poo = nullptr;
  HouseShelf* _shelf = nullptr;

  long _stepCount = 0;
  int _broadcastIndex = 0;
  std::tm _lastSaveTime{};
  // The wall-clock second of the last save attempt; a failed one is tried again in another second.
  std::time_t _lastSaveAttempt = 0;
  // After a failed event grant the step's check waits for another second.
  std::time_t _eventRetryAfter = 0;
  bool _isEventCheckEnabled = false;
  engine::Sprite* _bonusAdPanel = nullptr;
  TouchSprite* _bonusAdButton = nullptr;
  TouchSprite* _bonusAdExtraButton = nullptr;
  bool _isBonusAdWaiting = false;
  engine::EventListenerCustom* _bonusAdListener = nullptr;
};

}  // namespace house
