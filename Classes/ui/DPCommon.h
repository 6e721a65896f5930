#pragma once
// The layout rules of a dock panel; the numbers are the stored values.
class DPCommon {
 public:
  enum SIZE_TYPE {
    SIZE_STRETCH = 0,  // the parent's size, trimmed by the layout to the free space
    SIZE_AUTO = 1,     // the visual's size
    SIZE_FIXED = 2,    // the stored fixed size
  };
  enum VERTICAL_TYPE {
    VERTICAL_TOP = 0,
    VERTICAL_BOTTOM = 1,
    VERTICAL_CENTER = 2,
    VERTICAL_MIDDLE = 3,  // centred as well
  };
  enum HORIZONTAL_TYPE {
    HORIZONTAL_LEFT = 0,
    HORIZONTAL_RIGHT = 1,
    HORIZONTAL_CENTER = 2,
    HORIZONTAL_MIDDLE = 3,  // centred as well
  };
  enum DOCK_TYPE {
    DOCK_TOP = 0,
    DOCK_BOTTOM = 1,
    DOCK_LEFT = 2,
    DOCK_RIGHT = 3,
  };

  DPCommon() = delete;
};
