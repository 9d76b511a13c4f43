/*
 * Shows one approval request, sends its approval or rejection, and pages through a list of
 * requests by swiping. The screen runs in one of two modes, chosen once in viewDidLoad: a list
 * with an index, or a single request id, for which mesType_ is set and paging and list removal are
 * off. currentReqId turns that state into the id that loading, submitting and the sub-page use. A
 * load replaces detailDic_ as a whole, and the table methods read their sections from it. A
 * submission carries its own id through to the reply, because index_ may have moved by then.
 */
#include "approvals/BLDetailViewController.h"

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/BLApprovalSubmission.h"
#include "approvals/BLSubDetailPage.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/RunLoop.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, delay);
}

// Labels or values of one section: a text split at "||"; none when missing.
kit::Value splitJoined(const kit::Value& joined) {
  // The result is an array even when the text is missing, so callers can count and index it
  // without a nil check. "A||B" gives two entries, "A" and "B".
  kit::Value parts = kit::Value::array();
  if (auto text = KTLONetworkUtilityHelper::textOf(joined))
    for (auto& part : kit::split(*text, "||")) parts.append(kit::Value(part));
  return parts;
}

// Pairs the labels with their values by position. Labels must stay at index 0 and values at index
// 1, since labelsOf and valuesOf read them by those numbers.
kit::Value sectionOf(const kit::Value& part) {
  return kit::Value::array({splitJoined(part["column"]), splitJoined(part["value"])});
}

// A missing key or a number fails this test too, not just an empty string.
bool isNonEmptyText(const kit::Value& value) { return value.isString() && !value.asString().empty(); }

std::shared_ptr<kit::Button> barButton(const kit::Rect& frame, const char* title) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame(frame);
  button->setTitle_forState(std::string(title), kit::ControlStateNormal);
  return button;
}

// The interface file: the table, the bottom bar and its two buttons.
kit::NibViews buildInterfaceFile(kit::Object* owner) {
  auto root = kit::View::make(kit::Screen::bounds());
  root->setBackgroundColor(kit::Color::whiteColor());
  // The frames are laid out for a 320 by 568 screen: the table takes the top 513 points and the
  // bar the last 55. viewDidLoad sets them again from the real bounds.
  auto table = kit::TableView::initWithFrame_style({0, 0, 320, 568 - BLDetailViewController::kBarHeight},
                                                   kit::TableViewStyle::Plain);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  root->addSubview(table);
  auto bar = kit::View::make(kit::Rect(0, 568 - BLDetailViewController::kBarHeight, 320, BLDetailViewController::kBarHeight));
  bar->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleTopMargin);
  auto pass = barButton({20, 10, 100, 35}, "批准");
  auto refuse = barButton({320 - 20 - 100, 10, 100, 35}, "拒绝");
  refuse->setAutoresizingMask(kit::AutoresizingFlexibleLeftMargin);
  bar->addSubview(pass);
  bar->addSubview(refuse);
  root->addSubview(bar);
  // Outlets and button actions are connected only when the owner is this screen class; any other
  // owner just gets the view tree.
  if (auto screen = dynamic_cast<BLDetailViewController*>(owner)) {
    screen->backLogTab = table;
    screen->controlBoard = bar;
    screen->passBtn = pass;
    screen->refuseBtn = refuse;
    // The screen owns the buttons and the buttons own these actions, so a strong capture would
    // form a cycle and the screen would never be freed. The lock also turns a late tap into a
    // no-op once the screen is gone.
    std::weak_ptr<BLDetailViewController> weak = screen->selfAs<BLDetailViewController>();
    pass->addTarget_action_forControlEvents(
        screen,
        [weak](kit::Control& sender) {
          if (auto self = weak.lock()) self->passBtnClick(&sender);
        },
        kit::ControlEventTouchUpInside);
    refuse->addTarget_action_forControlEvents(
        screen,
        [weak](kit::Control& sender) {
          if (auto self = weak.lock()) self->refuseBtnClick(&sender);
        },
        kit::ControlEventTouchUpInside);
  }
  return {root};
}

}  // namespace

