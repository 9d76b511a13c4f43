/*
 * Runs the approval to-do screen: a switch picks between items waiting for the user and the user's
 * own applications, and a filter bar shows the former as one list or grouped by time or category.
 * updateUI shows the views that fit and makes some on first need, while refreshDataForType
 * fetches. Grouped replies fill allData_timeDic_ and sectionTitleArry_, which feed the table's
 * callbacks; ticks live in selectedDic_ under the group's title, and the table and the control
 * board are redrawn from it. Approvals and rejections meet in passBackLogWithIndexArry_status,
 * after which the handled ids are dropped from the groups.
 */
#include "approvals/BackLogListViewController.h"

#include <algorithm>
#include <mutex>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/AllBLpage.h"
#include "approvals/BLApprovalSubmission.h"
#include "approvals/BLDetailViewController.h"
#include "approvals/BLTimeLineViewController.h"
#include "approvals/BacklogSearchViewController.h"
#include "approvals/BacklogViewController.h"
#include "approvals/BasicReferView.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/TableMenuCell.h"
#include "approvals/WbMultistageTableView.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/SegmentedControl.h"
#include "ui/Window.h"

namespace {

// The order here is the order on screen: orderSectionTtileWithOldAry uses a title's position as
// its section number, and a title has to match exactly to get its slot.
constexpr const char* kTimeTitles[] = {"今天", "最近一周", "更早"};
// The position is the value of blSubType_: 0 shows the single list, 1 groups by time and 2 by
// category. For 1 and 2 the same number goes to the server as "type".
constexpr const char* kFilterTitles[] = {"全部", "时间", "类别"};

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, delay);
}

// The image names count from 1: "1Normal.png" with "1HighLight.png", then "2Normal.png" with
// "2HighLight.png".
kit::Value menuEntries() {
  kit::Value entries = kit::Value::array();
  for (int i = 1; i <= 2; ++i)
    entries.append(kit::Value::dictionary({{"stateNormal", kit::format("%dNormal.png", {kit::Value(i)})},
                                           {"stateHighLight", kit::format("%dHighLight.png", {kit::Value(i)})}}));
  return entries;
}

// Rows and group headers both draw their boxes through this. The ticked image comes from the
// current skin, the empty one is a fixed resource.
std::shared_ptr<kit::Image> tickImage(bool ticked) {
  return ticked ? PublicMethods::getSkinUIImage(TableMenuCell::kCheckedSkinImage)
                : kit::Image::imageNamed(TableMenuCell::kUncheckedImage);
}

}  // namespace

// Makes the screen available by name, along with the screens it opens by name itself. Has to run
// before searchBackLog or cellSelectForTimeLine_title can find their targets; further calls do
// nothing.
void BackLogListViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Answers two initializers: "init" gives a screen without a nib name, the other takes the name
    // from the first argument if there is one and drops the bundle. Any other initializer yields
    // null.
    auto make = [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
      if (initializer == "init") return initWithNibName_bundle(std::nullopt, std::nullopt);
      if (initializer != "initWithNibName:bundle:") return nullptr;
      return initWithNibName_bundle(args.empty() ? std::nullopt : args[0].stringOrNil(), std::nullopt);
    };
    kit::ClassRegistry::shared().registerClass("BackLogListViewController", make);
    // The search and the time line open by name.
    BLTimeLineViewController::registerClass();
    BacklogSearchViewController::registerClass();
    // The to-do web page has no opener here; grid items name it.
    BacklogViewController::registerClass();
  });
}

std::shared_ptr<BackLogListViewController> BackLogListViewController::initWithNibName_bundle(
    const std::optional<std::string>& nibName, const std::optional<std::string>&) {
  // Both resource names the openers give lay nothing out: the screen builds itself.
  return makeWithNibName<BackLogListViewController>(nibName);
}

BackLogListViewController::BackLogListViewController() = default;

// Closes the page view that viewDidLoad began. Request blocks hold the screen, so with a request
// still under way this runs after the reply and not at the moment the user leaves.
BackLogListViewController::~BackLogListViewController() { KTLOBaseUtilityHelper::endPageView(std::string(kPageName)); }

// ---- set-up -----------------------------------------------------------------------------

