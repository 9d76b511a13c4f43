// The entry of libkit_webkit.so: the page engine behind WebEngine.
#include "ui/WebEngine.h"
#include "ui/WebKitEngine.h"
#include "ui/WebKitPage.h"

namespace kit {
namespace {

class WebKitWebEngine final : public WebEngine {
 public:
  bool available() override { return WebKitEngine::shared().available(); }
  std::unique_ptr<WebEnginePage> makePage(WebEnginePage::Events events, Size size,
                                          const std::vector<std::string>& caughtSchemes) override {
    return WebKitPage::make(std::move(events), size, caughtSchemes);
  }
  void whenCookiesReady(std::function<void()> then) override { WebKitEngine::shared().whenCookiesReady(std::move(then)); }
  std::vector<int> helperProcessIds() override { return WebKitEngine::shared().helperProcessIds(); }
};

}  // namespace
}  // namespace kit

extern "C" __attribute__((visibility("default"))) kit::WebEngine* ktlo_web_engine() {
  static auto* engine = new kit::WebKitWebEngine;  // lives for the process, as the engine does
  return engine;
}
