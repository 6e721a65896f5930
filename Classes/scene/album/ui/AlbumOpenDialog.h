#pragma once
// The base of the album's small unlock dialogs: it removes itself once hidden.
#include "engine/base/Macros.h"
#include "ui/Dialog.h"

namespace album {

class AlbumOpenDialog : public Dialog {
 public:
  bool init() override { return Dialog::init(); }
  void hideEnd() override { removeFromParent(); }

 protected:
  AlbumOpenDialog() = default;
};

}  // namespace album
