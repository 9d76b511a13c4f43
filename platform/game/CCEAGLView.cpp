/*
 * Builds the game's surface view, black and clipping its subviews to its bounds.
 */
#include "CCEAGLView.h"

#include "ui/Color.h"

namespace kit::game {

CCEAGLView::CCEAGLView(const Rect& frame, Format format) : View(frame), format_(std::move(format)) {
  setBackgroundColor(Color::black());
  setClipsToBounds(true);
}

}  // namespace kit::game