void BLDetailViewController::registerClass() {
  kit::registerNibScreen<BLDetailViewController>("BLDetailViewController", kNibName, buildInterfaceFile);
}

// Registers the interface file before making the screen, so callers need no setup of their own.
// The bundle argument is ignored.
std::shared_ptr<BLDetailViewController> BLDetailViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BLDetailViewController>(nibName);
}

BLDetailViewController::BLDetailViewController() = default;

// Falls back to the base class's view when the interface file cannot be loaded; the outlets are
// then still null, which viewDidLoad tests for.
void BLDetailViewController::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BLDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  setTitle(std::string("审批详情"));
  if (!backLogTab) {  // made without its interface file
    buildInterfaceFile(this);
  }
  // The bar is pinned to the bottom edge at its fixed height and the table gets the rest, so the
  // two never overlap. On a view 375 wide, the refuse button starts at 375 - 20 - 100 = 255.
  const kit::Rect bounds = view()->bounds();
  controlBoard->layer().borderWidth = 0.5;
  controlBoard->layer().borderColor = PublicMethods::hexStringToColor("#e5e5e5");
  controlBoard->setBackgroundColor(PublicMethods::hexStringToColor("#f3f3f3"));
  controlBoard->setFrame({0, bounds.height() - kBarHeight, bounds.width(), kBarHeight});
  backLogTab->setFrame({0, 0, bounds.width(), bounds.height() - kBarHeight});
  passBtn->setFrame({20, 10, 100, 35});
  refuseBtn->setFrame({bounds.width() - 20 - 100, 10, 100, 35});
  for (const auto& button : {passBtn, refuseBtn}) {
    button->layer().cornerRadius = 2;
    button->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
    button->setBackgroundColor(PublicMethods::getSkinColor());
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  }
  auto self = selfScreen();
  backLogTab->setDataSource(self);
  backLogTab->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*backLogTab);

  // List mode needs both a missing reqID_ and a non-empty list. The openers' values must therefore
  // be in place before the view loads, as this choice is not made again.
  if (!reqID_ && tempBLArry_.count() > 0) {
    // The view keeps its recognizers, so their handlers hold the screen weakly to avoid a cycle.
    // Each direction has its own recognizer, and both lead to turnPage.
    std::weak_ptr<BLDetailViewController> weak = self;
    for (unsigned direction : {kit::SwipeGestureRecognizerDirectionRight, kit::SwipeGestureRecognizerDirectionLeft}) {
      auto swipe = std::make_shared<kit::SwipeGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
        if (auto screen = weak.lock()) screen->turnPage(recognizer);
      });
      swipe->setDirection(direction);
      view()->addGestureRecognizer(swipe);
    }
    getBLDetailInfoWith(currentReqId());
  } else {
    // Marks single-request mode, which makes turnPage return at once and keeps receiveSubmission
    // from touching the list. It also covers an opener that set neither an id nor a list, in which
    // case the id passed on is nil.
    mesType_ = true;
    getBLDetailInfoWith(reqID_);
  }
}

// The navigation bar and status bar are shared with other screens, so their look is applied again
// at each appearance and not just once at load.
void BLDetailViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  if (auto nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
}

std::optional<std::string> BLDetailViewController::currentReqId() const {
  if (tempBLArry_.count() > 0) {
    // An index outside the list gives no id and does not fall back to reqID_. With three items, 0
    // to 2 are valid, while -1 and 3 give nil.
    if (index_ < 0 || index_ >= static_cast<long>(tempBLArry_.count())) return std::nullopt;
    return KTLONetworkUtilityHelper::textOf(tempBLArry_[static_cast<std::size_t>(index_)]["reqId"]);
  }
  return reqID_;
}

// ---- loading ----------------------------------------------------------------------------

