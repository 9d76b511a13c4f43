/*
 * Builds the two-page booking screen for a meeting room, asks the server for the room's data and
 * turns a span picked on the dial into a lock request. Construction starts the room request; its
 * reply goes through the notification centre to roomInfoDataBack, which stores the data and then
 * makes the tabs, strips, dial and form. Choosing another date repeats that round with the same
 * request dictionary. Views with fixed content are made in viewDidLoad, those that need room data
 * after a valid reply. Both pages lie one above the other in a scroll view that moves by code, and
 * callbacks hold the screen weakly.
 */
#include "meetingrooms/KLOBookMeetingRoomViewController.h"

#include <algorithm>
#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/Timer.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/CustomBookingTimeView.h"
#include "meetingrooms/GraphicTestView.h"
#include "meetingrooms/KLOBookMeetingRoomDetailDataModel.h"
#include "shell/KLOCustomTapViewSegment.h"
#include "shell/KLOUIHelper.h"
#include "shell/UILabelCustomer.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"
#include "ui/TableView.h"

namespace {

double screenWidth() { return kit::DeviceProfile::current().screenWidth(); }
double screenHeight() { return kit::DeviceProfile::current().screenHeight(); }

kit::Color hex(const char* text) { return KTLOBaseUtilityHelper::colorWithHexString(std::string(text)); }

// Returns a label already sized to its text, with its origin still at zero. Callers read the
// measured width and height from its frame to place it, so the text must be final when it is made.
std::shared_ptr<kit::Label> label(const std::optional<std::string>& text, double size, const char* colour) {
  auto l = UILabelCustomer::labelWithFrame_title_fontSize_textAlignment_andTextColor(
      kit::Rect(), text, size, kit::TextAlignment::Left, hex(colour));
  l->sizeToFit();
  return l;
}

KLOBookMeetingRoomViewController::Text textOf(const kit::Value& value) {
  return KTLONetworkUtilityHelper::textOf(value);
}

// Keeps the order of the list but drops items that have no text, so the result can be shorter than
// the reply's list.
std::vector<std::string> spansOf(const kit::Value& list) {
  std::vector<std::string> spans;
  for (const auto& item : list.asArray())
    if (auto text = KTLONetworkUtilityHelper::textOf(item)) spans.push_back(*text);
  return spans;
}

// Stands in an empty text for a missing one, so that the key is present in the request dictionary
// either way.
kit::Value textOrEmpty(const std::optional<std::string>& text) { return kit::Value(text.value_or("")); }

}  // namespace

void KLOBookMeetingRoomViewController::registerClass() {
  static std::once_flag once;
  // The once flag makes repeated calls harmless: the factory is registered a single time.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "KLOBookMeetingRoomViewController",
        [](const std::string& initializer, const kit::Array& args) -> std::shared_ptr<kit::Object> {
          // The factory knows one initializer; another name yields no object. Without arguments
          // the screen starts from an empty dictionary, so code, date and the other entry fields
          // have no value.
          if (initializer != "initWithDictionary:") return nullptr;
          return initWithDictionary(args.empty() ? kit::Value::dictionary() : args.front());
        });
  });
}

KLOBookMeetingRoomViewController::KLOBookMeetingRoomViewController() = default;

// Undoes what may outlive the screen: the observers, the countdown timer and the pending
// background stop. Their owners are shared objects that would otherwise keep the entries after the
// screen is gone.
KLOBookMeetingRoomViewController::~KLOBookMeetingRoomViewController() {
  kit::NotificationCenter::defaultCenter().removeObserver(roomInfoToken_);
  for (auto token : shownTokens_) kit::NotificationCenter::defaultCenter().removeObserver(token);
  if (timer_) timer_->invalidate();
  if (backgroundStop_) kit::RunLoop::main().cancel(backgroundStop_);
}

