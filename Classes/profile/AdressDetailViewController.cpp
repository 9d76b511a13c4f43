/*
 * Shows one person's record as a round photo, a name and a card of text lines, where a tap on the
 * mobile or mail line opens the dialler or a mail. The record in pa_ has to be set before the view
 * loads, because viewDidLoad() builds the card text from it. cardLineAt() later turns a tap into a
 * line number by measuring that same text, and tapCardLine() acts on the number.
 */
#include "profile/AdressDetailViewController.h"

#include <algorithm>

#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "shell/PicDetailViewController.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/TextMeasure.h"

namespace {
constexpr double kPhotoSide = 70, kLineHeight = 26;
// Zero-based positions in the card, following the order of the values given to kCardFormat:
// department, position, account, mobile, mail. Reordering that list means changing these too.
constexpr std::size_t kMobileLine = 3, kMailLine = 4;

// Used both to draw the card and to measure it in cardLineAt(); if the two differed, text would
// wrap differently and taps would land on the wrong line. Equal minimum and maximum heights pin a
// drawn line to 26, and wrapped lines are indented by 44.
kit::TextAttributes cardLooks() {
  kit::ParagraphStyle paragraph;
  paragraph.lineHeightMultiple = kLineHeight;
  paragraph.minimumLineHeight = kLineHeight;
  paragraph.maximumLineHeight = kLineHeight;
  paragraph.firstLineHeadIndent = 0;
  paragraph.headIndent = 44;
  paragraph.alignment = kit::TextAlignment::Left;
  kit::TextAttributes looks;
  looks.font = kit::Font::systemFontOfSize(15);
  looks.foregroundColor = PublicMethods::hexStringToColor("#999999");
  looks.paragraphStyle = paragraph;
  return looks;
}
}  // namespace

AdressDetailViewController::AdressDetailViewController() { setTitle(std::string("员工信息")); }

// A missing field, or a record that is not a dictionary, reads as an empty string, so the page
// still builds with blanks.
std::string AdressDetailViewController::value(const char* key) const {
  if (!pa_.isDictionary()) return "";
  return KTLONetworkUtilityHelper::textOf(pa_[key]).value_or("");
}

void AdressDetailViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = view()->bounds().width();

  line_ = std::make_shared<kit::ImageView>(kit::Rect{10, 140, w - 20, 0.5});
  line_->setImage(kit::Image::imageNamed("line_light.png"));
  line_->setBackgroundColor(PublicMethods::hexStringToColor("#dddddd"));
  view()->addSubview(line_);

  PeopleImageImg_ = std::make_shared<kit::ImageView>(kit::Rect{(w - kPhotoSide) / 2, 22, kPhotoSide, kPhotoSide});
  // Half of kPhotoSide, which makes the square a circle; change the two together.
  PeopleImageImg_->layer().cornerRadius = 35;
  PeopleImageImg_->layer().masksToBounds = true;
  auto placeholder = kit::Image::imageNamed("pic_default_login.png");
  const std::string photo = value("photoUrl");
  if (photo.empty())
    PeopleImageImg_->setImage(placeholder);
  else
    PeopleImageImg_->setImageWithURL_placeholderImage(photo, placeholder);
  PeopleImageImg_->setUserInteractionEnabled(true);
  // Both tap blocks hold the screen weakly, because the views that own them belong to the screen.
  std::weak_ptr<AdressDetailViewController> weak = std::static_pointer_cast<AdressDetailViewController>(self());
  PeopleImageImg_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto screen = weak.lock()) screen->lookPhoto();
  }));
  view()->addSubview(PeopleImageImg_);

  NameLab_ = std::make_shared<kit::Label>(kit::Rect{0, PeopleImageImg_->frame().maxY() + 12, w, 20});
  NameLab_->setTextAlignment(kit::TextAlignment::Center);
  NameLab_->setFont(kit::Font::systemFontOfSize(15));
  NameLab_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  NameLab_->setText(value("realName"));
  view()->addSubview(NameLab_);

  detailStr_ = kit::format(kCardFormat, {kit::Value(value("organizationName")), kit::Value(value("positionName")),
                                         kit::Value(value("userName")), kit::Value(value("mobile")),
                                         kit::Value(value("email"))});
  const double screenHeight = kit::DeviceProfile::current().screenHeight();
  DeatilInfoTextView_ = std::make_shared<kit::TextView>(kit::Rect{20, 150, w - 40, screenHeight - 254});
  DeatilInfoTextView_->setBackgroundColor(kit::Color::clear());
  // The text view serves for display, and taps are handled by the recognizer added below.
  DeatilInfoTextView_->setEditable(false);
  DeatilInfoTextView_->setShowsVerticalScrollIndicator(false);
  DeatilInfoTextView_->setShowsHorizontalScrollIndicator(false);
  DeatilInfoTextView_->setTextAlignment(kit::TextAlignment::Left);
  DeatilInfoTextView_->setAttributedText(kit::AttributedString(detailStr_, cardLooks()));
  DeatilInfoTextView_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    auto screen = weak.lock();
    if (!screen) return;
    if (auto line = screen->cardLineAt(tap.locationInView(screen->DeatilInfoTextView_.get())))
      screen->tapCardLine(*line);
  }));
  view()->addSubview(DeatilInfoTextView_);
}

// A value that wraps (a long department) takes more than one drawn line,
// so each line of the card is measured as it is laid out.
std::optional<std::size_t> AdressDetailViewController::cardLineAt(kit::Point point) const {
  const kit::Rect area = DeatilInfoTextView_->textRect();
  const double y = point.y - area.origin.y;  // the point is in content coordinates
  if (y < 0) return std::nullopt;
  double top = 0;
  std::size_t start = 0;
  for (std::size_t line = 0;; ++line) {
    const auto end = detailStr_.find('\n', start);
    const std::string text = detailStr_.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty line still takes up one drawn line, so it counts as at least one.
    top += std::max(1, kit::TextMeasure::numberOfLines(kit::AttributedString(text, cardLooks()), area.width())) *
           kLineHeight;
    if (y < top) return line;
    // The last line has been passed, so the tap fell below the text.
    if (end == std::string::npos) return std::nullopt;
    start = end + 1;
  }
}

// An empty number or address opens nothing, and the remaining lines have no action.
void AdressDetailViewController::tapCardLine(std::size_t line) {
  if (line == kMobileLine && !value("mobile").empty())
    kit::Application::shared().openURL("tel:" + value("mobile"));
  else if (line == kMailLine && !value("email").empty())
    kit::Application::shared().openURL("mailto:" + value("email"));
}

void AdressDetailViewController::back() {
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}

void AdressDetailViewController::lookPhoto() {
  auto viewer = PicDetailViewController::initWithNibName_bundle(std::string(PicDetailViewController::kNibName), std::nullopt);
  // Passes on the image on display at the moment of the tap, which is the placeholder for a person
  // without a photo.
  viewer->setDetailImage(PeopleImageImg_->image());
  viewer->setHidesBottomBarWhenPushed(true);
  viewer->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  presentViewController_animated_completion(viewer, true, nullptr);
}
