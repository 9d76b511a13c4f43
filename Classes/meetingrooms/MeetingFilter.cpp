/*
 * Runs a bar of four filter buttons over one shared drop-down table. preSelectedIndex_ says which
 * group the table shows, and the data source methods read it, so it must be set before each
 * reload. Choices gather in filterDataDic_ as text; the first three groups hold one id each, the
 * device group a sum of ids. Choosing a row closes the table, while device switches leave it open,
 * and the delegate gets the dictionary on closing.
 */
#include "meetingrooms/MeetingFilter.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "meetingrooms/MRFilterCell.h"
#include "meetingrooms/MeetingFilterBtn.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Switch.h"

namespace {

// The order is the group number used throughout: 0 status, 1 floor, 2 people, 3 device. Both
// tables must keep it.
constexpr const char* kKeys[] = {"status", "floor", "people", "device"};
constexpr const char* kTitles[] = {"状态", "楼层", "人数", "设备"};

// Turns a missing value into empty text, so the callers need not tell the two apart.
std::string text(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v).value_or(""); }

}  // namespace

MeetingFilter::MeetingFilter(const kit::Rect& frame) : kit::View(frame) {}

kit::Value MeetingFilter::defaults() {
  return kit::Value::dictionary({{"status", kit::Value("1")},
                                 {"floor", kit::Value("")},
                                 {"people", kit::Value("0")},
                                 {"device", kit::Value("0")}});
}

std::shared_ptr<MeetingFilter> MeetingFilter::initWithFrame_withConfigInfo(
    const kit::Rect& frame, const std::vector<KLOMRFitlerDataModel>& groups) {
  auto panel = std::make_shared<MeetingFilter>(frame);
  const double w = kit::DeviceProfile::current().screenWidth();
  std::weak_ptr<MeetingFilter> weak = panel;
  panel->bgV_ = std::make_shared<kit::View>(kit::Rect(0, 0, w, kit::DeviceProfile::current().screenHeight()));
  panel->bgV_->setBackgroundColor(kit::Color::rgba(0, 0, 0, 0.5));
  panel->bgV_->setHidden(true);
  panel->bgV_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->showTab();
  }));
  // Added first, so that the buttons and the table lie above the veil.
  panel->addSubview(panel->bgV_);
  panel->takeGroups(groups);
  for (long i = 0; i < 4; ++i) {
    // Titles go by position, option lists by key, so the groups should come in the order of kKeys
    // for a button to open the list it names. With fewer than four groups the key itself stands in
    // and is translated below; an unknown title is shown unchanged.
    std::string title = i < static_cast<long>(groups.size()) ? text(groups[static_cast<std::size_t>(i)].fitlerContent) : kKeys[i];
    for (int k = 0; k < 4; ++k)
      if (title == kKeys[k]) title = kTitles[k];
    auto button = MeetingFilterBtn::initWithFrame_withTitle_image(kit::Rect(w * i / 4, 0, w / 4, kBarHeight), title,
                                                                  MeetingFilterBtn::kClosedImage);
    button->setTag(tagOf(i));
    button->addTarget_action_forControlEvents(
        panel.get(),
        [weak](kit::Control& sender) {
          auto self = weak.lock();
          if (auto* b = dynamic_cast<MeetingFilterBtn*>(&sender); self && b) self->showFilterTab(*b);
        },
        kit::ControlEventTouchUpInside);
    panel->addSubview(button);
  }
  // The height of 200 is only a start value; counting the rows sets the real one.
  panel->selectTab_ = std::make_shared<kit::TableView>(kit::Rect(0, 39.2, frame.width(), 200));
  panel->selectTab_->setBackgroundColor(kit::Color::whiteColor());
  panel->selectTab_->setHidden(true);
  panel->selectTab_->setDataSource(panel);
  panel->selectTab_->setDelegate(panel);
  panel->addSubview(panel->selectTab_);
  return panel;
}

// Looks at the first four groups and sorts them by key, not by position. A list whose key does not
// occur keeps its former options, and if a key occurs twice the later group wins.
void MeetingFilter::takeGroups(const std::vector<KLOMRFitlerDataModel>& groups) {
  for (std::size_t i = 0; i < groups.size() && i < 4; ++i) {
    const std::string key = text(groups[i].fitlerContent);
    if (key == "status") statusArry_ = groups[i].dataArray;
    if (key == "floor") floorArry_ = groups[i].dataArray;
    if (key == "people") peopleCountArry_ = groups[i].dataArray;
    if (key == "device") deviceArry_ = groups[i].dataArray;
  }
}

// Drops the user's choices and goes back to the status group. Needs the table, so it can be called
// only on a panel made by the factory.
void MeetingFilter::reloadDataSource(const std::vector<KLOMRFitlerDataModel>& groups) {
  filterDataDic_ = defaults();
  takeGroups(groups);
  preSelectedIndex_ = 0;
  selectTab_->reloadData();
}

// Finds the button by its tag among the subviews; null when no view carries it or the view is of
// another type.
std::shared_ptr<MeetingFilterBtn> MeetingFilter::button(long group) const {
  for (const auto& view : subviews())
    if (view->tag() == tagOf(group)) return std::dynamic_pointer_cast<MeetingFilterBtn>(view);
  return nullptr;
}

const std::vector<KLOMRFitlerContentDataModel>& MeetingFilter::options(long group) const {
  switch (group) {
    case 0: return statusArry_;
    case 1: return floorArry_;
    case 2: return peopleCountArry_;
    default: return deviceArry_;
  }
}