std::shared_ptr<KLOBookMeetingRoomViewController> KLOBookMeetingRoomViewController::initWithDictionary(
    const kit::Value& dictionary) {
  auto screen = make<KLOBookMeetingRoomViewController>();
  // Both pages need the full height: no tab bar under them.
  screen->setHidesBottomBarWhenPushed(true);
  // The notification centre keeps the block, so a strong pointer in it would keep the screen alive
  // and its destructor, which removes the observer, would not run.
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = screen;
  // Set here and not in viewWillAppear, because the room request starts below and its reply may
  // come before the screen is first shown.
  screen->roomInfoToken_ = kit::NotificationCenter::defaultCenter().addObserver(
      screen.get(), kRoomInfoBack, [weak](const kit::Notification& note) {
        if (auto self = weak.lock()) self->roomInfoDataBack(note.object);
      });
  const double w = screenWidth(), h = screenHeight();
  // Small screens shrink the strips in proportion to the page. At 320 by 480 the page is 416 high:
  // the legend gets 416 / 504 * 40, about 33, the tip strip about 27.6 and the room strip about
  // 31. At 320 by 568 the legend gets exactly 40.
  screen->explationViewHeight_ = w == 320 ? (h - 64) / 504 * 40 : 51;
  screen->warmTipViewHeight_ = h == 480 ? (h - 64) / 603 * 40 : 40;
  screen->roomInfoViewHeight_ = h == 480 ? (h - 64) / 603 * 45 : 45;

  screen->code_ = textOf(dictionary["code"]);
  screen->name_ = textOf(dictionary["name"]);
  screen->fromStatus_ = textOf(dictionary["MRStatus"]);
  screen->showBookingTime_ = textOf(dictionary["firstFreeTime"]);
  screen->requestDateStr_ = textOf(dictionary["requestDate"]);
  screen->source_ = textOf(dictionary["source"]);
  screen->wcode_ = textOf(dictionary["wcode"]);

  // Kept as a member because the date tabs and the retry tap send it again; a tab changes just the
  // "date" entry.
  screen->requestRoomInfoDic_ = kit::Value::dictionary({
      {"code", textOrEmpty(screen->code_)},
      {"date", textOrEmpty(screen->requestDateStr_)},
      {"source", textOrEmpty(screen->source_)},
      {"wcode", textOrEmpty(screen->wcode_)},
      {"userName", textOrEmpty(KTLOUserBasicInfo::shareUserInfo().userName())},
  });
  // Has to come last: the request reads the dictionary filled above, and the observer must already
  // be in place for its reply.
  screen->requestRoomInfo(screen->requestRoomInfoDic_);
  return screen;
}

// Height of one page. The second page starts at this offset in the scroll view, so layout and
// scrolling both depend on it.
double KLOBookMeetingRoomViewController::pageHeight() const { return screenHeight() - 64; }

// ---- life cycle ---------------------------------------------------------------------------

void KLOBookMeetingRoomViewController::viewDidLoad() {
  FatherViewController::viewDidLoad();
  setTitle(std::string("会议室预定"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  // The stock back button gives way to an item of our own, so that a tap on it runs back() instead
  // of popping the screen directly.
  navigationItem()->setHidesBackButton(true);
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  auto hide = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->hideKeyboard();
  });
  // Lets touches go on to the view under the finger; otherwise the tap that hides the keyboard
  // would also swallow presses on buttons and fields.
  hide->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(hide);
  backItem_ = kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-back.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto self = weak.lock()) self->back();
      });
  navigationItem()->setLeftBarButtonItem(backItem_);
  starItem_ = kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-star.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto self = weak.lock()) self->clickFavouriate();
      });
  navigationItem()->setRightBarButtonItem(starItem_);
  // The view may be loaded by roomInfoDataBack, which has stored attention_ by then; the star made
  // just above must catch up with it.
  if (attention_ == "1") setStar(true);

  // Must come before the other builders, since they add their views to scrollView_.
  createBackgroundScrollView();
  createWarmTipsView();
  createStatusExplanationView();
  // On a 480 high screen two small round buttons turn the pages; other screens get a full-width
  // bar at the foot of both pages.
  if (screenHeight() == 480) {
    createTurnPageButtomFor4();
  } else {
    createFillingMeetingInfoView(0);
    createFillingMeetingInfoView(1);
  }
}

void KLOBookMeetingRoomViewController::viewWillAppear(bool animated) {
  FatherViewController::viewWillAppear(animated);
  auto& centre = kit::NotificationCenter::defaultCenter();
  // Dropping the old tokens first keeps the handlers from running twice should the screen appear
  // again without a disappearance in between.
  for (auto token : shownTokens_) centre.removeObserver(token);
  shownTokens_.clear();
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  shownTokens_.push_back(centre.addObserver(this, kit::notifications::kTextFieldTextDidChange,
                                            [weak](const kit::Notification&) {
                                              if (auto self = weak.lock()) self->textFieldContentChanged();
                                            }));
  // The handler's name says "will", but it is tied to the notification sent after the keyboard is
  // up; the hiding one below is likewise sent after the fact.
  shownTokens_.push_back(centre.addObserver(this, kit::notifications::kKeyboardDidShow,
                                            [weak](const kit::Notification& note) {
                                              if (auto self = weak.lock()) self->keyboardWillShown(note);
                                            }));
  shownTokens_.push_back(centre.addObserver(this, kit::notifications::kKeyboardDidHide,
                                            [weak](const kit::Notification&) {
                                              if (auto self = weak.lock()) self->keyboardWillHidden();
                                            }));
}