void BackLogListViewController::viewDidLoad() {
  // Builds the views but fetches nothing; the first load comes from viewWillAppear, which runs
  // after this.
  ViewController::viewDidLoad();
  KTLOBaseUtilityHelper::beginPageView(std::string(kPageName));
  view()->setBackgroundColor(kit::Color::whiteColor());
  auto self = selfScreen();
  // The controls belong to this screen and keep their handlers, so a strong pointer in a handler
  // would make a cycle and the screen would never be freed.
  std::weak_ptr<BackLogListViewController> weak = self;

  typeControl_ = std::make_shared<kit::SegmentedControl>(std::vector<std::string>{"待办", "我的申请"});
  typeControl_->setFrame({0, 0, 160, 29});
  typeControl_->setSelectedSegmentIndex(0);
  typeControl_->setTintColor(PublicMethods::hexStringToColor("#ffffff"));
  typeControl_->layer().cornerRadius = 5;
  typeControl_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& control) {
        // The handler is attached to typeControl_ alone, so the sender is a segmented control and
        // the cast holds.
        if (auto screen = weak.lock()) screen->typeChoose(static_cast<kit::SegmentedControl&>(control));
      },
      kit::ControlEventValueChanged);
  navigationItem()->setTitleView(typeControl_);

  // Kept in a member because typeChoose takes the button off the bar for one tab and puts the same
  // one back for the other.
  searchItem_ = kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("blsearch.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->searchBackLog();
      });
  navigationItem()->setRightBarButtonItem(searchItem_);

  blSubType_ = 0;
  const kit::Rect bounds = view()->bounds();
  // Below the filter bar, filling the rest of the screen.
  allInfoListPage_ = AllBLpage::initWithFrame(
      {0, kFilterHeight, bounds.width(), bounds.height() - kFilterHeight});
  allInfoListPage_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  allInfoListPage_->setDelegate(std::weak_ptr<allListPageDeleGate>(self));
  view()->addSubview(allInfoListPage_);
  buildFilterBoard();
}

// Lays three equal buttons across the screen; on a width of 375 they start at 0, 125 and 250. A
// second call returns at once, so the buttons are not added twice.
void BackLogListViewController::buildFilterBoard() {
  if (filterBoard_) return;
  const double width = kit::Screen::bounds().width();
  filterBoard_ = kit::View::make(kit::Rect(0, 0, width, kFilterHeight));
  filterBoard_->setBackgroundColor(kit::Color::whiteColor());
  std::weak_ptr<BackLogListViewController> weak = selfScreen();
  for (int i = 0; i < 3; ++i) {
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    button->setFrame({i * width / 3, 0, width / 3, 38});
    button->setBackgroundColor(kit::Color::whiteColor());
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
    button->setTitle_forState(std::string(kFilterTitles[i]), kit::ControlStateNormal);
    // filterType turns this back into the index: the third button has 2000 + kFilterTagBase, and
    // taking off the base and dividing by 1000 gives 2.
    button->setTag(i * 1000 + kFilterTagBase);
    button->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto screen = weak.lock()) screen->filterType(sender);
        },
        kit::ControlEventTouchUpInside);
    filterBoard_->addSubview(button);
  }
  view()->addSubview(filterBoard_);
  // Comes after the buttons are in the board, because markFilterButton finds them there by tag.
  // The first one starts selected, to match blSubType_ being 0.
  for (int i = 0; i < 3; ++i) markFilterButton(i, i == 0);
}

// Changes the look of one filter button and leaves blSubType_ alone; the caller keeps the two in
// step. An index without a button is ignored.
void BackLogListViewController::markFilterButton(int index, bool selected) {
  auto button = std::dynamic_pointer_cast<kit::Button>(filterBoard_->viewWithTag(index * 1000 + kFilterTagBase));
  if (!button) return;
  if (selected) {
    button->setBackgroundImage_forState(PublicMethods::getSkinUIImage(kSelectedSkinImage), kit::ControlStateNormal);
    button->setTitleColor_forState(PublicMethods::getSkinColor(), kit::ControlStateNormal);
  } else {
    button->setBackgroundImage_forState(kit::Image::imageNamed(kUnselectedImage), kit::ControlStateNormal);
    button->setTitleColor_forState(PublicMethods::hexStringToColor("#555555"), kit::ControlStateNormal);
  }
}

// Also runs when the user comes back from a pushed page, where items may have been dealt with. So
// the ticks are dropped, the count goes to zero and the current list is fetched again.
void BackLogListViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  selectedDic_.clear();
  resetBoard();
  refreshDataForType();
}

// The board does not exist until a grouped view has been shown, hence the test.
void BackLogListViewController::resetBoard() {
  if (controlBoard_) controlBoard_->updateBoardWithCount_isSelectAll(0, false);
}

// ---- tabs and views ---------------------------------------------------------------------

