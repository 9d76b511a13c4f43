/*
 * Shows one booking as a table of nine fixed rows. The factory flattens the dictionary into
 * parallel lists of titles and texts, and the table callbacks read only those lists by row number,
 * so the lists must be filled before the table asks for cells. The dictionary itself is read again
 * just for the screen's title. One row, the equipment, is drawn as icons from a string of flags
 * instead of as text.
 */
#include "meetingrooms/KLORoomBookedDeailViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/KLOUIHelper.h"
#include "shell/UILabelCustomer.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"

namespace {

// Entry i here labels the value under entry i of kKeys, so both arrays must keep the same length
// and order. The equipment sits at index 5, which kEquipmentRow repeats; inserting a line before
// it means moving that constant too.
constexpr const char* kTitles[] = {"预  定  人", "会议主题", "参与人数", "开始时间", "结束时间",
                                   "设       备", "位       置", "预定时间", "状       态"};
constexpr const char* kKeys[] = {"bookBy", "meetingTopic", "partnerCount", "beginTime", "endTime",
                                 "equipment", "position", "bookTime", "status"};

struct Equipment {
  const char* picture;
  const char* title;
};
// The order is that of the flag characters: the first character of the equipment text stands for
// the first entry, and so on.
constexpr Equipment kEquipment[] = {
    {"detailIcon_projection.png", "投影"}, {"detailIcon_video.png", "视频"}, {"detailIcon_phone.png", "电话"}};

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }

}  // namespace

void KLORoomBookedDeailViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "KLORoomBookedDeailViewController",
        [](const std::string& initializer, const kit::Array& arguments) -> std::shared_ptr<kit::Object> {
          if (initializer == "initWithDataDictionary:")
            return initWithDataDictionary(arguments.empty() ? kit::Value() : arguments.front());
          // A plain init still yields a screen with all nine titles, each with an empty text
          // beside it.
          if (initializer == "init") return initWithDataDictionary(kit::Value::dictionary());
          return nullptr;
        });
  });
}

std::shared_ptr<KLORoomBookedDeailViewController> KLORoomBookedDeailViewController::initWithDataDictionary(
    const kit::Value& dictionary) {
  auto screen = make<KLORoomBookedDeailViewController>();
  screen->dataDic_ = dictionary;
  for (std::size_t i = 0; i < std::size(kTitles); ++i) {
    screen->titleArray_.emplace_back(kTitles[i]);
    // A value without a text becomes an empty string rather than being skipped. That keeps
    // contentArray_ as long as titleArray_, which the at(row) lookups in the cells rely on.
    screen->contentArray_.push_back(KTLONetworkUtilityHelper::textOf(dictionary[kKeys[i]]).value_or(""));
  }
  return screen;
}

void KLORoomBookedDeailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  navigationItem()->setTitle(KTLONetworkUtilityHelper::textOf(dataDic_["roomName"]));
  view()->setBackgroundColor(kit::Color::whiteColor());
  // The rows need 8 * 50 + 82 = 482 points, so they fit within the 582 of the table.
  tableView_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, screenWidth(), 582));
  // The cells draw their own dividing lines, so the table's are hidden.
  tableView_->setSeparatorColor(kit::Color::clear());
  auto self = selfAs<KLORoomBookedDeailViewController>();
  tableView_->setDataSource(self);
  tableView_->setDelegate(self);
  view()->addSubview(tableView_);
}

long KLORoomBookedDeailViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(titleArray_.size());
}

double KLORoomBookedDeailViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  // The icons need a taller row than a line of text. The dividing line in the cell method is
  // placed from these same two heights, so change them together.
  return indexPath.row == kEquipmentRow ? 82 : 50;
}

std::shared_ptr<kit::TableViewCell> KLORoomBookedDeailViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  // Each row is built for its line: the equipment row differs from the others.
  auto cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  const auto row = static_cast<std::size_t>(indexPath.row);
  const bool equipment = indexPath.row == kEquipmentRow;
  auto& content = *cell->contentView();
  // The line fills the last half point of the row: 81.5 + 0.5 = 82 for the equipment, 49.5 + 0.5 =
  // 50 for the others.
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, equipment ? 81.5 : 49.5, screenWidth(), 0.5),
                                                          "#cccccc", content);
  cell->textLabel()->setText(titleArray_.at(row));
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(14));
  cell->textLabel()->setTextColor(hex("#808080"));
  if (!equipment) {
    auto value = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
        kit::Rect(88, 18, 265, 16), contentArray_.at(row), 14, kit::TextAlignment::Left, hex("#4c4c4c"));
    // The tag lets the value label be found inside the cell; the equipment row has no such label.
    value->setTag(kValueTag);
    content.addSubview(value);
    return cell;
  }
  // Present equipment side by side, without gaps for what is missing.
  const std::string& flags = contentArray_.at(row);
  // x moves on only after an icon is placed. With flags "101" the projector lands at 93 and the
  // phone at 93 + 56 = 149, where the video icon would otherwise be.
  double x = 93;
  for (std::size_t i = 0; i < std::size(kEquipment); ++i) {
    // A text shorter than three characters, even an empty one, counts the rest as missing;
    // characters past the third are never looked at.
    if (i >= flags.size() || flags[i] != '1') continue;
    addCustomViewWithFrame_imageName_title_onView(kit::Rect(x, 26, 40, 60), kEquipment[i].picture, kEquipment[i].title,
                                                  content);
    // 40 for the icon's width plus a gap of 16.
    x += 56;
  }
  return cell;
}

void KLORoomBookedDeailViewController::addCustomViewWithFrame_imageName_title_onView(const kit::Rect& frame,
                                                                                   const std::string& imageName,
                                                                                   const std::string& title,
                                                                                   kit::View& parent) {
  parent.addSubview(KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      frame, kit::Color::clear(), 3, title, kit::Font::systemFontOfSize(12), hex("#4c4c4c"), imageName, nullptr));
}
