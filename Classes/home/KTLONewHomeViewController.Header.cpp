// The home page's header: its layout, the navigation-bar items that stand
// in for it while collapsed, the collapsing on scroll, the growing in after
// a login with the gesture offer, and the work card with its hint.
#include <algorithm>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/RunLoop.h"
#include "foundation/UserDefaults.h"
#include "home/KTLONewHomeViewController.h"
#include "profile/CompanyIDCard.h"
#include "ui/Animation.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/LayerAnimation.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

namespace {

constexpr double kMotionDuration = 0.4;
// Near zero instead of zero, because a scale of 0 gives a transform that cannot be inverted. At
// this value a view 100 points wide shrinks to 0.01 point.
constexpr double kHiddenScale = 0.0001;
constexpr double kHiddenAlpha = 0.001;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

kit::AffineTransform scaled(double s) { return kit::AffineTransform::scale(s, s); }

// The dial, or the pending-approval view of an employee who does not clock in.
kit::View& bannerOf(const KTLONewHomeViewController& page) {
  // One of the two views exists once createHeaderUI has run, chosen there by userType_. Before
  // that both pointers are null and the second branch would dereference null, so callers must come
  // after createHeaderUI.
  return page.dakaView() ? static_cast<kit::View&>(*page.dakaView()) : static_cast<kit::View&>(*page.backLogView());
}

// The header's picture, line and dial go out or come back, while the page exists.
void setBannerViewsHidden(std::weak_ptr<KTLONewHomeViewController> weak, bool hidden) {
  // The block keeps only a weak pointer and locks it when it runs, so a page released in the
  // meantime is neither kept alive nor touched.
  kit::Animation::animateWithDuration_animations(kMotionDuration, [weak, hidden] {
    if (auto page = weak.lock())
      for (kit::View* v : {static_cast<kit::View*>(page->userImageView().get()), page->lineView().get(), &bannerOf(*page)})
        v->setHidden(hidden);
  });
}

// The navigation bar's stand-ins for the header come in (shown) with the
// welcome text going out, or the other way, while the page exists.
void moveNavBarViews(std::weak_ptr<KTLONewHomeViewController> weak, bool shown) {
  kit::Animation::animateWithDuration_animations(kMotionDuration, [weak, shown] {
    auto page = weak.lock();
    if (!page) return;
    for (kit::View* v : {static_cast<kit::View*>(page->customeUserImageView().get()),
                         static_cast<kit::View*>(page->nameLabel().get()), static_cast<kit::View*>(page->barButton().get())}) {
      v->setAlpha(shown ? 1 : kHiddenAlpha);
      v->setTransform(shown ? kit::AffineTransform::identity() : scaled(kHiddenScale));
    }
    page->welcomeLabel()->setAlpha(shown ? kHiddenAlpha : 1);
    page->welcomeLabel()->setTransform(shown ? scaled(0.001) : kit::AffineTransform::identity());
  });
}

}  // namespace

// Works out the frames from the view's bounds at the time of the call. userType_ must already be
// set, because the button's width depends on it, and createHeaderUI and the scroll view in
// viewDidLoad read the results, so this has to run before both.
void KTLONewHomeViewController::dataInit() {
  const double w = view()->bounds().width();
  viewWidth_ = w;
  viewHeight_ = view()->bounds().height() - 64;
  headerFrame_ = {0, 0, w, kHeaderHeight};
  // With w = 375 the picture starts at (187.5 - 70) / 2 = 58.75, which centres it in the left
  // half. The dividing line then sits at 187 and the dial or pending view at 237.
  userImageFrame_ = {(w / 2 - 70) / 2, 2, 70, 102};
  dakaFrame_ = {w / 2 + 49.5, 0, 93, 99};
  lineFrame_ = {w / 2 - 0.5, 0, 1, 113};
  smallImageFrame_ = {16, 3, 34, 34};
  nameFrame_ = {58, 15, 40, 14};
  welcomeFrame_ = {(w - 80) / 2, 10, 80, 24};
  // The pending-approval title needs 100 points, the clock-in title only 30. With w = 375 the wide
  // button starts at 273 and ends at 373, the narrow one starts at 323 and ends at 353.
  barButtonFrame_ = userType_ == 1 ? kit::Rect(w - 102, 6, 100, 30) : kit::Rect(w - 52, 6, 30, 30);
  // Down to the view's bottom edge (above the tab bar), so the grid's last
  // row can be scrolled into view.
  scrollFrame_ = {0, kHeaderHeight, w, std::max(0.0, view()->bounds().height() - kHeaderHeight)};
}

