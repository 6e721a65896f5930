/*
 * Hands golden items and pick-up campaigns to callbacks as lists. The make functions are public
 * and need only parsed JSON, so they can also be used without going through a select function.
 */
#pragma once
// Readers of the master collections "golden" (sorted by "disp_order") and "golden_pickup" (unsorted).
#include <functional>
#include <vector>

#include <rapidjson/document.h>

#include "data/Golden.h"

class GoldenData {
 public:
  using GoldenVlist = std::vector<Golden>;
  using GoldenPickupVlist = std::vector<GoldenPickup>;

  static void selectGolden(std::function<void(GoldenVlist)> callback);
  static void selectGoldenPickup(std::function<void(GoldenPickupVlist)> callback);

  static GoldenVlist makeGoldenVlist(const rapidjson::Value& answer);
  static Golden makeGolden(const rapidjson::Value& object);
  static GoldenPickupVlist makeGoldenPickupVlist(const rapidjson::Value& answer);
};
