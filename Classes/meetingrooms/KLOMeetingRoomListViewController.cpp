/*
 * Shows the meeting rooms of one work place and opens the screens for booking, searching,
 * favourites and orders. Once the work place is decided, the index reply fills the title, the day
 * segments, the filter panel and the first page of rooms. Later day taps, filter choices and
 * header pulls go through requestRoomListWithDict, which replaces the rows. Those searches read
 * code_, source_, requestDate_ and the filter selection, so these must be set before a search
 * starts. Paging works on the phone, from the full reply. One row at a time can be open, and
 * refeshTableView closes it.
 */
#include "meetingrooms/KLOMeetingRoomListViewController.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/RunLoop.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/KLOBookMeetingRoomViewController.h"
#include "meetingrooms/KLOMRMainDataModel.h"
#include "meetingrooms/KLOMeetingRoomListCell.h"
#include "meetingrooms/MyLikeMroom.h"
#include "meetingrooms/MyOrderMroom.h"
#include "meetingrooms/SearchMeetingViewController.h"
#include "meetingrooms/ShakeBaseView.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/KLOCustomTapViewSegment.h"
#include "shell/KLOUIHelper.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"
#include "ui/Window.h"

namespace {

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }
double screenHeight() { return kit::DeviceProfile::current().screenHeight(); }
kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }
kit::Value textOrEmpty(const std::optional<std::string>& t) { return kit::Value(t.value_or("")); }

// Leaves the key out when there is no text, unlike textOrEmpty, which sends "". A value the
// dictionary already holds under that key therefore survives a missing one.
void setIfPresent(kit::Value& dictionary, const char* key, const std::optional<std::string>& value) {
  if (value && !value->empty()) dictionary.set(key, kit::Value(*value));
}

}  // namespace

// Repeated calls are harmless, since call_once lets the body run a single time. The factory
// answers "init" and gives null for other initializers.
void KLOMeetingRoomListViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    auto& registry = kit::ClassRegistry::shared();
    registry.registerClass("KLOMeetingRoomListViewController",
                           [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
                             return initializer == "init" ? make<KLOMeetingRoomListViewController>() : nullptr;
                           });
    // The screens the list opens.
    MyOrderMroom::registerClass();
    MyLikeMroom::registerClass();
    WorkPlaceSelectedViewController::registerClass();
    SearchMeetingViewController::registerClass();
  });
}

// The work place stays unset until the lookup (or its fallback) decides it:
// the stored one is only one of the answers that decision weighs.
KLOMeetingRoomListViewController::KLOMeetingRoomListViewController() {
  userName_ = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
}

KLOMeetingRoomListViewController::~KLOMeetingRoomListViewController() {
  kit::NotificationCenter::defaultCenter().removeObserver(reloadToken_);
  KTLOBaseUtilityHelper::endPageView(std::string("3_会议室"));
}

// ---- life cycle -----------------------------------------------------------------------------

void KLOMeetingRoomListViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  // The notification centre keeps the observer's closure until the destructor removes it. A strong
  // capture would keep the screen alive, and that destructor would not run.
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  reloadToken_ = kit::NotificationCenter::defaultCenter().addObserver(
      this, KLOMeetingRoomListCell::kReloadNotification, [weak](const kit::Notification& note) {
        if (auto self = weak.lock()) self->receivedNotification(note);
      });
  KTLOBaseUtilityHelper::beginPageView(std::string("3_会议室"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = screenWidth(), h = screenHeight();
  // The table starts at 92, below the day segments and the filter bar, and ends at 92 + h - 213 =
  // h - 121, exactly where the tool bar begins.
  listTableView_ = std::make_shared<kit::TableView>(kit::Rect(0, 92, w, h - 213));
  listTableView_->setSeparatorColor(kit::Color::clear());
  auto self = selfAs<KLOMeetingRoomListViewController>();
  listTableView_->setDataSource(self);
  listTableView_->setDelegate(self);
  view()->addSubview(listTableView_);
  header_ = kit::RefreshHeaderView::header();
  header_->setScrollView(listTableView_);
  header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  footer_ = kit::RefreshFooterView::footer();
  footer_->setScrollView(listTableView_);
  footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  // Must come before the inset is worked out, because it creates shakeButton_, whose frame is read
  // below.
  createEachEntryForFunction();
  // The floating shake button stands over the table's foot: the last rows
  // scroll up clear of it, so no row's time stays under it.
  kit::EdgeInsets inset = listTableView_->contentInset();
  // The table ends at h - 121 and the button starts at h - 207, so the inset comes to 86 points
  // whatever the screen height. The max keeps it from going negative if the button is moved below
  // the table.
  inset.bottom = std::max(0.0, listTableView_->frame().maxY() - shakeButton_->frame().minY());
  listTableView_->setContentInset(inset);
  becomeFirstResponder();
  // This loading picture stays up until the index reply takes it down, so it covers both the
  // locating and the lookup before it.
  KTLOBaseUtilityHelper::showGifImageLoadingOnView(view());
  startLocating();
}

void KLOMeetingRoomListViewController::viewDidAppear(bool animated) {
  ViewController::viewDidAppear(animated);
  // A search field of a screen above took the focus: shakes come back here.
  becomeFirstResponder();
}

void KLOMeetingRoomListViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  // The index reply may have made the title view already; it is built here just when it is still
  // missing, with a fixed prompt if no work place name is known yet.
  if (!titleView_) createTitleView(wpName_.value_or("切换职场"));
  titleView_->setHidden(false);
}

void KLOMeetingRoomListViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  // showTab folds the panel when it is pulled down, hence the isPull test: called on a folded
  // panel it would not be a plain close. The row left open is closed as well, so the list comes
  // back in its resting state.
  if (filterV_ && filterV_->isPull()) filterV_->showTab();
  refeshTableView();
}

void KLOMeetingRoomListViewController::viewDidDisappear(bool animated) {
  ViewController::viewDidDisappear(animated);
  auto* nav = navigationController();
  // A screen pushed on top also makes this one disappear, but leaves it in the stack. left_ is set
  // when the list itself is gone from the stack, and workPlaceReply then drops a late answer.
  const bool inStack = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                          [this](const auto& screen) { return screen.get() == this; });
  if (!inStack) left_ = true;
}

// ---- building -------------------------------------------------------------------------------

void KLOMeetingRoomListViewController::createTitleView(const std::string& title) {
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  titleView_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      kit::Rect(73, 2, screenWidth() - 146, 40), kit::Color::clear(), 0, title, kit::Font::systemFontOfSize(17),
      kit::Color::whiteColor(), std::string("icon-up-small.png"), [weak](const std::shared_ptr<kit::View>&) {
        if (auto self = weak.lock()) self->changeWorkPlace();
      });
  navigationItem()->setTitleView(titleView_);
}

void KLOMeetingRoomListViewController::createEachEntryForFunction() {
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-search.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto self = weak.lock()) self->clickSearch();
      }));
  const double w = screenWidth(), h = screenHeight();
  // The button ends at h - 207 + 64 = h - 143, which leaves 22 points between it and the tool bar.
  shakeButton_ = std::make_shared<kit::Button>(kit::Rect(w - 61, h - 207, 51, 64));
  shakeButton_->setBackgroundImage_forState(kit::Image::imageNamed("shakingIcon.png"), kit::ControlStateNormal);
  shakeButton_->setBackgroundImage_forState(kit::Image::imageNamed("shakingIcon_S.png"),
                                            kit::ControlStateHighlighted | kit::ControlStateSelected);
  shakeButton_->setAdjustsImageWhenHighlighted(false);
  shakeButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->clickShaking(static_cast<kit::Button&>(sender));
      },
      kit::ControlEventTouchUpInside);
  view()->addSubview(shakeButton_);
  // This setting belongs to the whole application, not to this screen, and nothing here turns it
  // off again.
  kit::Application::shared().setApplicationSupportsShakeToEdit(true);
  toolBarView_ = createToolBar();
  view()->addSubview(toolBarView_);
}

