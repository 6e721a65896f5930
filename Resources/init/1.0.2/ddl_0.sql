create index if not exists trade_item_user_trade on trade_item_user (trade_id, trade_item_id);
