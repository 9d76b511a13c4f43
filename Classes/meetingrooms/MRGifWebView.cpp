/*
 * Reads a GIF from the main bundle and hands its bytes to the web view, with a blank page when
 * there are none.
 */
#include "meetingrooms/MRGifWebView.h"

#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"

MRGifWebView::MRGifWebView(const kit::Rect& frame) : kit::WebView(frame) {
  setBackgroundColor(kit::Color::clear());
  setOpaque(false);
  setScalesPageToFit(true);
  setUserInteractionEnabled(false);
}

kit::Bytes MRGifWebView::gifResource(const std::string& name) {
  auto path = kit::Bundle::mainBundle().pathForResource_ofType(name, "gif");
  if (!path) return {};
  auto bytes = kit::FileSystem::shared().read(*path);
  return bytes ? kit::Bytes(bytes->begin(), bytes->end()) : kit::Bytes();
}

// The name is kept even when no file is found. The blank page is loaded rather than just
// returning, so that a picture played earlier does not stay on screen.
void MRGifWebView::playGifNamed(const std::string& name) {
  gifName_ = name;
  const kit::Bytes data = name.empty() ? kit::Bytes() : gifResource(name);
  if (data.empty()) {
    loadHTMLString_baseURL("<html><body></body></html>", std::nullopt);
    return;
  }
  loadData_MIMEType_textEncodingName_baseURL(data, "image/gif", std::nullopt, std::nullopt);
}
