/*
 * Reads a GIF resource into memory and hands it to a web view, which does the animating.
 * Everything is set up once in initWithGifName.
 */
#include "shell/KLGIFLoadingView.h"

#include "foundation/Bundle.h"
#include "foundation/Bytes.h"
#include "foundation/FileSystem.h"
#include "ui/WebView.h"
#include "ui/Window.h"

namespace {

// Gives nullopt both when the bundle has no such resource and when its file cannot be read; the
// caller then skips the load.
std::optional<kit::Bytes> gifData(const std::string& name) {
  auto path = kit::Bundle::mainBundle().pathForResource_ofType(name, "gif");
  if (!path) return std::nullopt;
  const std::optional<std::string> bytes = kit::FileSystem::shared().read(*path);
  if (!bytes) return std::nullopt;
  return kit::Bytes(bytes->begin(), bytes->end());
}

}  // namespace

KLGIFLoadingView::KLGIFLoadingView() : kit::View(kit::Screen::bounds()) {}

std::shared_ptr<KLGIFLoadingView> KLGIFLoadingView::initWithGifName(const std::string& name) {
  auto page = std::make_shared<KLGIFLoadingView>();
  page->setBackgroundColor(kit::Color::whiteColor());
  const kit::Rect screen = kit::Screen::bounds();
  // Centred across, with its bottom edge on the middle line: a 320 x 568 screen gives x 103 and y
  // 170.
  page->webView_ = std::make_shared<kit::WebView>(
      kit::Rect((screen.width() - kGifSide) / 2, screen.height() / 2 - kGifSide, kGifSide, kGifSide));
  page->webView_->setScalesPageToFit(true);
  // Without this a finger could scroll or zoom the GIF.
  page->webView_->setUserInteractionEnabled(false);
  if (auto data = gifData(name))
    page->webView_->loadData_MIMEType_textEncodingName_baseURL(*data, "image/gif", std::nullopt, std::nullopt);
  page->addSubview(page->webView_);
  return page;
}