std::shared_ptr<kit::View> KLOMeetingRoomListViewController::createToolBar() {
  const double w = screenWidth(), h = screenHeight();
  auto bar = std::make_shared<kit::View>(kit::Rect(0, h - 121, w, 57));
  bar->setBackgroundColor(hex("#fafafa"));
  // The two halves differ by tag: tapToolBar opens the favourites for 1000 and the orders for
  // 1001. The separator lines are added after the items, otherwise the items' own background would
  // cover them.
  bar->addSubview(toolBarItem(kit::Rect(0, 0, w / 2, 57), "myAttention@2x", "我的关注", 1000));
  bar->addSubview(toolBarItem(kit::Rect(w / 2, 0, w / 2, 57), "mySchedule@2x", "我的预定", 1001));
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 0, w, 1), "#e1e1e1", *bar);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(w / 2 - 1, 0, 1, 57), "#e1e1e1", *bar);
  return bar;
}

std::shared_ptr<kit::View> KLOMeetingRoomListViewController::toolBarItem(const kit::Rect& frame, const char* image,
                                                                         const char* title, int tag) {
  auto item = std::make_shared<kit::View>(frame);
  item->setBackgroundColor(hex("#fafafa"));
  item->setTag(tag);
  const double w = frame.width();
  // Half the picture's width is taken off the middle to centre it: on an item 160 wide it starts
  // at 80 - 15 = 65.
  auto picture = std::make_shared<kit::ImageView>(kit::Rect(w / 2 - 15, 6, 30, 30));
  picture->setImage(PublicMethods::getSkinUIImage(image));
  item->addSubview(picture);
  auto label = std::make_shared<kit::Label>(kit::Rect(0, 39, w, 12));
  label->setText(std::string(title));
  label->setFont(kit::Font::systemFontOfSize(10));
  label->setTextColor(PublicMethods::getSkinColor());
  label->setTextAlignment(kit::TextAlignment::Center);
  item->addSubview(label);
  // The item holds the recogniser and the screen holds the item through its tool bar, so a strong
  // capture of the screen would form a cycle.
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  item->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak, tag](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapToolBar(tag);
  }));
  return item;
}

void KLOMeetingRoomListViewController::createDateSegments(const std::vector<KLOMRDateDataModel>& days) {
  // datesArray_ and titles run in step, so a tapped segment's index finds its date. A day without
  // text is added as "" to keep the two aligned.
  datesArray_.clear();
  std::vector<std::string> titles;
  for (const auto& day : days) {
    datesArray_.push_back(textOf(day.dateReal).value_or(""));
    titles.push_back(textOf(day.dateShow).value_or(""));
  }
  // The first day becomes the search date because the new control starts with segment 0 selected;
  // the two have to agree. Without days the date is unset and searches leave it out.
  requestDate_ = datesArray_.empty() ? Text() : Text(datesArray_.front());
  // Each index reply builds a new control, so the one from the work place before has to go first
  // or both would lie on top of each other.
  if (dateSegmentControl_) dateSegmentControl_->removeFromSuperview();
  dateSegmentControl_ = KLOCustomTapViewSegment::initWithFrame_dataSource_defaultTextColor_defaultSelectedTapIndex(
      kit::Rect(0, 0, screenWidth(), 52), titles, hex("#666666"), 0);
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  dateSegmentControl_->setSelectedAction([weak](long index) {
    auto self = weak.lock();
    if (!self) return;
    // An index outside the list keeps the date as it is, and the search still runs with the
    // present filter.
    if (index >= 0 && static_cast<std::size_t>(index) < self->datesArray_.size())
      self->requestDate_ = self->datesArray_[static_cast<std::size_t>(index)];
    self->requestRoomListWithDict(self->filterSelection());
  });
  view()->addSubview(dateSegmentControl_);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 52, screenWidth(), 1), "#dddddd", *view());
}

// ---- requests -------------------------------------------------------------------------------

kit::Value KLOMeetingRoomListViewController::parametersFor(const std::string& messageName,
                                                           const kit::Value& requestDict) {
  // The stored address wins over the build setting. It is read for each request, so a change takes
  // effect with the next one.
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return kit::Value::dictionary({
      {"baseUrl", kit::Value(stored ? *stored : kit::BuildSettings::get("ServerOuterBase"))},
      {"messageName", kit::Value(messageName)},
      {"requestDict", requestDict},
  });
}

// Goes on the key window rather than on this view, so the message shows above whatever screen is
// in front. The last argument takes it away after 2 seconds.
void KLOMeetingRoomListViewController::toast(int style, const Text& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, kit::Application::shared().keyWindow(),
                                                                      2);
}

