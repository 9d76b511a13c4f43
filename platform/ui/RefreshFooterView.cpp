/*
 * Fixes the kind to Footer; RefreshView chooses edge, inset and titles from it.
 */
#include "ui/RefreshFooterView.h"

namespace kit {

RefreshFooterView::RefreshFooterView() : RefreshView(RefreshViewKind::Footer) {}

std::shared_ptr<RefreshFooterView> RefreshFooterView::footer() { return std::make_shared<RefreshFooterView>(); }

}  // namespace kit
