// Page 2: the locked span with its countdown, the subject and participants
// form, and the commit that books the locked span.
#include "meetingrooms/KLOBookMeetingRoomViewController.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "meetingrooms/KLMRCustomToastView.h"
#include "shell/AppDelegate.h"
#include "shell/KLOUIHelper.h"
#include "shell/UILabelCustomer.h"
#include "shell/warningColumn.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/Window.h"

namespace {

// Header 88, two rows of 45 and footer 85 make 263, which fits the table height of 270. Scrolling
// is off, so a taller row or a third one needs a larger kTableHeight.
constexpr double kRowHeight = 45, kTableHeight = 270, kHeaderHeight = 88, kFooterHeight = 85;
constexpr const char* kTopicEmpty = "会议主题不能为空";
constexpr const char* kTopicShort = "会议主题过短，应为5-20个字符";
constexpr const char* kTopicLong = "会议主题过长，应为5-20个字符";
constexpr const char* kCountEmpty = "参与人数不能为空";
constexpr const char* kCountRange = "参与人数应为1-9999人";

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }
double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }
double screenHeight() { return kit::DeviceProfile::current().screenHeight(); }
kit::Value textOrEmpty(const std::optional<std::string>& text) { return kit::Value(text.value_or("")); }

// 1 to 9999 written in digits only.
bool isParticipantCount(const std::string& text) {
  // The length is capped before the conversion, so intValue never meets a long run of digits.
  if (text.empty() || text.size() > KLOBookMeetingRoomViewController::kParticipantsMaxDigits) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  // "0" and "0000" pass the digit test and are turned down here; "007" counts as 7.
  return kit::intValue(text) > 0;
}

}  // namespace

// The table starts one page height down in scrollView_, below the room information, so
// roomInfoViewHeight_ must be settled before this runs.
void KLOBookMeetingRoomViewController::createFillInfoTableView() {
  const double w = screenWidth();
  // tbFrame_ is the resting place of the table. The keyboard handlers compute the lift from it and
  // return to it, so it must not take on a lifted position.
  tbFrame_ = kit::Rect(0, pageHeight() + roomInfoViewHeight_, w, kTableHeight);
  // The number of titles is also the number of rows, and it enters the keyboard lift. The subject
  // must stay first, because the cell builder treats row 0 as the subject.
  tableViewTitleArray_ = {"会议主题:", "参与人数:"};
  fillInfoTableView_ = std::make_shared<kit::TableView>(tbFrame_, kit::TableViewStyle::Plain);
  fillInfoTableView_->setTableHeaderView(createTableViewHeaderView());
  fillInfoTableView_->setTableFooterView(createTableViewFooterView());
  fillInfoTableView_->setSeparatorColor(kit::Color::clear());
  fillInfoTableView_->setScrollEnabled(false);
  auto self = selfAs<KLOBookMeetingRoomViewController>();
  fillInfoTableView_->setDataSource(self);
  fillInfoTableView_->setDelegate(self);
  scrollView_->addSubview(fillInfoTableView_);
  fillInfoTableView_->reloadData();
}

// Builds the labels that the lock code fills later: bookingTimeLabel_ once a span is locked,
// minuteLabel_ and secondLabel_ on each tick.
std::shared_ptr<kit::View> KLOBookMeetingRoomViewController::createTableViewHeaderView() {
  const double w = screenWidth();
  auto header = std::make_shared<kit::View>(kit::Rect(0, 0, w, kHeaderHeight));
  header->setBackgroundColor(kit::Color::whiteColor());
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, kHeaderHeight - 0.5, w, 0.5), "#dddddd",
                                                          *header);
  // The text is a placeholder until lockSucceeded writes the locked day and span.
  bookingTimeLabel_ = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(11, 18, 240, 18), std::string("5月7日 16:00-17:00"), 18, kit::TextAlignment::Left,
      PublicMethods::getSkinColor());
  header->addSubview(bookingTimeLabel_);
  // The caption "请在 _ 分 _ 秒内完成填写,否则将取消锁定" with the two counters in
  // its gaps, laid out piece by piece so they fit whatever the font.
  double x = 11;
  // x is the running left edge shared by both helpers. A word 24 wide placed at 11 moves x to 38,
  // its width plus a gap of 3.
  auto words = [&](const char* text) {
    auto l = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
        kit::Rect(), std::string(text), 12, kit::TextAlignment::Left, hex("#b3b3b3"));
    l->sizeToFit();
    l->setFrame({x, 54, l->frame().width(), 14});
    header->addSubview(l);
    x += l->frame().width() + 3;
  };
  // A counter has a fixed width, unlike the words, because its digits change while the words after
  // it stay where they were laid out. It returns the label so that the caller can keep it.
  auto counter = [&](double width, const char* text) {
    auto l = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(kit::Rect(x, 48, width, 23), std::string(text),
                                                                        12, kit::Color::whiteColor());
    l->setBackgroundColor(hex("#808080"));
    l->layer().cornerRadius = 3;
    l->setClipsToBounds(true);
    header->addSubview(l);
    x += width + 3;
    return l;
  };
  words("请在");
  // "5" and "00" are the same start values that countingDownDataInit writes.
  minuteLabel_ = counter(27, "5");
  words("分");
  secondLabel_ = counter(35, "00");
  words("秒内完成填写,否则将取消锁定");
  return header;
}

