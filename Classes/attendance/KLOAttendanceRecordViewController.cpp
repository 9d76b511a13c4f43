/*
 * Shows the user's attendance calendar in a scroll view with a row of three round entrances below
 * it: leave, exception and overtime applications. The calendar drives the layout: each height it
 * reports resizes it and moves the row, and the first report creates the row. A notification about
 * the current network switches the calendar's base URL. The entrances open their screens through
 * push.
 */
#include "attendance/KLOAttendanceRecordViewController.h"

#include <mutex>

#include "attendance/KLOAttendanceBaseURL.h"
#include "attendance/KLOAttendanceStateViewController.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "shell/CheckNetwork.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

namespace {

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

}  // namespace

void KLOAttendanceRecordViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "KLOAttendanceRecordViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Both initializer names lead to create, which also adds the observer; any other name
          // yields null.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return create();
        });
  });
}

std::shared_ptr<KLOAttendanceRecordViewController> KLOAttendanceRecordViewController::create() {
  auto page = make<KLOAttendanceRecordViewController>();
  // The observer's block holds the page weakly, so the notification center does not keep it alive
  // and the destructor can remove the observer.
  std::weak_ptr<KLOAttendanceRecordViewController> weak = page;
  page->observer_ = kit::NotificationCenter::defaultCenter().addObserver(
      page.get(), "currentNetIsInner", [weak](const kit::Notification& notification) {
        if (auto me = weak.lock()) me->isInner(notification);
      });
  return page;
}

KLOAttendanceRecordViewController::~KLOAttendanceRecordViewController() {
  if (observer_) kit::NotificationCenter::defaultCenter().removeObserver(observer_);
}

