/*
 * Loads the foods: selectFood requests the collection and makeFoodVlist turns each object of the
 * answer into a Food, which the callback receives as a list.
 */
#include "data/FoodData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

void FoodData::selectFood(std::function<void(FoodVlist)> callback) {
  MasterRead::collection("food", "id", makeFoodVlist, std::move(callback));
}

FoodData::FoodVlist FoodData::makeFoodVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Food>(answer, [](const rapidjson::Value& object) {
    Food food;
    // No field has a fallback, so a document lacking one of them fails instead of yielding a food
    // with a zero price or duration.
    food.id = MasterJson::getString(object, "id");
    food.price = MasterJson::getInt(object, "price");
    food.effect_sec = MasterJson::getInt(object, "effect_sec");
    food.servant_appear_frame = MasterJson::getInt(object, "servant_appear_frame");
    food.friendly_exp = MasterJson::getInt(object, "friendly_exp");
    food.remove_price_coefficient = MasterJson::getInt(object, "remove_price_coefficient");
    food.house_motion_id = MasterJson::getString(object, "house_motion_id");
    return food;
  });
}
