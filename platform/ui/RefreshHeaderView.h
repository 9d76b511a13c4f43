#pragma once
// The pull-to-refresh header: above the content of its scroll view, armed
// by pulling the content down past its top by the threshold; while it
// refreshes the content rests below it. See RefreshView.
#include <memory>

#include "ui/RefreshView.h"

namespace kit {

class RefreshHeaderView : public RefreshView {
 public:
  RefreshHeaderView();
  static std::shared_ptr<RefreshHeaderView> header();
};

}  // namespace kit
