#include "approvals/BLSearchListPage.h"

#include <algorithm>

#include "approvals/CheckControlBoard.h"
#include "approvals/blSearchListPageDeleGate.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

}  // namespace

BLSearchListPage::BLSearchListPage(const kit::Rect& frame) : BLSwipeApprovalList(frame, {2, 1}) {}

std::shared_ptr<BLSearchListPage> BLSearchListPage::initWithFrame(const kit::Rect& frame) {
  auto page = kit::View::make<BLSearchListPage>(frame);
  page->build();
  return page;
}

void BLSearchListPage::build() {
  setBackgroundColor(kit::Color::whiteColor());
  setUserInteractionEnabled(true);
  buildTableAndBoard(bounds().width(), std::max(0.0, bounds().height() - CheckControlBoard::kHeight));
}

void BLSearchListPage::reloadTabWithDataArry(const kit::Value& items) {
  rows_ = items.isArray() && items.count() > 0 ? items : kit::Value::array();
  selection_.clear();
  controlBoard()->updateBoardWithCount_isSelectAll(0, false);
  table_->reloadData();
}

void BLSearchListPage::blCheckBtnClick(kit::Control* sender) {
  if (rows_.count() == 0) return;
  BLSwipeApprovalList::blCheckBtnClick(sender);
}

void BLSearchListPage::scrollViewWillBeginDragging(kit::ScrollView&) {
  if (auto window = keyWindow()) window->endEditing(true);
}

std::shared_ptr<kit::View> BLSearchListPage::submissionPlace() const { return keyWindow(); }

void BLSearchListPage::rowTapped(const kit::Value& rows, kit::IndexPath indexPath) {
  if (auto owner = delegate_.lock()) owner->allPageCellClick_index(rows, indexPath);
}