void KLOBookMeetingRoomViewController::viewWillDisappear(bool animated) {
  FatherViewController::viewWillDisappear(animated);
  // Also runs when another screen merely covers this one. Whether the screen has really been left
  // is decided in viewDidDisappear.
  stopCountingDown();
  auto& centre = kit::NotificationCenter::defaultCenter();
  for (auto token : shownTokens_) centre.removeObserver(token);
  shownTokens_.clear();
}

void KLOBookMeetingRoomViewController::viewDidDisappear(bool animated) {
  FatherViewController::viewDidDisappear(animated);
  auto* nav = navigationController();
  // Tells being covered from being left: a screen that is still in the navigation stack has
  // something pushed over it and may come back, so its lock stays. Without a navigation controller
  // it counts as left.
  const bool inStack = nav && std::any_of(nav->viewControllers().begin(), nav->viewControllers().end(),
                                          [this](const auto& screen) { return screen.get() == this; });
  if (inStack) return;
  left_ = true;
  releaseOnLeaving();
}

// ---- the server calls ---------------------------------------------------------------------

std::string KLOBookMeetingRoomViewController::outerBaseUrl() {
  // A stored address wins over the build setting, even if it is empty. It is read anew for each
  // request, so a changed setting takes effect with the next one.
  auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverWai");
  return stored ? *stored : kit::BuildSettings::get("ServerOuterBase");
}

kit::Value KLOBookMeetingRoomViewController::parametersFor(const std::string& messageName,
                                                           const kit::Value& requestDict) {
  return kit::Value::dictionary({
      {"requestDict", requestDict},
      {"baseUrl", kit::Value(outerBaseUrl())},
      {"messageName", kit::Value(messageName)},
  });
}

KLOBookMeetingRoomViewController::ReplyKind KLOBookMeetingRoomViewController::kindOf(const kit::Value& reply) {
  // A reply without keys is no reply.
  if (!reply.isDictionary() || reply.count() == 0) return ReplyKind::NotDictionary;
  // A dictionary with content that fails the validity check is a server error, which
  // requestRoomInfo answers with a retry tap; a reply that is no usable dictionary gets a
  // placeholder without one.
  return KTLONetworkUtilityHelper::isValidData(reply) == KTLONetworkUtilityHelper::kValid ? ReplyKind::Valid
                                                                                          : ReplyKind::ServerError;
}

std::shared_ptr<KTLOChainRequest> KLOBookMeetingRoomViewController::send(const std::string& messageName,
                                                                         const kit::Value& requestDict,
                                                                         ReplyBlock onReply, FailBlock onFailure) {
  // The blocks get the screen as a reference argument, so callers need not capture it themselves.
  // The pointer locked in the handler keeps the screen alive until the block has returned. The
  // request is handed back so that the caller can cancel it.
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  auto request = KTLOChainRequest::initWithDictionary(parametersFor(messageName, requestDict));
  request->startWithCompletionBlockWithSuccess_failure(
      [weak, onReply](const std::shared_ptr<KTLOBaseRequest>& done) {
        if (auto self = weak.lock()) onReply(*self, done->responseDataDict());
      },
      [weak, onFailure](const std::shared_ptr<KTLOBaseRequest>&) {
        if (auto self = weak.lock()) onFailure(*self);
      });
  return request;
}

void KLOBookMeetingRoomViewController::toast(int style, const Text& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), 1);
}

void KLOBookMeetingRoomViewController::dismissToasts() { warningColumn::dissMIssAllHUDFromePlace(view()); }

// ---- room information -----------------------------------------------------------------------

