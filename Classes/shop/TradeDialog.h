#pragma once
// The trade: the campaign's banner, the player's count of its currency, the exchange on offer (or the
// forever exchange when none is), a video that grants the current reward, and the list of locked, forever
// and received exchanges. Rebuilt after each exchange and once the trade's items have loaded; a trade that
// ended or changed meanwhile is said so. Close button only; removes itself once hidden.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Trade.h"
#include "ui/Dialog.h"
#include "util/ItemDefine.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class TradeProductsNode;
class TradeResourceNode;
class ItemVideoButton;
class ScrollLayer;

class TradeDialog : public Dialog {
 public:
  using TradeCallback = std::function<void(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward)>;

  static constexpr float kContentWidth = 660;
  static constexpr float kContentHeight = 900;
  static constexpr const char* kFont = "fonts/logotypejp_mp_b_1.1.ttf";
  static constexpr const char* kLoadingName = "tmpTradeLoading";
  static constexpr int kVideoCoolDown = 900;

  static TradeDialog* create(const TradeCallback& callback);

  bool init() override;
  NodeInfo getContentAreaNode() override;
  NodeInfo getBtnAreaNode() override;
  void hideEnd() override;

  void makeContent(bool first);
  void makeNotOpenView();
  void makeLoadingView();
  void setVisibleContent(bool visible);
  void setBannerTexture(const std::string& url);
  void makeTradeArea(const std::vector<TradeItem>& available, const std::vector<TradeItem>& received);
  void makeTradeListArea(const std::vector<TradeItem>& locked, const std::vector<TradeItem>& received);
  TradeProductsNode* createProductsNode(const TradeItem& item, bool locked, bool received);
  TradeProductsNode* createProductsNodeForever(const TradeItemForever& forever, bool locked);
  void onTrade(const std::string& id, const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward);
  void onTradeForever(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward);
  void showNotEnoughDialog(const ItemDefine::ItemInfo& cost);
  void onAfterTrade(const ItemDefine::ItemInfo& cost, const ItemDefine::ItemInfo& reward);

  // The video's quantity: base x rate^received in double precision, truncated; -1 when that is not a
  // finite number above 0.
  static long long videoQty(int base, float rate, int received);

  const Trade& getTrade() const { return _trade; }
  engine::Sprite* getBanner() const { return _banner; }
  TradeResourceNode* getResourceNode() const { return _resourceNode; }
  engine::Node* getTradeArea() const { return _tradeArea; }
  engine::Node* getListArea() const { return _listArea; }
  engine::Label* getStatusLabel() const { return _statusLabel; }
  // The card on offer in the trade area; null when none.
  TradeProductsNode* getOfferCard() const { return _offerCard; }
  ItemVideoButton* getVideoButton() const { return _videoButton; }
  // The list's cards, top first.
  const std::vector<TradeProductsNode*>& getListCards() const { return _listCards; }
  ScrollLayer* getScrollLayer() const { return _scrollLayer; }

 protected:
  TradeDialog();
  ~TradeDialog() override;

 private:
  bool hasBanner() const { return !_trade.banner_image_url.empty(); }
  // Ids of the list that have no row yet, each once.
  std::vector<std::string> newRowIds(const std::vector<std::string>& ids) const;
  void showBannerFailed();

  TradeCallback _callback;
  Trade _trade;
  bool _hasTrade = false;
  engine::Sprite* _banner = nullptr;
  TradeResourceNode* _resourceNode = nullptr;
  engine::Node* _tradeArea = nullptr;
  engine::Node* _listArea = nullptr;
  engine::Label* _statusLabel = nullptr;
  std::map<std::string, TradeItem> _tradeItemMap;
  TradeProductsNode* _offerCard = nullptr;
  ItemVideoButton* _videoButton = nullptr;
  std::vector<TradeProductsNode*> _listCards;
  ScrollLayer* _scrollLayer = nullptr;
  // Answers that arrive after the dialog is gone only fill the caches.
  std::shared_ptr<bool> _alive;
};
