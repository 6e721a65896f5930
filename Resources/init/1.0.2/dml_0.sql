update item_user set qty = 0 where qty < 0;