void KLOBookMeetingRoomViewController::requestRoomInfo(const kit::Value& dictionary) {
  // Uses viewIfLoaded because the first call comes from initWithDictionary; asking for view()
  // there would load the view before the opener has pushed the screen.
  KTLOBaseUtilityHelper::showLoadingOnSuperview(viewIfLoaded());
  // Cancels the request before it, so that after quick taps on two dates the reply for the first
  // does not replace that of the second.
  if (roomInfoRequest_) roomInfoRequest_->cancleRequest();
  // The tabs and the retry tap pass this very member in by reference. The conditional makes a
  // separate value first, so assigning it back is fine. Anything but a dictionary becomes an empty
  // one.
  requestRoomInfoDic_ = dictionary.isDictionary() ? dictionary : kit::Value::dictionary();
  // The user name is taken afresh for each request. Without one the key is removed, which also
  // clears the empty text put there by initWithDictionary.
  if (auto user = KTLOUserBasicInfo::shareUserInfo().userName())
    requestRoomInfoDic_.set("userName", kit::Value(*user));
  else
    requestRoomInfoDic_.remove("userName");
  // Makes the tap action for the placeholder. It reads requestRoomInfoDic_ when tapped, not when
  // made, so the retry asks for the date chosen by then.
  auto retry = [](KLOBookMeetingRoomViewController& self) {
    std::weak_ptr<KLOBookMeetingRoomViewController> weak = self.selfAs<KLOBookMeetingRoomViewController>();
    return [weak](const std::shared_ptr<kit::View>&) {
      if (auto screen = weak.lock()) screen->requestRoomInfo(screen->requestRoomInfoDic_);
    };
  };
  roomInfoRequest_ = send(
      "getMeetRoomInfo", requestRoomInfoDic_,
      [retry](KLOBookMeetingRoomViewController& self, const kit::Value& reply) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self.viewIfLoaded());
        switch (kindOf(reply)) {
          case ReplyKind::Valid:
            // A valid reply clears a placeholder left by an earlier failure; otherwise it would go
            // on covering the room's views.
            KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kPlaceholderTag, self.view());
            // Reaches roomInfoDataBack through the observer set in initWithDictionary, not by a
            // direct call.
            kit::NotificationCenter::defaultCenter().post(kRoomInfoBack, reply["content"]);
            break;
          case ReplyKind::ServerError:
            KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
                std::string("小LO开小差了，请点击重试"), retry(self), kPlaceholderTag, self.view());
            break;
          case ReplyKind::NotDictionary:
            // Passes no tap action here, unlike the server error above.
            KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(std::string("网络繁忙，请稍后再试"),
                                                                               nullptr, kPlaceholderTag, self.view());
            break;
        }
      },
      [](KLOBookMeetingRoomViewController& self) {
        KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(self.viewIfLoaded());
        KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(std::string("网络繁忙，请稍后再试"),
                                                                           nullptr, kPlaceholderTag, self.view());
      });
}

void KLOBookMeetingRoomViewController::roomInfoDataBack(const kit::Value& content) {
  // The room's name given by the opener is replaced by the one in the reply. The fields are stored
  // before the views are made, because the builders below read them.
  auto room = KLOBookMeetingRoomDetailDataModel::paraDataModelFromDictionary(content);
  name_ = textOf(room.name);
  position_ = textOf(room.position);
  people_ = textOf(room.people);
  projection_ = textOf(room.projection);
  video_ = textOf(room.video);
  phone_ = textOf(room.phone);
  attention_ = textOf(room.attention);
  freeTimeArray_ = spansOf(room.freeTimeList);
  busyTimeArray_ = spansOf(room.orderTimeList);
  datesArray_ = room.datesArray.value_or(std::vector<KLOMRDateDataModel>{});
  // As on the phone, the reply's views need the screen's own view.
  view();
  // The tabs are built once and stay through later replies, so the user's selection survives a
  // reload. This step may also fill requestDateStr_.
  if (!dateSegmentControl_) createDateSegments(datesArray_);
  if (attention_ == "1") setStar(true);
  // Keeps the wanted span if it is still free, otherwise takes the first free one. With
  // "09:00-10:00" wanted and just "10:00-11:00" free, the latter is shown. With nothing free the
  // value is cleared and createOperateBoard falls back to its busy mark.
  if (std::find(freeTimeArray_.begin(), freeTimeArray_.end(), showBookingTime_.value_or("")) == freeTimeArray_.end())
    showBookingTime_ = freeTimeArray_.empty() ? Text() : Text(freeTimeArray_.front());
  createOperateBoard(freeTimeArray_, busyTimeArray_);
  // The same strip is made twice, below the tip on page one and at the top of page two, so the
  // room stays in sight on both. A reload for another date keeps them.
  if (roomInfoViews_.empty())
    roomInfoViews_ = {createRoomInfoView(51 + warmTipViewHeight_), createRoomInfoView(pageHeight())};
  if (!fillInfoTableView_) createFillInfoTableView();
}

