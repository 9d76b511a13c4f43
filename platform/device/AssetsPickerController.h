#pragma once
// The multi-picture picker, presented as a screen over PhotoLibrary's
// album: a tap on a tile chooses it (numbered in the order chosen) or lets
// it go again; beyond the maximum a tap chooses nothing. "完成" hands the
// chosen items, in the order chosen, to the delegate; "取消" cancels. The
// delegate (weak) dismisses the picker, as on the phone (without one the
// picker dismisses itself). Main thread only.
#include <memory>
#include <vector>

#include "device/PhotoLibrary.h"
#include "ui/ViewController.h"

namespace kit {

class AssetsPickerController;
class Button;
class PhotoGridView;

class AssetsPickerControllerDelegate {
 public:
  virtual ~AssetsPickerControllerDelegate() = default;
  virtual void assetsPickerController_didFinishPickingAssets(AssetsPickerController& picker,
                                                             const std::vector<PhotoAsset>& assets) {}
  virtual void assetsPickerControllerDidCancel(AssetsPickerController& picker) {}
};

class AssetsPickerController : public ViewController {
 public:
  long maximumNumberOfSelection() const { return maximum_; }
  void setMaximumNumberOfSelection(long count) { maximum_ = count; }
  // Which kinds the album offers (photos and films by default).
  bool showsVideos() const { return showsVideos_; }
  void setShowsVideos(bool on) { showsVideos_ = on; }
  std::weak_ptr<AssetsPickerControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<AssetsPickerControllerDelegate> d) { delegate_ = std::move(d); }

  const std::shared_ptr<PhotoGridView>& grid() const { return grid_; }
  const std::vector<std::size_t>& chosen() const { return chosen_; }
  // The user's side.
  void toggleAt(std::size_t index);
  void finish();
  void cancel();

  void loadView() override;

 private:
  void refreshDone();

  long maximum_ = 9;
  bool showsVideos_ = true;
  std::weak_ptr<AssetsPickerControllerDelegate> delegate_;
  std::shared_ptr<PhotoGridView> grid_;
  std::shared_ptr<Button> done_;
  std::vector<std::size_t> chosen_;
};

}  // namespace kit
