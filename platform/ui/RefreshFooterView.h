#pragma once
// The pull-up load-more footer: below the content of its scroll view (at
// the bottom of the view when the content is shorter), armed by pulling the
// content up past its end by the threshold; while it refreshes the content
// rests above it. See RefreshView.
#include <memory>

#include "ui/RefreshView.h"

namespace kit {

class RefreshFooterView : public RefreshView {
 public:
  RefreshFooterView();
  static std::shared_ptr<RefreshFooterView> footer();
};

}  // namespace kit
