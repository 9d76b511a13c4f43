/*
 * Builds a page of fixed content in code. loadView makes the table and names this screen as its
 * data source and delegate; the table then asks back for rows, and each row gets the same picture
 * and texts. The row class makes its subviews once and places them again at each layout pass. The
 * summary above the rows is one string coloured by hand-counted ranges, so its text and its ranges
 * must change together.
 */
#include "benefits/RecordViewController.h"

#include <mutex>

#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "ui/Application.h"
#include "ui/Font.h"
#include "ui/Image.h"

// The subviews get no frames here, because the row's height is not settled yet; layoutSubviews
// sets them. The validity label is a child of the picture, not of the content view, so it moves
// with the picture and its frame counts from the picture's corner.
RecordCell::RecordCell() : kit::TableViewCell(kit::TableViewCellStyle::Subtitle, kReuseIdentifier) {
  detailImg_ = std::make_shared<kit::ImageView>();
  contentView()->addSubview(detailImg_);
  deadlineLab_ = std::make_shared<kit::Label>();
  deadlineLab_->setFont(kit::Font::systemFontOfSize(13));
  deadlineLab_->setTextColor(kit::Color::gray());
  detailImg_->addSubview(deadlineLab_);
  countLab_ = std::make_shared<kit::Label>();
  countLab_->setFont(kit::Font::systemFontOfSize(19));
  countLab_->setTextColor(kit::Color::gray());
  contentView()->addSubview(countLab_);
}

void RecordCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double h = contentView()->bounds().height();
  detailImg_->setFrame({20, 5, 200, h - 10});
  // The validity line lies on the picture, 30 points above its bottom.
  deadlineLab_->setFrame({50, detailImg_->frame().maxY() - 30, 150, 20});
  // The picture ends at 20 + 200 = 220, so the count starts at x = 240 whatever the row's width.
  // In a content view 95 points high its top edge lies at 47.5.
  countLab_->setFrame({detailImg_->frame().maxX() + 20, h / 2, 100, 20});
}

// Further calls do nothing, thanks to the once flag. The factory answers the initializer "init"
// alone and ignores the arguments; another initializer yields null.
void RecordViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "RecordViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init") return nullptr;
          return make<RecordViewController>();
        });
  });
}

RecordViewController::RecordViewController() { setTitle(std::string(kTitle)); }

void RecordViewController::loadView() {
  const auto& device = kit::DeviceProfile::current();
  auto root = std::make_shared<kit::View>(kit::Rect{0, 0, device.screenWidth(), device.screenHeight()});
  root->setBackgroundColor(kit::Color::whiteColor());
  setView(root);
  PublicMethods::createNaviBarIsHaveBack_inPlace_title_backGroudColor_tinColor_backImage(
      true, *this, std::string(kTitle), kit::Color::whiteColor(), kit::Color::black(), nullptr);

  skinTab_ = std::make_shared<kit::TableView>(kit::Rect{30, 70, 300, root->bounds().height() - 50},
                                              kit::TableViewStyle::Grouped);
  skinTab_->setAutoresizingMask(kit::AutoresizingFlexibleHeight);  // 50 less than the view, once laid out
  skinTab_->setBackgroundColor(kit::Color::clear());
  skinTab_->setBackgroundView(nullptr);
  skinTab_->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  auto me = selfAs<RecordViewController>();
  skinTab_->setDataSource(me);
  skinTab_->setDelegate(me);
  // The header is only 1 point high, while the summary label starts at y = 20 and ends at 35. It
  // is drawn outside its parent, in the room the first section's 55-point header leaves free, so
  // clipping this view to its bounds would hide the summary.
  header_ = std::make_shared<kit::View>(kit::Rect{0, 0, 320, 1});
  header_->setBackgroundColor(kit::Color::clear());
  summaryLab_ = std::make_shared<kit::Label>(kit::Rect{40, 20, 240, 15});
  summaryLab_->setAttributedText(summaryText());
  header_->addSubview(summaryLab_);
  skinTab_->setTableHeaderView(header_);
  footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, 300, 1});
  footer_->setBackgroundColor(kit::Color::clear());
  skinTab_->setTableFooterView(footer_);
  root->addSubview(skinTab_);
}

// The status bar style belongs to the whole application, so the dark-on-light style set here has
// to be undone on leaving. viewWillDisappear sets LightContent outright; it does not remember the
// style that was in force before.
void RecordViewController::viewWillAppear(bool animated) {
  FatherViewController::viewWillAppear(animated);
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::Default);
}

void RecordViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  kit::Application::shared().setStatusBarStyle(kit::Application::StatusBarStyle::LightContent);
}

kit::AttributedString RecordViewController::summaryText() {
  const std::string base = "本季度您已领取岚券", inserted = " 580元 ";
  const std::size_t at = 7;  // characters of the base text before the amount
  // The base's first seven characters are 21 UTF-8 bytes; ranges count UTF-16 units.
  kit::AttributedString text(base.substr(0, 3 * at) + inserted + base.substr(3 * at));
  kit::TextAttributes gray;
  gray.foregroundColor = kit::Color::gray();
  text.addAttributes_range(gray, {0, at});
  // The inserted amount is six units long: a blank, three digits, the currency character and a
  // blank. The rest of the base text thus starts at 7 + 6 = 13 and is two units long.
  text.addAttributes_range(gray, {at + 6, 2});
  kit::TextAttributes red;
  red.foregroundColor = kit::Color::redColor();
  // Five units from 7 on: the leading blank, the digits and the currency character. The trailing
  // blank at 12 gets no colour, which cannot be seen.
  text.addAttributes_range(red, {at, 5});
  kit::TextAttributes bold;
  bold.font = kit::Font::fontWithName_size("Arial-BoldItalicMT", 19);
  text.addAttributes_range(bold, {at, 3});
  return text;
}

std::shared_ptr<kit::TableViewCell> RecordViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                        kit::IndexPath) {
  auto cell = std::dynamic_pointer_cast<RecordCell>(tableView.dequeueReusableCellWithIdentifier(RecordCell::kReuseIdentifier));
  // A null result means that there was no row to reuse or that it was of another class. The clear
  // selection background is set only on a new row, since a reused one still carries it; it keeps a
  // tap from showing a highlight.
  if (!cell) {
    cell = std::make_shared<RecordCell>();
    auto clear = std::make_shared<kit::View>();
    clear->setBackgroundColor(kit::Color::clear());
    cell->setSelectedBackgroundView(clear);
  }
  cell->detailImg()->setImage(kit::Image::imageNamed("200.png"));
  cell->deadlineLab()->setText(std::string("有效期至-2014.07.09"));
  cell->countLab()->setText(std::string("x 8"));
  return cell;
}
