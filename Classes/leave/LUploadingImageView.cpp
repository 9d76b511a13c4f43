#include "leave/LUploadingImageView.h"

#include <algorithm>

#include "core/DesEncryption.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/MD5Encryption.h"
#include "core/PublicMethods.h"
#include "core/UTF8Transcoding.h"
#include "foundation/BuildSettings.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "leave/LCustommageView.h"
#include "profile/UploadingImageRequests.h"
#include "net/HttpClient.h"
#include "net/HttpOperation.h"
#include "net/HttpRequest.h"
#include "net/MultipartForm.h"
#include "shell/LShowImageView.h"
#include "shell/PicDetailViewController.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::Label> caption(const kit::Rect& frame, const char* text, const char* colour) {
  auto label = std::make_shared<kit::Label>(frame);
  label->setText(std::string(text));
  label->setFont(kit::Font::systemFontOfSize(12));
  label->setTextColor(PublicMethods::hexStringToColor(colour));
  return label;
}

}  // namespace

std::shared_ptr<LUploadingImageView> LUploadingImageView::initWithFrame(const kit::Rect& frame) {
  auto strip = std::make_shared<LUploadingImageView>(frame);
  strip->setSelf();
  return strip;
}

LUploadingImageView::LUploadingImageView(const kit::Rect& frame) : kit::View(frame) {}

LUploadingImageView::~LUploadingImageView() { UploadingImageRequests::cancelAll(opArray_); }

std::shared_ptr<LUploadingImageView> LUploadingImageView::me() {
  return std::static_pointer_cast<LUploadingImageView>(self());
}

void LUploadingImageView::toast(int style, const std::string& text, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, kit::Application::shared().keyWindow(),
                                                                      delay);
}

void LUploadingImageView::setSelf() {
  const double W = kit::DeviceProfile::current().screenWidth();
  modeArray_.reserve(kMaxPhotos);
  addSubview(caption({25, 5, 60, 30}, "上传附件", "#666666"));
  detailLabel_ = caption({85, 5, W - 85, 30}, "(选填，最多上传三张)", "#bcbcbc");
  addSubview(detailLabel_);
  playGroundView_ = std::make_shared<kit::View>(kit::Rect{0, 40, W, bounds().height() - 60});
  addSubview(playGroundView_);
  createImages(modeArray_);
}

void LUploadingImageView::removeuploadingImageView() {
  for (const auto& v : std::vector<std::shared_ptr<kit::View>>(playGroundView_->subviews())) v->removeFromSuperview();
}

void LUploadingImageView::createImages(const std::vector<Slot>& slots) {
  removeuploadingImageView();
  imageViewArray_.clear();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto tile = LShowImageView::initWithFrame_withMode({10 + 100.0 * i, 0, 100, 100}, *slots[i]);
    tile->setDelegate(std::weak_ptr<DelImageDelegate>(std::static_pointer_cast<DelImageDelegate>(me())));
    tile->setUpSuccessIndex(slots[i]->successRequestIndex());
    playGroundView_->addSubview(tile);
    imageViewArray_.push_back(tile);
  }
  if (slots.size() < kMaxPhotos) {
    auto add = LCustommageView::initWithFrame({10 + 100.0 * slots.size(), 15, 70, 70});
    add->setDelegate(std::weak_ptr<CustomImageDelegate>(std::static_pointer_cast<CustomImageDelegate>(me())));
    playGroundView_->addSubview(add);
  }
}

// ---- picking --------------------------------------------------------------------------

void LUploadingImageView::addImagesAction() { launchController(); }

