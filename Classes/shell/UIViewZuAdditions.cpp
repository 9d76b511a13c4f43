/*
 * Makes a transparent spacer view for tables and moves a given view to a new frame through the
 * kit's animation call.
 */
#include "shell/UIViewZuAdditions.h"

#include "ui/Animation.h"
#include "ui/View.h"

std::shared_ptr<kit::View> UIViewZuAdditions::tableViewHeaderFooterplaceholder(const kit::Rect& frame) {
  auto view = kit::View::make(frame);
  view->setBackgroundColor(kit::Color::clear());
  return view;
}

void UIViewZuAdditions::animationMoveUpDown_withView_withFrame(double duration, const std::shared_ptr<kit::View>& view,
                                                               const kit::Rect& frame) {
  if (!view) return;
  // The block captures the shared pointer by value, so the view lives at least as long as the
  // block.
  kit::Animation::animateWithDuration_delay_options_animations_completion(
      duration, 0, kit::AnimationOptionCurveEaseInOut, [view, frame] { view->setFrame(frame); }, nullptr);
}