std::shared_ptr<kit::View> KLOBookMeetingRoomViewController::createTableViewFooterView() {
  const double w = screenWidth();
  auto footer = std::make_shared<kit::View>(kit::Rect(0, 0, w, kFooterHeight));
  footer->setBackgroundColor(kit::Color::whiteColor());
  commitBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  commitBtn_->setFrame({(w - 115) / 2, 25, 115, 40});
  commitBtn_->setTitle_forState(std::string("提交预定"), kit::ControlStateNormal);
  commitBtn_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  commitBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(16));
  commitBtn_->setBackgroundImage_forState(kit::Image::imageNamed("btn255x80.png"), kit::ControlStateNormal);
  // The bundled image set above stays in place when the skin has none of its own.
  if (auto skinned = PublicMethods::imageWithImageName_fromePath("btn255x80@2x", PublicMethods::setSkin()))
    commitBtn_->setBackgroundImage_forState(skinned, kit::ControlStateNormal);
  // The page owns the button, so a strong capture in the button's action would form a cycle and
  // keep the page alive.
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  commitBtn_->addTarget_action_forControlEvents(
      this, [weak](kit::Control&) { if (auto self = weak.lock()) self->toCommitBookingRoom(); },
      kit::ControlEventTouchUpInside);
  footer->addSubview(commitBtn_);
  return footer;
}

// ---- rows ---------------------------------------------------------------------------------

long KLOBookMeetingRoomViewController::tableView_numberOfRowsInSection(kit::TableView&, long) {
  return static_cast<long>(tableViewTitleArray_.size());
}

double KLOBookMeetingRoomViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  return kRowHeight;
}

std::shared_ptr<kit::TableViewCell> KLOBookMeetingRoomViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  // Each row has its own identifier, so the subject cell can never be handed out for the
  // participants row.
  const std::string identifier = "fillCell" + std::to_string(indexPath.row);
  // A reused cell comes back as it was left, with the user's text, and its field is not added to
  // inputsArray_ a second time.
  if (auto reused = tableView.dequeueReusableCellWithIdentifier(identifier)) return reused;
  const double w = screenWidth();
  auto cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Default, identifier);
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  auto& content = *cell->contentView();
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 44.5, w, 0.5), "#dddddd", content);
  auto star = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(11, 13, 8, 17), std::string("*"), 14, kit::TextAlignment::Left, hex("#fe3c3c"));
  content.addSubview(star);
  auto title = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(19, 13, 0, 17), tableViewTitleArray_.at(static_cast<std::size_t>(indexPath.row)), 14,
      kit::TextAlignment::Left, hex("#4c4c4c"));
  title->sizeToFit();
  // sizeToFit gives the title its width, then the frame centres it in the row. The field takes
  // what remains: with a title 60 wide it starts at 19 + 60 + 23 = 102, and on a screen 320 wide
  // it is 208 wide, ending 10 before the edge.
  title->setFrame({19, (kRowHeight - title->frame().height()) / 2, title->frame().width(), title->frame().height()});
  content.addSubview(title);
  const double fieldX = title->frame().maxX() + 23;
  auto field = std::make_shared<kit::TextField>(kit::Rect(fieldX, 2, w - 10 - fieldX, 44));
  field->setFont(kit::Font::systemFontOfSize(14));
  field->setTextColor(hex("#4c4c4c"));
  field->setDelegate(selfAs<kit::TextFieldDelegate>());
  // The defaults go into meetingTopic_ and partnersCount_ as well as into the fields. The commit
  // reads these members, so without them a form the user never touched would be refused as empty.
  if (indexPath.row == 0) {
    // The default subject is not shortened. With a long user or room name it can exceed the limit,
    // and the commit then asks the user to shorten it.
    const std::string topic = kit::format(
        "%@预定了%@会议室", {kit::Value(KTLOUserBasicInfo::shareUserInfo().realName()), kit::Value(name_)});
    field->setText(topic);
    field->setTag(kSubjectFieldTag);
    meetingTopic_ = topic;
  } else {
    field->setKeyboardType(kit::KeyboardType::NumberPad);
    field->setText(std::string("10"));
    partnersCount_ = std::string("10");
  }
  content.addSubview(field);
  // The order of this list matters: subjectField takes the first entry and participantsField the
  // last, so row 0 has to be built before row 1.
  inputsArray_.push_back(field);
  return cell;
}