void BackLogListViewController::typeChoose(kit::SegmentedControl& control) {
  // 0 is the to-do tab, 1 the user's own applications. Switching tabs changes which views show and
  // does not itself start a load from here.
  backLogType_ = control.selectedSegmentIndex();
  navigationItem()->setRightBarButtonItem(backLogType_ == 1 ? nullptr : searchItem_);
  updateUI();
}

// Tapping the filter already in use does nothing, so it neither reloads nor loses the ticks.
void BackLogListViewController::filterType(kit::Control& button) {
  const int index = (button.tag() - kFilterTagBase) / 1000;
  if (index == blSubType_) return;
  // blSubType_ still holds the old filter here, so the old button has to be unmarked before the
  // member is overwritten.
  markFilterButton(blSubType_, false);
  markFilterButton(index, true);
  blSubType_ = index;
  isAllSelected_ = false;
  resetBoard();
  // Comes before the load: this call creates the grouped table when it is first needed, and the
  // load then asks that table which group is open.
  updateUI();
  refreshDataForType();
}

// Starts the load for the current filter. The single list fetches its own pages from page 1; the
// grouped filters go through getBLListDataWithType.
void BackLogListViewController::refreshDataForType() {
  selectedDic_.clear();
  // The titles in sectionTitleArry_ stay until the reply arrives, so meanwhile the sections still
  // exist but have no rows.
  allData_timeDic_ = kit::Value::dictionary();
  if (blSubType_ == 0) {
    allInfoListPage_->reloadTabWithstartPage(1);
    return;
  }
  getBLListDataWithType(blSubType_);
}

// Chooses between three layouts: own applications, the single list, or the grouped table with its
// control board. Views made here are kept and hidden when not in use, so switching back does not
// build them again. Fetches nothing for the to-do lists.
void BackLogListViewController::updateUI() {
  const kit::Rect bounds = view()->bounds();
  if (backLogType_ == 1) {
    if (!myBLListPage_) {
      myBLListPage_ = BasicReferView::initWithFrame({0, 0, kit::Screen::bounds().width(), bounds.height()});
      myBLListPage_->setDelegate(std::weak_ptr<basicViewDelegate>(selfScreen()));
      view()->addSubview(myBLListPage_);
    }
    myBLListPage_->setHidden(false);
    filterBoard_->setHidden(false);
    if (mTableView_) mTableView_->setHidden(true);
    allInfoListPage_->setHidden(true);
    if (controlBoard_) controlBoard_->setHidden(true);
    // Returning here means the grouped table is not created while the user's own applications are
    // selected, so other code has to test mTableView_ before using it.
    return;
  }
  if (myBLListPage_) myBLListPage_->setHidden(true);
  filterBoard_->setHidden(false);
  if (blSubType_ == 0) {
    allInfoListPage_->setHidden(false);
    if (controlBoard_) controlBoard_->setHidden(true);
    if (mTableView_) mTableView_->setHidden(true);
    return;
  }
  auto self = selfScreen();
  if (!mTableView_) {
    // Leaves room for the filter bar above and the control board below, so the last rows are not
    // covered by the board.
    mTableView_ = WbMultistageTableView::initWithFrame(
        {0, kFilterHeight, bounds.width(), bounds.height() - kFilterHeight - CheckControlBoard::kHeight});
    mTableView_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
    mTableView_->setDataSource(std::weak_ptr<WbTableViewDataSource>(self));
    mTableView_->setDelegate(std::weak_ptr<WbTableViewDelegate>(self));
    view()->addSubview(mTableView_);
    view()->bringSubviewToFront(filterBoard_.get());
  }
  if (!controlBoard_) {
    controlBoard_ = CheckControlBoard::initWithFrame(
        {0, bounds.height() - CheckControlBoard::kHeight, bounds.width(), CheckControlBoard::kHeight});
    // The flexible top margin keeps the board at the bottom edge when the view's height changes.
    controlBoard_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleTopMargin);
    controlBoard_->setUpForOwner(std::weak_ptr<checkControlDelete>(self));
    controlBoard_->updateBoardWithCount_isSelectAll(0, false);
    view()->addSubview(controlBoard_);
  }
  controlBoard_->setHidden(false);
  mTableView_->setHidden(false);
  allInfoListPage_->setHidden(true);
}

// ---- grouped load -----------------------------------------------------------------------