void KLOMeetingRoomListViewController::showRetryTip(const kit::Value& request) {
  // The tip keeps the request's own dictionary, so a retry repeats the same work place even if
  // code_ has changed since.
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      std::string("小LO开小差了，请点击重试"),
      [weak, request](const std::shared_ptr<kit::View>&) {
        if (auto self = weak.lock()) self->requestWorkplaceInfoAndRoomListWithDict(request);
      },
      kRetryTipTag, view());
  // The tip is added to the whole view and would cover the tool bar; bringing the bar forward
  // keeps favourites and orders within reach while the list has failed.
  view()->bringSubviewToFront(toolBarView_.get());
}

// Tips sit on two different parents, the table for empty results and the view for failures, so
// both places are cleared before the request goes out.
void KLOMeetingRoomListViewController::requestWorkplaceInfoAndRoomListWithDict(const kit::Value& dictionary) {
  KTLOBaseUtilityHelper::showLoadingOnSuperview(view());
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kTipTag, listTableView_);
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kTipTag, view());
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTipTag, view());
  auto self = selfAs<KLOMeetingRoomListViewController>();
  auto request = KTLOChainRequest::initWithDictionary(parametersFor("getMeetIndex", dictionary));
  // The index reply holds the screen until it arrives.
  request->startWithCompletionBlockWithSuccess_failure(
      [self, dictionary](const std::shared_ptr<KTLOBaseRequest>& done) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        KTLOBaseUtilityHelper::dismissGifImageOnView(self->view());
        const kit::Value reply = done->responseDataDict();
        const auto check = KTLONetworkUtilityHelper::isValidData(reply);
        // An error code from the server offers a retry with the same dictionary, while a reply
        // that is not a dictionary gets a plain tip without a tap action.
        if (check == KTLONetworkUtilityHelper::kErrorCode) {
          self->toast(4, textOf(reply["errorMsg"]));
          self->showRetryTip(dictionary);
          return;
        }
        if (check == KTLONetworkUtilityHelper::kNotADictionary) {
          KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(std::string("亲，暂无信息记录"), nullptr,
                                                                             kTipTag, self->view());
          self->view()->bringSubviewToFront(self->toolBarView_.get());
          self->toast(4, std::string(kNetworkTip));
          return;
        }
        KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kTipTag, self->view());
        KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTipTag, self->view());
        const kit::Value& content = reply["content"];
        if (!content.isDictionary()) return;
        const auto index = KLOMRMainDataModel::paraDataModelFromDictionary(content);
        // The days are kept twice: raw for the search screen and the history entry, and parsed in
        // dateDataArray_ for the segments and the booking screen.
        self->dateOriginArray_ = content["date"].isArray() ? content["date"] : kit::Value::array();
        if (auto name = textOf(index.name)) {
          self->wpName_ = name;
          if (self->titleView_)
            self->titleView_->resetTitle(*name);
          else
            self->createTitleView(*name);
        }
        // The reply's code and source are taken over just where the request had none. A place the
        // user chose is kept even if the reply names it differently.
        if (!textOf(dictionary["code"]) || textOf(dictionary["code"])->empty()) self->code_ = textOf(index.code);
        if (!textOf(dictionary["source"]) || textOf(dictionary["source"])->empty())
          self->source_ = textOf(index.source);
        self->dateDataArray_ = index.date;
        // Has to run before showRooms: it sets requestDate_, which the cells copy into their rooms
        // as the table reloads.
        self->createDateSegments(index.date);
        if (self->filterV_) {
          self->filterV_->reloadDataSource(index.filterDataArray);
          // The panel is back at its defaults; the searches follow what it shows,
          // never option ids of the work place shown before.
          self->takeFilterSelection(self->filterV_->filterDataDic());
        } else {
          const double w = screenWidth();
          // On first building the selection is not taken from the panel. filterDataDict_ stays as
          // it is until the panel reports, and a search before that carries no filter keys of its
          // own.
          self->filterV_ = MeetingFilter::initWithFrame_withConfigInfo(kit::Rect(0, 53, w, screenHeight()),
                                                                       index.filterDataArray);
          self->filterV_->setDelegate(self->selfAs<mRfilterViewDelegate>());
          self->view()->addSubview(self->filterV_);
          // The panel is as tall as the screen and starts at 53, so in front it would cover the
          // table and the tool bar.
          self->view()->sendSubviewToBack(self->filterV_.get());
          KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 92, w, 1), "#dddddd", *self->view());
        }
        if (index.roomListArray.empty()) {
          KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
              std::string("该职场无会议室信息，请切换职场试试"), nullptr, kTipTag, self->listTableView_);
          return;
        }
        // A search without results turns scrolling off, so a new list of rooms has to turn it on
        // again.
        self->listTableView_->setScrollEnabled(true);
        self->showRooms(index.roomListArray);
      },
      [self, dictionary](const std::shared_ptr<KTLOBaseRequest>&) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self->view());
        self->showRetryTip(dictionary);
      });
}

