/*
 * Builds a settings row and places its parts by fixed offsets. The constructor makes the four
 * standing subviews, while three optional ones come into being inside their accessors, which add
 * them to the content view and ask for a new layout. layoutSubviews then frames whatever exists at
 * that moment, working downwards from the title.
 */
#include "benefits/AccountCell.h"

#include "shell/UIColorZuAdditions.h"
#include "ui/Font.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

namespace {

std::shared_ptr<kit::Label> label(double fontSize, const char* color) {
  auto made = std::make_shared<kit::Label>();
  made->setBackgroundColor(kit::Color::clear());
  made->setFont(kit::Font::systemFontOfSize(fontSize));
  made->setTextColor(UIColorZuAdditions::colorWithHexString(color));
  made->setTextAlignment(kit::TextAlignment::Left);
  return made;
}

}  // namespace

AccountCell::AccountCell(kit::TableViewCellStyle style, std::string reuseIdentifier)
    : kit::TableViewCell(style, std::move(reuseIdentifier)) {
  titleLab_ = label(15, "#666666");
  tipsLab_ = label(12, "#999999");
  accountSwitch_ = std::make_shared<kit::Switch>();
  lineImg_ = std::make_shared<kit::ImageView>();
  // The casts give the braced list one element type; without them the mixed pointer types would
  // not deduce.
  for (const std::shared_ptr<kit::View>& view :
       {std::static_pointer_cast<kit::View>(titleLab_), std::static_pointer_cast<kit::View>(tipsLab_),
        std::static_pointer_cast<kit::View>(accountSwitch_), std::static_pointer_cast<kit::View>(lineImg_)})
    contentView()->addSubview(view);
}

// The first call changes the view tree, so call it only for rows that need the picture. The new
// view has no frame until the layout requested here has run; later calls return the same object.
const std::shared_ptr<kit::ImageView>& AccountCell::bgIMg() {
  if (!bgIMg_) {
    bgIMg_ = std::make_shared<kit::ImageView>();
    bgIMg_->setContentMode(kit::ContentMode::ScaleToFill);
    bgIMg_->setUserInteractionEnabled(true);
    contentView()->addSubview(bgIMg_);
    setNeedsLayout();
  }
  return bgIMg_;
}

const std::shared_ptr<kit::TextField>& AccountCell::accountTF() {
  if (!accountTF_) {
    accountTF_ = std::make_shared<kit::TextField>();
    accountTF_->setReturnKeyType(kit::ReturnKeyType::Done);
    accountTF_->layer().cornerRadius = 5;
    accountTF_->setFont(kit::Font::systemFontOfSize(13));
    accountTF_->setTextColor(UIColorZuAdditions::colorWithHexString("#666666"));
    contentView()->addSubview(accountTF_);
    setNeedsLayout();
  }
  return accountTF_;
}

const std::shared_ptr<kit::Label>& AccountCell::accountLab() {
  if (!accountLab_) {
    accountLab_ = label(12, "#666666");
    contentView()->addSubview(accountLab_);
    setNeedsLayout();
  }
  return accountLab_;
}

// Everything hangs on the title's frame: it ends at 18 + 15 = 33, the tips run from 41 to 56, so
// the text field starts at 71 and the picture and account label at 73. The null checks skip parts
// nobody has asked for.
void AccountCell::layoutSubviews() {
  kit::TableViewCell::layoutSubviews();
  const double w = bounds().width(), h = bounds().height();
  titleLab_->setFrame(kit::Rect(12, 18, 120, 15));
  const kit::Rect title = titleLab_->frame();
  tipsLab_->setFrame(kit::Rect(title.x(), title.maxY() + 8, 200, 15));
  const double tipsBottom = tipsLab_->frame().maxY();
  lineImg_->setFrame(kit::Rect(title.x(), h - 1, w - 20, 0.5));
  accountSwitch_->setFrame(kit::Rect(w - 65, title.y(), 40, 30));
  if (bgIMg_) bgIMg_->setFrame(kit::Rect(10, tipsBottom + 17, 256, 30));
  if (accountTF_) accountTF_->setFrame(kit::Rect(title.x(), tipsBottom + 15, 256, 30));
  if (accountLab_) accountLab_->setFrame(kit::Rect(title.x(), tipsBottom + 17, 256, 30));
}