void LUploadingImageView::launchController() {
  if (!modeArray_.empty() && !isAllRequestSuccess()) {
    toast(2, "图片尚未上传成功", 3);
    return;
  }
  if (modeArray_.size() >= kMaxPhotos) {
    auto alert = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string("温馨小提示"), std::string("最多只能选择三张图片"), {}, std::string("确定"));
    alert->show();
    return;
  }
  picker_ = kit::ViewController::make<kit::AssetsPickerController>();
  picker_->setMaximumNumberOfSelection(static_cast<long>(kMaxPhotos - modeArray_.size()));
  picker_->setShowsVideos(true);
  picker_->setDelegate(std::weak_ptr<kit::AssetsPickerControllerDelegate>(
      std::static_pointer_cast<kit::AssetsPickerControllerDelegate>(me())));
  if (auto host = delegate_.lock()) host->pressentVC(picker_);
}

void LUploadingImageView::assetsPickerController_didFinishPickingAssets(kit::AssetsPickerController&,
                                                                        const std::vector<kit::PhotoAsset>& assets) {
  if (auto host = delegate_.lock()) host->dismissVC();
  picker_.reset();
  const std::vector<Picture> photos = UploadingImageRequests::photosOf(assets);
  if (photos.empty()) return;
  tempImageArray_.clear();
  for (const auto& photo : photos) {
    if (modeArray_.size() >= kMaxPhotos) break;
    modeArray_.push_back(std::make_shared<UploadingImageMode>(photo));
    tempImageArray_.push_back(photo);
  }
  createImages(modeArray_);
  startTokenRequest(tempImageArray_);
}

void LUploadingImageView::assetsPickerControllerDidCancel(kit::AssetsPickerController&) {
  if (auto host = delegate_.lock()) host->dismissVC();
  picker_.reset();
}

// ---- uploading ------------------------------------------------------------------------

std::optional<std::size_t> LUploadingImageView::indexofModeArray(const Picture& picture) const {
  return UploadingImageRequests::indexOf(modeArray_, picture);
}

void LUploadingImageView::startTokenRequest(const std::vector<Picture>& pictures) {
  if (pictures.empty()) return;
  for (const auto& picture : pictures)
    if (auto at = indexofModeArray(picture); at && *at < imageViewArray_.size())
      KTLOBaseUtilityHelper::showLoadingVerticalDistanceOnTheview(imageViewArray_[*at]);
  auto strip = me();
  UploadingImageRequests::fetchTokens(
      pictures,
      [strip](const Picture& picture, const std::string& token) {
        strip->token_ = token;
        strip->updateImageFramDatas({picture});
      },
      [strip](const Picture& picture) {
        if (!strip->indexofModeArray(picture)) return;
        strip->dismissWarningOfImage(picture);
        strip->failSlot(picture);
      });
}

void LUploadingImageView::updateImageFramDatas(const std::vector<Picture>& pictures) {
  const auto key = kit::UserDefaults::standardUserDefaults().stringForKey("randomNum");
  if (!key || key->empty()) {
    toast(2, "数据异常请重试002", 2);
    return;
  }
  if (pictures.empty()) {
    toast(2, "数据异常请重试003", 2);
    return;
  }
  auto strip = me();
  for (const auto& picture : pictures) {
    auto at = indexofModeArray(picture);
    if (!at) continue;  // deleted while its token was fetched
    auto request =
        UploadingImageRequests::sealedUpload(*picture, token_, *key, "1.png", "image/png", kJpegQuality, kUploadTimeout);
    Slot slot = modeArray_[*at];
    slot->setIsHaveOP(std::string("1"));
    auto operation = kit::HttpClient::shared().start(std::move(request), [strip, picture](const kit::HttpResponse& response) {
      if (!response.succeeded()) {
        strip->dismissWarningOfImage(picture);
        if (strip->indexofModeArray(picture)) strip->failSlot(picture);
        return;
      }
      strip->uploadAnswered(picture, kit::Value::fromJSONData(response.body));
    });
    opArray_.push_back(Upload{slot, operation});
  }
}