// Splits the full reply into pages on the phone. The page count rounds up: with a page size of 10,
// 25 rooms give (25 + 9) / 10 = 3 pages, and no rooms give 0.
void KLOMeetingRoomListViewController::showRooms(const std::vector<KLOMeetingRoomListCellDataModel>& rooms) {
  const std::size_t n = rooms.size();
  totalPage_ = (n + kPageSize - 1) / kPageSize;
  page_ = 0;
  // A list that fits on one page needs no reserve copy, as the footer reads totalDataArray_ only
  // when there is more than one page.
  if (n <= kPageSize) {
    dataSource_ = rooms;
    totalDataArray_.clear();
  } else {
    totalDataArray_ = rooms;
    dataSource_.assign(rooms.begin(), rooms.begin() + kPageSize);
  }
  refeshTableView();
}

void KLOMeetingRoomListViewController::requestRoomListWithDict(const kit::Value& filter) {
  // Works on a value of its own, to which the screen's fields are added after the filter's, so
  // user, work place and date win over equal keys in the selection.
  kit::Value body = filter.isDictionary() ? filter : kit::Value::dictionary();
  setIfPresent(body, "userName", userName_);
  setIfPresent(body, "code", code_);
  setIfPresent(body, "source", source_);
  setIfPresent(body, "date", requestDate_);
  if (listRequest_) listRequest_->cancleRequest();
  // Only the latest search may show its rooms.
  const unsigned long generation = ++searchGeneration_;
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  listRequest_ = KTLOChainRequest::initWithDictionary(parametersFor("searchMeetRoom", body));
  listRequest_->startWithCompletionBlockWithSuccess_failure(
      [weak, generation](const std::shared_ptr<KTLOBaseRequest>& done) {
        auto self = weak.lock();
        if (!self || generation != self->searchGeneration_) return;
        self->header_->endRefreshing();
        const kit::Value reply = done->responseDataDict();
        const auto check = KTLONetworkUtilityHelper::isValidData(reply);
        // On both kinds of bad reply the method returns before touching the rows, so the last good
        // list stays on screen under the message.
        if (check == KTLONetworkUtilityHelper::kErrorCode) {
          self->toast(2, textOf(reply["errorMsg"]));
          return;
        }
        if (check == KTLONetworkUtilityHelper::kNotADictionary) {
          self->toast(2, std::string(kNetworkTip));
          return;
        }
        const auto index = KLOMRMainDataModel::paraDataModelFromDictionary(reply["content"]);
        if (!index.roomListArray.empty()) {
          KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kTipTag, self->listTableView_);
          self->listTableView_->setScrollEnabled(true);
          self->showRooms(index.roomListArray);
          return;
        }
        // No match is a valid answer, so the old rows are removed rather than kept. They go before
        // the reload, since the row count is read from dataSource_.
        self->dataSource_.clear();
        self->totalDataArray_.clear();
        self->listTableView_->reloadData();
        self->listTableView_->setScrollEnabled(false);
        KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
            std::string("当前没有符合条件的会议室，请更改筛选条件再试"), nullptr, kTipTag, self->listTableView_);
      },
      [weak, generation](const std::shared_ptr<KTLOBaseRequest>&) {
        auto self = weak.lock();
        if (!self || generation != self->searchGeneration_) return;
        self->header_->endRefreshing();
        self->toast(2, std::string(kNetworkTip));
      });
}

