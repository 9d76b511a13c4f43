/*
 * Covers the screen with a dimmed layer and a white box that shows a person's picture and name
 * above four lines about a meeting. The factory stores the dictionary and then builds the whole
 * view tree once; the table callbacks afterwards fill the rows from the prepared title and content
 * lists. A single tap recognizer on the layer decides by position: the picture starts a phone
 * call, any other spot closes the popup. The factory does not put the popup on screen; its caller
 * has to add it to a view.
 */
#include "meetingrooms/KTLOMeetingRoomUserInfoView.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "shell/KLOUIHelper.h"
#include "shell/UILabelCustomer.h"
#include "shell/UIViewCustomer.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

// In the order of the titles set in build(); row i shows title i beside the value of key i.
constexpr const char* kRowKeys[] = {"meetingTopic", "partnersCount", "beginTime", "endTime"};
// Finds the value label again in a reused cell.
constexpr int kValueLabelTag = 3001;

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }

}  // namespace

KTLOMeetingRoomUserInfoView::KTLOMeetingRoomUserInfoView() : kit::View(kit::Screen::bounds()) {}

// Building is a separate step after make_shared because build() calls shared_from_this(), which
// fails inside a constructor, when no shared_ptr owns the object yet. The dictionary must be set
// first, since build() reads the texts, picture and name from it.
std::shared_ptr<KTLOMeetingRoomUserInfoView> KTLOMeetingRoomUserInfoView::initWithDataDictionary_parentController(
    const kit::Value& dictionary, const std::shared_ptr<kit::ViewController>& parent) {
  auto popup = std::make_shared<KTLOMeetingRoomUserInfoView>();
  popup->parentVC_ = parent;
  popup->dataDict_ = dictionary;
  popup->build();
  return popup;
}

// Accepts a string of exactly eleven ASCII digits. "12345" fails on its length, and a plus sign,
// space or dash fails the digit check; a number stored as a numeric value rather than a string is
// refused as well.
bool KTLOMeetingRoomUserInfoView::isCallableNumber(const kit::Value& phone) {
  if (!phone.isString() || phone.asString().size() != 11) return false;
  for (char c : phone.asString())
    if (c < '0' || c > '9') return false;
  return true;
}

void KTLOMeetingRoomUserInfoView::build() {
  const kit::Rect screen = kit::Screen::bounds();
  setBackgroundColor(kit::Color::rgba(0, 0, 0, 0.6));
  // Centred across, but a little above the middle: of 200 spare points in height, 90 go above the
  // box and 110 below.
  viewRect_ = kit::Rect((screen.width() - kBoxWidth) / 2, (screen.height() - kBoxHeight) * 0.45, kBoxWidth, kBoxHeight);
  bgView_ = UIViewCustomer::viewWithFrame_backgroundColorStr(viewRect_, std::string("#ffffff"));
  KLOUIHelper::view_setCornerRadius(*bgView_, 8);
  // The table is given the size of the whole popup, so without clipping it would spill over the
  // box and its rounded corners.
  bgView_->setClipsToBounds(true);
  addSubview(bgView_);

  titleArray_ = {"会议主题:", "参与人数:", "开始时间:", "结束时间:"};
  // Runs before the table gets its data source, so the rows' texts are ready when cells are
  // requested.
  setContentArrayWithDict(dataDict_);

  tableView_ = std::make_shared<kit::TableView>(bounds());
  tableView_->setSeparatorColor(kit::Color::clear());
  tableView_->setScrollEnabled(false);
  auto self = std::static_pointer_cast<KTLOMeetingRoomUserInfoView>(shared_from_this());
  tableView_->setDataSource(self);
  tableView_->setDelegate(self);

  // Header and cells are laid out by the box's width, not by that of the wider table, to stay
  // within the visible part.
  const double w = viewRect_.width();
  auto header = UIViewCustomer::viewWithFrame_backgroundColorStr(kit::Rect(0, 0, w, kHeaderHeight),
                                                                 std::string("#f5f5f5"));
  picture_ = std::make_shared<kit::ImageView>(kit::Rect((w - kPictureSide) / 2, 25, kPictureSide, kPictureSide));
  picture_->layer().cornerRadius = 30;
  picture_->setClipsToBounds(true);
  picture_->setUserInteractionEnabled(true);
  picture_->setImageWithURL_placeholderImage(KTLONetworkUtilityHelper::textOf(dataDict_["imageUrl"]),
                                             kit::Image::imageNamed(kPlaceholderPicture));
  header->addSubview(picture_);
  // The badge's right edge meets the picture's right edge, as its x is the picture's end less its
  // own width of 16.
  KLOUIHelper::addImageViewWithFrame_imageName_onView(kit::Rect((w - kPictureSide) / 2 + kPictureSide - 16, 70, 16, 16),
                                                      "userIconMask.png", *header);
  header->addSubview(UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(0, 98, w, 18), KTLONetworkUtilityHelper::textOf(dataDict_["pingPingName"]), 14, hex("#4c4c4c")));
  auto close = kit::Button::buttonWithType(kit::ButtonType::Custom);
  close->setFrame({w - 15 - 7, 7, 15, 15});
  close->setBackgroundImage_forState(kit::Image::imageNamed("detail_closse.png"), kit::ControlStateNormal);
  // The button and the recognizer belong to the popup's own view tree. A strong pointer in their
  // handlers would form a cycle and keep the popup alive after its removal.
  std::weak_ptr<KTLOMeetingRoomUserInfoView> weak = self;
  close->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto popup = weak.lock()) popup->dismissSelf(); },
      kit::ControlEventTouchUpInside);
  header->addSubview(close);
  tableView_->setTableHeaderView(header);
  bgView_->addSubview(tableView_);

  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    if (auto popup = weak.lock()) popup->tapped(tap);
  }));
}