void BackLogListViewController::getBLListDataWithType(int type) {
  // Numbers each load so that a late reply can be told apart. If the user goes from time to
  // category before the first reply, load 1 finds the counter at 2 and its data is ignored.
  const unsigned generation = ++groupGeneration_;
  groupLoading_ = true;
  closedWhileLoading_ = false;
  // Remembers which group was open when the load began, -1 for none. receiveGroups compares it
  // with the state at the reply to see whether the user closed the group in between.
  openAtLoad_ = mTableView_ ? mTableView_->selectIndexPath().section : -1;
  auto self = selfScreen();
  MesgBoxRequestHelper::send(
      kGroupedMessage, MesgBoxRequestHelper::userBody({{"type", std::to_string(type)}}),
      [self, generation](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        if (generation != self->groupGeneration_) return;
        self->groupLoading_ = false;
        self->receiveGroups(reply);
      },
      [self, generation] {
        warningColumn::dissMissHUDFromPlace(self->view());
        if (generation != self->groupGeneration_) return;
        self->groupLoading_ = false;
        // A failed load leaves no items, and the ticks go too, since they refer to rows that are
        // no longer there.
        self->allData_timeDic_ = kit::Value::dictionary();
        self->selectedDic_.clear();
        if (self->mTableView_) self->mTableView_->reloadData();
        toast(4, std::string(kGroupedFailedText), self->view(), 2);
      });
  toast(0, std::string("加载中..."), view(), 2);
}

// Takes a grouped reply of the current load. An empty reply or an error code ends in a notice;
// otherwise "content" is a dictionary from group title to its list of items.
void BackLogListViewController::receiveGroups(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(kGroupedEmptyText), keyWindow(), 2);
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    toast(2, MesgBoxRequestHelper::errorMsgOf(reply), view(), 2);
    return;
  }
  const kit::Value& content = reply["content"];
  // Content of another type counts as no groups, so the code below can rely on having a
  // dictionary.
  allData_timeDic_ = content.isDictionary() ? content : kit::Value::dictionary();
  sectionTitleArry_ = orderSectionTtileWithOldAry(allData_timeDic_.asDictionary().keys());
  // The data is kept even without a table; one made later reads it through its callbacks.
  if (!mTableView_) return;
  // A group the user closed while this load ran stays closed (its rows were
  // already emptied, so closing it sent no notice).
  if (openAtLoad_ >= 0 && mTableView_->selectIndexPath().section < 0) closedWhileLoading_ = true;
  // The table has to take in the new sections first, because the group to open is named by its
  // section number.
  mTableView_->reloadData();
  if (!closedWhileLoading_) openHeaderDefaultWithSectionArry(sectionTitleArry_);
  closedWhileLoading_ = false;
}

// For the time filter the three known titles get fixed sections and others follow in the order
// received. A missing one leaves an empty title: "更早" and "今天" alone give "今天", "", "更早", so "更早"
// is still section 2. The other filters keep the order of the keys.
std::vector<std::string> BackLogListViewController::orderSectionTtileWithOldAry(
    const std::vector<std::string>& titles) const {
  if (blSubType_ != 1) return titles;
  std::vector<std::string> ordered(3);
  for (const auto& title : titles) {
    const auto* slot = std::find(std::begin(kTimeTitles), std::end(kTimeTitles), title);
    if (slot != std::end(kTimeTitles))
      ordered[static_cast<std::size_t>(slot - std::begin(kTimeTitles))] = title;
    else
      ordered.push_back(title);
  }
  return ordered;
}

// Opens the first group that has items: with 0, 3 and 5 items that is section 1. If all are empty,
// nothing is opened and openSetionIndex_ keeps its value.
void BackLogListViewController::openHeaderDefaultWithSectionArry(const std::vector<std::string>& titles) {
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (itemCount(static_cast<long>(i)) > 0) {
      // Set before the table is told, so a header drawn during the opening already gets the upward
      // arrow.
      openSetionIndex_ = static_cast<long>(i);
      mTableView_->openOrCloseHeaderWithSection(static_cast<long>(i));
      return;
    }
}

// Gives no title for a section out of range, -1 included, so callers need not check the number
// first.
std::optional<std::string> BackLogListViewController::titleOf(long section) const {
  if (section < 0 || section >= static_cast<long>(sectionTitleArry_.size())) return std::nullopt;
  return sectionTitleArry_[static_cast<std::size_t>(section)];
}

const kit::Value& BackLogListViewController::itemsOf(long section) const {
  // The function returns a reference, so the null value for an unknown section has to outlive the
  // call; hence the static.
  static const kit::Value none;
  auto title = titleOf(section);
  return title ? allData_timeDic_[*title] : none;
}

// An unknown section or an empty title slot counts as 0 items, which makes such sections draw
// without rows.
long BackLogListViewController::itemCount(long section) const {
  return static_cast<long>(itemsOf(section).count());
}

// ---- the multi-level table --------------------------------------------------------------

