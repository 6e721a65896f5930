#pragma once
// The servant tables: servant_user (id, level, is_favorite) and servant_motion_user (id, motion_no,
// tap_count, new).
#include <map>
#include <string>
#include <vector>

#include "data/ServantMotionUser.h"
#include "data/ServantUser.h"

class ServantUserData {
 public:
  using ServantUserMap = std::map<std::string, ServantUser>;
  // servant id -> its motion rows in row order
  using ServantMotionUserMap = std::map<std::string, std::vector<ServantMotionUser>>;

  static ServantUserMap selectServantUserMap();
  // An empty list gives an empty map without a statement.
  static ServantUserMap selectServantUserMap(const std::vector<std::string>& ids);
  // The default record (empty id, level 0) for a servant never owned.
  static ServantUser selectServantUser(const std::string& id);
  static void insertServantUser(const std::string& id, int level);
  static void updateServantUser(const std::string& id, int level);
  static void updateServantUserFavoriteOn(const std::string& id);
  static void updateServantUserFavoriteOff(const std::string& id);

  static std::vector<ServantMotionUser> selectServantMotionUserVlist(const std::string& id);
  // Over the servants of the map (its keys) or of the list; empty ones give an empty map without a statement.
  static ServantMotionUserMap selectServantMotionUserMap(const ServantUserMap& servants);
  static ServantMotionUserMap selectServantMotionUserMap(const std::vector<std::string>& ids);
  // A new motion row, marked new.
  static void insertServantMotionUser(const std::string& id, int motion_no, int tap_count);
  static void updateServantMotionUserTapCount(const std::string& id, int motion_no, int tap_count);
  static void updateServantMotionUserNew(const std::string& id, int motion_no, bool is_new);
};
