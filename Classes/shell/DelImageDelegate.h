#pragma once
// What an upload tile (LShowImageView, LHaveDelImageView) asks of its strip,
// each call given the tile: remove its photo, enlarge it, or upload it again
// after a failure. The tiles call all three without asking, so a strip
// implements every one; the empty defaults only keep a forgotten one from
// doing harm. Calls arrive on the main thread, from the tile's taps.
#include <memory>

namespace kit {
class View;
}

class DelImageDelegate {
 public:
  virtual ~DelImageDelegate() = default;
  virtual void delImageDelegate(const std::shared_ptr<kit::View>& tile) {}
  virtual void fangDaAction(const std::shared_ptr<kit::View>& tile) {}
  virtual void uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) {}
};
