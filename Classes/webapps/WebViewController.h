#pragma once
// A plain page for a given address (url), shown as a presented screen: its
// button dismisses it. No bridge, cookies or error display. Made from the
// interface file "WebViewController" (web view and button, held weakly) or
// by class name.
#include <memory>
#include <optional>
#include <string>

#include "ui/Nib.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class WebView;
}  // namespace kit

class WebViewController : public kit::ViewController, public kit::NibOwner {
 public:
  static constexpr const char* kNibName = "WebViewController";
  static constexpr const char* kCloseTitle = "关闭";

  static void registerClass();
  static std::shared_ptr<WebViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                  const std::optional<std::string>& bundle);
  WebViewController();

  void loadView() override;
  void viewDidLoad() override;
  void click(kit::Button* sender);

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
  std::shared_ptr<kit::WebView> web() const { return web_.lock(); }
  void setWeb(const std::shared_ptr<kit::WebView>& web) { web_ = web; }
  std::shared_ptr<kit::Button> btn() const { return btn_.lock(); }
  void setBtn(const std::shared_ptr<kit::Button>& btn) { btn_ = btn; }

 private:
  std::optional<std::string> url_;
  std::weak_ptr<kit::WebView> web_;
  std::weak_ptr<kit::Button> btn_;
};
