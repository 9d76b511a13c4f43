#pragma once
// A web view that plays one animated GIF of the application's resources,
// loaded as "image/gif" content, as the meeting rooms' toasts and the shake
// panels show their pictures. Clear and untouchable: taps go to what lies
// under it. Main thread only.
#include <memory>
#include <string>

#include "foundation/Bytes.h"
#include "ui/WebView.h"

class MRGifWebView : public kit::WebView {
 public:
  explicit MRGifWebView(const kit::Rect& frame);

  // The bytes of the resource NAME.gif; empty when it is missing.
  static kit::Bytes gifResource(const std::string& name);

  // Plays the resource; an empty name (or a missing file) shows nothing.
  void playGifNamed(const std::string& name);
  const std::string& gifName() const { return gifName_; }

 private:
  std::string gifName_;
};
