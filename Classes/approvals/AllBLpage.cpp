/*
 * Loads approval requests page by page into the rows inherited from the base list. A pull or a
 * reload starts a request, and its reply goes through receivePage, which leads to dataFactory for
 * items or to a placeholder or toast otherwise. The counter page_ decides how a reply is used:
 * page 1 replaces the rows, later pages are added to them. Each request takes a generation number,
 * and a reply whose number is no longer the latest changes neither rows nor counter.
 */
#include "approvals/AllBLpage.h"

#include <algorithm>

#include "approvals/BLApprovalSubmission.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/allListPageDeleGate.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, delay);
}

}  // namespace

AllBLpage::AllBLpage(const kit::Rect& frame) : BLSwipeApprovalList(frame, {4, 2}) {}

// build() needs shared_from_this(), so it runs after make has created the owning pointer; a page
// made by the constructor alone has no table or refresh views.
std::shared_ptr<AllBLpage> AllBLpage::initWithFrame(const kit::Rect& frame) {
  auto page = kit::View::make<AllBLpage>(frame);
  page->build();
  return page;
}

std::shared_ptr<AllBLpage> AllBLpage::selfPage() { return std::static_pointer_cast<AllBLpage>(shared_from_this()); }

// Looked up at each use, so a reply goes to whatever view holds the page at that moment, which may
// be none.
std::shared_ptr<kit::View> AllBLpage::ownerView() const { return sharedSuperview(); }

void AllBLpage::build() {
  setBackgroundColor(kit::Color::whiteColor());
  setUserInteractionEnabled(true);
  page_ = 1;
  auto self = selfPage();
  // The list is laid below the bar and the filter buttons, so the batch bar
  // takes the page's last 55 points and nothing is left empty under it.
  buildTableAndBoard(kit::Screen::bounds().width(), std::max(0.0, bounds().height() - CheckControlBoard::kHeight));
  header_ = kit::RefreshHeaderView::header();
  header_->setScrollView(table_);
  header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  footer_ = kit::RefreshFooterView::footer();
  footer_->setScrollView(table_);
  footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
}

// ---- loading ----------------------------------------------------------------------------

void AllBLpage::reloadTabWithstartPage(int) {
  rows_ = kit::Value::array();
  selection_.clear();
  table_->reloadData();
  controlBoard()->updateBoardWithCount_isSelectAll(0, false);
  getAllBLDataWithPage(1);
  page_ = 1;
}

// The argument only chooses what the server is asked for. The reply is treated according to page_,
// so callers must keep the two in step.
void AllBLpage::getAllBLDataWithPage(int page) {
  if (page == 0) page = page_;
  // If a pull-up takes number 5 and a pull-down then takes 6, the reply to 5 fails the comparison
  // in the blocks below and is dropped, whichever arrives first.
  const unsigned generation = ++pageGeneration_;
  auto self = selfPage();
  MesgBoxRequestHelper::send(
      kListMessage, MesgBoxRequestHelper::userBody({{"page", std::to_string(page)}}),
      [self, generation](const kit::Value& reply) {
        // Done before the generation check, so a dropped reply takes down the loading notice as
        // well.
        warningColumn::dissMissHUDFromPlace(self->ownerView());
        if (generation != self->pageGeneration_) return;
        self->setHidden(false);
        self->stopRefreshing();
        self->receivePage(reply);
      },
      [self, generation] {
        warningColumn::dissMissHUDFromPlace(self->ownerView());
        if (generation != self->pageGeneration_) return;
        self->setHidden(false);
        self->stopRefreshing();
        toast(4, std::string(kPageFailedText), keyWindow(), 2);
        self->showOrDismissErrorPage_tag(true, 1);
      });
  // The list is hidden only while the counter stands at page 1; during later pages the rows
  // already loaded stay visible. Both reply blocks show it again.
  if (page_ == 1) setHidden(true);
  toast(0, std::string("加载中..."), ownerView(), 2);
}

