#pragma once
// The house tuning document ("base" of collection "house"): 27 values, all required.
struct House {
  int servant_appear_frame = 0;  // frames between servant appearances when no food sets another interval
  int friendly_boost_lottery_rate = 0;
  float friendly_boost_rate = 0;  // factor on friendly points while the boost slot is active
  int friendly_boost_video_sec = 0;
  int flyer_appear_first_sec = 0;
  int flyer_appear_sec = 0;
  int flyer_coin_min = 0;  // coin bounds of the flyer reward, per friendly level
  int flyer_coin_max = 0;
  int tv_appear_first_sec = 0;
  int tv_appear_sec = 0;
  int poo_friendly_factor = 0;
  float drop_rate = 0;  // chance of a drop on a servant tap
  int drop_odds_medal = 0;
  int drop_odds_badge = 0;
  int drop_odds_goods_ticket = 0;
  int servant_max_level = 0;
  int banner_hide_lottery_rate = 0;
  int banner_hide_video_sec = 0;
  int favorite_change_count_video = 0;
  int favorite_change_sec_video = 0;
  int pr_medal_rate = 0;  // 1 in n
  int pr_medal_count = 0;
  int pr_medal_ad_count = 0;
  int day_medal_qty = 0;
  int tv_medal_qty = 0;
  int kembo_pr_medal_rate = 0;  // 1 in n
  int golden_offline_max_sec = 0;
};
