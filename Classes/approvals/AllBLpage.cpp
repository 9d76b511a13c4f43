#include "approvals/AllBLpage.h"

#include <algorithm>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/BLApprovalSubmission.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/TableMenuCell.h"
#include "approvals/allListPageDeleGate.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, delay);
}

// The two menu entries every row is configured with.
kit::Value menuEntries() {
  kit::Value entries = kit::Value::array();
  for (int i = 1; i <= 2; ++i)
    entries.append(kit::Value::dictionary({{"stateNormal", kit::format("%dNormal.png", {kit::Value(i)})},
                                           {"stateHighLight", kit::format("%dHighLight.png", {kit::Value(i)})}}));
  return entries;
}

}  // namespace

AllBLpage::AllBLpage(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<AllBLpage> AllBLpage::initWithFrame(const kit::Rect& frame) {
  auto page = kit::View::make<AllBLpage>(frame);
  page->build();
  return page;
}

std::shared_ptr<AllBLpage> AllBLpage::selfPage() { return std::static_pointer_cast<AllBLpage>(shared_from_this()); }

std::shared_ptr<kit::View> AllBLpage::ownerView() const { return sharedSuperview(); }

void AllBLpage::build() {
  setBackgroundColor(kit::Color::whiteColor());
  setUserInteractionEnabled(true);
  page_ = 1;
  auto self = selfPage();
  const double width = kit::Screen::bounds().width();
  const double tableHeight = std::max(0.0, bounds().height() - kTableShortfall);
  table_ = kit::TableView::initWithFrame_style({0, 0, width, tableHeight}, kit::TableViewStyle::Plain);
  table_->setDataSource(self);
  table_->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*table_);
  addSubview(table_);

  header_ = kit::RefreshHeaderView::header();
  header_->setScrollView(table_);
  header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  footer_ = kit::RefreshFooterView::footer();
  footer_->setScrollView(table_);
  footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));

  controlBoard_ = CheckControlBoard::initWithFrame({0, tableHeight, bounds().width(), CheckControlBoard::kHeight});
  controlBoard_->setUpForOwner(std::weak_ptr<checkControlDelete>(self));
  addSubview(controlBoard_);
  controlBoard_->updateBoardWithCount_isSelectAll(0, false);
}

// ---- loading ----------------------------------------------------------------------------

void AllBLpage::reloadTabWithstartPage(int) {
  rows_ = kit::Value::array();
  selection_.clear();
  table_->reloadData();
  controlBoard_->updateBoardWithCount_isSelectAll(0, false);
  getAllBLDataWithPage(1);
  page_ = 1;
}

void AllBLpage::getAllBLDataWithPage(int page) {
  if (page == 0) page = page_;
  const unsigned generation = ++pageGeneration_;
  auto self = selfPage();
  MesgBoxRequestHelper::send(
      kListMessage, MesgBoxRequestHelper::userBody({{"page", std::to_string(page)}}),
      [self, generation](const kit::Value& reply) {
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
  if (page_ == 1) setHidden(true);
  toast(0, std::string("加载中..."), ownerView(), 2);
}

void AllBLpage::stopRefreshing() {
  header_->endRefreshing();
  footer_->endRefreshing();
}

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
    selection_.clear();
  } else {
    for (const auto& item : items) rows_.append(item);
  }
  removeErrorPageALL_tag(true, 0);
  table_->reloadData();
  updateControlBoardWithCheckCount(static_cast<int>(selection_.size()));
}

void AllBLpage::showOrDismissErrorPage_tag(bool show, int kind) {
  if (!show) {
    removeErrorPageALL_tag(true, 0);
    return;
  }
  if (page_ > 1) {
    page_ -= 1;
    return;
  }
  auto owner = ownerView();
  if (kind == 1) {
    std::weak_ptr<AllBLpage> weak = selfPage();
    KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
        std::string(kErrorPlaceholderText),
        [weak](const std::shared_ptr<kit::View>&) {
          if (auto self = weak.lock()) self->getAllBLDataWithPage(1);
        },
        kErrorPlaceholderTag, owner);
    return;
  }
  removeErrorPageALL_tag(false, 0);
  if (owner && owner->viewWithTag(kEmptyPlaceholderTag)) return;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string(kEmptyPlaceholderText), [](const std::shared_ptr<kit::View>&) {}, kEmptyPlaceholderTag, owner);
}