// Ends both views without asking which one started, as a request may come from either or from
// neither. Finished submissions come through here too, by way of submissionEnded().
void AllBLpage::stopRefreshing() {
  header_->endRefreshing();
  footer_->endRefreshing();
}

// The order matters: an empty reply and a server error are ruled out before the content is looked
// at, so what reaches the last branch is a successful reply without items.
void AllBLpage::receivePage(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(kPageEmptyReplyText), keyWindow(), 2);
    showOrDismissErrorPage_tag(true, 1);
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    toast(4, MesgBoxRequestHelper::errorMsgOf(reply), keyWindow(), 2);
    showOrDismissErrorPage_tag(true, 1);
    return;
  }
  if (reply["content"].count() > 0 && reply["content"].isArray()) {
    dataFactory(reply);
    return;
  }
  if (page_ == 1)
    showOrDismissErrorPage_tag(true, 0);
  else
    toast(4, std::string(kNoMoreText), keyWindow(), 2);
}

void AllBLpage::dataFactory(const kit::Value& reply) {
  const kit::Array& items = reply["content"].asArray();
  if (page_ == 1) {
    rows_ = kit::Value(kit::Array(items));
    // Ticks belong to the rows being replaced, so they go with them. Later pages only add rows at
    // the end and leave the selection as it is.
    selection_.clear();
  } else {
    for (const auto& item : items) rows_.append(item);
  }
  // With `all` true both placeholders are removed and the second argument has no effect.
  removeErrorPageALL_tag(true, 0);
  table_->reloadData();
  updateControlBoardWithCheckCount(static_cast<int>(selection_.size()));
}

void AllBLpage::showOrDismissErrorPage_tag(bool show, int kind) {
  if (!show) {
    removeErrorPageALL_tag(true, 0);
    return;
  }
  // A later page that failed gets no placeholder, since rows are already on screen. The counter
  // steps back instead: after a failed page 3 it is 2 again, and the next pull-up asks for 3 once
  // more.
  if (page_ > 1) {
    page_ -= 1;
    return;
  }
  auto owner = ownerView();
  if (kind == 1) {
    // The placeholder sits on the owner's view and can outlast this page, so its tap closure holds
    // the page weakly and does nothing once it is gone.
    std::weak_ptr<AllBLpage> weak = selfPage();
    KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
        std::string(kErrorPlaceholderText),
        [weak](const std::shared_ptr<kit::View>&) {
          if (auto self = weak.lock()) self->getAllBLDataWithPage(1);
        },
        kErrorPlaceholderTag, owner);
    return;
  }
  // Removes only the error placeholder. An empty placeholder already on the owner is kept, and the
  // next line returns so that a second is not laid over it.
  removeErrorPageALL_tag(false, 0);
  if (owner && owner->viewWithTag(kEmptyPlaceholderTag)) return;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string(kEmptyPlaceholderText), [](const std::shared_ptr<kit::View>&) {}, kEmptyPlaceholderTag, owner);
}

// The meaning of `kind` is reversed from showOrDismissErrorPage_tag: here 0 is the error
// placeholder and 1 the empty one.
void AllBLpage::removeErrorPageALL_tag(bool all, int kind) {
  auto owner = ownerView();
  if (all || kind == 0) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kErrorPlaceholderTag, owner);
  if (all || kind == 1) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kEmptyPlaceholderTag, owner);
}

// The two refresh views are told apart by address. The counter is set before the request because
// the reply is handled by its value. On a pull-down the old rows stay until the new page 1
// arrives.
void AllBLpage::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  if (&refreshView == header_.get()) {
    page_ = 1;
    getAllBLDataWithPage(1);
  } else if (&refreshView == footer_.get()) {
    page_ += 1;
    getAllBLDataWithPage(page_);
  }
}

void AllBLpage::rowTapped(const kit::Value& rows, kit::IndexPath indexPath) {
  // The owner is held weakly, so a tap after it has gone does nothing.
  if (auto owner = delegate_.lock()) owner->allPageCellClick_index(rows, indexPath);
}