std::optional<long> BackLogListViewController::numberOfSectionsInTableView(WbMultistageTableView&) {
  return static_cast<long>(sectionTitleArry_.size());
}

long BackLogListViewController::mTableView_numberOfRowsInSection(WbMultistageTableView&, long section) {
  return itemCount(section);
}

std::shared_ptr<kit::TableViewCell> BackLogListViewController::mTableView_cellForRowAtIndexPath(
    WbMultistageTableView& table, kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<TableMenuCell>(table.dequeueReusableCellWithIdentifier("cell"));
  if (!cell) {
    cell = TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
    cell->setMenuActionDelegate(std::weak_ptr<menuActionDelegate>(selfScreen()));
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::Gray);
  }
  // Comes before the cell gets its new contents, because a reused cell may be the one whose menu
  // is recorded as open.
  openMenu_.reconfiguring(cell);
  cell->configWithData_menuData_cellData_cellFrame(indexPath, menuEntries(),
                                                   itemsOf(indexPath.section)[static_cast<std::size_t>(indexPath.row)],
                                                   {0, 0, kit::Screen::bounds().width(), 55});
  // The tick is looked up from the selection by row number and set in both cases; a reused cell
  // would otherwise show the box of the row it had before.
  bool ticked = false;
  if (auto title = titleOf(indexPath.section); title && selectedDic_.count(*title)) {
    const auto& rows = selectedDic_.at(*title).second;
    ticked = std::find(rows.begin(), rows.end(), indexPath.row) != rows.end();
  }
  cell->checkBtn()->setImage_forState(tickImage(ticked), kit::ControlStateNormal);
  return cell;
}

std::shared_ptr<kit::View> BackLogListViewController::mTableView_viewForHeaderInSection(WbMultistageTableView&,
                                                                                       long section) {
  const double width = kit::Screen::bounds().width();
  auto header = kit::View::make(kit::Rect(0, 0, width, 35));
  header->setBackgroundColor(kit::Color::whiteColor());
  // Also empty for a time slot the server did not send; the label below then stays blank.
  const auto title = titleOf(section).value_or("");
  const long count = itemCount(section);

  auto box = kit::Button::buttonWithType(kit::ButtonType::Custom);
  box->setFrame({0, 2.5, 30, 30});
  box->setBackgroundColor(kit::Color::clear());
  bool all = false;
  // Ticked when as many rows are selected as the group holds. The test for a count above 0 keeps
  // an empty group from showing as fully selected.
  if (count > 0 && selectedDic_.count(title)) all = static_cast<long>(selectedDic_.at(title).second.size()) == count;
  box->setImage_forState(tickImage(all), kit::ControlStateNormal);
  // The header's box carries the plain section number, unlike the rows' boxes, whose tags hold
  // section and row together.
  box->setTag(static_cast<int>(section));
  std::weak_ptr<BackLogListViewController> weak = selfScreen();
  box->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto screen = weak.lock()) screen->headerCheck(sender);
      },
      kit::ControlEventTouchUpInside);
  header->addSubview(box);

  auto label = kit::View::make<kit::Label>(kit::Rect(30, 0, 200, 35));
  label->setFont(kit::Font::systemFontOfSize(14));
  label->setTextColor(PublicMethods::hexStringToColor("#616161"));
  // Reads like "今天 (3)". Titles shorter than two UTF-16 units, the empty ones among them, get no
  // text.
  if (kit::utf16Length(title) >= 2) label->setText(kit::format("%@ (%d)", {kit::Value(title), kit::Value(count)}));
  header->addSubview(label);

  auto line = kit::View::make(kit::Rect(0, 34.5, width, 0.5));
  line->setBackgroundColor(PublicMethods::hexStringToColor("#989898").withAlpha(0.5));
  header->addSubview(line);

  // Sits 10 points from the right edge; (35 - 4) / 2 = 15.5 centres the 4-point image in the
  // 35-point header.
  auto arrow = kit::View::make<kit::ImageView>(kit::Rect(width - 7 - 10, (35 - 4) / 2.0, 7, 4));
  arrow->setImage(kit::Image::imageNamed(section == openSetionIndex_ ? WbMultistageTableView::kArrowUp
                                                                     : WbMultistageTableView::kArrowDown));
  arrow->setTag(static_cast<int>(section * 1000 + WbMultistageTableView::kArrowTagBase));
  header->addSubview(arrow);
  return header;
}

void BackLogListViewController::mTableView_didSelectRowAtIndexPath(WbMultistageTableView&, kit::IndexPath path) {
  // With a row's menu open, the tap is used up by closing it and does not open the detail page.
  if (openMenu_.closeOnTap()) return;
  goDetailPageWithRIDSArry_index(itemsOf(path.section), path.row);
}

