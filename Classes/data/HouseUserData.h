#pragma once
// The house tables: house_active (type, id, finish_time), house_snapshot (id, snapshot_time,
// servant_frame_count), house_snapshot_poo (seq, x, y, friendly, bonus), house_snapshot_golden (id, x, y,
// last_effect_time), house_snapshot_servant (id, motion_no, location_type) and house_motion_user (id, new,
// motion_tap_count, motion_auto_count). Times are stored as 32-bit seconds since the epoch.
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "data/HouseActive.h"
#include "data/HouseMotionUser.h"
#include "data/HouseSnapshot.h"
#include "data/HouseSnapshotGolden.h"
#include "data/HouseSnapshotPoo.h"
#include "data/HouseSnapshotServant.h"

class HouseUserData {
 public:
  using HouseActiveMap = std::map<HouseActiveType, HouseActive>;
  using HouseSnapshotGoldenMap = std::map<std::string, HouseSnapshotGolden>;
  // servant id -> motion number -> row
  using HouseSnapshotServantMap = std::map<std::string, std::map<int, HouseSnapshotServant>>;
  using HouseMotionUserMap = std::map<std::string, HouseMotionUser>;

  static HouseActiveMap selectHouseActiveMap();
  // A slot without a row reads as a record with every field zeroed.
  static HouseActive selectHouseActive(HouseActiveType type);
  static void insertHouseActive(HouseActiveType type, const std::string& id, const std::tm& finish_time);
  static void updateHouseActive(HouseActiveType type, const std::string& id, const std::tm& finish_time);

  static HouseSnapshot selectHouseSnapshot();
  static std::vector<HouseSnapshotPoo> selectHouseSnapshotPooVlist();
  static HouseSnapshotGoldenMap selectHouseSnapshotGoldenMap();
  static HouseSnapshotServantMap selectHouseSnapshotServantMap();
  static HouseMotionUserMap selectHouseMotionUserMap();
  // An empty list gives an empty map without a statement.
  static HouseMotionUserMap selectHouseMotionUserMap(const std::vector<std::string>& ids);

  static void deleteHouseSnapshot();
  static void deleteHouseSnapshotPoo();
  static void deleteHouseSnapshotGolden();
  static void deleteHouseSnapshotServant();
  // Always under the id "1", whatever the record holds.
  static void insertHouseSnapshot(const HouseSnapshot& snapshot);
  // One statement per list, rows in list order; an empty list runs none.
  static void insertHouseSnapshotPoo(const std::vector<HouseSnapshotPoo>& list);
  static void insertHouseSnapshotGolden(const std::vector<HouseSnapshotGolden>& list);
  static void insertHouseSnapshotServant(const std::vector<HouseSnapshotServant>& list);

  static void insertHouseMotion(const std::string& id, bool is_new, int tap_count, int auto_count);
  static void updateHouseMotionNew(const std::string& id, bool is_new);
  // Adds the two counts to the stored ones.
  static void updateHouseMotionCount(const std::string& id, int taps, int autos);
  static void deleteHouseMotion();
};