void KTLOMeetingRoomUserInfoView::tapped(kit::GestureRecognizer& tap) {
  // The point is taken in the picture's own coordinates, which is what pointInside compares
  // against.
  const kit::Point p = tap.locationInView(picture_.get());
  if (picture_->pointInside(p)) {
    // The popup stays open after a tap on the picture, also when the number is refused and no call
    // starts.
    contractUSer();
    return;
  }
  dismissSelf();
}

void KTLOMeetingRoomUserInfoView::dismissSelf() { removeFromSuperview(); }

void KTLOMeetingRoomUserInfoView::contractUSer() {
  const kit::Value& phone = dataDict_["phoneNum"];
  // Only a plain mobile number goes into the address, so the text can never
  // turn the call into another request.
  if (!isCallableNumber(phone)) return;
  kit::Application::shared().openURL("telprompt://" + phone.asString());
}

void KTLOMeetingRoomUserInfoView::setContentArrayWithDict(const kit::Value& dictionary) {
  // Clearing first lets the method run again without adding rows twice. A missing text becomes an
  // empty string, so there are four entries every time.
  contentArray_.clear();
  for (const char* key : kRowKeys) contentArray_.push_back(KTLONetworkUtilityHelper::textOf(dictionary[key]).value_or(""));
}

// Must equal the number of titles and of kRowKeys; with a larger count, at(row) would throw.
long KTLOMeetingRoomUserInfoView::tableView_numberOfRowsInSection(kit::TableView&, long) { return 4; }

double KTLOMeetingRoomUserInfoView::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  return kRowHeight;
}

std::shared_ptr<kit::TableViewCell> KTLOMeetingRoomUserInfoView::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier("cell");
  const double w = viewRect_.width();
  // The parts that are the same for every row are made once, with the new cell. Whatever depends
  // on the row is set below on each call, since a reused cell still carries its former row's
  // texts.
  if (!cell) {
    cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Default, "cell");
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
    KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 43.5, w, 0.5), "#dddddd",
                                                            *cell->contentView());
    cell->textLabel()->setFont(kit::Font::systemFontOfSize(14));
    cell->textLabel()->setTextColor(hex("#4c4c4c"));
    auto value = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
        kit::Rect(84, 2, 176, 40), std::nullopt, 14, kit::TextAlignment::Left, hex("#4c4c4c"));
    value->setTag(kValueLabelTag);
    cell->contentView()->addSubview(value);
  }
  const auto row = static_cast<std::size_t>(indexPath.row);
  cell->textLabel()->setText(titleArray_.at(row));
  if (auto value = std::dynamic_pointer_cast<kit::Label>(cell->contentView()->viewWithTag(kValueLabelTag)))
    value->setText(contentArray_.at(row));
  return cell;
}
