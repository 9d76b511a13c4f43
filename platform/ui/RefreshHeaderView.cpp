/*
 * Fixes the kind to Header; RefreshView chooses edge, inset and titles from it.
 */
#include "ui/RefreshHeaderView.h"

namespace kit {

RefreshHeaderView::RefreshHeaderView() : RefreshView(RefreshViewKind::Header) {}

std::shared_ptr<RefreshHeaderView> RefreshHeaderView::header() { return std::make_shared<RefreshHeaderView>(); }

}  // namespace kit
