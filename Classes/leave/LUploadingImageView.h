#pragma once
// The attachment strip of the leave forms: up to three photos picked from
// the album, each uploaded right after the pick (a one-time token, then a
// sealed multipart JPEG to "common/upload"; each photo has a token of
// its own, as the server spends a token once), its state shown on its tile;
// a failed photo is sent again by a tap, an uploaded one enlarged, any one
// deleted. At submit time it gives the joined addresses of the uploads.
//
// A plain view made by initWithFrame; the host (delegate, weak) presents
// the picker and the picture screen for it. Every upload ends in an answer:
// one that never comes ends as failed after kUploadTimeout. Request and
// upload blocks hold the strip until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "device/AssetsPickerController.h"
#include "leave/CustomImageDelegate.h"
#include "leave/LUploadingViewDelegate.h"
#include "shell/UploadingImageMode.h"
#include "profile/UploadingImageRequests.h"
#include "shell/DelImageDelegate.h"
#include "ui/View.h"

class LShowImageView;
namespace kit {
class HttpOperation;
class Image;
class Label;
}  // namespace kit

class LUploadingImageView : public kit::View,
                            public DelImageDelegate,
                            public CustomImageDelegate,
                            public kit::AssetsPickerControllerDelegate {
 public:
  static constexpr std::size_t kMaxPhotos = 3;
  static constexpr double kUploadTimeout = 30;
  static constexpr double kJpegQuality = 0.75;
  using Slot = std::shared_ptr<UploadingImageMode>;
  using Picture = std::shared_ptr<kit::Image>;

  static std::shared_ptr<LUploadingImageView> initWithFrame(const kit::Rect& frame);
  explicit LUploadingImageView(const kit::Rect& frame);
  ~LUploadingImageView() override;

  void setSelf();
  void createImages(const std::vector<Slot>& slots);
  void addImagesAction() override;
  void launchController();
  void startTokenRequest(const std::vector<Picture>& pictures);
  void updateImageFramDatas(const std::vector<Picture>& pictures);
  // The position of the first slot holding the picture; none when absent.
  std::optional<std::size_t> indexofModeArray(const Picture& picture) const;
  void dismissWarningOfImage(const Picture& picture);
  bool isAllRequestSuccess();
  std::string successURL();
  // The joined addresses, or "" (after telling the user) while an upload
  // is unfinished or one has failed.
  std::string isSuceessGetURL();
  void cleanPlayground();
  void delImageDelegate(const std::shared_ptr<kit::View>& tile) override;
  void uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) override;
  void fangDaAction(const std::shared_ptr<kit::View>& tile) override;
  void fangdaImage(const Picture& picture);
  void removeuploadingImageView();

  void assetsPickerController_didFinishPickingAssets(kit::AssetsPickerController& picker,
                                                     const std::vector<kit::PhotoAsset>& assets) override;
  void assetsPickerControllerDidCancel(kit::AssetsPickerController& picker) override;

  void setDelegate(std::weak_ptr<LUploadingViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::View>& playGroundView() const { return playGroundView_; }
  const std::shared_ptr<kit::Label>& detailLabel() const { return detailLabel_; }
  const std::vector<Slot>& modeArray() const { return modeArray_; }
  const std::string& token() const { return token_; }
  const std::vector<std::shared_ptr<LShowImageView>>& imageViewArray() const { return imageViewArray_; }
  const std::vector<Picture>& tempImageArray() const { return tempImageArray_; }
  std::size_t runningUploads() const;

 private:
  using Upload = UploadingImageRequests::Upload;
  std::shared_ptr<LUploadingImageView> me();
  void failSlot(const Picture& picture);
  void uploadAnswered(const Picture& picture, const kit::Value& reply);
  std::optional<std::size_t> tilePosition(const std::shared_ptr<kit::View>& tile) const;
  void toast(int style, const std::string& text, int delay);

  std::weak_ptr<LUploadingViewDelegate> delegate_;
  std::shared_ptr<kit::View> playGroundView_;
  std::shared_ptr<kit::Label> detailLabel_;
  std::vector<Slot> modeArray_;
  std::string token_;
  std::vector<std::shared_ptr<LShowImageView>> imageViewArray_;
  std::vector<Picture> tempImageArray_;
  std::vector<Upload> opArray_;
  std::shared_ptr<kit::AssetsPickerController> picker_;
};