void KLOAttendanceRecordViewController::viewDidLoad() {
  setTitle(std::string("我的考勤"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  // Without a network only the placeholder is shown, and calenderView_ and the scroll view stay
  // null.
  if (CheckNetwork::chexkNetwork() != 0) {
    customShowView();
    return;
  }
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(std::string("当前无网络，请检查您的网络状态"),
                                                                       nullptr, kNoNetworkTag, view());
}

void KLOAttendanceRecordViewController::customShowView() {
  // The margin is half of what widthForScreen takes off the screen width: 20 / 2 = 10 on a
  // 375-point screen, 22 / 2 = 11 on others, which centres the calendar.
  const double margin = device().screenWidth() == 375 ? 10 : 11;
  const double width = KLOAttendanceCalendarView::widthForScreen();
  backgroundScrollView_ =
      std::make_shared<kit::ScrollView>(kit::Rect{margin, 0, width, device().screenHeight() - 64});
  backgroundScrollView_->setBackgroundColor(kit::Color::whiteColor());
  backgroundScrollView_->setShowsVerticalScrollIndicator(false);
  view()->addSubview(backgroundScrollView_);
  calenderView_ = KLOAttendanceCalendarView::initWithFrame_type({0, 0, width, 300}, KLOAttendanceCalendarView::Record);
  // calenderView_ is assigned before the page becomes the host, because
  // viewHeightHadChanged_sixRows reads that member.
  calenderView_->setHeightDelegate(selfAs<KLOAttendanceCalendarViewHeightChange>());
  backgroundScrollView_->addSubview(calenderView_);
}

void KLOAttendanceRecordViewController::viewWillAppear(bool) { KTLOBaseUtilityHelper::beginPageView(std::string(kPageName)); }

void KLOAttendanceRecordViewController::viewWillDisappear(bool) { KTLOBaseUtilityHelper::endPageView(std::string(kPageName)); }

void KLOAttendanceRecordViewController::isInner(const kit::Notification& notification) {
  // The notification can arrive before the calendar is built, or on a page that opened without a
  // network.
  if (!calenderView_) return;
  const kit::Value& flag = notification.object["isInnner"];
  // Only the string "1" selects the inner address; a number, another string or a missing flag
  // selects the outer one.
  calenderView_->resetBaseURL(flag.isString() && flag.asString() == "1" ? KLOAttendanceBaseURL::inner()
                                                                        : KLOAttendanceBaseURL::outer());
}

// Runs after every month load, since months differ in their number of week rows. It sizes the
// calendar first, then the scrollable content, then places the entrance row under the calendar.
void KLOAttendanceRecordViewController::viewHeightHadChanged_sixRows(double height, bool sixRows) {
  kit::Rect frame = calenderView_->frame();
  frame.size.height = height;
  calenderView_->setFrame(frame);
  const double screenHeight = device().screenHeight();
  // The content grows only when calendar, row and a 15-point gap no longer fit in the visible
  // height, which is the screen less 64.
  if (frame.y() + height > screenHeight - 64 - kEntranceRowHeight - 15)
    backgroundScrollView_->setContentSize({backgroundScrollView_->bounds().width(), height + 85});
  double top = height;
  // The row normally starts right at the calendar's bottom edge; these two screen heights shift it
  // down, the 568 one only for a six-row month.
  if (screenHeight == 568 && sixRows) top = height + 9;
  if (screenHeight == 736) top = height + 35;
  // On the 480-point screen this scrolls to the end of the content so that the row shows: with
  // height 400 the offset is 400 + 85 - 416 = 69.
  if (screenHeight == 480) backgroundScrollView_->setContentOffset_animated({0, height + 85 - (screenHeight - 64)}, true);
  const kit::Rect row{5, top, backgroundScrollView_->bounds().width() - 10, kEntranceRowHeight};
  // The row is built once and afterwards only moved, so its buttons and their actions survive a
  // change of month.
  if (!entrancesBGView_)
    createEntrancesWithFrame(row);
  else
    entrancesBGView_->setFrame(row);
}

void KLOAttendanceRecordViewController::createEntrancesWithFrame(const kit::Rect& frame) {
  entrancesBGView_ = std::make_shared<kit::View>(frame);
  entrancesBGView_->setBackgroundColor(PublicMethods::hexStringToColor("#ffffff"));
  backgroundScrollView_->addSubview(entrancesBGView_);
  // The gap between circles: 220 is three circles of 70 plus 5 points at each side. With a
  // 345-point row, g is 62.5 and the circles start at 5, 137.5 and 270.
  const double g = (frame.width() - 220) / 2;
  const kit::Font font = kit::Font::systemFontOfSize(12);
  const kit::Color white = PublicMethods::hexStringToColor("#fefefe");
  // The entrances belong to the page's own view tree, so their actions hold the page weakly; a
  // strong pointer would form a cycle.
  std::weak_ptr<KLOAttendanceRecordViewController> weak = std::static_pointer_cast<KLOAttendanceRecordViewController>(self());
  auto round = [](kit::View& circle) {
    // 35 is half the 70-point side, which makes the square a circle; clipping keeps the content
    // inside it.
    circle.layer().cornerRadius = 35;
    circle.setClipsToBounds(true);
  };

  holidayBtn_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      {5, 0, 70, 70}, PublicMethods::hexStringToColor("#f9ba58"), KLOCustomBasicView::TitleAboveImage,
      std::string("休假申请"), font, white, std::string("nextArrow.png"), [weak](const std::shared_ptr<kit::View>&) {
        auto me = weak.lock();
        if (!me) return;
        KTLOBaseUtilityHelper::addClickEventWithID(std::string("4_休假申请（考勤入口）"));
        // The leave screen is created by name through the registry, so this page needs no header
        // for it; a null result is dropped in push.
        me->push(kit::ClassRegistry::shared().createAs<kit::ViewController>("HolidayViewController", "init"));
      });
  round(*holidayBtn_);
  entrancesBGView_->addSubview(holidayBtn_);

  exceptionBtn_ = std::make_shared<kit::View>(kit::Rect{75 + g, 0, 70, 70});
  exceptionBtn_->setBackgroundColor(PublicMethods::hexStringToColor("#f1617c"));
  round(*exceptionBtn_);
  // Two lines of the drawing font need a little more than 30 points.
  auto label = std::make_shared<kit::Label>(kit::Rect{10, 17, 50, 36});
  label->setText(std::string("考勤异常\n申请"));
  label->setNumberOfLines(2);
  label->setTextAlignment(kit::TextAlignment::Left);
  label->setFont(font);
  label->setTextColor(white);
  auto arrow = std::make_shared<kit::ImageView>(kit::Image::imageNamed("nextArrow.png"));
  // The arrow sits on the label's second line, just right of its two characters, which take about
  // 24 points at font size 12.
  arrow->setFrame({26, 19, 14, 8});
  label->addSubview(arrow);
  exceptionBtn_->addSubview(label);
  exceptionBtn_->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto me = weak.lock()) me->tapSelector();
  }));
  entrancesBGView_->addSubview(exceptionBtn_);

  overTimeBtn_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      {145 + 2 * g, 0, 70, 70}, PublicMethods::hexStringToColor("#5dafef"), KLOCustomBasicView::TitleAboveImage,
      std::string("加班申请"), font, white, std::string("nextArrow.png"), [weak](const std::shared_ptr<kit::View>&) {
        auto me = weak.lock();
        if (!me) return;
        KTLOBaseUtilityHelper::addClickEventWithID(std::string("4_加班申请"));
        me->push(KLOAttendanceStateViewController::initWithStateType(KLOAttendanceStateViewController::OverTime));
      });
  round(*overTimeBtn_);
  entrancesBGView_->addSubview(overTimeBtn_);
}

void KLOAttendanceRecordViewController::tapSelector() {
  KTLOBaseUtilityHelper::addClickEventWithID(std::string("4_考勤异常申请"));
  push(KLOAttendanceStateViewController::initWithStateType(KLOAttendanceStateViewController::Exception));
}

void KLOAttendanceRecordViewController::push(const std::shared_ptr<kit::ViewController>& screen) {
  // Does nothing when the page is in no navigation controller or the screen could not be created.
  if (auto nav = navigationController(); nav && screen) nav->pushViewController_animated(screen, true);
}