void AllBLpage::removeErrorPageALL_tag(bool all, int kind) {
  auto owner = ownerView();
  if (all || kind == 0) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kErrorPlaceholderTag, owner);
  if (all || kind == 1) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kEmptyPlaceholderTag, owner);
}

void AllBLpage::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  if (&refreshView == header_.get()) {
    page_ = 1;
    getAllBLDataWithPage(1);
  } else if (&refreshView == footer_.get()) {
    page_ += 1;
    getAllBLDataWithPage(page_);
  }
}

// ---- selecting --------------------------------------------------------------------------

void AllBLpage::checkBtnClick(int row) {
  auto at = std::find(selection_.begin(), selection_.end(), row);
  if (at != selection_.end())
    selection_.erase(at);
  else
    selection_.push_back(row);
  if (selection_.size() > BLApprovalSubmission::kMaximumIds)
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
  updateControlBoardWithCheckCount(static_cast<int>(selection_.size()));
}

void AllBLpage::blCheckBtnClick(kit::Control*) {
  const long count = static_cast<long>(rows_.count());
  if (static_cast<long>(selection_.size()) == count) {
    selection_.clear();
  } else {
    selection_.clear();
    for (long row = 0; row < count; ++row) selection_.push_back(row);
  }
  if (selection_.size() > BLApprovalSubmission::kMaximumIds)
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
  controlBoard_->updateBoardWithCount_isSelectAll(static_cast<int>(selection_.size()), true);
  table_->reloadData();
}

void AllBLpage::updateControlBoardWithCheckCount(int count) {
  controlBoard_->updateBoardWithCount_isSelectAll(count, count == static_cast<int>(rows_.count()));
}

// ---- approving --------------------------------------------------------------------------

void AllBLpage::blPassBtnClick(kit::Control*) { passBLWithBlIndexArry_status(selection_, BLApprovalSubmission::kApprove); }

void AllBLpage::menuChooseIndex_menuIndexNum(long row, int tag) {
  if (tag % 1000 != 0) {
    passBLWithBlIndexArry_status({row}, BLApprovalSubmission::kApprove);
    return;
  }
  askForOpinion(row);
}

std::optional<std::string> AllBLpage::reqIdAt(long row) const {
  if (row < 0 || row >= static_cast<long>(rows_.count())) return std::nullopt;
  return KTLONetworkUtilityHelper::textOf(rows_[static_cast<std::size_t>(row)]["reqId"]);
}

void AllBLpage::askForOpinion(long row) {
  // The request is fixed now: the rows may change while the opinion is typed.
  const auto reqId = reqIdAt(row);
  auto self = selfPage();
  AlertviewWithInputTF::askForOpinion(1, [self, reqId](const std::string& text) {
    self->refuseReasonStr_ = text;
    if (reqId) self->submit({*reqId}, BLApprovalSubmission::kReject);
  });
}

void AllBLpage::passBLWithBlIndexArry_status(const std::vector<long>& rows, const std::string& status) {
  if (rows.empty()) return;
  if (rows.size() > BLApprovalSubmission::kMaximumIds) {
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
    return;
  }
  std::vector<std::string> ids;
  for (long row : rows)
    if (auto id = reqIdAt(row)) ids.push_back(*id);
  if (ids.empty()) return;
  submit(ids, status);
}

