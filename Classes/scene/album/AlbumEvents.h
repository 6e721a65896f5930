#pragma once
// The album's bus events. Each carries the cell it is about, or nothing.
#include <memory>
#include <utility>

#include "scene/album/DataMovie.h"
#include "scene/album/DataStudio.h"
#include "util/EventBase.h"

namespace album {

template <class Cell>
class CellEvent : public EventBase {
 public:
  explicit CellEvent(std::shared_ptr<Cell> cell) : _data(std::move(cell)) {}
  const std::shared_ptr<Cell>& getData() const { return _data; }

 private:
  std::shared_ptr<Cell> _data;
};

// Raised by nothing; the control's handler is empty.
class EventNewDelete : public EventBase {};
// The player confirmed the badge spend of a servant motion.
class EventServantMotionOpen : public CellEvent<DataStudio::MotionData> {
  using CellEvent::CellEvent;
};
// The opening notice of a servant motion closes.
class EventServantUpdate : public CellEvent<DataStudio::MotionData> {
  using CellEvent::CellEvent;
};
class EventServantLevelUp : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
class EventServantLevelUpUpdate : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
class EventServantFavoriteOn : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
class EventServantFavoriteOnUpdate : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
class EventServantFavoriteOff : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
class EventServantFavoriteOffUpdate : public CellEvent<DataStudio> {
  using CellEvent::CellEvent;
};
// The player confirmed the coin or medal spend of a movie.
class EventMovieOpen : public CellEvent<DataMovie> {
  using CellEvent::CellEvent;
};
// The opening notice of a movie closes.
class EventMovieUpdate : public CellEvent<DataMovie> {
  using CellEvent::CellEvent;
};
// Something was bought in the shop while the album is open.
class EventShopBuy : public EventBase {};

}  // namespace album
