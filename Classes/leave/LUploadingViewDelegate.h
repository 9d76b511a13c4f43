#pragma once
// What an attachment strip asks of its host screen: present the picker,
// dismiss it, present the picture screen. Main thread.
#include <memory>

namespace kit {
class ViewController;
}  // namespace kit

class LUploadingViewDelegate {
 public:
  virtual ~LUploadingViewDelegate() = default;
  virtual void pressentVC(const std::shared_ptr<kit::ViewController>& picker) = 0;
  virtual void dismissVC() = 0;
  virtual void fangdaVC(const std::shared_ptr<kit::ViewController>& pictureScreen) = 0;
};