void KLOBookMeetingRoomViewController::setStar(bool favourite) {
  // The star item does not exist until viewDidLoad has made it, hence the check.
  if (starItem_) starItem_->setImage(kit::Image::imageNamed(favourite ? "icon-star_add.png" : "icon-star.png"));
}

// ---- building -------------------------------------------------------------------------------

void KLOBookMeetingRoomViewController::createBackgroundScrollView() {
  const double w = screenWidth(), p = pageHeight();
  scrollView_ = std::make_shared<kit::ScrollView>(kit::Rect(0, 0, w, p));
  // Two pages high: with a page of 603 the content is 1206 and page two starts at 603.
  scrollView_->setContentSize({w, 2 * p});
  scrollView_->setPagingEnabled(true);
  scrollView_->setShowsVerticalScrollIndicator(false);
  // Dragging is off, so the user reaches page two through pageUp, which first deals with the lock.
  scrollView_->setScrollEnabled(false);
  view()->addSubview(scrollView_);
}

void KLOBookMeetingRoomViewController::createWarmTipsView() {
  const double w = screenWidth();
  // The 51 points above are left free for the date tabs, which are added when the first reply
  // arrives.
  auto strip = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 51, w, warmTipViewHeight_),
                                                                     "#fafafa", *scrollView_);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 0, w, 0.5), "#cccccc", *strip);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, warmTipViewHeight_ - 0.5, w, 0.5), "#cccccc",
                                                          *strip);
  auto tip = label(std::string("温馨提示：每次预定不能超过2个小时"), 12, "#666666");
  tip->setFrame({11, (warmTipViewHeight_ - tip->frame().height()) / 2, w - 22, tip->frame().height()});
  strip->addSubview(tip);
}

void KLOBookMeetingRoomViewController::createStatusExplanationView() {
  const double w = screenWidth();
  const double top = 51 + warmTipViewHeight_ + roomInfoViewHeight_;
  auto legend = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, top, w, explationViewHeight_),
                                                                      "#ffffff", *scrollView_);
  const std::pair<const char*, const char*> states[] = {
      {"#8257ff", "操作状态"}, {"#d1d6ff", "空闲中"}, {"#ffdbc1", "不可预定"}};
  // Square, gap and caption are centred as a group in a third of the width. At width 375 a slot is
  // 125; with a caption 48 wide the group is 10 + 6 + 48 = 64, so the first square starts at 30.5
  // and its caption at 46.5.
  const double slot = w / 3;
  for (int i = 0; i < 3; ++i) {
    auto caption = label(std::string(states[i].second), 12, "#b3b3b3");
    const double groupWidth = 10 + 6 + caption->frame().width();
    const double x = slot * i + (slot - groupWidth) / 2;
    auto square = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(
        kit::Rect(x, (explationViewHeight_ - 10) / 2, 10, 10), states[i].first, *legend);
    square->layer().cornerRadius = 3;
    caption->setFrame({x + 16, (explationViewHeight_ - caption->frame().height()) / 2, caption->frame().width(),
                       caption->frame().height()});
    legend->addSubview(caption);
  }
}