void BLDetailViewController::getBLDetailInfoWith(const std::optional<std::string>& reqId) {
  kit::Value body = MesgBoxRequestHelper::userBody({{"reqId", reqId}});
  // Each request takes the next number and its blocks keep a copy. If request 4 starts while
  // request 3 is still running, the reply to 3 no longer matches detailGeneration_ and its content
  // is dropped, whichever of the two arrives first.
  const unsigned generation = ++detailGeneration_;
  auto self = selfScreen();
  MesgBoxRequestHelper::send(
      kDetailMessage, body,
      [self, generation](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        if (generation == self->detailGeneration_) self->receiveDetail(reply);
      },
      [self, generation] {
        warningColumn::dissMissHUDFromPlace(self->view());
        // An outdated failure must not cover the newer item with an error page or hide its
        // buttons.
        if (generation != self->detailGeneration_) return;
        self->showErrorPage(std::string(kFailedText));
        self->controlBoard->setHidden(true);
      });
  toast(0, std::string("详情加载中..."), view(), 2);
}

// Sorts the reply into three outcomes: empty, refused by the server, or usable. The first two hide
// the bar, so nothing can be approved from it without loaded details, and leave detailDic_ as it
// was; only the last one replaces it.
void BLDetailViewController::receiveDetail(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(kEmptyReplyText), keyWindow(), 2);
    controlBoard->setHidden(true);
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    showErrorPage(MesgBoxRequestHelper::errorMsgOf(reply));
    controlBoard->setHidden(true);
    return;
  }
  const kit::Value& content = reply["content"];
  detailDic_ = kit::Value::dictionary();
  // Both sections are stored even when the reply lacks them, because they then hold empty arrays.
  // That keeps basic at section 0, business at 1 and the sub-tables at 2, numbers the table
  // methods rely on.
  detailDic_.set(kBasicSection, sectionOf(content["basis"]));
  detailDic_.set(kBusinessSection, sectionOf(content["business"]));
  // An empty sub-list is left out entirely, because the number of keys is the number of sections
  // and an entry here would show a header with no rows.
  if (content["subList"].isArray() && content["subList"].count() > 0) detailDic_.set(kSubListKey, content["subList"]);
  // An earlier failure may have left its placeholder over the table and hidden the bar, so a good
  // load undoes both.
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kPlaceholderTag, view());
  controlBoard->setHidden(false);
  backLogTab->reloadData();
}

void BLDetailViewController::showErrorPage(const std::optional<std::string>& message) {
  // Allows one placeholder at a time. A second failure in a row leaves the first page, with its
  // message, in place, and dismissing by tag has a single view to find.
  if (view()->viewWithTag(kPlaceholderTag)) return;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      message, [](const std::shared_ptr<kit::View>&) {}, kPlaceholderTag, view());
}

void BLDetailViewController::reloadTabWithDeleteRqId(const kit::Value&) { getBLDetailInfoWith(currentReqId()); }

// ---- approving --------------------------------------------------------------------------

void BLDetailViewController::passBtnClick(kit::Control*) {
  passBLWithBlIDStr_status(currentReqId(), BLApprovalSubmission::kApprove);
}

void BLDetailViewController::refuseBtnClick(kit::Control*) {
  // The request is the one shown now, even if the user pages on meanwhile.
  const auto reqId = currentReqId();
  auto self = selfScreen();
  AlertviewWithInputTF::askForOpinion(2, [self, reqId](const std::string& text) {
    // The opinion is remembered on the screen, but this submission gets the text directly, so it
    // does not depend on what the field holds later.
    self->refuseReasonStr_ = text;
    self->submit(reqId, BLApprovalSubmission::kReject, text);
  });
}

// Goes through commentsFor because refuseReasonStr_ can still hold the opinion of an earlier
// rejection that failed. An approval after it is sent with an empty comment.
void BLDetailViewController::passBLWithBlIDStr_status(const std::optional<std::string>& reqId,
                                                      const std::string& status) {
  submit(reqId, status, BLApprovalSubmission::commentsFor(status, refuseReasonStr_.value_or("")));
}