// Null until the table has built its first cell, so callers must test the result.
std::shared_ptr<kit::TextField> KLOBookMeetingRoomViewController::subjectField() const {
  return inputsArray_.empty() ? nullptr : inputsArray_.front();
}

// While only one cell has been built this is the same field as subjectField.
std::shared_ptr<kit::TextField> KLOBookMeetingRoomViewController::participantsField() const {
  return inputsArray_.empty() ? nullptr : inputsArray_.back();
}

// ---- editing ------------------------------------------------------------------------------

// A subject beyond 20 characters is kept as typed or pasted, never cut
// silently: ending its editing and the commit say it is too long.
bool KLOBookMeetingRoomViewController::textField_shouldChangeCharactersInRange_replacementString(kit::TextField&,
                                                                                                kit::Range,
                                                                                                const std::string&) {
  return true;
}

void KLOBookMeetingRoomViewController::textFieldContentChanged() {
  auto subject = subjectField();
  auto participants = participantsField();
  // Nothing is judged until both fields and the button exist.
  if (!subject || !participants || !commitBtn_) return;
  // Both texts are cut to their maximum before the test, so an overlong subject leaves the button
  // enabled and the commit can say what is wrong. A disabled button therefore means a subject that
  // is too short or a count that is not above zero.
  const std::string topic = kit::substringToIndex(subject->text(), kSubjectMaxLength);
  const std::string count = kit::substringToIndex(participants->text(), kParticipantsMaxDigits);
  const std::size_t length = kit::utf16Length(topic);
  commitBtn_->setEnabled(length >= kSubjectMinLength && length <= kSubjectMaxLength && kit::intValue(count) > 0);
}

