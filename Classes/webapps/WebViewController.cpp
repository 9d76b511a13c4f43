/*
 * Shows one web page with a close button below it, for a screen that is presented and then
 * dismissed. loadView gets the views from the registered interface file or builds them directly,
 * and viewDidLoad wires the button and loads url_. The address must therefore be set before the
 * view loads; a later change does not reload the page.
 */
#include "webapps/WebViewController.h"

#include "foundation/TextForms.h"
#include "ui/Button.h"
#include "ui/Window.h"
#include "ui/WebView.h"

namespace {

// Stands in for an interface file: builds the views and hands the web view and button to the owner
// if it is a WebViewController. On a screen 568 high the page covers 20 to 524 and the button 524
// to 568.
kit::NibViews buildInterfaceFile(kit::Object* owner) {
  const kit::Rect screen = kit::Screen::bounds();
  auto root = std::make_shared<kit::View>(screen);
  root->setBackgroundColor(kit::Color::whiteColor());
  auto web = std::make_shared<kit::WebView>(kit::Rect(0, 20, screen.width(), screen.height() - 64));
  root->addSubview(web);
  auto btn = kit::Button::buttonWithType(kit::ButtonType::System);
  btn->setFrame({0, screen.height() - 44, screen.width(), 44});
  btn->setTitle_forState(WebViewController::kCloseTitle, kit::ControlStateNormal);
  root->addSubview(btn);
  if (auto* page = dynamic_cast<WebViewController*>(owner)) {
    page->setWeb(web);
    page->setBtn(btn);
  }
  return {root};
}

}  // namespace

void WebViewController::registerClass() {
  kit::registerNibScreen<WebViewController>("WebViewController", kNibName, buildInterfaceFile);
}

std::shared_ptr<WebViewController> WebViewController::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                           const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<WebViewController>(nibName);
}

WebViewController::WebViewController() = default;

bool WebViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "url") {
    // A value that is not a string clears the address.
    setUrl(value.isString() ? std::optional<std::string>(value.asString()) : std::nullopt);
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

void WebViewController::loadView() {
  // Without a loaded interface file the same builder fills the plain view; only the subviews move
  // over, not the white root.
  if (loadNibView(*this)) return;
  ViewController::loadView();
  const auto views = buildInterfaceFile(this);
  for (const auto& sub : views.front()->subviews()) view()->addSubview(sub);
}

void WebViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (auto b = btn()) {
    // The button lives in this screen's view, so its action holds the screen weakly to avoid a
    // cycle.
    std::weak_ptr<kit::Object> weak = weak_from_this();
    b->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control& sender) {
          if (auto self = std::static_pointer_cast<WebViewController>(weak.lock()))
            self->click(dynamic_cast<kit::Button*>(&sender));
        },
        kit::ControlEventTouchUpInside);
  }
  if (auto w = web()) w->loadRequest(kit::HttpRequest(kit::HttpMethod::Get, url_.value_or("")));
}

void WebViewController::click(kit::Button*) { dismissViewControllerAnimated_completion(true); }