kit::View& KTLONewHomeViewController::bannerView() const { return bannerOf(*this); }

// Builds the views that the scrolling and refresh code later uses without null checks, so it has
// to finish before the scroll view gets its delegate and before a reply is handled.
void KTLONewHomeViewController::createHeaderUI() {
  headerBackground_ = std::make_shared<kit::ImageView>(headerFrame_);
  headerBackground_->setImage(PublicMethods::setBackView());
  // An image view ignores touches by default, and that would also cut off the dial and the picture
  // placed inside it.
  headerBackground_->setUserInteractionEnabled(true);
  view()->addSubview(headerBackground_);

  // The closures below capture this weak pointer. The page owns these views, so a strong capture
  // kept by one of them would form a cycle and the page would not be released.
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  if (userType_ == 0) {
    // The two texts are placeholders that stand until a home reply or requestDakaTime replaces
    // them.
    dakaView_ = DakaView::initWithFrame_lastDaKaTime_onJobTime_andAction(
        dakaFrame_, "--:--", "未打卡", [weak](const HeaderSender& sender) {
          KTLOBaseUtilityHelper::addClickEventWithID("4_首页-圆盘打卡");
          if (auto page = weak.lock()) page->clickDaKaBtn(sender);
        });
    headerBackground_->addSubview(dakaView_);
  } else {
    backLogView_ = BackLogView::initWithFrame_action(dakaFrame_, [weak](const HeaderSender&) {
      KTLOBaseUtilityHelper::addClickEventWithID("4_首页-圆盘待审批");
      if (auto page = weak.lock()) page->gotoBackLogViewController();
    });
    headerBackground_->addSubview(backLogView_);
  }

  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  userImageView_ = UserImageView::initWithFrame_imageName_tapImageAction_welcomeWords_userName(
      userImageFrame_, userImageNameStr_,
      [weak] {
        if (auto page = weak.lock()) page->getLocalData1();
      },
      std::nullopt, user.realName());
  headerBackground_->addSubview(userImageView_);

  // The last argument, 17, is half of the frame's side of 34, so the small picture comes out as a
  // circle.
  customeUserImageView_ =
      CustomeUserImageView::initImageViewWithFrame_imageName_borderWidth_BorderColor_AndcornerRadius(
          smallImageFrame_, userImageNameStr_, 1, kit::Color::white(1, 0.2), 17);
  nameLabel_ = std::make_shared<kit::Label>(nameFrame_);
  nameLabel_->setFont(kit::Font::systemFontOfSize(13));
  nameLabel_->setTextColor(kit::Color::whiteColor());
  welcomeLabel_ = std::make_shared<kit::Label>(welcomeFrame_);
  welcomeLabel_->setFont(kit::Font::systemFontOfSize(15));
  welcomeLabel_->setTextColor(kit::Color::whiteColor());
  // The greeting stands in for the bar's title: centred on the bar.
  welcomeLabel_->setTextAlignment(kit::TextAlignment::Center);
  barButton_ = std::make_shared<kit::Button>(barButtonFrame_);
  barButton_->setTitle_forState(userType_ == 1 ? "0条待审批" : "打卡", kit::ControlStateNormal);
  barButton_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
  barButton_->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  // The sender carries the control, which lets clickDaKaBtn recognise this button by its address
  // and disable it while a request is running. For userType_ 1 the same action leads to the
  // approval list instead.
  barButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control& sender) {
        if (auto page = weak.lock()) page->clickDaKaBtn(HeaderSender{nullptr, &sender});
      },
      kit::ControlEventTouchUpInside);
  for (kit::View* item : {static_cast<kit::View*>(customeUserImageView_.get()), static_cast<kit::View*>(nameLabel_.get()),
                          static_cast<kit::View*>(barButton_.get())}) {
    item->setAlpha(kHiddenAlpha);
    item->setTransform(scaled(kHiddenScale));
  }
  // Without a navigation controller the items still exist but have no superview, so later code can
  // go on setting their text, alpha and transform.
  if (auto* nav = navigationController()) {
    auto& bar = nav->navigationBar();
    bar->addSubview(customeUserImageView_);
    bar->addSubview(nameLabel_);
    bar->addSubview(welcomeLabel_);
    bar->addSubview(barButton_);
  }

  lineView_ = std::make_shared<kit::View>(lineFrame_);
  lineView_->setBackgroundColor(kit::Color::white(1, 0.2));
  headerBackground_->addSubview(lineView_);

  // Coming from the login page, the picture, the banner and the line start tiny, and
  // appearAnimation grows them to the identity transform and to lineFrame_.
  if (user.fromLoginPage() == std::optional<std::string>("1")) {
    userImageView_->setTransform(scaled(0.01));
    bannerView().setTransform(scaled(0.01));
    lineView_->setFrame({lineFrame_.x(), lineFrame_.y(), lineFrame_.width(), 1});
  }

  // A missing or empty entry means the work card has not been opened yet; getLocalData1 stores "1"
  // when it is. The hint is a subview of the picture, so it scales and hides along with it.
  auto shown = defaults().stringForKey("showCardSign");
  if (!shown || shown->empty()) {
    showCardSign_ = true;
    cardSign_ = std::make_shared<kit::ImageView>(kit::Rect(53, 48, 17, 22));
    cardSign_->setImage(PublicMethods::imageWithImageName_fromePath("cardSign@2x", PublicMethods::setSkin()));
    userImageView_->addSubview(cardSign_);
  }
}