std::shared_ptr<kit::View> KLOBookMeetingRoomViewController::createRoomInfoView(double top) {
  const double w = screenWidth(), h = roomInfoViewHeight_;
  auto strip = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, top, w, h), "#ffffff",
                                                                     *scrollView_);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, h - 0.5, w, 0.5), "#dddddd", *strip);
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  double x = 11;
  // The pin marks a user whose located workplace is also the one on record. Two missing IDs would
  // compare equal, hence the check that the first is there. With the pin the texts start at 23
  // instead of 11.
  if (user.locationWorkPlaceID() && user.locationWorkPlaceID() == user.workPlaceID()) {
    KLOUIHelper::addImageViewWithFrame_imageName_onView(kit::Rect(11, (h - 12) / 2, 8, 12), "annotationView.png",
                                                        *strip);
    x = 23;
  }
  std::string people = people_.value_or("");
  // The unit is added just when the server left it out: both "12" and "12人" are shown as "12人".
  if (!kit::hasSuffix(people, "人")) people += "人";
  const std::string texts[] = {name_.value_or(""), position_.value_or(""), people};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(x + 8, (h - 14) / 2, 0.5, 14), "#cccccc",
                                                              *strip);
      // The divider is half a point wide with 8 points on either side: 8 + 0.5 + 8 = 16.5.
      x += 16.5;
    }
    auto text = label(texts[i], 14, "#4c4c4c");
    text->setFrame({x, (h - text->frame().height()) / 2, text->frame().width(), text->frame().height()});
    strip->addSubview(text);
    x += text->frame().width();
  }
  const std::pair<const Text*, const char*> icons[] = {
      {&phone_, "icon-Phone_light.png"}, {&video_, "icon-video_light.png"}, {&projection_, "icon-projection-light.png"}};
  // Icons are laid from the right edge inwards: phone, video, projection. At width 375 they start
  // at 350, 320 and 290. The position moves on after an icon is drawn, so a missing one leaves no
  // gap.
  double iconX = w - 25;
  bool first = true;
  for (const auto& [flag, picture] : icons) {
    if (*flag != "1") continue;
    // The divider belongs to the icon on its left and lies midway to the one before. For the icon
    // at 320 it is at 344, between 338, where that icon ends, and 350.
    if (!first)
      KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(iconX + 18 + 6, (h - 14) / 2, 0.5, 14),
                                                              "#cccccc", *strip);
    KLOUIHelper::addImageViewWithFrame_imageName_onView(kit::Rect(iconX, (h - 18) / 2, 18, 18), picture, *strip);
    iconX -= 30;
    first = false;
  }
  return strip;
}

void KLOBookMeetingRoomViewController::createDateSegments(const std::vector<KLOMRDateDataModel>& days) {
  std::vector<std::string> titles;
  for (const auto& day : days) titles.push_back(textOf(day.dateShow).value_or(""));
  // If the opener named no date, the first day offered becomes the chosen one. This must precede
  // the search below, which compares with it.
  if (!requestDateStr_ && !days.empty()) requestDateStr_ = textOf(days.front().dateReal);
  // The first day that matches wins; with no match the first tab is selected.
  long selected = 0;
  for (std::size_t i = 0; i < days.size(); ++i)
    if (textOf(days[i].dateReal) == requestDateStr_) {
      selected = static_cast<long>(i);
      break;
    }
  dateSegmentControl_ = KLOCustomTapViewSegment::initWithFrame_dataSource_defaultTextColor_defaultSelectedTapIndex(
      kit::Rect(0, 0, screenWidth(), 51), titles, hex("#666666"), selected);
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // The control belongs to the screen, so its action must not hold the screen strongly, or the two
  // would keep each other alive.
  dateSegmentControl_->setSelectedAction([weak](long index) {
    auto self = weak.lock();
    // Later replies replace datesArray_ while the tabs stay, so the index is checked against the
    // list as it is at the tap.
    if (!self || index < 0 || static_cast<std::size_t>(index) >= self->datesArray_.size()) return;
    self->requestDateStr_ = textOf(self->datesArray_[static_cast<std::size_t>(index)].dateReal);
    self->requestRoomInfoDic_.set("date", textOrEmpty(self->requestDateStr_));
    self->requestRoomInfo(self->requestRoomInfoDic_);
    // Takes the old day's dial away while the new day loads. Until the reply brings a new one
    // chosenSpan gives nothing, and pageUp cannot lock an old span under the new date.
    self->removeOperateBoard();
  });
  scrollView_->addSubview(dateSegmentControl_);
}

double KLOBookMeetingRoomViewController::dialTop() const {
  // Sum of the strips above the dial, with 30 points of extra air at height 736: 51 + 40 + 45 + 51
  // + 30 = 217 on a screen 414 wide.
  return 51 + warmTipViewHeight_ + roomInfoViewHeight_ + explationViewHeight_ + (screenHeight() == 736 ? 30 : 0);
}

void KLOBookMeetingRoomViewController::removeOperateBoard() {
  // Works without a dial as well, as on the first reply. Both pointers are cleared because
  // chosenSpan takes a set boardBackground_ as a sign that there is a dial.
  if (board_) board_->removeFromSuperview();
  if (boardBackground_) boardBackground_->removeFromSuperview();
  board_.reset();
  boardBackground_.reset();
}