// ---- rows -----------------------------------------------------------------------------------

void KLOMeetingRoomListViewController::refeshTableView() {
  // The open row is remembered by its index, which may mean another room once the data changes, so
  // it is forgotten before the reload asks for heights and cells.
  expandedRow_.reset();
  isShow_ = false;
  selectedCellTimeSegmentsArray_.clear();
  if (listTableView_) listTableView_->reloadData();
}

void KLOMeetingRoomListViewController::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  // A header pull ends when the search's callback arrives. The footer has its data at hand and
  // ends its own refresh at once, on both paths.
  if (refreshView.isHeader()) {
    requestRoomListWithDict(filterSelection());
    return;
  }
  // page_ counts from 0, so page_ + 1 < totalPage_ means another page is left. With 25 rooms in
  // pages of 10, the last step takes rows 20 up to min(25, 30) = 25.
  if (totalPage_ > 1 && page_ + 1 < totalPage_) {
    ++page_;
    const std::size_t from = page_ * kPageSize;
    const std::size_t to = std::min(totalDataArray_.size(), from + kPageSize);
    for (std::size_t i = from; i < to; ++i) dataSource_.push_back(totalDataArray_[i]);
    refeshTableView();
    refreshView.endRefreshing();
    return;
  }
  refreshView.endRefreshing();
  toast(2, std::string("当前已是最后一页数据"));
}

void KLOMeetingRoomListViewController::receivedNotification(const kit::Notification& notification) {
  // Only this table's rows; the room search's and the favourites' rows post too.
  std::optional<long> row;
  // The sender is compared by address with the visible cells, which also turns it into a row
  // number. A cell that belongs elsewhere matches nothing and the notification is dropped.
  for (const auto& cell : listTableView_->visibleCells())
    if (cell.get() == notification.sender)
      if (auto path = listTableView_->indexPathForCell(*cell)) row = path->row;
  if (!row) return;
  expandedRow_ = row;
  // State and time slots are set before the reload because the height and cell methods read them.
  // The scrolling comes last, as it needs the opened row's new height.
  isShow_ = notification.object["status"].asBool();
  selectedCellTimeSegmentsArray_.clear();
  for (const auto& slot : notification.object["array"].asArray())
    if (auto text = textOf(slot)) selectedCellTimeSegmentsArray_.push_back(*text);
  listTableView_->reloadData();
  if (isShow_ && expandedRow_) KLOMeetingRoomListCell::revealOpenedRow(*listTableView_, *expandedRow_);
}

long KLOMeetingRoomListViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(dataSource_.size());
}

double KLOMeetingRoomListViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  // An unset expandedRow_ differs from each row number, so with nothing open the rows get the
  // normal height. The open row grows with the number of its time slots.
  if (!isShow_ || expandedRow_ != indexPath.row) return KLOMeetingRoomListCell::kRowHeight;
  return KLOMeetingRoomListCell::expandedHeight(selectedCellTimeSegmentsArray_.size());
}

std::shared_ptr<kit::TableViewCell> KLOMeetingRoomListViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<KLOMeetingRoomListCell>(tableView.dequeueReusableCellWithIdentifier("cell"));
  if (!cell) cell = KLOMeetingRoomListCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
  // A reused cell may still show the free times of the row it served before, so they are hidden
  // before the new data goes in.
  cell->setFreeTimeViewIsShown(false);
  // Taken by reference: the free mark and the date are written into dataSource_ itself, so they
  // also reach the copy made for the tap below. The mark is "1" while free_ is "1" and "3"
  // otherwise.
  auto& room = dataSource_.at(static_cast<std::size_t>(indexPath.row));
  room.free = kit::Value(free_ == "1" ? "1" : "3");
  room.requestDate = textOrEmpty(requestDate_);
  const bool expanded = isShow_ && expandedRow_ == indexPath.row;
  // Slots are handed over for the open row alone; the others get an empty list, since the stored
  // slots belong to that one room.
  cell->setDataModel_status_dataArray(room, expanded,
                                      expanded ? selectedCellTimeSegmentsArray_ : std::vector<std::string>{});
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  // The closure needs a copy of its own, because a search or a page load may replace or move the
  // elements of dataSource_ before the button is tapped.
  const KLOMeetingRoomListCellDataModel model = room;
  cell->setClickView([weak, model](kit::Button& button) {
    auto self = weak.lock();
    if (!self) return;
    kit::Value entry = self->bookingEntry(model);
    // With free_ at "1" the tapped button's title is passed on as the time; otherwise the booking
    // screen gets the fixed word "nodata".
    entry.set("firstFreeTime", kit::Value(self->free_ == "1" ? button.titleForState(kit::ControlStateNormal).value_or("")
                                                             : std::string("nodata")));
    self->openBooking(entry);
  });
  return cell;
}