// Grows the header views to full size. If createHeaderUI did not shrink them, the targets equal
// the current values and nothing visibly moves, but the completion still runs and can offer the
// gesture screen.
void KTLONewHomeViewController::appearAnimation() {
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  kit::Animation::animateWithDuration_animations_completion(
      0.75,
      [weak] {
        auto page = weak.lock();
        if (!page) return;
        page->userImageView_->setTransform(kit::AffineTransform::identity());
        page->bannerView().setTransform(kit::AffineTransform::identity());
        page->lineView_->setFrame(page->lineFrame_);
      },
      [weak](bool) {
        // The entry is read again at the end of the animation, so one written while the views were
        // growing cancels the offer. Otherwise the gesture screen follows 0.75 + 0.2 = 0.95
        // seconds after the start.
        if (defaults().hasObjectForKey("isHaveLocalPsw")) return;
        kit::RunLoop::main().postAfter(0.2, [weak] {
          if (auto page = weak.lock()) page->showShouShiLockView();
        });
      });
}

void KTLONewHomeViewController::showShouShiLockView() {
  // Signed out in the meantime: the gesture screen has no way back, and
  // over the sign-in screen it would leave nobody able to sign in.
  if (defaults().stringForKey("exit") != std::optional<std::string>("1111")) return;
  auto gesture = kit::ClassRegistry::shared().createAs<kit::ViewController>("ShouShiLockViewController", "init");
  auto window = kit::Application::shared().keyWindow();
  if (!gesture || !window || !window->rootViewController()) return;
  // The screen gets a navigation controller of its own because it is presented over the window's
  // root, not pushed onto this page's stack.
  auto nav = std::make_shared<kit::NavigationController>(gesture);
  window->rootViewController()->presentViewController_animated_completion(nav, true);
}

