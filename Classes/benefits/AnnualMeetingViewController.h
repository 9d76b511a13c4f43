#pragma once
// The annual-meeting board: a full-screen page laid over another screen as
// a view, with a close button that, by the close type, collapses the board
// into a strip at the top (pulled or tapped open again), counts down and
// closes it, or closes it for good. Closing fades the view out, removes it
// from its parent and writes "adShowed" = YES, so a board is laid over the
// tabs once until the next sign-in (the logout writes NO again).
//
// The page answers two bridge commands ("objc://loagingIndexHtml::/..."
// reloads the board's page, "objc://showScanVC::/..." does nothing), taken
// only while the page shown is of the board page's own origin; no "objc"
// address is ever loaded. Each loaded page of that origin gets
// getUsername(), which gives back the user name as it is, whatever quotes
// or markup it holds.
//
// Made with make<>() or by class name ("init"); whoever lays the board over
// a screen keeps it as a child screen until it closes (layOverOnce does).
// The board owns its views, the countdown timer holds it weakly. Main thread
// only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Timer.h"
#include "ui/Button.h"
#include "ui/GestureRecognizer.h"
#include "ui/ImageView.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

class AnnualMeetingViewController : public kit::ViewController, public kit::WebViewDelegate {
 public:
  enum DismissType { kCollapse = 0, kCountdown = 1, kForever = 2 };
  static constexpr const char* kUserNameFormat = "function getUsername(){ return '%@'; }";
  static constexpr const char* kCloseImage = "nianhuidelete.png";
  static constexpr const char* kStripImage = "nianhuiswitch.png";
  static constexpr const char* kConfigKey = "ktloAdConfigInfo";
  static constexpr const char* kShownKey = "adShowed";
  // The build setting naming the board's page; empty while no meeting is announced.
  static constexpr const char* kPageSetting = "AnnualMeetingPage";
  static constexpr double kStripHeight = 64;
  static constexpr double kPageTimeout = 10;
  static constexpr double kFallbackTimeout = 3;

  static void registerClass();
  // Lays a board of the announced page over the host's view (close type
  // "for good") unless "adShowed" is YES, no page is announced, or the host
  // has a board already. The host keeps the board as a child screen.
  // Answers the board laid, or null.
  static std::shared_ptr<AnnualMeetingViewController> layOverOnce(const std::shared_ptr<kit::ViewController>& host);
  // The user-name script with the name as a script string literal.
  static std::string userNameScript(const std::string& name);

  AnnualMeetingViewController();
  ~AnnualMeetingViewController() override;

  void viewDidLoad() override;
  void loadYEARView_isNeedErp_dismissType(const std::string& url, bool isNeedErp, int dismissType);
  void showAdInTopConfig();
  void loadWebView(const std::string& url);
  void returnErp();
  void showScanVC() {}
  void loagingIndexHtml();

  void dismissSelf();
  void dismissBoard();
  void dismissBoardForever();
  void tapSwitch();
  void removePanSwitch();
  void panHandle(kit::PanGestureRecognizer& pan);

  // ---- web view delegate
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidStartLoad(kit::WebView& webView) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;
  void webView_didFailLoadWithError(kit::WebView& webView, const kit::WebError& error) override;

  const std::string& requestUrlString() const { return requestUrlString_; }
  const std::shared_ptr<kit::WebView>& adWeb() const { return adWeb_; }
  const std::shared_ptr<kit::Button>& dismissBtn() const { return dismissBtn_; }
  const std::shared_ptr<kit::ImageView>& swicthImg() const { return swicthImg_; }
  const std::shared_ptr<kit::View>& coverView() const { return coverView_; }
  int duration() const { return duration_; }
  bool countingDown() const { return timer_ && timer_->isValid(); }

 private:
  double pageHeight() const;
  void startCountdown();
  void tick();
  void collapsedState();
  void showStrip();
  void addCover();
  void attachGestures();
  void detachPan();
  void removeCover();
  void slideOpenTo(double y);
  void runCommand(const std::string& command);
  bool showsOwnPage(const kit::WebView& webView) const;

  std::string requestUrlString_;
  std::shared_ptr<kit::WebView> adWeb_;
  std::shared_ptr<kit::Button> dismissBtn_;
  std::shared_ptr<kit::ImageView> swicthImg_;
  std::shared_ptr<kit::View> coverView_;
  std::shared_ptr<kit::PanGestureRecognizer> pan_;
  std::shared_ptr<kit::Timer> timer_;
  int duration_ = 3;
  double panStartTouchY_ = 0, panStartViewY_ = 0;
};
