#pragma once
// The movie grid: one thumbnail per special motion, the friendly totals of the opened movies per character,
// and the movie's dialog, in which a coin or medal movie can be paid open.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Macros.h"
#include "scene/album/DataMovie.h"
#include "scene/album/ui/AlbumCellGrid.h"

namespace album {

class AlbumOneShotDialog;

class AlbumMovieData : public AlbumCellGrid<DataMovie> {
 public:
  ENGINE_CREATE_FUNC(AlbumMovieData)

  // Also the totals, and the refresh after every shop purchase.
  void setData(const CellList& cells);
  std::shared_ptr<DataMovie> getMovieData(int index) const { return getCell(index); }

  void openDialog(int index) override;
  int getType() const override { return 3; }
  ThumSpriteBase* getThumNode(int index) override;

  // Adds an opened movie's friendly points to the total of its characters.
  void updateFriendlyTotal(const DataMovie& cell);
  std::string makeDialogDescription(const DataMovie& cell) const;
  // The unlock condition of a locked movie and the player's current amount for it.
  void makeCondition(const DataMovie& cell, std::string& cond, std::string& now) const;
  void thumUnLock(const DataMovie& cell);
  void updateThum();
  void updateDialog();
  void sendMedalAnalyze(const std::string& id, int amount);

  AlbumOneShotDialog* getDialog() const { return _dialog; }
  int getKemboTotal() const { return _kemboTotal; }
  int getTibboTotal() const { return _tibboTotal; }
  int getJointTotal() const { return _jointTotal; }

 private:
  // The payment callbacks of a coin or medal movie.
  void setPayCallbacks(const std::shared_ptr<DataMovie>& cell);

  AlbumOneShotDialog* _dialog = nullptr;
  int _kemboTotal = 0;
  int _tibboTotal = 0;
  int _jointTotal = 0;
};

}  // namespace album
