#pragma once
// One store product as the store describes it (JSON keys "productId", "title", "description", "dispPrice").
#include <string>

struct BillingInfo {
  std::string productId;
  std::string title;
  std::string description;
  std::string dispPrice;
};
