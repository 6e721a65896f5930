#pragma once
// The title screen: the title animation waits for one tap. The tap builds or upgrades the local database
// when a version is missing (on a detached thread, one bar step per version and one more), then loads
// what the game needs, one bar step each: the player's items, the start record and nineteen jobs (the
// message texts and the master collections, requested back to back in a fixed order). When the bar is
// full the features of the affection level are flagged, the post-release fixes applied, and the house
// takes over with the start record.
//
// Each loading step is written to the game's log ("loading step 3/21: ..."), which the headless player
// prints. Everything runs on the main thread except the build; its reports are posted there and dropped
// when the screen is gone by then.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/MasterCacheManager.h"
#include "engine/base/Macros.h"
#include "scene/BaseScene.h"
#include "scene/title/AppDataMaker.h"

class FlashNode;
class LoadingNode;
class TouchLayer;

namespace title {

class SceneTitle : public BaseScene {
 public:
  // The user load, the start record and the nineteen jobs.
  static constexpr int kLoadStepCount = 21;
  static constexpr const char* kFlashPath = "flash/title/title.lwf";
  static constexpr int kErrorDialogZOrder = 0;

  static constexpr const char* kGenericErrorText =
      "エラーが発生しました。\n通信状況を確認のうえ、\n時間を置いてお試しください。";
  static constexpr const char* kReadFailureText =
      "データ取得に失敗しました。\n通信状況をご確認のうえ、\n再度お試しください。";
  static constexpr const char* kStoreUpdateText =
      "アプリのアップデートが必要です。\nストアにてアップデートをお願いします。";
  static constexpr const char* kMaintenanceText = "只今データメンテンナス中です。\n時間を置いてお試しください。";
  // The database could not be written (a read-only folder, a full disk): not the network's fault.
  static constexpr const char* kStorageErrorText =
      "データの保存に失敗しました。\n端末の空き容量をご確認のうえ、\n再度お試しください。";

  static constexpr int kStatusMaintenance = 1;
  static constexpr int kStatusStoreUpdate = 2;

  static engine::Scene* createScene();
  ENGINE_CREATE_FUNC(SceneTitle)

  bool _init() override;
  void onEnterTransitionDidFinish() override;

  // Fills the job list; the number of loading steps without a build.
  int prepareInitAyncLoad();
  // Starts the loading chain.
  void initGameData();
  // At most one per screen; its close leaves the screen (the retry, or a new title through black). An
  // empty text shows the generic error.
  void showInitErrorRetry(const std::string& text, const std::function<void()>& retry);
  // The loading bar's completion.
  void replaceToNextScene();
  // The start record has arrived: a step, then the status dialogs or the jobs.
  void onStartData(const MasterCacheManager::MasterStartData& data);

  // What the screen shows and where the loading stands.
  FlashNode* getTitleFlash() const { return _titleFlash; }
  // Null once tapped.
  TouchLayer* getTouchLayer() const { return _touchLayer; }
  LoadingNode* getLoadingNode() const { return _loadingNode; }
  bool isErrorShown() const { return _isErrorShown; }
  int getBuildStepCount() const { return _buildStepCount; }
  int getBuildStepsDone() const { return _buildStepsDone; }
  size_t getJobCount() const { return _jobs.size(); }
  const MasterCacheManager::MasterStartData& getStartData() const { return _startData; }

  // Whether a database build thread of a title is still running; the wait returns once none is (false
  // when the timeout passed first). The player and the tests wait on it between frames.
  static bool isBuildRunning();
  static bool waitForBuilds(std::chrono::milliseconds timeout);

 protected:
  SceneTitle() = default;

  // The one tap.
  void onTap();

 private:
  void startBuild();
  void onBuildAnnounced(int steps);
  void onBuildStep();
  void onBuildFailed(const AppDataMaker::Failure& failure);
  // One bar step, written to the log first (the last one hands over).
  void gainStep(const char* what);
  // Runs `fn` only while this screen lives; for answers that may come after it has gone.
  std::function<void()> whileAlive(std::function<void()> fn);

  FlashNode* _titleFlash = nullptr;
  TouchLayer* _touchLayer = nullptr;
  LoadingNode* _loadingNode = nullptr;
  bool _isErrorShown = false;
  std::vector<std::function<void()>> _jobs;
  MasterCacheManager::MasterStartData _startData;
  int _buildStepCount = 0;
  int _buildStepsDone = 0;
  int _stepsDone = 0;
  // Dropped with the screen; late answers see it gone.
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace title