// Collects what the booking screen needs. "code" is the room's code and "wcode" the work place's;
// swapping them would book against the wrong place. Missing texts go in as "", so those keys are
// present.
kit::Value KLOMeetingRoomListViewController::bookingEntry(const KLOMeetingRoomListCellDataModel& room) const {
  kit::Value days = kit::Value::array();
  for (const auto& day : dateDataArray_)
    days.append(kit::Value::dictionary({{"dateReal", day.dateReal}, {"dateShow", day.dateShow}}));
  return kit::Value::dictionary({
      {"code", textOrEmpty(textOf(room.code))},
      {"dateArray", days},
      {"source", textOrEmpty(source_)},
      {"requestDate", textOrEmpty(requestDate_)},
      {"MRStatus", kit::Value(free_)},
      {"wcode", textOrEmpty(code_)},
  });
}

void KLOMeetingRoomListViewController::openBooking(const kit::Value& entry) {
  if (auto* nav = navigationController())
    nav->pushViewController_animated(KLOBookMeetingRoomViewController::initWithDictionary(entry), true);
}

void KLOMeetingRoomListViewController::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  const auto& room = dataSource_.at(static_cast<std::size_t>(indexPath.row));
  kit::Value entry = bookingEntry(room);
  // The booking screen is created from the entry with the rebuilt day list. Only afterwards is
  // that list replaced by the server's raw one for the history record, so this order matters.
  auto screen = KLOBookMeetingRoomViewController::initWithDictionary(entry);
  entry.set("dateArray", dateOriginArray_);
  meetingSearchRecord(kit::Value::dictionary({{"dicKey", entry}, {"nameKey", textOrEmpty(textOf(room.name))}}));
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

// ---- history and other screens --------------------------------------------------------------

void KLOMeetingRoomListViewController::meetingSearchRecord(const kit::Value& record) {
  SearchMeetingViewController::recordRoomHistory(record);
}

// The first report makes filterDataDict_ a dictionary, and from then on filterSelection asks the
// panel itself. The selection is taken over before the search so that free_ already fits when the
// new rows are drawn.
void KLOMeetingRoomListViewController::mrFilterBoxClick(const kit::Value& selection) {
  takeFilterSelection(selection);
  requestRoomListWithDict(filterDataDict_);
}

// Once the panel has reported, the list follows the panel's own selection, as
// it stands now (device switches turned while it is open included).
kit::Value KLOMeetingRoomListViewController::filterSelection() const {
  return filterDataDict_.isDictionary() && filterV_ ? filterV_->filterDataDic() : filterDataDict_;
}

void KLOMeetingRoomListViewController::takeFilterSelection(const kit::Value& selection) {
  filterDataDict_ = selection;
  // Status "1" and "2" both set free_ to "1", while another value such as "3" sets it to "0". A
  // selection without a status leaves free_ unchanged.
  if (selection.contains("status")) {
    const std::string status = selection["status"].asString();
    free_ = status == "1" || status == "2" ? "1" : "0";
  }
}