// Keeps openSetionIndex_ in step with the table, since the header's arrow and the control board
// both go by it.
void BackLogListViewController::mTableView_willOpenHeaderAtSection(WbMultistageTableView&, long section) {
  openSetionIndex_ = section;
}

void BackLogListViewController::mTableView_willCloseHeaderAtSection(WbMultistageTableView&, long) {
  openSetionIndex_ = -1;
  // Tells receiveGroups not to open a group again when the user has just closed one during the
  // load.
  if (groupLoading_) closedWhileLoading_ = true;
}

// ---- selecting --------------------------------------------------------------------------

void BackLogListViewController::headerCheck(kit::Control& box) {
  // Flips the box at once. The reload at the end of the selection step asks for the headers again,
  // so what finally shows comes from selectedDic_.
  if (auto button = dynamic_cast<kit::Button*>(&box)) {
    auto image = button->imageForState(kit::ControlStateNormal);
    const bool unchecked = image && image->source() == TableMenuCell::kUncheckedImage;
    button->setImage_forState(kit::Image::imageNamed(unchecked ? "checked.png" : TableMenuCell::kUncheckedImage),
                              kit::ControlStateNormal);
  }
  selectSectionOrDeselectInSection(box.tag());
}

// Toggles a whole group: with 3 of 5 rows ticked it selects all 5, with 5 of 5 it clears them. An
// empty group gets no entry.
void BackLogListViewController::selectSectionOrDeselectInSection(long section) {
  // Makes this the current group, so that updateCheckUIAndControlBoard counts the selection; at -1
  // it would show zero.
  openSetionIndex_ = section;
  const long count = itemCount(section);
  if (count > 0) {
    const std::string title = titleOf(section).value_or("");
    auto found = selectedDic_.find(title);
    if (found != selectedDic_.end() && static_cast<long>(found->second.second.size()) == count) {
      found->second = {};
    } else {
      Selection all;
      const kit::Value& items = itemsOf(section);
      for (long r = 0; r < count; ++r) {
        // An item without an id is stored as an empty string, so ids and rows stay equally long
        // and the same position means the same item in both.
        all.first.push_back(KTLONetworkUtilityHelper::textOf(items[static_cast<std::size_t>(r)]["reqId"]).value_or(""));
        all.second.push_back(r);
      }
      selectedDic_[title] = std::move(all);
    }
  }
  updateCheckUIAndControlBoard();
}

// Toggles one row. The tag is section * 1000 + row: 2005 is row 5 of section 2. This holds for row
// numbers up to 999.
void BackLogListViewController::checkBtnClick(int tag) {
  const long section = tag / 1000;
  const long row = tag % 1000;
  const std::string title = titleOf(section).value_or("");
  const auto id = KTLONetworkUtilityHelper::textOf(itemsOf(section)[static_cast<std::size_t>(row)]["reqId"]).value_or("");
  auto found = selectedDic_.find(title);
  if (found == selectedDic_.end()) {
    selectedDic_[title] = {{id}, {row}};
  } else {
    auto& [ids, rows] = found->second;
    auto at = std::find(rows.begin(), rows.end(), row);
    if (at != rows.end()) {
      // The position in rows is also the position in ids: with rows 2, 0, 4, unticking row 0
      // removes the second entry of both. The id goes first because erasing from rows makes `at`
      // invalid.
      ids.erase(ids.begin() + (at - rows.begin()));
      rows.erase(at);
    } else {
      ids.push_back(id);
      rows.push_back(row);
    }
  }
  updateCheckUIAndControlBoard();
}

// Collects the ticked ids group by group in screen order, and within a group in the order they
// were ticked. Over the limit it shows a notice but still returns the full list;
// passBackLogWithIndexArry_status is what refuses to send it.
std::vector<std::string> BackLogListViewController::getcheckedReqIDSArryWith(
    const std::map<std::string, Selection>& selection) {
  std::vector<std::string> ids;
  std::vector<std::string> seen;
  for (const auto& title : sectionTitleArry_) {
    // Two missing time slots share the empty title, so without this test one entry could be added
    // twice.
    if (std::find(seen.begin(), seen.end(), title) != seen.end()) continue;
    seen.push_back(title);
    auto found = selection.find(title);
    if (found != selection.end()) ids.insert(ids.end(), found->second.first.begin(), found->second.first.end());
  }
  if (ids.size() > BLApprovalSubmission::kMaximumIds) toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
  return ids;
}

