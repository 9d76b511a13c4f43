/*
 * Shows a fetched list of requests in a plain table and covers it with a placeholder when the
 * fetch fails or brings no rows. The factory builds the table and sends the request; the reply
 * goes through receive, which either fills rows_ and reloads the table or puts up a placeholder.
 * The table callbacks look rows up in rows_ by index, so a new rows_ has to be followed by a
 * reload. A tap on the error placeholder sends the request again, while a tap on a row passes its
 * id and name to the delegate.
 */
#include "approvals/BasicReferView.h"

#include "approvals/BLApprovalSubmission.h"
#include "approvals/MyReqTaskCell.h"
#include "approvals/basicViewDelegate.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

}  // namespace

BasicReferView::BasicReferView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<BasicReferView> BasicReferView::initWithFrame(const kit::Rect& frame) {
  // The table is wired here and not in the constructor: selfList relies on shared_from_this, which
  // works only once make has returned a shared pointer.
  auto list = kit::View::make<BasicReferView>(frame);
  list->setBackgroundColor(kit::Color::whiteColor());
  list->table_ = kit::TableView::initWithFrame_style({0, 0, frame.width(), frame.height()}, kit::TableViewStyle::Plain);
  list->table_->setDataSource(list);
  list->table_->setDelegate(list);
  list->addSubview(list->table_);
  list->getAllMyBLDataWithPage(1);
  return list;
}

void BasicReferView::getAllMyBLDataWithPage(int) {
  auto self = selfList();
  // Runs first on both outcomes, so the loading view is taken down before a toast or placeholder
  // goes up.
  auto finish = [] {
    warningColumn::dissMissHUDFromPlace(keyWindow());
    KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(keyWindow());
  };
  MesgBoxRequestHelper::send(
      kMessage, MesgBoxRequestHelper::userBody({}),
      [self, finish](const kit::Value& reply) {
        finish();
        self->receive(reply);
      },
      [self, finish] {
        finish();
        toast(4, std::string(kFailedText), keyWindow());
        self->showOrDismissErrorPage_tag(true, 1);
      });
  KTLOBaseUtilityHelper::showLoadingOnSuperview(keyWindow());
}

// The tests go from no usable reply, through a reply with an error code, to the content itself.
// The first two put up the placeholder that can be tapped to retry. rows_ is replaced only when at
// least one row has come; the other paths leave it as it was.
void BasicReferView::receive(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(kEmptyReplyText), keyWindow());
    showOrDismissErrorPage_tag(true, 1);
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    toast(2, MesgBoxRequestHelper::errorMsgOf(reply), selfList());
    showOrDismissErrorPage_tag(true, 1);
    return;
  }
  const kit::Value& content = reply["content"];
  // Content that is missing or not an array ends up at the empty placeholder, just like an array
  // without entries.
  if (content.isArray() && content.count() > 0) {
    // After a successful retry the error placeholder still lies over the table, so both tags are
    // cleared before the rows are shown.
    removeErrorPageALL_tag(true, 0);
    rows_ = content;
    table_->reloadData();
    return;
  }
  showOrDismissErrorPage_tag(true, 0);
}

void BasicReferView::showOrDismissErrorPage_tag(bool show, int kind) {
  if (!show) {
    removeErrorPageALL_tag(true, 0);
    return;
  }
  if (kind == 1) {
    // With all false and kind 0 only the empty placeholder goes, so it does not lie together with
    // the error one.
    removeErrorPageALL_tag(false, 0);
    // The placeholder sits on this view and keeps the tap block, so a shared pointer in the block
    // would form a cycle and keep the list alive.
    std::weak_ptr<BasicReferView> weak = selfList();
    KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
        std::string(kErrorPlaceholderText),
        [weak](const std::shared_ptr<kit::View>&) {
          if (auto self = weak.lock()) self->getAllMyBLDataWithPage(1);
        },
        kErrorPlaceholderTag, selfList());
    return;
  }
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string(kEmptyPlaceholderText), [](const std::shared_ptr<kit::View>&) {}, kEmptyPlaceholderTag, selfList());
}

void BasicReferView::removeErrorPageALL_tag(bool all, int kind) {
  auto self = selfList();
  // For example, (true, 0) clears tags 1003 and 1004, (false, 0) only 1004 and (false, 1) only
  // 1003; once all is true, kind no longer matters.
  if (all || kind == 0) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kEmptyPlaceholderTag, self);
  if (all || kind == 1) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kErrorPlaceholderTag, self);
}

long BasicReferView::tableView_numberOfRowsInSection(kit::TableView&, long) { return static_cast<long>(rows_.count()); }

std::shared_ptr<kit::TableViewCell> BasicReferView::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                  kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<MyReqTaskCell>(tableView.dequeueReusableCellWithIdentifier("MyReqTaskCell"));
  // A null here means either that no cell was waiting or that the cast failed; both cases get a
  // new cell.
  if (!cell) cell = MyReqTaskCell::loadFromNib("MyReqTaskCell");
  cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  const kit::Value& row = rows_[static_cast<std::size_t>(indexPath.row)];
  // A reused cell still carries the texts of its earlier row, so all three labels are set on every
  // pass.
  cell->titleLab()->setText(KTLONetworkUtilityHelper::textOf(row["reqName"]));
  cell->dateLab()->setText(KTLONetworkUtilityHelper::textOf(row["reqTime"]));
  cell->keywordLab()->setText(KTLONetworkUtilityHelper::textOf(row["currentTaskAssigneerName"]));
  return cell;
}

void BasicReferView::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  const kit::Value& row = rows_[static_cast<std::size_t>(indexPath.row)];
  // If the owner is gone, the tap does no more than clear the highlight.
  if (auto owner = delegate_.lock())
    owner->cellSelectForTimeLine_title(KTLONetworkUtilityHelper::textOf(row["reqId"]),
                                       KTLONetworkUtilityHelper::textOf(row["reqName"]));
}