// Runs when the header's picture is tapped. The card goes on the key window and not on this page's
// view, so it also lies over the navigation bar.
void KTLONewHomeViewController::getLocalData1() {
  KTLOBaseUtilityHelper::addClickEventWithID("4_首页-工牌 ");
  card_ = CompanyIDCard::initWithFrame(kit::Screen::bounds());
  card_->setDelegate(std::static_pointer_cast<kit::Object>(shared_from_this()));
  if (auto window = kit::Application::shared().keyWindow()) window->addSubview(card_);
  card_->getCompanyInfo();
  // Opening the card once retires the hint for good: the badge goes now, and the stored "1" keeps
  // createHeaderUI from making it on later loads. With cardSign_ reset, showCardSignSharking has
  // nothing left to shake.
  if (cardSign_) {
    cardSign_->removeFromSuperview();
    cardSign_.reset();
  }
  showCardSign_ = false;
  defaults().setObject_forKey(kit::Value("1"), "showCardSign");
}

// Handles the "lockPageDismiss" notification that viewDidLoad subscribes to. The shake is skipped
// if the card was opened first, yet the rest still runs, so the one chance counts as used either
// way.
void KTLONewHomeViewController::showCardSignSharking() {
  if (cardSign_) {
    const kit::Point c = cardSign_->center();
    auto shake = kit::BasicAnimation::animationWithKeyPath("position");
    shake->setFromValue(c);
    shake->setToValue(kit::Point{c.x - 2, c.y});
    shake->setTimingFunction(kit::TimingFunction::Linear);
    // One swing takes 0.01 seconds and the autoreverse another 0.01, so 100 repeats last about 2
    // seconds. Only the layer's animated position moves; the badge's real centre stays where it
    // was.
    shake->setDuration(0.01);
    shake->setAutoreverses(true);
    shake->setRepeatCount(100);
    cardSign_->layer().addAnimation_forKey(shake, kCardSignKey);
  }
  defaults().setObject_forKey(kit::Value("1"), "hadShowAnimation");
  // The subscription is good for one notification. Clearing the token also keeps the destructor
  // from removing it a second time.
  if (lockDismissObserver_) {
    kit::NotificationCenter::defaultCenter().removeObserver(*lockDismissObserver_);
    lockDismissObserver_.reset();
  }
}

// ---- collapsing ---------------------------------------------------------------------

void KTLONewHomeViewController::view_changeTransformWithRate_resetRate(kit::View& target, double rate,
                                                                     double centerRate) {
  // Moves the view by its centre and not its frame, since a frame is not reliable under a
  // transform other than identity. The centre is a fixed share of the header's current height, so
  // the header's frame must be set before this is called.
  target.setTransform(scaled(rate));
  target.setCenter({target.center().x, centerRate * headerBackground_->frame().height()});
}

// Turns one offset into the whole collapsing state. The scroll view's top edge follows the
// header's bottom edge, and the grid is pushed down inside it by the same offset, so the two
// movements do not add up.
void KTLONewHomeViewController::scrollViewDidScroll(kit::ScrollView& scroll) {
  if (&scroll != scrollView_.get()) return;
  const double y = scroll.contentOffset().y;
  kit::Rect frame = scrollView_->frame();
  frame.origin.y = std::max(0.0, kHeaderHeight - y);
  scrollView_->setFrame(frame);

  kit::Rect grid = gridContainer_->frame();
  // At y = half of kHeaderHeight the scroll view starts at that half and the grid at the same half
  // inside it, so after subtracting the offset the grid's top touches the header's bottom edge.
  // Beyond kHeaderHeight the push stops growing and the grid scrolls normally. Pulled below 0, it
  // is 0.
  grid.origin.y = y > 0 && y <= kHeaderHeight ? y : (y > kHeaderHeight ? kHeaderHeight : 0);
  gridContainer_->setFrame(grid);

  // Pulling down past the top (y below 0) leaves the header's height alone, so it does not
  // stretch.
  if (y >= 0) {
    kit::Rect header = headerBackground_->frame();
    header.size.height = kHeaderHeight - y >= 0 ? kHeaderHeight - y : 0;
    headerBackground_->setFrame(header);
  }

  // The clamp keeps the views at full size during a pull-down and just above zero when fully
  // collapsed. Halfway, the rate is 0.5 and the line is 56.5 points high instead of 113.
  const double rate = std::clamp((kHeaderHeight - y) / kHeaderHeight, 0.001, 1.0);
  view_changeTransformWithRate_resetRate(*userImageView_, rate, kUserImageCenterYRate);
  lineView_->setFrame({lineFrame_.x(), lineFrame_.y(), lineFrame_.width(), rate * lineFrame_.height()});
  view_changeTransformWithRate_resetRate(bannerView(), rate, kDakaViewCenterYRate);

  if (y >= kCollapseOffset) {
    critical_ = true;
    showBannerViewsAnimaion();
  } else {
    critical_ = false;
    hiddenBannerViewsAnimation();
  }
  lastOffsetY_ = y;
}

