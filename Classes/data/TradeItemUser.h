#pragma once
// One row of trade_item_user: an exchange of a trade that the player has seen, whether it is offered and
// whether its reward was received.
#include <string>

struct TradeItemUser {
  std::string trade_id;
  std::string trade_item_id;
  bool is_open = false;
  bool is_receive = false;
};