void LUploadingImageView::uploadAnswered(const Picture& picture, const kit::Value& reply) {
  dismissWarningOfImage(picture);
  auto at = indexofModeArray(picture);
  if (!at || *at >= kMaxPhotos) {
    toast(2, "数据异常请重试004", 2);
    return;
  }
  if (!reply.isDictionary()) {
    failSlot(picture);
    return;
  }
  if (reply["errorCode"].isString() && reply["errorCode"].asString() == "1") {
    toast(2, reply["errorMsg"].asString(), 3);
    failSlot(picture);
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary()) return;
  const Slot& slot = modeArray_[*at];
  slot->setURL(content["url"].stringOrNil());
  slot->setSuccessRequestIndex(std::string(UploadingImageMode::kUploadSucceeded));
  if (*at < imageViewArray_.size()) {
    imageViewArray_[*at]->setUpSuccessIndex(std::string(UploadingImageMode::kUploadSucceeded));
    imageViewArray_[*at]->setTheImage(*slot);
  }
}

void LUploadingImageView::failSlot(const Picture& picture) {
  auto at = indexofModeArray(picture);
  if (!at) return;
  const Slot& slot = modeArray_[*at];
  slot->setSuccessRequestIndex(std::string(UploadingImageMode::kUploadFailed));
  if (*at < imageViewArray_.size()) {
    imageViewArray_[*at]->setUpSuccessIndex(std::string(UploadingImageMode::kUploadFailed));
    imageViewArray_[*at]->setTheImage(*slot);
  }
}

void LUploadingImageView::dismissWarningOfImage(const Picture& picture) {
  if (auto at = indexofModeArray(picture); at && *at < imageViewArray_.size())
    KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(imageViewArray_[*at]);
}

std::size_t LUploadingImageView::runningUploads() const { return UploadingImageRequests::running(opArray_); }

// ---- submit time ----------------------------------------------------------------------

bool LUploadingImageView::isAllRequestSuccess() {
  if (runningUploads() == 0) return true;
  toast(2, "等待图片上传成功", 3);
  return false;
}

std::string LUploadingImageView::successURL() {
  if (auto joined = UploadingImageRequests::joinedURLs(modeArray_)) return *joined;
  toast(4, "图片上传出错，请删除重试", 3);
  return {};
}

std::string LUploadingImageView::isSuceessGetURL() { return isAllRequestSuccess() ? successURL() : std::string(); }

// ---- tiles ----------------------------------------------------------------------------

std::optional<std::size_t> LUploadingImageView::tilePosition(const std::shared_ptr<kit::View>& tile) const {
  for (std::size_t i = 0; i < imageViewArray_.size(); ++i)
    if (imageViewArray_[i] == tile) return i;
  return std::nullopt;
}

void LUploadingImageView::cleanPlayground() {
  UploadingImageRequests::cancelAll(opArray_);
  modeArray_.clear();
  imageViewArray_.clear();
  createImages(modeArray_);
}

void LUploadingImageView::delImageDelegate(const std::shared_ptr<kit::View>& tile) {
  auto at = tilePosition(tile);
  if (!at || *at >= modeArray_.size()) return;
  const Slot slot = modeArray_[*at];
  // A dropped upload never answers.
  if (slot->isHaveOP() == "1") UploadingImageRequests::cancelUploadsOf(opArray_, slot);
  modeArray_.erase(modeArray_.begin() + static_cast<long>(*at));
  createImages(modeArray_);
}

void LUploadingImageView::uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) {
  auto at = tilePosition(tile);
  if (!at || *at >= kMaxPhotos || *at >= modeArray_.size()) {
    toast(2, "数据异常请重试001", 2);
    return;
  }
  startTokenRequest({modeArray_[*at]->theImage()});
}

void LUploadingImageView::fangDaAction(const std::shared_ptr<kit::View>& tile) {
  if (auto at = tilePosition(tile); at && *at < modeArray_.size()) fangdaImage(modeArray_[*at]->theImage());
}

void LUploadingImageView::fangdaImage(const Picture& picture) {
  auto screen = PicDetailViewController::initWithNibName_bundle(std::string(PicDetailViewController::kNibName), std::nullopt);
  screen->setDetailImage(picture);
  screen->setHidesBottomBarWhenPushed(true);
  screen->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  if (auto host = delegate_.lock()) host->fangdaVC(screen);
}