void AllBLpage::submit(const std::vector<std::string>& reqIds, const std::string& status) {
  auto self = selfPage();
  BLApprovalSubmission::send(
      BLApprovalSubmission::requestDict(reqIds, status, BLApprovalSubmission::commentsFor(status, refuseReasonStr_)),
      [self, reqIds](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->ownerView());
        self->stopRefreshing();
        self->receiveSubmission(reqIds, reply);
      },
      [self] {
        self->stopRefreshing();
        warningColumn::dissMissHUDFromPlace(self->ownerView());
        toast(4, std::string(BLApprovalSubmission::kFailedText), keyWindow(), 2);
      });
  toast(0, std::string("审批中..."), ownerView(), 2);
}

void AllBLpage::receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(BLApprovalSubmission::kEmptyReplyText), keyWindow(), 1);
    return;
  }
  if (!BLApprovalSubmission::replySucceeded(reply)) {
    toast(4, MesgBoxRequestHelper::errorMsgOf(reply), keyWindow(), 1);
    return;
  }
  toast(4, KTLONetworkUtilityHelper::textOf(reply["content"]["msg"]), keyWindow(), 1);
  reloadTabWithDeleteRqId(BLApprovalSubmission::idsToRemove(sent, reply));
}

void AllBLpage::reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds) {
  if (reqIds.empty()) return;
  kit::Array kept;
  for (const auto& item : rows_.asArray()) {
    const auto id = KTLONetworkUtilityHelper::textOf(item["reqId"]);
    if (!id || std::find(reqIds.begin(), reqIds.end(), *id) == reqIds.end()) kept.push_back(item);
  }
  rows_ = kit::Value(std::move(kept));
  controlBoard_->updateBoardWithCount_isSelectAll(0, false);
  selection_.clear();
  table_->reloadData();
}

// ---- table ------------------------------------------------------------------------------

long AllBLpage::tableView_numberOfRowsInSection(kit::TableView&, long) { return static_cast<long>(rows_.count()); }

std::shared_ptr<kit::TableViewCell> AllBLpage::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                             kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<TableMenuCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  if (!cell) {
    cell = TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, kReuseIdentifier);
    cell->setMenuActionDelegate(std::weak_ptr<menuActionDelegate>(selfPage()));
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::Gray);
  }
  if (activeCell_.lock() == cell) activeCell_.reset();  // configuring closes it
  cell->configWithData_menuData_cellData_cellFrame(indexPath, menuEntries(),
                                                   rows_[static_cast<std::size_t>(indexPath.row)],
                                                   {0, 0, kit::Screen::bounds().width(), kRowHeight});
  const bool ticked = std::find(selection_.begin(), selection_.end(), indexPath.row) != selection_.end();
  cell->checkBtn()->setImage_forState(ticked ? PublicMethods::getSkinUIImage(TableMenuCell::kCheckedSkinImage)
                                             : kit::Image::imageNamed(TableMenuCell::kUncheckedImage),
                                      kit::ControlStateNormal);
  return cell;
}

void AllBLpage::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (auto open = activeCell_.lock()) {
    open->setMenuHidden_animated_completionHandler(true, true);
    activeCell_.reset();
    return;
  }
  if (auto owner = delegate_.lock()) owner->allPageCellClick_index(rows_, indexPath);
}

// ---- rows' menus ------------------------------------------------------------------------

void AllBLpage::setActiveCell(const std::shared_ptr<TableMenuCell>& cell) {
  auto previous = activeCell_.lock();
  if (previous == cell) return;
  if (previous) previous->setMenuHidden_animated_completionHandler(true, true);
  activeCell_ = cell;
  if (cell) cell->setMenuHidden_animated_completionHandler(false, true);
}

void AllBLpage::tableMenuDidShowInCell(TableMenuCell& cell) {
  setActiveCell(std::static_pointer_cast<TableMenuCell>(cell.shared_from_this()));
}
void AllBLpage::tableMenuWillShowInCell(TableMenuCell& cell) { tableMenuDidShowInCell(cell); }
void AllBLpage::tableMenuDidHideInCell(TableMenuCell&) { activeCell_.reset(); }
void AllBLpage::tableMenuWillHideInCell(TableMenuCell&) { activeCell_.reset(); }