// Compares totals over all groups, not just the open one: with groups of 3 and 2 items, five ids
// have to be selected.
bool BackLogListViewController::isAllSelectedWithSeletedDic(const std::map<std::string, Selection>& selection) const {
  std::size_t selected = 0, items = 0;
  for (const auto& [title, picked] : selection) selected += picked.first.size();
  for (const auto& key : allData_timeDic_.asDictionary().keys()) items += allData_timeDic_[key].count();
  return selected == items;
}

// Brings the control board and the boxes in line with selectedDic_. Both ways of ticking call it
// after they have changed the map.
void BackLogListViewController::updateCheckUIAndControlBoard() {
  if (controlBoard_) {
    if (openSetionIndex_ == -1)
      controlBoard_->updateBoardWithCount_isSelectAll(0, false);
    else
      controlBoard_->updateBoardWithCount_isSelectAll(static_cast<int>(getcheckedReqIDSArryWith(selectedDic_).size()),
                                                      isAllSelectedWithSeletedDic(selectedDic_));
  }
  reloadGroupsInPlace();
}

// Reloads the inner table directly, for changes of ticks or rows within the same sections. The
// full reload in receiveGroups is instead followed by opening a group.
void BackLogListViewController::reloadGroupsInPlace() {
  if (mTableView_) mTableView_->tableView()->reloadData();
}

void BackLogListViewController::blCheckBtnClick(kit::Control*) { allpageCheckWithTag(isAllSelected_); }

// The argument is the state before the tap: true clears every tick, false selects every row of
// every group, whatever was ticked before.
void BackLogListViewController::allpageCheckWithTag(bool allSelected) {
  if (allSelected) {
    selectedDic_.clear();
    isAllSelected_ = false;
    resetBoard();
    reloadGroupsInPlace();
    return;
  }
  for (long section = 0; section < static_cast<long>(sectionTitleArry_.size()); ++section) {
    Selection all;
    const kit::Value& items = itemsOf(section);
    for (long r = 0; r < itemCount(section); ++r) {
      all.first.push_back(KTLONetworkUtilityHelper::textOf(items[static_cast<std::size_t>(r)]["reqId"]).value_or(""));
      all.second.push_back(r);
    }
    selectedDic_[sectionTitleArry_[static_cast<std::size_t>(section)]] = std::move(all);
    // Set inside the loop, so with no sections at all the flag does not change.
    isAllSelected_ = true;
  }
  if (controlBoard_) {
    const auto ids = getcheckedReqIDSArryWith(selectedDic_);
    controlBoard_->updateBoardWithCount_isSelectAll(static_cast<int>(ids.size()), true);
  }
  reloadGroupsInPlace();
}

// ---- approving --------------------------------------------------------------------------

void BackLogListViewController::blPassBtnClick(kit::Control*) {
  // Approves every ticked item across the groups, not just those in the open one; with nothing
  // ticked no request is made.
  const auto ids = getcheckedReqIDSArryWith(selectedDic_);
  if (!ids.empty()) passBackLogWithIndexArry_status(ids, BLApprovalSubmission::kApprove);
}

// The row comes separately here, and the tag is section * 1000 + menu entry. Tag 1000 with row 4
// asks for a reason to reject row 4 of section 1; tag 1001 approves it at once.
void BackLogListViewController::menuChooseIndex_menuIndexNum(long row, int tag) {
  const long section = tag / 1000;
  const auto id = KTLONetworkUtilityHelper::textOf(itemsOf(section)[static_cast<std::size_t>(row)]["reqId"]);
  if (tag % 1000 == 0) {
    askForOpinion(id);
    return;
  }
  // An item without an id cannot be sent, so the choice has no effect.
  if (id) passBackLogWithIndexArry_status({*id}, BLApprovalSubmission::kApprove);
}

void BackLogListViewController::askForOpinion(const std::optional<std::string>& reqId) {
  auto self = selfScreen();
  AlertviewWithInputTF::askForOpinion(1, [self, reqId](const std::string& text) {
    // Stored before the submission starts, because passBackLogWithIndexArry_status reads the
    // member to build the comments.
    self->refuseReasonStr_ = text;
    if (reqId) self->passBackLogWithIndexArry_status({*reqId}, BLApprovalSubmission::kReject);
  });
}

