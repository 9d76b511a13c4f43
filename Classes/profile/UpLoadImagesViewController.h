#pragma once
// The image upload: up to three photos picked from the album, each sent at
// once to the common upload address (a one-time token, then the sealed
// multipart JPEG), its state shown on its slot tile in the header strip; a
// failed photo is sent again by a tap, an uploaded one enlarged, any one
// deleted. isSuceessGetURL joins the addresses the server gave.
//
// Made with a plain initialiser. Request and upload blocks hold the screen
// until they have run; a deleted slot's upload is cancelled, so its reply
// never arrives. Every reply arrives on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/AssetsPickerController.h"
#include "foundation/Value.h"
#include "leave/CustomImageDelegate.h"
#include "shell/UploadingImageMode.h"
#include "profile/UploadingImageRequests.h"
#include "shell/DelImageDelegate.h"
#include "ui/ViewController.h"

class LHaveDelImageView;
class uploadingImages;
namespace kit {
class HttpOperation;
class Image;
}  // namespace kit

class UpLoadImagesViewController : public kit::ViewController,
                                   public DelImageDelegate,
                                   public CustomImageDelegate,
                                   public kit::AssetsPickerControllerDelegate {
 public:
  static constexpr std::size_t kMaxPhotos = 3;
  static constexpr double kJpegQuality = 0.75;
  static constexpr double kUploadTimeout = 30;  // seconds
  using Slot = std::shared_ptr<UploadingImageMode>;
  using Picture = std::shared_ptr<kit::Image>;

  static void registerClass();
  UpLoadImagesViewController();
  ~UpLoadImagesViewController() override;

  void viewDidLoad() override;

  void createImages(const std::vector<Slot>& slots);
  void addImagesAction() override;
  void launchController();
  void startTokenRequest(const std::vector<Picture>& pictures);
  void updateImageFramDatas(const std::vector<Picture>& pictures);
  // The first slot holding the picture; none when there is none.
  std::optional<std::size_t> indexofModeArray(const Picture& picture) const;
  void dismissWarningOfImage(const Picture& picture);
  void delImageDelegate(const std::shared_ptr<kit::View>& tile) override;
  void fangDaAction(const std::shared_ptr<kit::View>& tile) override;
  void fangdaImage(const Picture& picture);
  void uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) override;
  void removeuploadingImageView();
  bool isAllRequestSuccess();
  std::string successURL();
  std::string isSuceessGetURL();
  void successAction();

  void assetsPickerController_didFinishPickingAssets(kit::AssetsPickerController& picker,
                                                     const std::vector<kit::PhotoAsset>& assets) override;
  void assetsPickerControllerDidCancel(kit::AssetsPickerController& picker) override;

  const std::vector<Slot>& modeArray() const { return modeArray_; }
  const std::vector<std::shared_ptr<LHaveDelImageView>>& imageViewArray() const { return imageViewArray_; }
  const std::vector<Picture>& tempImageArray() const { return tempImageArray_; }
  const std::string& token() const { return token_; }
  const std::shared_ptr<uploadingImages>& imageView() const { return imageView_; }
  // Uploads started and not yet answered.
  std::size_t runningUploads() const;

 private:
  using Upload = UploadingImageRequests::Upload;
  std::shared_ptr<UpLoadImagesViewController> me();
  void send(const Picture& picture, const std::string& token);
  void uploadAnswered(const Picture& picture, const kit::Value& reply);
  void markSlot(const Picture& picture, const char* state);
  std::optional<std::size_t> tilePosition(const std::shared_ptr<kit::View>& tile) const;
  void toast(int style, const std::string& text, int seconds);

  std::shared_ptr<uploadingImages> imageView_;
  std::vector<Slot> modeArray_;
  std::vector<std::shared_ptr<LHaveDelImageView>> imageViewArray_;
  std::vector<Picture> tempImageArray_;
  std::vector<Upload> opArray_;
  std::string token_;
};
