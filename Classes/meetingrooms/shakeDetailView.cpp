/*
 * Builds the card that offers one free room, fills it from a search reply and sends the booking.
 * The factory lays out the views once; showSDetailWithInfo then stores an offer and may be called
 * again to replace it. shakeInfo_ is both the source of the request's fields and the sign that
 * there is something to book, while reserving_ marks a request in flight. However a booking ends,
 * control passes through confirmSuccessOrFailed, which clears that mark and tells the shared shake
 * page. The retain days and the work place have to be set before the user confirms, since the
 * request sends whatever those two fields hold.
 */
#include "meetingrooms/shakeDetailView.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/Strings.h"
#include "meetingrooms/ShakeBaseView.h"
#include "shell/UILabelCustomer.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextMeasure.h"
#include "ui/Window.h"

namespace {

constexpr double kBadgeSize = 30;
constexpr double kBadgeClearance = 2;

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
// A value that has no text form becomes "", so labels and toasts can take server fields without
// checking them first.
std::string textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v).value_or(""); }

// An index past the end gives "" instead of reading outside the vector, so a short or malformed
// time yields empty parts.
std::string pieceAt(const std::vector<std::string>& pieces, std::size_t i) { return i < pieces.size() ? pieces[i] : ""; }

// The date and the time of "yyyy-MM-dd HH:mm[:ss]".
std::pair<std::string, std::string> dateAndTime(const std::string& time) {
  const auto blank = time.find(' ');
  // Without a blank the whole text counts as the date and the time stays empty.
  if (blank == std::string::npos) return {time, ""};
  return {time.substr(0, blank), time.substr(blank + 1)};
}

// Shared look of the card's buttons. The caller adds the button to a view and may override what is
// set here, as the round badge does with the font and the corner radius.
std::shared_ptr<kit::Button> cardButton(const kit::Rect& frame, const char* title, const kit::Color& titleColor) {
  auto button = std::make_shared<kit::Button>(frame);
  button->setTitle_forState(std::string(title), kit::ControlStateNormal);
  button->setTitleColor_forState(titleColor, kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(16));
  button->layer().cornerRadius = 2;
  button->setClipsToBounds(true);
  return button;
}

}  // namespace