void KLOBookMeetingRoomViewController::createOperateBoard(const std::vector<std::string>& freeSpans,
                                                          const std::vector<std::string>& busySpans) {
  // roomInfoDataBack passes these same members, so the assignments are then onto themselves, which
  // std::vector allows.
  freeTimeArray_ = freeSpans;
  busyTimeArray_ = busySpans;
  removeOperateBoard();
  const bool small = screenWidth() == 320;
  // The dial is a square centred across the screen: at width 375 its left edge is at (375 - 316) /
  // 2 = 29.5. The picture must be chosen with the size.
  const double side = small ? 262 : 316;
  const std::string picture = small ? "board_for5.png" : "board.png";
  boardBackground_ =
      GraphicTestView::initWithFrame_boardName(kit::Rect((screenWidth() - side) / 2, dialTop(), side, side), picture);
  scrollView_->addSubview(boardBackground_);
  // A new dial is added above the existing views and would cover the small page button. At 320 by
  // 480 the dial reaches down to about 405 while the button starts at 366. The other layouts have
  // no such button.
  if (pageUp_) scrollView_->bringSubviewToFront(pageUp_.get());
  // Takes the bounds, not the frame, because this view is a child of boardBackground_ and must
  // fill it from its own origin.
  board_ = CustomBookingTimeView::initWithFrame_boardName(boardBackground_->bounds(), picture);
  boardBackground_->addSubview(board_);
  board_->setReferenceView(boardBackground_);

  Text preselect = showBookingTime_;
  // Three steps down: the wanted span, the first free one, the busy mark. "nodata" counts as no
  // span, and a text that contains "null" goes straight to the busy mark even if something is
  // free.
  if (!preselect || *preselect == "nodata") preselect = freeTimeArray_.empty() ? Text() : Text(freeTimeArray_.front());
  if (!preselect || kit::contains(*preselect, "null")) preselect = std::string(CustomBookingTimeView::kBusy);
  board_->setShowScale(*preselect);
  // Both layers need the same busy list: the board draws the booked times, and the background is
  // the one chosenSpan later asks for the user's span.
  board_->resetInvailabilityTimeArray(busyTimeArray_);
  boardBackground_->setInvailabilityTimeArray(busyTimeArray_);
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  board_->setClickToShowDetail([weak](const std::string& span) {
    if (auto self = weak.lock()) self->bookedSpanTapped(span);
  });
}

void KLOBookMeetingRoomViewController::createFillingMeetingInfoView(int index) {
  const double w = screenWidth(), p = pageHeight();
  const double barHeight = w == 320 ? 55 : 70;
  // Index 0 is the bar at the foot of page one, the other at the foot of page two. At 375 by 667
  // the page is 603, so the bars start at 533 and 1136.
  const double top = index == 0 ? p - barHeight : 2 * p - barHeight;
  auto bar = KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, top, w, barHeight), "#ffffff",
                                                                   *scrollView_);
  KLOUIHelper::addViewWithFrame_backgroundColorStr_onView(kit::Rect(0, 0, w, 0.5), "#dddddd", *bar);
  auto caption = UILabelCustomer::labelWithFrame_title_fontSize_andTextColor(
      kit::Rect(), std::string(index == 0 ? "填写会议信息" : "返回修改时间"), 17, hex("#4c4c4c"));
  caption->sizeToFit();
  const double captionHeight = caption->frame().height();
  const double arrowHeight = 10, gap = 6;
  // Centres caption, gap and arrow as one block. On page one the arrow is under the caption, on
  // page two above it, so that it points to where the tap leads.
  const double blockTop = (barHeight - captionHeight - arrowHeight - gap) / 2;
  const std::string arrow = index == 0 ? "turnPage_down.png" : "turnPage_up.png";
  const double captionTop = index == 0 ? blockTop : blockTop + arrowHeight + gap;
  const double arrowTop = index == 0 ? blockTop + captionHeight + gap : blockTop;
  caption->setFrame({0, captionTop, w, captionHeight});
  bar->addSubview(caption);
  KLOUIHelper::addImageViewWithFrame_imageName_onView(kit::Rect((w - 20) / 2, arrowTop, 20, arrowHeight), arrow, *bar);
  if (index == 1) bar->setTag(kPageBarUpTag);
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // Read after setTag, since the gesture block keeps a copy of the number and would not see a
  // later change.
  const int tag = bar->tag();
  bar->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak, tag](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->pullPage(tag);
  }));
}

