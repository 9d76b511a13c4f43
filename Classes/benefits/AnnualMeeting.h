#pragma once
// A plain red view kept for the annual-meeting board's page area; it lays
// out nothing of its own. Main thread only.
#include "ui/View.h"

class AnnualMeeting : public kit::View {
 public:
  explicit AnnualMeeting(const kit::Rect& frame);
  void layoutSubviews() override {}
};