// Sets the frame only. The labels and buttons stay null until build() has run, so a card has to
// come from initWithFrame_withDetailInfo before an offer is shown on it.
shakeDetailView::shakeDetailView(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<shakeDetailView> shakeDetailView::initWithFrame_withDetailInfo(const kit::Rect& frame,
                                                                               const kit::Value&) {
  // build() asks self() for the card's shared pointer, so it runs after make has created the card
  // and not inside the constructor.
  auto card = make<shakeDetailView>(frame);
  card->build();
  return card;
}

void shakeDetailView::build() {
  setBackgroundColor(kit::Color::whiteColor());
  layer().cornerRadius = 5;
  const double w = bounds().width();
  const kit::Color ink = hex("#4c4c4c");

  headerBgView_ = std::make_shared<kit::View>(kit::Rect(15, 15, w - 30, 110));
  headerBgView_->layer().borderWidth = 0.5;
  headerBgView_->layer().borderColor = hex("#d8d8d8");
  headerBgView_->layer().cornerRadius = 2;
  addSubview(headerBgView_);
  // Positions below are relative to the header box, not to the card. With w = 280 the box is 250
  // wide: the city label takes 119 from x = 6, and the date and time column starts at 125.
  const double inner = w - 30;
  cityLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(6, 10, inner / 2 - 6, 58),
                                                                         std::string("会议室"), 24, ink);
  cityLab_->setNumberOfLines(2);
  cityLab_->setAdjustsFontSizeToFitWidth(true);
  // A long name first wraps to two lines and may then shrink to 24 * 0.6 = 14.4 points.
  cityLab_->setMinimumScaleFactor(0.6);
  dateLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(inner / 2, 18, inner / 2 - 6, 18),
                                                                         std::string("今天"), 14, ink);
  timeLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(inner / 2, 42, inner / 2 - 6, 18),
                                                                         std::string("--:--"), 14,
                                                                         PublicMethods::getSkinColor());
  localImg_ = std::make_shared<kit::ImageView>(kit::Image::imageNamed("m_local.png"));
  localImg_->setFrame(kit::Rect(10, 80, 10, 14));
  meetroomInfoLab_ = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(26, 78, inner - 34, 18), std::string(), 14, kit::TextAlignment::Left, ink);
  meetroomInfoLab_->setAdjustsFontSizeToFitWidth(true);
  meetroomInfoLab_->setMinimumScaleFactor(0.7);
  for (const auto& v : std::initializer_list<std::shared_ptr<kit::View>>{cityLab_, dateLab_, timeLab_, localImg_,
                                                                          meetroomInfoLab_})
    headerBgView_->addSubview(v);

  retainLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(0, 140, w, 30),
                                                                           std::string(kRemainText), 14, ink);
  // The badge stands over the blanks between "剩余" and "个". Eight blanks of
  // this font are narrower than the badge, so they are spaced out until the
  // badge clears both characters by kBadgeClearance.
  const kit::Font font = kit::Font::systemFontOfSize(14);
  const std::string head = "剩余", blanks = "        ";
  const double blanksWidth = kit::TextMeasure::sizeWithFont(blanks, font).width;
  const double wanted = kBadgeSize + 2 * kBadgeClearance;
  kit::TextAttributes plain;
  plain.font = font;
  plain.foregroundColor = ink;
  kit::AttributedString remain(kRemainText, plain);
  // The kern is shared out over the eight blanks: if they measure 26, each gets (34 - 26) / 8 = 1,
  // which widens the gap to the wanted 34. Blanks that are already wide enough stay as they are.
  if (blanksWidth < wanted) {
    kit::TextAttributes spaced;
    spaced.kern = (wanted - blanksWidth) / static_cast<double>(blanks.size());
    // This range counts characters, so "剩余" is 2 long, whereas the substr below counts the bytes
    // of a std::string, where head.size() is 6 in UTF-8. Changing the text means adjusting both.
    remain.addAttributes_range(spaced, {2, blanks.size()});  // after the two characters of "剩余"
  }
  retainLab_->setAttributedText(remain);
  addSubview(retainLab_);
  const double line = kit::TextMeasure::sizeOfText(remain, {w, 30}).width;
  const double headWidth = kit::TextMeasure::sizeWithFont(head, font).width;
  const double tailWidth = kit::TextMeasure::sizeWithFont(std::string(kRemainText).substr(head.size() + blanks.size()), font).width;
  // The gap is what remains of the measured line once the texts on either side are taken off, so
  // it includes the kerning.
  const double gap = line - headWidth - tailWidth;
  // Left edge of the centred line, plus the first word, plus half of the spare room in the gap. A
  // gap of 34 leaves (34 - 30) / 2 = 2 on each side of the badge. This holds only while the label
  // centres its text.
  const double badgeX = (w - line) / 2 + headWidth + (gap - kBadgeSize) / 2;
  retaincountBtn_ = cardButton(kit::Rect(badgeX, 140, kBadgeSize, kBadgeSize), "0", hex("#ffffff"));
  retaincountBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(12));
  // Half the side length turns the square button into a circle, replacing the radius of 2 from
  // cardButton.
  retaincountBtn_->layer().cornerRadius = kBadgeSize / 2;
  retaincountBtn_->setBackgroundColor(PublicMethods::getSkinColor());
  // The badge is a button only for its looks; it must not react to touches.
  retaincountBtn_->setUserInteractionEnabled(false);
  addSubview(retaincountBtn_);
  continueLab_ = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(0, 180, w, 20),
                                                                             std::string(kContinueText), 14, hex("#808080"));
  addSubview(continueLab_);

  // Three margins of 10 are taken off before halving: with w = 280 each button is 125 wide, at x =
  // 10 and x = 145, and the second ends 10 before the edge.
  const double bw = (w - 30) / 2;
  cancleBtn_ = cardButton(kit::Rect(10, 225, bw, 40), "放弃", hex("#262626"));
  cancleBtn_->layer().borderWidth = 0.5;
  cancleBtn_->layer().borderColor = hex("#808080");
  confirmBtn_ = cardButton(kit::Rect(20 + bw, 225, bw, 40), "立即预定", hex("#ffffff"));
  confirmBtn_->setBackgroundColor(PublicMethods::getSkinColor());
  // The card owns its buttons and they own these blocks, so a strong pointer here would form a
  // cycle and the card would never be freed.
  std::weak_ptr<shakeDetailView> weak = std::static_pointer_cast<shakeDetailView>(self());
  cancleBtn_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->cancleMeetingroom(static_cast<kit::Button&>(sender));
      },
      kit::ControlEventTouchUpInside);
  confirmBtn_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto self = weak.lock()) self->confirmMeetingroom(static_cast<kit::Button&>(sender));
      },
      kit::ControlEventTouchUpInside);
  addSubview(cancleBtn_);
  addSubview(confirmBtn_);
  addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& tap) {
    if (auto self = weak.lock()) self->tapBG(tap);
  }));
}

// ---- the offer ------------------------------------------------------------------------------

std::string shakeDetailView::dateStrWithfullStr(const std::string& time) {
  // "2030-05-06 09:30:00" splits into 2030, 05 and 06 and gives "今天 05/06"; the year is dropped.
  const auto pieces = kit::split(dateAndTime(time).first, "-");
  return "今天 " + pieceAt(pieces, 1) + "/" + pieceAt(pieces, 2);
}

