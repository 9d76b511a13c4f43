/*
 * Shows a grouped table of four sections and turns a tap into a pushed screen. One lookup, rowAt,
 * serves both the drawing of a cell and the handling of a tap, so a row's caption, icon and target
 * stay together. The header section has no entry there and is dealt with before the lookup. The
 * table is built once in viewDidLoad and reloaded at each appearance, which reads the stored
 * picture, name and user type again.
 */
#include "profile/MinePageViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/UserDefaults.h"
#include "shell/UserHeaderImageCell.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"

namespace {

// The value of opens is handed to the class registry; a null clickEvent means the tap is not
// reported.
struct Row {
  const char* text;
  const char* icon;
  const char* opens;
  const char* clickEvent;
};

// The tap handler knows this row by its address and goes to ScanVC, which names the class itself,
// so a new target has to be set there.
constexpr Row kScan{"扫一扫", "scan_icon.png", "ScanViewController", nullptr};
constexpr Row kLeave{"我的假期", "jiaqi.png", "NewHolidayBankViewController", "4_我的假期"};
constexpr Row kAttendance{"我的考勤", "kaoqin.png", "KLOAttendanceRecordViewController", "4_我的考勤"};
constexpr Row kAccounts{"账号管理", "acount.png", "MyAccountsViewController", nullptr};
constexpr Row kSettings{"设置", "set.png", "SystemSetViewController", nullptr};

// Null for the header and for unknown sections, and callers dereference the result unchecked, so
// they must handle section 0 first. In sections 2 and 3 any row but 0 gives the second entry: (2,
// 1) is attendance, (3, 0) the accounts.
const Row* rowAt(long section, long row) {
  switch (section) {
    case 1: return &kScan;
    case 2: return row == 0 ? &kLeave : &kAttendance;
    case 3: return row == 0 ? &kAccounts : &kSettings;
    default: return nullptr;
  }
}

}  // namespace

void MinePageViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The factory accepts only the plain "init"; another initializer name yields null instead of a
    // screen.
    kit::ClassRegistry::shared().registerClass(
        "MinePageViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<MinePageViewController>() : nullptr;
        });
  });
}

MinePageViewController::MinePageViewController() = default;

// Compared as optionals, so a user type without a value also differs from "0" and counts as
// clocking in.
bool MinePageViewController::clocksIn() {
  return KTLOUserBasicInfo::shareUserInfo().userType() != std::optional<std::string>("0");
}

void MinePageViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  navigationItem()->setTitle(std::string("我"));
  setTitle(std::string("我"));
  userCenterTab_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  // The frame is taken from the bounds at load time; the mask lets the table follow later size
  // changes.
  userCenterTab_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  auto self = std::static_pointer_cast<MinePageViewController>(this->self());
  userCenterTab_->setDataSource(self);
  userCenterTab_->setDelegate(self);
  view()->addSubview(userCenterTab_);
}

void MinePageViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  if (auto* nav = navigationController())
    nav->navigationBar()->setBackgroundImage_forBarMetrics(PublicMethods::originalNaBar(), kit::BarMetrics::Default);
  // Cells read the user defaults and the saved picture while they are built, so only a reload
  // brings in changes made on another screen.
  userCenterTab_->reloadData();
}

// Must agree with rowAt: with one row in section 2 only the leave row can be reached, with two
// also attendance.
long MinePageViewController::tableView_numberOfRowsInSection(kit::TableView&, long section) {
  if (section == 2) return clocksIn() ? 2 : 1;
  return section == 3 ? 2 : 1;
}

std::shared_ptr<kit::TableViewCell> MinePageViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                         kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<UserHeaderImageCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  if (!cell) {
    cell = std::make_shared<UserHeaderImageCell>(kit::TableViewCellStyle::Default, kReuseIdentifier);
    cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(16));
    cell->textLabel()->setTextColor(PublicMethods::hexStringToColor("#666666"));
  }
  // Header and plain rows share one reuse identifier, so a cell may come back from the other kind.
  // Each branch therefore resets what the other has set: the header clears text and icon, plain
  // rows hide the picture and name.
  const bool header = indexPath.section == 0;
  cell->conImg()->setHidden(!header);
  cell->titleLab()->setHidden(!header);
  if (header) {
    cell->textLabel()->setText(std::nullopt);
    cell->imageView()->setImage(nullptr);
    // The locally saved picture comes before the bundled one. The result stands in while a remote
    // icon loads, and is the picture itself when the icon address is missing or empty.
    auto saved = PublicMethods::readLocalPicOfTheName("pic.png");
    auto placeholder = saved ? saved : kit::Image::imageNamed("pic_default_login.png");
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    const auto icon = defaults.stringForKey("userIcon");
    if (icon && !icon->empty())
      cell->conImg()->setImageWithURL_placeholderImage(*icon, placeholder);
    else
      cell->conImg()->setImage(placeholder);
    cell->titleLab()->setTextColor(PublicMethods::hexStringToColor("#666666"));
    cell->titleLab()->setText(defaults.stringForKey("realName"));
    return cell;
  }
  const Row* row = rowAt(indexPath.section, indexPath.row);
  cell->imageView()->setImage(kit::Image::imageNamed(row->icon));
  cell->textLabel()->setText(std::string(row->text));
  return cell;
}

void MinePageViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  // Has to come before the lookup, which returns null for this section.
  if (indexPath.section == 0) return goNextPage("UserDetailViewController");
  const Row* row = rowAt(indexPath.section, indexPath.row);
  if (row == &kScan) return ScanVC();
  if (row->clickEvent) KTLOBaseUtilityHelper::addClickEventWithID(std::string(row->clickEvent));
  goNextPage(row->opens);
}

// A name the registry can't turn into a view controller makes the tap do nothing.
void MinePageViewController::goNextPage(const std::string& className) {
  auto screen = kit::ClassRegistry::shared().createAs<kit::ViewController>(className);
  if (!screen) return;
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController_animated(screen, true);
}

void MinePageViewController::ScanVC() {
  // The member keeps the scanner alive after it is popped, until the next opening replaces it.
  scanVC_ = kit::ClassRegistry::shared().createAs<kit::ViewController>("ScanViewController");
  if (!scanVC_) return;
  scanVC_->setHidesBottomBarWhenPushed(true);
  if (auto* nav = navigationController()) nav->pushViewController_animated(scanVC_, false);
}
