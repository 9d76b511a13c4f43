#pragma once
// An advert's web page (jumpURL) inside a navigation controller, with back,
// close and, when the advert allows it, share. Type 0 comes from the launch
// advert (closing shows the tabs), type 1 from the wake advert (closing asks
// for the lock page). Held by its navigation controller; the launch advert's
// one is also held by the application delegate while it is on the window.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/ShareViewDelegate.h"
#include "ui/Geometry.h"
#include "ui/MessageComposer.h"
#include "ui/ViewController.h"
#include "ui/WebView.h"

namespace kit {
class BarButtonItem;
}
class KLOADDataModel;
class ShareView;

class KLOADDetailViewController : public kit::ViewController,
                                  public kit::WebViewDelegate,
                                  public kit::MessageComposeViewControllerDelegate,
                                  public ShareViewDelegate {
 public:
  static std::shared_ptr<KLOADDetailViewController> initWithDataModel_adType(std::shared_ptr<KLOADDataModel> data,
                                                                            long type);
  KLOADDetailViewController() = default;

  // The picture insets of the bar items of a launch-kind page.
  static constexpr kit::EdgeInsets kLaunchItemInsets{0, 20, 0, -20};

  void viewDidLoad() override;

  long adType() const { return adType_; }
  const std::shared_ptr<KLOADDataModel>& ADData() const { return ADData_; }
  const std::shared_ptr<kit::WebView>& webView() const { return webView_; }
  const std::shared_ptr<kit::BarButtonItem>& back() const { return back_; }
  const std::shared_ptr<kit::BarButtonItem>& close() const { return close_; }
  const std::shared_ptr<kit::BarButtonItem>& share() const { return share_; }
  // The share panel that the share item opened last (null before).
  std::shared_ptr<ShareView> sharePanel() const { return sharePanel_.lock(); }

  // ---- actions
  void backAction();
  void closeAction();
  void shareAction();
  // The share panel's text-message share.
  void shareWithSMS_url(const std::optional<std::string>& title, const std::optional<std::string>& url) override;

  // ---- web view
  bool webView_shouldStartLoadWithRequest_navigationType(kit::WebView& webView, const kit::HttpRequest& request,
                                                         kit::WebViewNavigationType type) override;
  void webViewDidFinishLoad(kit::WebView& webView) override;

  // ---- message composer
  void messageComposeViewController_didFinishWithResult(kit::MessageComposeViewController& controller,
                                                        kit::MessageComposeResult result) override;

 private:
  std::shared_ptr<kit::BarButtonItem> barItem(const char* picture, void (KLOADDetailViewController::*action)());

  long adType_ = 0;
  std::shared_ptr<KLOADDataModel> ADData_;
  std::shared_ptr<kit::WebView> webView_;
  std::shared_ptr<kit::BarButtonItem> back_, close_, share_;
  // The window holds the panel while it shows.
  std::weak_ptr<ShareView> sharePanel_;
};