void KTLONewHomeViewController::scrollViewWillEndDragging_withVelocity_targetContentOffset(kit::ScrollView&,
                                                                                         kit::Point,
                                                                                         kit::Point& target) {
  // target is the offset where the scrolling will come to rest, so the bar items already move
  // towards the final state while the content is still gliding.
  if (target.y >= kCollapseOffset)
    showNavBarViewsAnimation();
  else
    hiddenNavBarViewsAnimation();
}

void KTLONewHomeViewController::scrollViewDidEndDragging_willDecelerate(kit::ScrollView&, bool) {
  // A drag that ends past the threshold may leave a strip of header, so the rest is closed by
  // animation: header height to 0 and scroll view to the top. Below the threshold the header stays
  // as far open as the finger left it.
  if (!critical_) return;
  std::weak_ptr<KTLONewHomeViewController> weak = weakSelf();
  kit::Animation::animateWithDuration_animations(kMotionDuration, [weak] {
    auto page = weak.lock();
    if (!page) return;
    kit::Rect header = page->headerBackground_->frame();
    header.size.height = 0;
    page->headerBackground_->setFrame(header);
    kit::Rect frame = page->scrollView_->frame();
    frame.origin.y = 0;
    page->scrollView_->setFrame(frame);
  });
}

// Sets the header for an offset x without a scroll event; x = 0 gives the fully expanded layout.
// Nothing is clamped, so x must stay between 0 and kHeaderHeight, or the header's height turns
// negative. The guard covers calls made before the views exist.
void KTLONewHomeViewController::changeSomeThingWithScrollViewOffsetY(double x) {
  if (!scrollView_ || !headerBackground_) return;
  kit::Rect frame = scrollView_->frame();
  frame.origin.y = kHeaderHeight - x;
  scrollView_->setFrame(frame);
  kit::Rect header = headerBackground_->frame();
  header.size.height = kHeaderHeight - x;
  headerBackground_->setFrame(header);
  const double rate = (kHeaderHeight - x) / kHeaderHeight;
  view_changeTransformWithRate_resetRate(*userImageView_, rate, kUserImageCenterYRate);
  view_changeTransformWithRate_resetRate(bannerView(), rate, kDakaViewCenterYRate);
  // Unlike during scrolling, the line goes straight back to its full height whatever x is.
  lineView_->setFrame(lineFrame_);
  hiddenNavBarViewsAnimation();
}

// The header's picture, line and dial go out (collapsed) ...
void KTLONewHomeViewController::showBannerViewsAnimaion() { setBannerViewsHidden(weakSelf(), true); }

// ... and come back (expanded).
void KTLONewHomeViewController::hiddenBannerViewsAnimation() { setBannerViewsHidden(weakSelf(), false); }

void KTLONewHomeViewController::showNavBarViewsAnimation() { moveNavBarViews(weakSelf(), true); }

void KTLONewHomeViewController::hiddenNavBarViewsAnimation() { moveNavBarViews(weakSelf(), false); }
