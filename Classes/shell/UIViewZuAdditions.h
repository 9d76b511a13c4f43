#pragma once
// Small view helpers. Main thread.
#include <memory>

#include "ui/Geometry.h"

namespace kit {
class View;
}

class UIViewZuAdditions {
 public:
  // An empty view with a clear background (table header and footer spacers).
  static std::shared_ptr<kit::View> tableViewHeaderFooterplaceholder(const kit::Rect& frame);
  // Moves the view to the frame over duration seconds, ease-in-out; the
  // frame is in place at once, the animation ends on kit::Clock.
  static void animationMoveUpDown_withView_withFrame(double duration, const std::shared_ptr<kit::View>& view,
                                                     const kit::Rect& frame);
};