// Common end of approving and rejecting. The blocks keep the screen alive until the call ends and
// carry reqId by value, so the reply is matched to the item that was sent and not to the one on
// display.
void BLDetailViewController::submit(const std::optional<std::string>& reqId, const std::string& status,
                                    const std::string& comments) {
  std::vector<std::string> ids;
  // The shared request takes a list, so the one id is wrapped; without an id the list stays empty.
  if (reqId) ids.push_back(*reqId);
  auto self = selfScreen();
  BLApprovalSubmission::send(
      BLApprovalSubmission::requestDict(ids, status, comments),
      [self, reqId](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        self->receiveSubmission(reqId, reply);
      },
      [self] {
        warningColumn::dissMissHUDFromPlace(self->view());
        toast(4, std::string(BLApprovalSubmission::kFailedText), keyWindow(), 2);
      });
  toast(0, std::string("审批中..."), view(), 2);
}

// An empty or refused reply only shows a message: the screen stays open and the item stays in the
// list, so the user can try again. Success removes the item and then closes the screen.
void BLDetailViewController::receiveSubmission(const std::optional<std::string>& reqId, const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(BLApprovalSubmission::kEmptyReplyText), keyWindow(), 2);
    return;
  }
  if (!BLApprovalSubmission::replySucceeded(reply)) {
    toast(2, MesgBoxRequestHelper::errorMsgOf(reply), keyWindow(), 2);
    return;
  }
  toast(2, KTLONetworkUtilityHelper::textOf(reply["content"]["msg"]), keyWindow(), 1);
  if (!mesType_ && tempBLArry_.count() > 0) {
    // The item sent goes, wherever the user has paged to since.
    kit::Array& items = tempBLArry_.mutableArray();
    // Looks the item up by id because its position may no longer be index_. The first match is
    // removed and the loop ends there, so the shifted positions after the erase are never used.
    for (std::size_t i = 0; i < items.size(); ++i)
      if (KTLONetworkUtilityHelper::textOf(items[i]["reqId"]) == reqId) {
        items.erase(items.begin() + static_cast<long>(i));
        // Removing an item in front of the shown one moves that one down a place. With index_ 2
        // and item 0 removed, index_ becomes 1 and still names the same item.
        if (static_cast<long>(i) < index_) index_ -= 1;
        // Covers removal of the last item while it is shown: of three items with index_ 2, two
        // remain and index_ becomes 1. When nothing remains, index_ stays 0.
        if (index_ >= static_cast<long>(items.size()) && index_ > 0) index_ = static_cast<long>(items.size()) - 1;
        break;
      }
  }
  auto self = selfScreen();
  // The delayed block holds the screen strongly, so it still exists when the timer fires, even if
  // nothing else keeps it.
  kit::RunLoop::main().postAfter(kPopDelay, [self] { self->backPage(); });
}

// Does nothing when the screen is not inside a navigation controller.
void BLDetailViewController::backPage() {
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}

// ---- paging -----------------------------------------------------------------------------

void BLDetailViewController::turnPage(kit::GestureRecognizer& recognizer) {
  if (mesType_) return;
  auto* swipe = dynamic_cast<kit::SwipeGestureRecognizer*>(&recognizer);
  if (!swipe) return;
  // A swipe to the right goes back to the previous item and one to the left goes on to the next,
  // like turning pages.
  const bool previous = (swipe->recognizedDirection() & kit::SwipeGestureRecognizerDirectionRight) != 0;
  const long count = static_cast<long>(tempBLArry_.count());
  if (previous && index_ <= 0) {
    toast(4, std::string(kFirstItemText), keyWindow(), 2);
    return;
  }
  // Both ends are checked before index_ changes, so it stays within the list. With three items and
  // index_ 2, a left swipe finds 2 + 1 >= 3 and only shows the message.
  if (!previous && index_ + 1 >= count) {
    toast(4, std::string(kLastItemText), keyWindow(), 2);
    return;
  }
  index_ += previous ? -1 : 1;
  auto transition = kit::TransitionAnimation::animation(kit::TransitionAnimation::Type::Push);
  // The new content enters from the side the finger came from: from the left for the previous
  // item, from the right for the next.
  transition->setSubtype(previous ? kit::TransitionAnimation::Subtype::FromLeft
                                  : kit::TransitionAnimation::Subtype::FromRight);
  transition->setDuration(kTurnDuration);
  view()->layer().addAnimation_forKey(transition, "right");
  // Must follow the change of index_, because the reload asks currentReqId which item to fetch.
  reloadTabWithDeleteRqId(kit::Value());
}

