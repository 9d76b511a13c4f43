#include "leave/AddExtraWorkViewController.h"

#include <mutex>

#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationBar.h"

namespace {

struct Row {
  const char* title;
  const char* value;
  bool indicator;
};
constexpr Row kRows[] = {{"加班日期", "2014-12-30", true}, {"回报方式", "发妹纸", false}, {"上班时间", "09:01", false},
                         {"下班时间", "23:01", false},    {"申请时长", "4", true},       {"失效日期", "2014-12-30", false}};

}  // namespace

void AddExtraWorkViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "AddExtraWorkViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<AddExtraWorkViewController>();
        });
  });
}

void AddExtraWorkViewController::viewDidLoad() {
  setTitle(std::string("详情"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  table_ = std::make_shared<kit::TableView>(view()->bounds());
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  auto me = std::static_pointer_cast<AddExtraWorkViewController>(self());
  table_->setDataSource(me);
  table_->setDelegate(me);
  PublicMethods::setExtraCellLineHidden(*table_);
  view()->addSubview(table_);
  std::weak_ptr<AddExtraWorkViewController> weak = me;
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("save.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->saveNewExtra();
      }));
}

std::shared_ptr<kit::TableViewCell> AddExtraWorkViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                             kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier);
  if (!cell) cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Value1, kReuseIdentifier);
  const Row& row = kRows[static_cast<std::size_t>(indexPath.row) % 6];
  cell->textLabel()->setText(std::string(row.title));
  cell->detailTextLabel()->setText(std::string(row.value));
  cell->setAccessoryType(row.indicator ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                       : kit::TableViewCellAccessoryType::None);
  return cell;
}