// The search screen gets the days in both forms, parsed and raw, as they stand at the tap; a later
// index reply here does not hand them over again.
void KLOMeetingRoomListViewController::clickSearch() {
  auto screen = SearchMeetingViewController::initWithNibName_bundle();
  screen->setTheDateArray(dateDataArray_);
  screen->setTheOriginalDate(dateOriginArray_);
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

void KLOMeetingRoomListViewController::changeWorkPlace() {
  // The picker is made by name through the registry, so it must have been registered by
  // registerClass; without that the result is null and the tap does nothing. Its choice comes back
  // through returnWorkPlaceInfo.
  auto screen = kit::ClassRegistry::shared().createAs<WorkPlaceSelectedViewController>(
      "WorkPlaceSelectedViewController", "initWithNibName:bundle:", {kit::Value("WorkPlaceSelectedViewController")});
  if (!screen) return;
  screen->setDelegate(selfAs<WorkPlaceInfoDelegate>());
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

void KLOMeetingRoomListViewController::tapToolBar(int tag) {
  // Tags other than 1000 lead to the orders screen, so a third tool bar item would need a case of
  // its own here.
  const char* name = tag == 1000 ? "MyLikeMroom" : "MyOrderMroom";
  auto screen =
      kit::ClassRegistry::shared().createAs<kit::ViewController>(name, "initWithNibName:bundle:", {kit::Value(name)});
  if (auto* nav = navigationController(); nav && screen) nav->pushViewController_animated(screen, true);
}

// ---- shake for a free room ------------------------------------------------------------------

void KLOMeetingRoomListViewController::clickShaking(kit::Button& button) {
  showShakeLoading();
  // The selected state flips on each tap, even when showShakeLoading returned early because no
  // work place or days are known.
  button.setSelected(!button.isSelected());
}

void KLOMeetingRoomListViewController::motionBegan(kit::MotionEvent motion) {
  // Only while the list itself is on screen.
  if (motion != kit::MotionEvent::Shake || !isViewLoaded() || !view()->window()) {
    ViewController::motionBegan(motion);
    return;
  }
  // The window shakes first and the page follows after half a second, before the 0.8 s animation
  // is over. The weak capture lets the screen go away in the meantime.
  shakeKingAnimation();
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  kit::RunLoop::main().postAfter(0.5, [weak] {
    if (auto self = weak.lock()) self->showShakeLoading();
  });
}

void KLOMeetingRoomListViewController::showShakeLoading() {
  // The shake search needs both source and code. Before the work place is decided they are
  // missing, and the gesture is quietly ignored.
  if (!source_ || source_->empty() || !code_ || code_->empty()) return;
  // Until an index has come the reservable days are unknown.
  if (dateDataArray_.empty()) return;
  auto page = ShakeBaseView::shared();
  // The count leaves out the first day: 7 days in the list give "6". The check above keeps the
  // number from becoming -1.
  page->setRetainDays(std::to_string(static_cast<long>(dateDataArray_.size()) - 1));
  if (auto window = kit::Application::shared().keyWindow()) {
    // The page is a shared object, so the tag shows whether it is already on the window. A second
    // shake then just restarts its loading instead of adding it again.
    if (!window->viewWithTag(ShakeBaseView::kWindowTag)) {
      page->setTag(ShakeBaseView::kWindowTag);
      window->addSubview(page);
    }
  }
  page->showShakeLoadingWithSource_workPlace(*source_, *code_);
}

// Five round trips of 0.08 s between (+5, -5) and (-5, +5), then still again.
void KLOMeetingRoomListViewController::shakeKingAnimation() {
  auto window = kit::Application::shared().keyWindow();
  auto root = window && window->rootViewController() ? window->rootViewController()->view() : nullptr;
  if (!root) return;
  // Set outside the animation block so that it is the starting point; the move to (-5, +5) inside
  // the block is what gets animated, over 0.08 * 2 * 5 = 0.8 s.
  root->setTransform(kit::AffineTransform::translation(5, -5));
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  kit::Animation::beginAnimations_context("earthquake");
  kit::Animation::setAnimationDuration(0.08 * 2 * 5);
  kit::Animation::setAnimationDidStop([weak](bool finished) {
    if (auto self = weak.lock()) self->earthquakeEnded_finished_context(finished);
  });
  root->setTransform(kit::AffineTransform::translation(-5, 5));
  kit::Animation::commitAnimations();
}

// Ignores whether the animation finished, so an interrupted one also puts the root view back to
// its normal place. The window is looked up afresh, since it may have changed during the
// animation.
void KLOMeetingRoomListViewController::earthquakeEnded_finished_context(bool) {
  auto window = kit::Application::shared().keyWindow();
  if (window && window->rootViewController() && window->rootViewController()->isViewLoaded())
    window->rootViewController()->view()->setTransform(kit::AffineTransform());
}
