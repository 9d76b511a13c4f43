#pragma once
// The dashed rule ("#dfdfdf", 2 on, 1 off, 0.5 wide) along the top of the
// editable favourite row's free-time panel, on white.
#include "meetingrooms/KLOCustomLineSegmentView.h"

class KLOCustomLineSegmentViewEdit : public KLOCustomLineSegmentView {
 public:
  using KLOCustomLineSegmentView::KLOCustomLineSegmentView;
};