std::string shakeDetailView::timeStrWithfullStr(const std::string& time) {
  // "09:30:00" gives "09:30", so seconds are dropped whether or not they were sent. An empty time
  // leaves just ":".
  const auto pieces = kit::split(dateAndTime(time).second, ":");
  return pieceAt(pieces, 0) + ":" + pieceAt(pieces, 1);
}

void shakeDetailView::showSDetailWithInfo(const kit::Value& content) {
  // A reply without a reservation stores an empty dictionary, never null or another type.
  // confirmMeetingroom relies on that, since a count of 0 means there is nothing to book.
  shakeInfo_ = content["reservation"].isDictionary() ? content["reservation"] : kit::Value::dictionary();
  cityLab_->setText(textOf(shakeInfo_["name"]));
  meetroomInfoLab_->setText(textOf(shakeInfo_["position"]));
  // The number of free rooms sits beside the reservation in the reply, not inside it.
  retaincountBtn_->setTitle_forState(textOf(content["meetCount"]), kit::ControlStateNormal);
  const std::string start = textOf(shakeInfo_["startTime"]);
  dateLab_->setText(dateStrWithfullStr(start));
  timeLab_->setText(timeStrWithfullStr(start) + "-" + timeStrWithfullStr(textOf(shakeInfo_["endTime"])));
}

void shakeDetailView::cancleMeetingroom(kit::Button&) {
  // Removes the view that contains the card, and so the card with it. A card that is in no view is
  // left alone. A booking already sent is not cancelled by this.
  if (auto* overlay = superview()) overlay->removeFromSuperview();
}

// ---- booking --------------------------------------------------------------------------------

void shakeDetailView::confirmMeetingroom(kit::Button&) {
  // One booking per offer: not while one is under way, not once it is booked.
  if (reserving_ || shakeInfo_.count() == 0) return;
  // Set before the request starts, so that a second tap is refused while the first is still
  // waiting.
  reserving_ = true;
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("预定中..."),
                                                                      kit::Application::shared().keyWindow(), 2);
  kit::Value body = kit::Value::dictionary();
  // Just these fields of the offer are sent; a missing or null one is left out of the body instead
  // of being sent empty.
  for (const char* key : {"source", "code", "startTime", "endTime", "subject", "participants"})
    if (shakeInfo_.contains(key) && !shakeInfo_[key].isNull()) body.set(key, shakeInfo_[key]);
  body.set("ableReserveDays", kit::Value(retainDays_));
  body.set("workplaceCode", kit::Value(workPlace_));
  // Strong on purpose, unlike the button blocks: the reply must still reach the card if the
  // overlay has been taken off meanwhile. The hold lasts as long as the request keeps its blocks.
  auto me = std::static_pointer_cast<shakeDetailView>(self());
  KTLOChainRequest::initWithDictionary(ShakeBaseView::parametersFor("shookReserve", body))
      ->startWithCompletionBlockWithSuccess_failure(
          [me](const std::shared_ptr<KTLOBaseRequest>& done) { me->reserveReply(done->responseDataDict()); },
          [me](const std::shared_ptr<KTLOBaseRequest>&) { me->failWithToast(ShakeBaseView::kFailedRequest); });
}

// The checks run from the outside in: the reply must be a dictionary before an error code or
// message can be read from it.
void shakeDetailView::reserveReply(const kit::Value& reply) {
  const auto check = KTLONetworkUtilityHelper::isValidData(reply);
  if (check == KTLONetworkUtilityHelper::kNotADictionary) {
    failWithToast(ShakeBaseView::kBrokenReply);
    return;
  }
  // Any error code is a failure, not only 1: a refused booking never shows as booked.
  if (check == KTLONetworkUtilityHelper::kErrorCode) {
    failWithToast(textOf(reply["errorMsg"]));
    return;
  }
  // Emptying the offer is what blocks a second booking. The failure paths leave it in place, so
  // the user can tap again to retry.
  shakeInfo_ = kit::Value::dictionary();
  confirmSuccessOrFailed(true);
}

void shakeDetailView::failWithToast(const std::string& text) {
  // Ending the booking comes first because it dismisses the loading hint; the toast goes up only
  // after that dismissal.
  confirmSuccessOrFailed(false);
  ShakeBaseView::toast(text);
}

void shakeDetailView::confirmSuccessOrFailed(bool success) {
  // Needed on success and on failure alike: if it stayed true, confirmMeetingroom would refuse
  // each later offer shown on this card.
  reserving_ = false;
  warningColumn::dissMissHUDFromPlace(kit::Application::shared().keyWindow());
  ShakeBaseView::shareShakePage().showStatesWithType_states(1, success);
}