// ---- table ------------------------------------------------------------------------------

std::vector<std::string> BLDetailViewController::sectionTitles() const {
  // Uses the same keys that numberOfSectionsInTableView counts, so a title's position equals its
  // section number. The last title differs from its key, which is the server's field name.
  std::vector<std::string> titles;
  if (detailDic_.contains(kBasicSection)) titles.push_back(kBasicSection);
  if (detailDic_.contains(kBusinessSection)) titles.push_back(kBusinessSection);
  if (detailDic_.contains(kSubListKey)) titles.push_back("业务明细");
  return titles;
}

// Meant for sections 0 and 1 only: any number but 0 reads the business section, so callers handle
// section 2 first.
const kit::Value& BLDetailViewController::labelsOf(long section) const {
  return detailDic_[section == 0 ? kBasicSection : kBusinessSection][0];
}

const kit::Value& BLDetailViewController::valuesOf(long section) const {
  return detailDic_[section == 0 ? kBasicSection : kBusinessSection][1];
}

// The text that decides a row's height: the sub-table's name in section 2, the value in the
// others. A missing text gives nil, which the cell and the height method both accept.
std::optional<std::string> BLDetailViewController::rowText(kit::IndexPath indexPath) const {
  if (indexPath.section == 2)
    return KTLONetworkUtilityHelper::textOf(detailDic_[kSubListKey][static_cast<std::size_t>(indexPath.row)]["subName"]);
  return valuesOf(indexPath.section)[static_cast<std::size_t>(indexPath.row)].stringOrNil();
}

// Zero before the first successful load, then two, or three when there are sub-tables. Any further
// key put into detailDic_ would add a section.
long BLDetailViewController::numberOfSectionsInTableView(kit::TableView&) {
  return static_cast<long>(detailDic_.count());
}

// Labels set the number of rows in the first two sections, so values beyond the last label are not
// shown: three labels with five values make three rows.
long BLDetailViewController::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  if (section == 2) return static_cast<long>(detailDic_[kSubListKey].count());
  return static_cast<long>(labelsOf(section).count());
}

std::shared_ptr<kit::TableViewCell> BLDetailViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                         kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier);
  if (!cell) {
    // Settings that are the same for every row are made once here; those that differ between
    // sections are set below on each use.
    cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Value1, kReuseIdentifier);
    cell->textLabel()->setTextColor(PublicMethods::hexStringToColor("#666666"));
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
    cell->detailTextLabel()->setTextColor(PublicMethods::hexStringToColor("#999999"));
    cell->detailTextLabel()->setFont(kit::Font::systemFontOfSize(14));
    cell->detailTextLabel()->setNumberOfLines(0);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  // All sections share one reuse identifier, so a cell may come back from another kind of row.
  // Both branches therefore set the same properties, including the ones they only clear; otherwise
  // an old value or arrow would remain.
  if (indexPath.section == 2) {
    cell->textLabel()->setText(rowText(indexPath));
    cell->textLabel()->setNumberOfLines(0);
    cell->detailTextLabel()->setText(std::nullopt);
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::Gray);
  } else {
    cell->textLabel()->setText(labelsOf(indexPath.section)[static_cast<std::size_t>(indexPath.row)].stringOrNil());
    cell->textLabel()->setNumberOfLines(1);
    cell->detailTextLabel()->setText(rowText(indexPath));
    cell->setAccessoryType(kit::TableViewCellAccessoryType::None);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  return cell;
}

