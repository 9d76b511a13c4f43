#pragma once
// The search's result list: the rows the search screen hands over
// (reloadTabWithDataArry), with the swipe-menu rows, selection and
// approvals of BLSwipeApprovalList. No paging, no placeholders. A tapped
// row goes to the owner (delegate, weak).
//
// Shared; request blocks hold it until they have run. Main thread only.
#include <memory>

#include "approvals/BLSwipeApprovalList.h"
#include "foundation/Value.h"

class blSearchListPageDeleGate;

class BLSearchListPage : public BLSwipeApprovalList {
 public:
  explicit BLSearchListPage(const kit::Rect& frame);
  static std::shared_ptr<BLSearchListPage> initWithFrame(const kit::Rect& frame);

  // A non-empty array replaces the rows; anything else empties them. The
  // selection is emptied either way.
  void reloadTabWithDataArry(const kit::Value& items);
  // With no rows the select-all box does nothing.
  void blCheckBtnClick(kit::Control* sender) override;
  void scrollViewWillBeginDragging(kit::ScrollView& scrollView) override;

  void setDelegate(std::weak_ptr<blSearchListPageDeleGate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::TableView>& searchblPageTab() const { return table_; }

 protected:
  std::shared_ptr<kit::View> submissionPlace() const override;
  void rowTapped(const kit::Value& rows, kit::IndexPath indexPath) override;

 private:
  void build();

  std::weak_ptr<blSearchListPageDeleGate> delegate_;
};
