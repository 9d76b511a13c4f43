/*
 * Builds one button of a three-column grid and forwards its touches. The constructor places the
 * button in the slot for its index, then stacks the icon, an optional corner mark, an optional
 * delete mark and the badge number on it as subviews. Slot sizes come from the static geometry
 * functions, so other code can ask for the same frames. The touch handlers lock the weak delegate
 * and pass the event on; once the delegate is gone, the event is dropped.
 */
#include "home/CustomGrid.h"

#include "foundation/DeviceProfile.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Window.h"

namespace {

constexpr const char* kMoreIcon = "icon_more.png";
constexpr const char* kDefaultIcon = "defaultItenIcon.png";

bool isLargeScreen() { return CustomGrid::screenHeight() == 736; }

std::optional<std::string> textOrNil(const kit::Value& value) { return value.stringOrNil(); }

}  // namespace

// The values fill GridItem's fields by position. All eight are kit::Value, so a swapped pair would
// still compile; keep this order equal to the declaration's, here and in fromCachedItem.
GridItem GridItem::fromReplyEntry(const KLOHomePageFunctionData& d) {
  return {d.appID, d.appName, d.appType, d.appAddress, d.appDUrl, d.photoKey, d.isAppDetail, d.cormarkUrl};
}

GridItem GridItem::fromCachedItem(const KTLOFunctionData& d) {
  return {d.appID, d.appName, d.appType, d.appAddress, d.appDUrl, d.photoKey, d.isAppDetail, d.cormarkUrl};
}

double CustomGrid::screenWidth() { return kit::Screen::bounds().width(); }
double CustomGrid::screenHeight() { return kit::DeviceProfile::current().screenHeight(); }

double CustomGrid::slotHeight() { return isLargeScreen() ? 122 : screenWidth() / 3 * 113 / 106; }

// The remainder by 3 gives the column and the whole quotient the row. Index 4 on a screen 414 wide
// with 122-point slots is column 1, row 1, so its frame is (138, 122, 138, 122).
kit::Rect CustomGrid::slotFrame(int index) {
  const double s = screenWidth();
  return {(index % 3) * s / 3, (index / 3) * slotHeight(), s / 3, slotHeight()};
}