// The width is fixed and the height limit of 1e7 is practically unbounded, so long text wraps and
// is measured in full. The 40 is added in every case, so a nil text gives a row of 40 and a text
// measuring 34 gives 74.
double BLDetailViewController::heightForString_fontSize_andWidth(const std::optional<std::string>& text,
                                                                 double fontSize, double width) {
  double measured = 0;
  if (text) {
    kit::TextAttributes attributes;
    attributes.font = kit::Font::systemFontOfSize(fontSize);
    measured = kit::TextMeasure::boundingRectWithSize_options_attributes(
                   *text, {width, 1e7},
                   kit::StringDrawingUsesLineFragmentOrigin | kit::StringDrawingUsesFontLeading |
                       kit::StringDrawingTruncatesLastVisibleLine,
                   attributes)
                   .height();
  }
  return measured + 40;
}

double BLDetailViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  return heightForString_fontSize_andWidth(rowText(indexPath), 14, 320);
}

std::shared_ptr<kit::View> BLDetailViewController::tableView_viewForHeaderInSection(kit::TableView& tableView,
                                                                                  long section) {
  const auto titles = sectionTitles();
  auto header = kit::View::make(kit::Rect(0, 0, tableView.bounds().width(), 30));
  header->setBackgroundColor(PublicMethods::hexStringToColor("efeff4"));
  auto label = kit::View::make<kit::Label>(kit::Rect(10, 0, tableView.bounds().width() - 20, 30));
  label->setFont(kit::Font::boldSystemFontOfSize(13));
  label->setTextColor(PublicMethods::hexStringToColor("999999"));
  // A section without a title still gets its header view, with the label left empty, and the check
  // keeps the index inside the vector.
  if (section >= 0 && section < static_cast<long>(titles.size())) label->setText(titles[section]);
  header->addSubview(label);
  return header;
}

void BLDetailViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  // Comes before the early returns, so the highlight goes away even when the tap opens nothing.
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.section != 2) return;
  const kit::Value& entry = detailDic_[kSubListKey][static_cast<std::size_t>(indexPath.row)];
  // A sub-table opens only when its entry has both its columns and its code as non-empty text;
  // otherwise the tap has no further effect.
  if (!isNonEmptyText(entry["subColumns"]) || !isNonEmptyText(entry["subCode"])) return;
  auto page = BLSubDetailPage::initWithNibName_bundle(std::string(BLSubDetailPage::kNibName), std::nullopt);
  page->setResIDStr(currentReqId());
  page->setTitle(rowText(indexPath));
  page->setSubKeyDic(entry);
  if (auto nav = navigationController()) nav->pushViewController_animated(page, true);
}

// ---- by key -----------------------------------------------------------------------------

bool BLDetailViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  // Lets openers set the inputs by name. This only stores them, so a change after loading does not
  // refresh the screen. Other keys go to the base class.
  if (key == "reqID") {
    reqID_ = KTLONetworkUtilityHelper::textOf(value);
    return true;
  }
  if (key == "tempBLArry") {
    // The setter turns anything that is not an array into an empty one, so the count and index
    // checks elsewhere can rely on an array.
    setTempBLArry(value);
    return true;
  }
  if (key == "index") {
    index_ = value.isNumber() ? static_cast<long>(value.asInteger()) : kit::intOf(value);
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

// Reads the same three keys that setValue_forKey stores and leaves the others to the base class; a
// new key has to be added in both.
kit::Value BLDetailViewController::valueForKey(const std::string& key) const {
  if (key == "reqID") return kit::Value(reqID_);
  if (key == "tempBLArry") return tempBLArry_;
  if (key == "index") return kit::Value(static_cast<std::int64_t>(index_));
  return ViewController::valueForKey(key);
}
