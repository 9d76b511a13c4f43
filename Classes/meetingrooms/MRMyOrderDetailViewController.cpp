/*
 * Shows a fixed table of label and value pairs through two kinds of cells, one for plain lines and
 * one for the equipment line. The page is its own data source and delegate, set up once its view
 * has loaded, and the class registry can make it by name. Row numbers tie everything together: the
 * row count, the equipment row and the order of the sample lines have to agree.
 */
#include "meetingrooms/MRMyOrderDetailViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "meetingrooms/MROrderDetailCell.h"
#include "meetingrooms/MROrderDeviceTypeDetailCell.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

struct Line {
  const char* label;
  const char* value;
};
// Row 5 is the equipment row, which shows its own layout.
constexpr Line kLines[] = {
    {"预 订 人", "张三"},
    {"会议主题", "某某某部门方案讨论会"},
    {"参会人数", "6人"},
    {"开始时间", "2015-05-05 18:00"},
    {"结束时间", "2015-05-05 19:00"},
    {"", ""},
    {"位    置", "A座3楼 青松厅"},
    {"参与人", "张三,李四"},
    {"预订时间", "2015-05-05 14:27:53"},
    {"状    态", "已预订"},
    {"备    注", ""},
};

}  // namespace

// May be called repeatedly; the once flag lets a single registration through. The factory ignores
// the arguments and gives null for any initializer but the two it knows.
void MRMyOrderDetailViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "MRMyOrderDetailViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<MRMyOrderDetailViewController>();
        });
  });
}

void MRMyOrderDetailViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  navigationItem()->setTitle(std::string("预订详情"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  const auto& device = kit::DeviceProfile::current();
  // 64 points are taken off the screen's height, so a 667 point screen gives a table 603 high.
  tableView_ = std::make_shared<kit::TableView>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight() - 64));
  tableView_->setSeparatorColor(kit::Color::clear());
  auto self = selfAs<MRMyOrderDetailViewController>();
  tableView_->setDataSource(self);
  tableView_->setDelegate(self);
  view()->addSubview(tableView_);
}

long MRMyOrderDetailViewController::tableView_numberOfRowsInSection(kit::TableView&, long) { return kRows; }

// The heights match the frames the two cell classes give themselves, 82 and 50; change them
// together.
double MRMyOrderDetailViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  return indexPath.row == kDeviceRow ? 82 : 50;
}

std::shared_ptr<kit::TableViewCell> MRMyOrderDetailViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  // The equipment cell brings its own texts, so it is returned before the sample lines are looked
  // up.
  if (indexPath.row == kDeviceRow) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(MROrderDeviceTypeDetailCell::kReuseIdentifier);
    return cell ? cell : MROrderDeviceTypeDetailCell::loadFromNib();
  }
  auto cell = std::dynamic_pointer_cast<MROrderDetailCell>(
      tableView.dequeueReusableCellWithIdentifier(MROrderDetailCell::kReuseIdentifier));
  if (!cell) cell = MROrderDetailCell::loadFromNib();
  // Indexed by row without a check, so the table needs kRows entries. The empty entry at 5 keeps
  // the later ones in step: row 6 finds "位    置".
  const auto& line = kLines[static_cast<std::size_t>(indexPath.row)];
  cell->mrDetailTitleLab()->setText(std::string(line.label));
  cell->mrDetailInfoLab()->setText(std::string(line.value));
  return cell;
}

void MRMyOrderDetailViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                     kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  // Without a navigation controller the tap only clears the selection.
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}
