/*
 * Loads the badge list: selectBadge requests the collection, and makeBadgeVlist converts the
 * answer for the callback.
 */
#include "data/BadgeData.h"

#include "data/MasterJson.h"
#include "data/MasterRead.h"

void BadgeData::selectBadge(std::function<void(BadgeVlist)> callback) {
  MasterRead::collection("badge", "disp_order", makeBadgeVlist, std::move(callback));
}

BadgeData::BadgeVlist BadgeData::makeBadgeVlist(const rapidjson::Value& answer) {
  return MasterRead::makeList<Badge>(answer, [](const rapidjson::Value& object) {
    Badge badge;
    badge.id = MasterJson::getString(object, "id");
    // The type arrives as text and is mapped to the servant enum. A badge without "is_event_only"
    // counts as an ordinary one.
    badge.type = ServantDefine::convertServantType(MasterJson::getString(object, "type"));
    badge.disp_order = MasterJson::getInt(object, "disp_order");
    badge.is_event_only = MasterJson::getFlag(object, "is_event_only", false);
    return badge;
  });
}