void KLOBookMeetingRoomViewController::createTurnPageButtomFor4() {
  const double w = screenWidth(), p = pageHeight();
  std::weak_ptr<KLOBookMeetingRoomViewController> weak = selfAs<KLOBookMeetingRoomViewController>();
  // The tap block copies the weak pointer and the member function pointer; the reference captures
  // of this helper end with the method, long before a tap.
  auto make = [&](const char* picture, double top, void (KLOBookMeetingRoomViewController::*action)()) {
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    button->setFrame({w - 50, top, 40, 40});
    button->setImage_forState(kit::Image::imageNamed(picture), kit::ControlStateNormal);
    // Half of the 40 point side, which together with the clipping makes the button round.
    button->layer().cornerRadius = 20;
    button->setClipsToBounds(true);
    button->addTarget_action_forControlEvents(
        this, [weak, action](kit::Control&) { if (auto self = weak.lock()) ((*self).*action)(); },
        kit::ControlEventTouchUpInside);
    scrollView_->addSubview(button);
    return button;
  };
  // Same offset from the foot of either page: with a page of 416 the buttons start at 366 and 782.
  pageUp_ = make("pageUpFor4.png", p - 50, &KLOBookMeetingRoomViewController::pageUp);
  pageDown_ = make("pageDownFor4.png", 2 * p - 50, &KLOBookMeetingRoomViewController::pageDown);
}

// ---- pages ----------------------------------------------------------------------------------

KLOBookMeetingRoomViewController::Text KLOBookMeetingRoomViewController::chosenSpan() const {
  // Empty while there is no dial, that is before the first reply and between a date tap and its
  // reply.
  return boardBackground_ ? boardBackground_->showTimeScope() : Text();
}

void KLOBookMeetingRoomViewController::scrollToPage(int page) {
  scrollView_->setContentOffset_animated({0, page == 0 ? 0 : pageHeight()}, true);
}

void KLOBookMeetingRoomViewController::pullPage(int barTag) {
  // The names follow the movement of the content, not the page number: pageUp leads forward to
  // page two, pageDown back to page one. The bar tagged kPageBarUpTag sits on page two, so it goes
  // back.
  if (barTag == kPageBarUpTag)
    pageDown();
  else
    pageUp();
}

void KLOBookMeetingRoomViewController::pageUp() {
  // Two ways forward: a span that is already locked just turns the page, another one is sent to be
  // locked. In the second case this method does not scroll.
  const Text chosen = chosenSpan();
  // The lock holds a span of one day: the same span on another day is locked anew.
  if (lockSource_ && timeScope_ && chosen == timeScope_ && lockedDate_ == requestDateStr_) {
    scrollToPage(1);
    return;
  }
  // Without a dial or a span the tap does nothing. The span must split into exactly two parts at
  // the dash: "09:00-10:30" gives the day followed by 09:00:00 as start and by 10:30:00 as end.
  if (!chosen) return;
  auto parts = kit::split(*chosen, "-");
  if (parts.size() != 2) return;
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  const std::string day = requestDateStr_.value_or("");
  // "source" is the user's system ID here, not source_ from the opener as in the room request.
  // "ableReserveDays" is one less than the days offered, so 7 days send "6"; the cast to long
  // comes before the subtraction because an unsigned zero would wrap round to a huge number.
  // "beforeOrderCode" carries the present order code, or an empty text if there is none.
  requestLockRoomResource(kit::Value::dictionary({
      {"code", textOrEmpty(code_)},
      {"source", textOrEmpty(user.userSystemID())},
      {"workplaceCode", textOrEmpty(user.workPlaceID())},
      {"startTime", kit::Value(kit::format("%@ %@:00", {kit::Value(day), kit::Value(parts[0])}))},
      {"endTime", kit::Value(kit::format("%@ %@:00", {kit::Value(day), kit::Value(parts[1])}))},
      {"ableReserveDays", kit::Value(std::to_string(static_cast<long>(datesArray_.size()) - 1))},
      {"userName", textOrEmpty(user.userName())},
      {"beforeOrderCode", textOrEmpty(mROrderCode_)},
  }));
}

// Going back sends nothing to the server and leaves the lock state alone, so pageUp can return to
// page two at once if span and date are unchanged.
void KLOBookMeetingRoomViewController::pageDown() { scrollToPage(0); }

void KLOBookMeetingRoomViewController::hideKeyboard() { view()->endEditing(true); }
