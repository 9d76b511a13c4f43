#include "benefits/RecordViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/Date.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/NavigationController.h"

RecordCell::RecordCell() : kit::TableViewCell(kit::TableViewCellStyle::Subtitle, kReuseIdentifier) {
  detailImg_ = std::make_shared<kit::ImageView>();
  contentView()->addSubview(detailImg_);
  deadlineLab_ = std::make_shared<kit::Label>();
  deadlineLab_->setFont(kit::Font::systemFontOfSize(13));
  deadlineLab_->setTextColor(kit::Color::whiteColor());
  detailImg_->addSubview(deadlineLab_);
  countLab_ = std::make_shared<kit::Label>();
  countLab_->setFont(kit::Font::systemFontOfSize(19));
  countLab_->setTextColor(kit::Color::gray());
  contentView()->addSubview(countLab_);
  auto clear = std::make_shared<kit::View>();
  clear->setBackgroundColor(kit::Color::clear());
  setSelectedBackgroundView(clear);
}

void RecordCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double h = contentView()->bounds().height();
  const double imageH = h - 10, imageW = imageH * 2;
  detailImg_->setFrame({20, 5, imageW, imageH});
  deadlineLab_->setFrame({30, imageH - 24, imageW - 40, 20});
  countLab_->setFrame({detailImg_->frame().maxX() + 20, h / 2 - 10, 80, 20});
}

RecordViewController::RecordViewController() { setTitle(std::string(kTitle)); }

void RecordViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = kit::DeviceProfile::current().screenWidth();
  skinTab_ = std::make_shared<kit::TableView>(kit::Rect{10, 0, w - 20, view()->bounds().height()},
                                              kit::TableViewStyle::Grouped);
  skinTab_->setBackgroundColor(kit::Color::clear());
  skinTab_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  auto me = selfAs<RecordViewController>();
  skinTab_->setDataSource(me);
  skinTab_->setDelegate(me);
  auto header = std::make_shared<kit::View>(kit::Rect{0, 0, w - 20, 50});
  summaryLab_ = std::make_shared<kit::Label>(kit::Rect{20, 20, w - 60, 22});
  header->addSubview(summaryLab_);
  skinTab_->setTableHeaderView(header);
  auto footer = std::make_shared<kit::View>(kit::Rect{0, 0, w - 20, 1});
  footer->setBackgroundColor(kit::Color::clear());
  skinTab_->setTableFooterView(footer);
  view()->addSubview(skinTab_);
}

void RecordViewController::viewWillAppear(bool) { reload(); }

void RecordViewController::reload() {
  rows_.clear();
  long long total = 0;
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName").value_or("");
  for (const auto& claim : BenefitClaimLog::claimsOfQuarter(user, kit::Date::now())) {
    total += claim.amount;
    for (const auto& item : claim.items) rows_.push_back({item.face, item.count, claim.date});
  }
  summaryLab_->setAttributedText(summaryText(total));
  skinTab_->reloadData();
  if (rows_.empty())
    KTLOBaseUtilityHelper::showNoDataDefaultViewTips_tag_onSuperView(std::string(kEmptyText), kEmptyTag, view());
  else
    KTLOBaseUtilityHelper::dismissNoDataDefaultViewWithTag_OnSuperview(kEmptyTag, view());
}

kit::AttributedString RecordViewController::summaryText(long long amount) {
  kit::TextAttributes gray;
  gray.foregroundColor = kit::Color::gray();
  gray.font = kit::Font::systemFontOfSize(15);
  kit::TextAttributes red;
  red.foregroundColor = kit::Color::rgb255(0xe4, 0x39, 0x3c);
  red.font = kit::Font::fontWithName_size("Arial-BoldItalicMT", 19);
  kit::AttributedString text("本季度您已领取岚券", gray);
  text.appendAttributedString(kit::AttributedString(" " + std::to_string(amount) + "元 ", red));
  return text;
}

std::shared_ptr<kit::TableViewCell> RecordViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                        kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<RecordCell>(tableView.dequeueReusableCellWithIdentifier(RecordCell::kReuseIdentifier));
  if (!cell) cell = std::make_shared<RecordCell>();
  const Row& row = rows_[static_cast<std::size_t>(indexPath.section)];
  cell->detailImg()->setImage(kit::Image::imageNamed(std::to_string(row.face) + ".png"));
  cell->deadlineLab()->setText("领取于" + row.date);
  cell->countLab()->setText("x " + std::to_string(row.count));
  return cell;
}

void RecordViewController::selectorPop() {
  if (auto nav = navigationController()) nav->popViewControllerAnimated(true);
}