CustomGrid::CustomGrid(const kit::Rect&, const std::string& title, std::shared_ptr<kit::Image> normalImage,
                       std::shared_ptr<kit::Image> highlightedImage, int id, int index, bool isAddDelete,
                       std::shared_ptr<kit::Image> deleteIcon, const kit::Value& iconUrl, const kit::Value& isDetail,
                       GridItem data)
    : kit::Button(kit::ButtonType::Custom), gridId(id), gridIndex(index), gridTitle(title), data_(std::move(data)) {
  const double s = screenWidth();
  const bool large = isLargeScreen();
  setFrame(slotFrame(index));
  // Read after setFrame, since the centre follows from the frame.
  gridCenterPoint = center();

  setTitle_forState(title, kit::ControlStateNormal);
  setTitleColor_forState(kit::Color::rgb255(0x99, 0x99, 0x99), kit::ControlStateNormal);
  titleLabel()->setTextAlignment(kit::TextAlignment::Center);
  titleLabel()->setFont(kit::Font::fontWithName_size("Heiti SC", large ? 14 : 13));
  setBackgroundImage_forState(normalImage, kit::ControlStateNormal);
  setBackgroundImage_forState(highlightedImage, kit::ControlStateHighlighted);
  const double imageWidth = imageView() ? imageView()->frame().width() : 0;
  // The negative left inset takes back the room a button image would claim beside the title;
  // without an image view it is 0.
  setTitleEdgeInsets({large ? 10.0 : 23.0, -imageWidth, -20, 0});
  addTarget_action_forControlEvents(this, [this](kit::Control&) { gridClick(); }, kit::ControlEventTouchUpInside);

  iconView_ = std::make_shared<kit::ImageView>(
      kit::Rect((s / 3 - 25) / 2, large ? 36 : (s / 3 - 25) / 2 - 7, 25, 25));
  if (data_.isMore())
    iconView_->setImage(kit::Image::imageNamed(kMoreIcon));
  else
    iconView_->setImageWithURL_placeholderImage(textOrNil(iconUrl), kit::Image::imageNamed(kDefaultIcon));
  addSubview(iconView_);

  // A missing or empty address makes no view, so rightUPImageV() stays null for such items.
  if (auto mark = textOrNil(data_.cormarkUrl); mark && !mark->empty()) {
    const double side = s == 320 ? 32 : 38;
    rightUPImageV_ = std::make_shared<kit::ImageView>(kit::Rect(s / 3 - side, 0, side, side));
    rightUPImageV_->setImageWithURL_placeholderImage(mark, nullptr);
    addSubview(rightUPImageV_);
  }

  if (isAddDelete) {
    deleteButton_ = std::make_shared<kit::Button>(kit::ButtonType::Custom);
    deleteButton_->setFrame({s / 3 - 25, 10, 23, 23});
    deleteButton_->setBackgroundColor(kit::Color::clear());
    deleteButton_->setImage_forState(deleteIcon, kit::ControlStateNormal);
    deleteButton_->setHidden(true);
    // The delegate receives only this mark, not the grid, so the tag is what ties it to the grid's
    // id.
    deleteButton_->setTag(gridId);
    deleteButton_->addTarget_action_forControlEvents(
        this, [this](kit::Control& mark) { deleteGrid(static_cast<kit::Button&>(mark)); },
        kit::ControlEventTouchUpInside);
    addSubview(deleteButton_);
    longPress_ = std::make_shared<kit::LongPressGestureRecognizer>(
        [this](kit::GestureRecognizer& recognizer) { gridLongPress(recognizer); });
    addGestureRecognizer(longPress_);
  }

  const kit::Rect icon = iconView_->frame();
  numLabel_ = std::make_shared<kit::Label>(kit::Rect(0, 0, 25, 25));
  numLabel_->setCenter({icon.x() + icon.width() / 2, icon.y() + icon.height() / 2});
  numLabel_->setFont(kit::Font::boldSystemFontOfSize(13));
  numLabel_->setTextColor(kit::Color::whiteColor());
  numLabel_->setTextAlignment(kit::TextAlignment::Center);
  numLabel_->setBackgroundColor(kit::Color::clear());
  numLabel_->setText("0");
  // The offset keeps this tag apart from the delete mark's, which is the bare id: grid 7 uses 7
  // and 10007.
  numLabel_->setTag(gridId + kBadgeTagOffset);
  // Only the string "0" shows the badge; a number 0 or a missing value leaves it hidden.
  numLabel_->setHidden(!(isDetail.isString() && isDetail.asString() == "0"));
  addSubview(numLabel_);
}

int CustomGrid::indexOfPoint_withButton_gridArray(kit::Point point, const CustomGrid* button,
                                                 const std::vector<std::shared_ptr<CustomGrid>>& gridArray) {
  for (std::size_t i = 0; i < gridArray.size(); ++i) {
    // Skipped by pointer, because a button being dragged could otherwise find its own frame under
    // the point.
    if (gridArray[i].get() == button) continue;
    if (gridArray[i]->frame().contains(point)) return static_cast<int>(i);
  }
  return -1;
}

void CustomGrid::gridClick() {
  if (auto d = delegate.lock()) d->gridItemDidClicked(*this);
}

void CustomGrid::deleteGrid(kit::Button& mark) {
  if (auto d = delegate.lock()) d->gridItemDidDeleteClicked(mark);
}

void CustomGrid::gridLongPress(kit::GestureRecognizer& recognizer) {
  auto d = delegate.lock();
  if (!d) return;
  switch (recognizer.state()) {
    case kit::GestureRecognizerState::Began:
      d->pressGestureStateBegan_withGridItem(recognizer, *this);
      break;
    case kit::GestureRecognizerState::Changed:
      // This point is in the button's own coordinates, while indexOfPoint_withButton_gridArray
      // compares with frames, so it needs converting in between.
      d->pressGestureStateChangedWithPoint_gridItem(recognizer.locationInView(this), *this);
      break;
    case kit::GestureRecognizerState::Ended:
      d->pressGestureStateEnded(*this);
      break;
    default:
      break;
  }
}