// With the table closed, a tap opens it. A tap on another button while it is open only swaps the
// list, and a tap on the same button closes it.
void MeetingFilter::showFilterTab(MeetingFilterBtn& tapped) {
  // The old button is reset before the tapped one is toggled. If both are the same it ends up
  // looking open, and showTab then resets it while closing.
  if (auto previous = button(preSelectedIndex_)) previous->setOpenLook(false);
  tapped.setOpenLook(!tapped.hasOpenLook());
  // Turns the button's tag back into its group: 17 gives 0 and 1038 gives 1.
  const long i = (tapped.tag() - 17) / 1021;
  // Runs before the index changes, because on closing showTab resets the button of the current
  // index.
  if (i == preSelectedIndex_ || selectTab_->isHidden()) showTab();
  preSelectedIndex_ = i;
  selectTab_->reloadData();
}

// Switches between open and closed, judged by whether the table is hidden. The panel comes in
// front of its siblings while open, so the veil covers them, and goes behind them again on
// closing.
void MeetingFilter::showTab() {
  if (selectTab_->isHidden()) {
    bgV_->setHidden(false);
    selectTab_->setHidden(false);
    if (auto parent = sharedSuperview()) parent->bringSubviewToFront(this);
    isPull_ = true;
    return;
  }
  bgV_->setHidden(true);
  selectTab_->setHidden(true);
  if (auto current = button(preSelectedIndex_)) current->setOpenLook(false);
  if (auto parent = sharedSuperview()) parent->sendSubviewToBack(this);
  isPull_ = false;
  // Every closing reports, also when nothing changed.
  if (auto delegate = delegate_.lock()) delegate->mrFilterBoxClick(filterDataDic_);
}

// Adds or subtracts the row's id: with "1" stored, switching on id 2 gives "3", and switching off
// id 1 then gives "2". Rows beyond the list are ignored.
void MeetingFilter::filterSwitchClick(long row, bool on) {
  if (row < 0 || static_cast<std::size_t>(row) >= deviceArry_.size()) return;
  const int value = kit::intValue(text(deviceArry_[static_cast<std::size_t>(row)].dataID));
  const int device = kit::intValue(filterDataDic_["device"].asString());
  filterDataDic_.set("device", kit::Value(std::to_string(device + (on ? value : -value))));
}

long MeetingFilter::tableView_numberOfRowsInSection(kit::TableView&, long) {
  // The device group has three rows whatever its list holds; a row without an option gets an empty
  // name.
  const long rows = preSelectedIndex_ == 3 ? 3 : static_cast<long>(options(preSelectedIndex_).size());
  kit::Rect frame = selectTab_->frame();
  // Counting also resizes the table to fit its rows. Long floor and people lists stop at 350
  // points and scroll instead.
  frame.size.height = (preSelectedIndex_ == 1 || preSelectedIndex_ == 2) && rows > 7 ? 350 : rows * kRowHeight;
  selectTab_->setFrame(frame);
  return rows;
}

double MeetingFilter::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) { return kRowHeight; }

std::shared_ptr<kit::TableViewCell> MeetingFilter::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                   kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<MRFilterCell>(tableView.dequeueReusableCellWithIdentifier(MRFilterCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<MRFilterCell>();
  const long row = indexPath.row;
  const auto& list = options(preSelectedIndex_);
  const std::string name = static_cast<std::size_t>(row) < list.size() ? text(list[static_cast<std::size_t>(row)].dataName) : "";
  const std::string id = static_cast<std::size_t>(row) < list.size() ? text(list[static_cast<std::size_t>(row)].dataID) : "";
  cell->keywordLab()->setText(name);
  auto toggle = cell->keywordSwitch();
  toggle->setTag(tagOf(row));
  // A reused cell still has the handler of its former row; it is cleared first, or one flip would
  // count for both rows.
  toggle->removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
  std::weak_ptr<MeetingFilter> weak = std::static_pointer_cast<MeetingFilter>(self());
  toggle->addTarget_action_forControlEvents(
      this,
      [weak, row](kit::Control& sender) {
        auto self = weak.lock();
        if (auto* s = dynamic_cast<kit::Switch*>(&sender); self && s) self->filterSwitchClick(row, s->isOn());
      },
      kit::ControlEventValueChanged);
  if (preSelectedIndex_ == 3) {
    toggle->setHidden(false);
    cell->setAccessoryType(kit::TableViewCellAccessoryType::None);
    // Reads bit number row of the sum, so a stored 5 turns on rows 0 and 2. This matches
    // filterSwitchClick only when the ids are 1, 2 and 4 in row order.
    toggle->setOn((kit::intValue(filterDataDic_["device"].asString()) >> row) & 1);
  } else {
    // Switch, accessory and checkmark are set in both branches because a cell may come back from
    // another group.
    toggle->setHidden(true);
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    const bool chosen = filterDataDic_[kKeys[preSelectedIndex_]].asString() == id;
    cell->setAccessoryType(chosen ? kit::TableViewCellAccessoryType::Checkmark : kit::TableViewCellAccessoryType::None);
  }
  return cell;
}

void MeetingFilter::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  // Device rows are changed by their switches, so a tap on the row itself neither stores anything
  // nor closes the table.
  if (preSelectedIndex_ == 3) return;
  const auto& list = options(preSelectedIndex_);
  if (static_cast<std::size_t>(indexPath.row) >= list.size()) return;
  const std::string id = text(list[static_cast<std::size_t>(indexPath.row)].dataID);
  // An id that reads as zero is stored as the group's default, empty text for the floor and "0"
  // for people, the same values defaults() uses.
  const bool zero = kit::intValue(id) == 0;
  if (preSelectedIndex_ == 0) filterDataDic_.set("status", kit::Value(id));
  if (preSelectedIndex_ == 1) filterDataDic_.set("floor", kit::Value(zero ? std::string() : id));
  if (preSelectedIndex_ == 2) filterDataDic_.set("people", kit::Value(zero ? std::string("0") : id));
  showTab();
}