// Return only gives up the focus; storing and checking the text is left to textFieldDidEndEditing.
bool KLOBookMeetingRoomViewController::textFieldShouldReturn(kit::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void KLOBookMeetingRoomViewController::textFieldDidEndEditing(kit::TextField& field) {
  if (field.tag() == kSubjectFieldTag) {
    // The text is stored whatever its length. The toasts below only inform the user, and the
    // commit checks the stored value again before sending.
    meetingTopic_ = field.text();
    // Length is counted in UTF-16 units, so an emoji outside the basic plane counts as two. By the
    // limits named in the messages, 4 units are too short and 21 too long.
    if (field.text().empty())
      toast(1, std::string(kTopicEmpty));
    else if (kit::utf16Length(field.text()) < kSubjectMinLength)
      toast(1, std::string(kTopicShort));
    else if (kit::utf16Length(field.text()) > kSubjectMaxLength)
      toast(1, std::string(kTopicLong));
    return;
  }
  // Only an empty count is reported here; digits and range are checked by isParticipantCount at
  // the commit.
  partnersCount_ = field.text();
  if (field.text().empty())
    toast(1, std::string(kCountEmpty));
  else
    field.resignFirstResponder();
}

// ---- keyboard -----------------------------------------------------------------------------

void KLOBookMeetingRoomViewController::keyboardWillShown(const kit::Notification& notification) {
  // The keyboard may show before the form has been built, and then there is nothing to move.
  if (!fillInfoTableView_) return;
  const kit::Value& frame = notification.userInfo[kit::notifications::kKeyboardFrameEndKey];
  // Without an end frame the keyboard's top is unknown, so the table stays where it is.
  if (!frame.isDictionary()) return;
  const double keyboardTop = kit::doubleOf(frame["y"]);
  const double rows = static_cast<double>(tableViewTitleArray_.size());
  // A negative gap is how far the keyboard reaches over the form. With the keyboard's top at 352,
  // a room view of 100 and two rows, 352 - 64 - (100 + 90 + 65 + 60) = -27, so the table rises by
  // 27.
  const double gap = keyboardTop - 64 - (roomInfoViewHeight_ + rows * kRowHeight + 65 + 60);
  if (gap >= 0) return;
  // The lift starts from the resting frame, not the current one, so a second notification, such as
  // for a taller keyboard, replaces the first lift instead of adding to it.
  kit::Rect lifted = tbFrame_;
  lifted.origin.y += gap;
  // The animation block holds the table itself and does not refer back to the page.
  auto table = fillInfoTableView_;
  kit::Animation::animateWithDuration_animations(0.25, [table, lifted] { table->setFrame(lifted); });
}

void KLOBookMeetingRoomViewController::keyboardWillHidden() {
  if (!fillInfoTableView_) return;
  // A table within one point of its resting place counts as not lifted, which spares a pointless
  // animation.
  if (std::abs(fillInfoTableView_->frame().y() - tbFrame_.y()) <= 1) return;
  auto table = fillInfoTableView_;
  const kit::Rect rest = tbFrame_;
  kit::Animation::animateWithDuration_animations(0.25, [table, rest] { table->setFrame(rest); });
}

// ---- commit -------------------------------------------------------------------------------

void KLOBookMeetingRoomViewController::toCommitBookingRoom() {
  // Ending the editing comes first: it lets textFieldDidEndEditing store the focused field's text,
  // and the checks below read only the stored values.
  view()->endEditing(true);
  if (!meetingTopic_) {
    toast(1, std::string(kTopicEmpty));
    return;
  }
  // The checks run from subject to count and stop at the first failure, so the user gets one
  // message at a time.
  const std::size_t length = kit::utf16Length(*meetingTopic_);
  if (length < kSubjectMinLength) {
    toast(1, std::string(kTopicShort));
    return;
  }
  // The server gets nothing longer; the text stays for the user to shorten.
  if (length > kSubjectMaxLength) {
    toast(1, std::string(kTopicLong));
    return;
  }
  if (!partnersCount_ || partnersCount_->empty()) {
    toast(1, std::string(kCountEmpty));
    return;
  }
  // Catches what the number pad alone cannot rule out, such as a pasted "12a", and a plain "0".
  if (!isParticipantCount(*partnersCount_)) {
    toast(1, std::string(kCountRange));
    return;
  }
  // Room, day and span are not sent. The order code that lockSucceeded stored stands for them, so
  // the commit depends on a lock having been granted.
  const kit::Value body = kit::Value::dictionary({
      {"source", textOrEmpty(source_)},
      {"meetingOrderCode", textOrEmpty(mROrderCode_)},
      {"subject", textOrEmpty(meetingTopic_)},
      {"participants", textOrEmpty(partnersCount_)},
      {"userName", textOrEmpty(KTLOUserBasicInfo::shareUserInfo().userName())},
  });
  // Disabled until the answer comes, so a second tap cannot send the same booking twice. Both
  // completions enable it again, and a new way out of them must do so too.
  commitBtn_->setEnabled(false);
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("正在预定中..."), view(), 0);
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // The button is captured strongly and the page weakly: the button can be enabled again in any
  // case, while a pending request does not keep the page alive.
  auto button = commitBtn_;
  auto request = KTLOChainRequest::initWithDictionary(parametersFor("supplyMeetRoom", body));
  request->startWithCompletionBlockWithSuccess_failure(
      [weak, button](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        // If the page is gone, the reply is dropped without any message.
        if (auto self = weak.lock()) {
          self->dismissToasts();
          switch (kindOf(reply)) {
            case ReplyKind::Valid: self->commitSucceeded(); break;
            case ReplyKind::ServerError: self->toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"])); break;
            case ReplyKind::NotDictionary: self->toast(1, std::string(kNetworkTip)); break;
          }
        }
        button->setEnabled(true);
      },
      [weak, button](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock()) {
          self->dismissToasts();
          self->toast(1, std::string(kNetworkTip));
        }
        button->setEnabled(true);
      });
}

// Closes the flow after a booking: marks it, shows the success animation and leaves the page when
// that animation ends.
void KLOBookMeetingRoomViewController::commitSucceeded() {
  // From here on back() leaves without asking and releaseOnLeaving sends nothing; otherwise
  // leaving would ask the server to release the span just booked.
  booked_ = true;
  const double w = screenWidth(), h = screenHeight();
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // The flag lives on the heap because the callback outlasts this method. It lets only the first
  // call act, since a second pop would take another page off the stack.
  auto closed = std::make_shared<bool>(false);
  // Centred on the screen: at 320 by 568 the view's origin is (70, 169).
  successfulViewGIF_ = KLMRCustomToastView::initGIFImageWithFrame_gifImageName_tips_disappear(
      kit::Rect((w - 180) / 2, (h - 230) / 2, 180, 230), "metting_success_6", "预定成功",
      [weak, closed](KLMRCustomToastView& toast) {
        if (*closed) return;
        *closed = true;
        // The view hangs on the application's window, so popping the page would not take it away;
        // it has to be removed here.
        toast.removeFromSuperview();
        if (auto self = weak.lock())
          if (auto* nav = self->navigationController()) nav->popViewControllerAnimated(true);
      });
  if (auto app = AppDelegate::shared())
    if (auto window = app->window()) window->addSubview(successfulViewGIF_);
  // Without this the timer would run on under the animation and could report an expired lock for a
  // booked room.
  stopCountingDown();
}
