update badge_user set qty = 0 where qty < 0;
