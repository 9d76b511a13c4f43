#pragma once
// A white strip that draws one dashed line ("#dfdfdf", 2 on, 1 off, 0.5
// wide) along its top edge: the top of a room row's free-time panel.
#include "ui/View.h"

class KLOCustomLineSegmentView : public kit::View {
 public:
  explicit KLOCustomLineSegmentView(const kit::Rect& frame);
  bool drawsItself() const override { return true; }
  void drawRect(kit::GraphicsContext& context, const kit::Rect& rect) override;
};
