#pragma once
// The factors of a goods level (collection "goods_level"), indexed by level: level L is at index L - 1.

struct GoodsLevel {
  int level = 0;
  float servant_appear_rate = 0;   // multiplies the servant odds of placed goods
  float friendly_up_rate = 0;      // multiplies the put reward
  float need_ticket_qty_rate = 0;  // enters the goods tickets a level-up needs
};
