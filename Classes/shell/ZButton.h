#pragma once
// The bordered cancel button of the share panels: it clips to its bounds
// and, in style 0, has an orange title and border colour. Main thread only.
#include <memory>

#include "ui/Button.h"

class ZButton : public kit::Button {
 public:
  static constexpr const char* kStyle0Color = "#ffb94f";

  ZButton();
  explicit ZButton(const kit::Rect& frame);

  unsigned long style() const { return style_; }
  // Stores the style and configures the button again; styles other than 0
  // change nothing of what an earlier configuration set.
  void setStyle(unsigned long style);
  void configure();

 private:
  unsigned long style_ = 0;
};