// Sends one decision for all the given ids. An empty list is ignored and one above kMaximumIds is
// refused as a whole with a notice, not cut down to the limit.
void BackLogListViewController::passBackLogWithIndexArry_status(const std::vector<std::string>& reqIds,
                                                               const std::string& status) {
  if (reqIds.empty()) return;
  if (reqIds.size() > BLApprovalSubmission::kMaximumIds) {
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
    return;
  }
  auto self = selfScreen();
  BLApprovalSubmission::send(
      BLApprovalSubmission::requestDict(reqIds, status, BLApprovalSubmission::commentsFor(status, refuseReasonStr_)),
      [self, reqIds](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        self->receiveSubmission(reqIds, reply);
      },
      [self] {
        warningColumn::dissMissHUDFromPlace(self->view());
        toast(4, std::string(BLApprovalSubmission::kFailedText), keyWindow(), 1);
      });
  toast(0, std::string("审批中..."), view(), 2);
}

// An empty or unsuccessful reply leaves the groups and ticks as they are, so the user can try
// again. On success the server's message is shown and idsToRemove works out from the sent ids and
// the reply which items go.
void BackLogListViewController::receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(BLApprovalSubmission::kEmptyReplyText), keyWindow(), 1);
    return;
  }
  if (!BLApprovalSubmission::replySucceeded(reply)) {
    toast(2, MesgBoxRequestHelper::errorMsgOf(reply), view(), 1);
    return;
  }
  toast(2, KTLONetworkUtilityHelper::textOf(reply["content"]["msg"]), keyWindow(), 1);
  reloadTabWithDeleteRqId(BLApprovalSubmission::idsToRemove(sent, reply));
}

// Removes handled items from the grouped data without a new request. Group titles stay even when
// their last item goes, so the section numbers do not shift.
void BackLogListViewController::reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds) {
  if (reqIds.empty()) return;
  for (const auto& title : allData_timeDic_.asDictionary().keys()) {
    kit::Array kept;
    for (const auto& item : allData_timeDic_[title].asArray()) {
      const auto id = KTLONetworkUtilityHelper::textOf(item["reqId"]);
      // Items without an id cannot be matched with a handled one and are kept.
      if (!id || std::find(reqIds.begin(), reqIds.end(), *id) == reqIds.end()) kept.push_back(item);
    }
    allData_timeDic_.set(title, kit::Value(std::move(kept)));
  }
  // Ticks are stored by row number, and those shift: once row 1 of three is gone, the old row 2 is
  // row 1, and a kept tick would land on the wrong item.
  selectedDic_.clear();
  resetBoard();
  reloadGroupsInPlace();
}

// ---- rows' menus ------------------------------------------------------------------------

void BackLogListViewController::tableMenuDidShowInCell(TableMenuCell& cell) { openMenu_.shown(cell); }
// Recorded as open from the moment it starts to appear, so a tap during the animation already
// closes the menu.
void BackLogListViewController::tableMenuWillShowInCell(TableMenuCell& cell) { tableMenuDidShowInCell(cell); }
void BackLogListViewController::tableMenuDidHideInCell(TableMenuCell&) { openMenu_.hidden(); }
// Counts as closed as soon as hiding starts; the later "did hide" call repeats the same step.
void BackLogListViewController::tableMenuWillHideInCell(TableMenuCell&) { openMenu_.hidden(); }

// ---- navigation -------------------------------------------------------------------------

void BackLogListViewController::goDetailPageWithRIDSArry_index(const kit::Value& items, long index) {
  auto detail = BLDetailViewController::initWithNibName_bundle(std::string(BLDetailViewController::kNibName),
                                                               std::nullopt);
  detail->setTempBLArry(items);
  detail->setIndex(index);
  if (auto nav = navigationController()) nav->pushViewController_animated(detail, true);
}

void BackLogListViewController::allPageCellClick_index(const kit::Value& items, kit::IndexPath indexPath) {
  goDetailPageWithRIDSArry_index(items, indexPath.row);
}

// Opens the steps of one of the user's own applications.
void BackLogListViewController::cellSelectForTimeLine_title(const std::optional<std::string>& reqId,
                                                            const std::optional<std::string>& reqName) {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "BLTimeLineViewController", "initWithNibName:bundle:", {kit::Value("BLTimeLineViewController"), kit::Value()});
  if (!screen) return;
  // The registry returns a plain view controller, so the id is handed over by key instead of
  // through a typed setter.
  screen->setValue_forKey(kit::Value(reqId), "reqID");
  screen->setTitle(reqName);
  if (auto nav = navigationController()) nav->pushViewController_animated(screen, true);
}

// Presents the search over this screen in a navigation controller of its own, so it has its own
// bar and does not join this screen's stack.
void BackLogListViewController::searchBackLog() {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "BacklogSearchViewController", "initWithNibName:bundle:",
      {kit::Value("BacklogSearchViewController"), kit::Value()});
  if (!screen) return;
  presentViewController_animated_completion(kit::NavigationController::initWithRootViewController(screen), true);
}
