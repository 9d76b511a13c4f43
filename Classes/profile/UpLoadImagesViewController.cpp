/*
 * Runs a strip of up to three photo slots, from the pick to the joined addresses. A pick appends
 * slots, redraws the tiles and asks for one token per new picture; each token starts an upload,
 * and its reply sets the slot's address and state. Answers find their slot by the picture pointer,
 * not by position, since a deletion shifts positions. modeArray_ and imageViewArray_ run in
 * parallel, so after slots are added or removed the tiles are thrown away and built anew. opArray_
 * pairs slots with their operations, for counting and cancelling.
 */
#include "profile/UpLoadImagesViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "leave/LCustommageView.h"
#include "net/HttpClient.h"
#include "net/HttpOperation.h"
#include "profile/UploadingImageRequests.h"
#include "profile/uploadingImages.h"
#include "shell/LHaveDelImageView.h"
#include "shell/PicDetailViewController.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Image.h"
#include "ui/NavigationBar.h"

namespace {

// Slots 0, 1 and 2 start at x 25, 125 and 225; a tile is 70 wide, which leaves a gap of 30.
constexpr double kTileSide = 70, kFirstTileX = 25, kTileStep = 100;
// A slot tile draws its photo this far into itself; the add tile lines up
// with the photos.
constexpr double kPhotoInsetX = 10, kPhotoInsetY = 20;

// Takes the code as the text "1" or the number 1. Anything else, a missing code included, passes
// as no error, so uploadAnswered still has to check the content.
bool saysError(const kit::Value& errorCode) {
  return (errorCode.isString() && errorCode.asString() == "1") || (errorCode.isNumber() && kit::intOf(errorCode) == 1);
}

}  // namespace

void UpLoadImagesViewController::registerClass() {
  // Later calls find the flag set and do nothing, so the class is registered once however often
  // this is called.
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "UpLoadImagesViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Only the plain "init" makes a screen; any other initialiser name gives null.
          return initializer == "init" ? make<UpLoadImagesViewController>() : nullptr;
        });
  });
}

UpLoadImagesViewController::UpLoadImagesViewController() {
  // Reserves room only; all four lists start empty. opArray_ may grow past it, because each resend
  // of a photo adds an entry.
  modeArray_.reserve(kMaxPhotos);
  imageViewArray_.reserve(kMaxPhotos);
  tempImageArray_.reserve(kMaxPhotos);
  opArray_.reserve(kMaxPhotos);
}

UpLoadImagesViewController::~UpLoadImagesViewController() { UploadingImageRequests::cancelAll(opArray_); }

// The owning pointer is what the request blocks copy, which keeps the screen alive as long as they
// exist.
std::shared_ptr<UpLoadImagesViewController> UpLoadImagesViewController::me() {
  return std::static_pointer_cast<UpLoadImagesViewController>(self());
}

void UpLoadImagesViewController::toast(int style, const std::string& text, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view(), seconds);
}

void UpLoadImagesViewController::viewDidLoad() {
  kit::ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  setTitle(std::string("上传图片"));
  navigationItem()->setTitle(std::string("上传图片"));
  // Must exist before createImages, which draws into its playGroundView. No slot is filled yet, so
  // that first call puts up the add tile alone.
  imageView_ = uploadingImages::initWithFrame({0, 200, kit::DeviceProfile::current().screenWidth(), 500});
  view()->addSubview(imageView_);
  createImages(modeArray_);
}

// ---- the strip ------------------------------------------------------------------------

void UpLoadImagesViewController::removeuploadingImageView() {
  const auto& area = imageView_->playGroundView();
  // Loops over a copy of the subview list, because each removal changes the list itself.
  // imageViewArray_ is not touched; the callers clear it.
  for (const auto& v : std::vector<std::shared_ptr<kit::View>>(area->subviews())) v->removeFromSuperview();
}

// Only adds: it neither empties the area nor clears imageViewArray_. Callers do both first,
// otherwise old tiles would stay in front in the array and tile i would no longer belong to slot
// i.
void UpLoadImagesViewController::createImages(const std::vector<Slot>& slots) {
  const auto& area = imageView_->playGroundView();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    auto tile = LHaveDelImageView::initWithFrame_withMode({kFirstTileX + kTileStep * i, 0, kTileSide, kTileSide}, *slots[i]);
    tile->setDelegate(std::weak_ptr<DelImageDelegate>(std::static_pointer_cast<DelImageDelegate>(me())));
    area->addSubview(tile);
    imageViewArray_.push_back(tile);
  }
  // The add tile is not put into imageViewArray_, so it never counts as a slot. With two slots it
  // stands at x 25 + 200 + 10 = 235; with three it is left out.
  if (slots.size() < kMaxPhotos) {
    auto add = LCustommageView::initWithFrame(
        {kFirstTileX + kTileStep * slots.size() + kPhotoInsetX, kPhotoInsetY, kTileSide, kTileSide});
    add->setDelegate(std::weak_ptr<CustomImageDelegate>(std::static_pointer_cast<CustomImageDelegate>(me())));
    area->addSubview(add);
  }
}

// Compares pointers. The position also serves as the slot's index in modeArray_, as long as the
// two arrays are rebuilt together; a tile from before a rebuild gives none.
std::optional<std::size_t> UpLoadImagesViewController::tilePosition(const std::shared_ptr<kit::View>& tile) const {
  for (std::size_t i = 0; i < imageViewArray_.size(); ++i)
    if (imageViewArray_[i] == tile) return i;
  return std::nullopt;
}

// ---- picking --------------------------------------------------------------------------

void UpLoadImagesViewController::addImagesAction() { launchController(); }

void UpLoadImagesViewController::launchController() {
  // No new pick while an upload is running. The slots' states are not looked at here, so a slot
  // marked failed does not by itself stop the user from adding photos.
  if (!modeArray_.empty() && !isAllRequestSuccess()) {
    toast(2, "图片尚未上传成功", 3);
    return;
  }
  if (modeArray_.size() >= kMaxPhotos) {
    kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string("温馨小提示"), std::string("最多只能选择三张图片"), {}, std::string("确定"))
        ->show();
    return;
  }
  auto picker = kit::ViewController::make<kit::AssetsPickerController>();
  // Offers just the free places: with one slot filled the picker allows 3 - 1 = 2. The check above
  // keeps this from reaching 0.
  picker->setMaximumNumberOfSelection(static_cast<long>(kMaxPhotos - modeArray_.size()));
  // Films can be picked too, but photosOf drops them afterwards.
  picker->setShowsVideos(true);
  picker->setDelegate(std::weak_ptr<kit::AssetsPickerControllerDelegate>(
      std::static_pointer_cast<kit::AssetsPickerControllerDelegate>(me())));
  presentViewController_animated_completion(picker, true);
}

void UpLoadImagesViewController::assetsPickerController_didFinishPickingAssets(kit::AssetsPickerController& picker,
                                                                               const std::vector<kit::PhotoAsset>& assets) {
  picker.dismissViewControllerAnimated_completion(true);
  const std::vector<Picture> photos = UploadingImageRequests::photosOf(assets);
  // A pick without a photo (films only, or nothing) uploads nothing: the
  // earlier batch has had its answer already.
  if (photos.empty()) return;
  // Holds this batch only, so that tokens are asked for the new pictures and earlier slots are not
  // sent again.
  tempImageArray_.clear();
  for (const auto& photo : photos) {
    // Keeps the limit whatever number of assets the picker hands over; surplus photos are dropped.
    if (modeArray_.size() >= kMaxPhotos) break;
    modeArray_.push_back(std::make_shared<UploadingImageMode>(photo));
    tempImageArray_.push_back(photo);
  }
  // The strip is rebuilt before the tokens are requested, because startTokenRequest puts the
  // loading view on the tile at the slot's position and the new pictures have no tile until now.
  removeuploadingImageView();
  imageViewArray_.clear();
  createImages(modeArray_);
  startTokenRequest(tempImageArray_);
}

void UpLoadImagesViewController::assetsPickerControllerDidCancel(kit::AssetsPickerController& picker) {
  picker.dismissViewControllerAnimated_completion(true);
}

// ---- uploading ------------------------------------------------------------------------

std::optional<std::size_t> UpLoadImagesViewController::indexofModeArray(const Picture& picture) const {
  return UploadingImageRequests::indexOf(modeArray_, picture);
}

// Serves both a fresh batch and the resend of a single photo. The loading view goes up here and
// stays through token request and upload, until dismissWarningOfImage takes it down.
void UpLoadImagesViewController::startTokenRequest(const std::vector<Picture>& pictures) {
  if (pictures.empty()) return;
  for (const auto& picture : pictures)
    if (auto at = indexofModeArray(picture); at && *at < imageViewArray_.size())
      KTLOBaseUtilityHelper::showLoadingVerticalDistanceOnTheview(imageViewArray_[*at]);
  auto screen = me();
  UploadingImageRequests::fetchTokens(
      pictures,
      [screen](const Picture& picture, const std::string& token) {
        // token_ is shared by all uploads and overwritten by each answer. That works because
        // updateImageFramDatas sends with it within this same call, before another answer can
        // replace it.
        screen->token_ = token;
        screen->updateImageFramDatas({picture});
      },
      [screen](const Picture& picture) {
        // A slot deleted in the meantime ends here; going on would make dismissWarningOfImage show
        // its error toast for a picture that is rightly gone.
        if (!screen->indexofModeArray(picture)) return;
        screen->dismissWarningOfImage(picture);
        screen->markSlot(picture, UploadingImageMode::kUploadFailed);
      });
}

void UpLoadImagesViewController::updateImageFramDatas(const std::vector<Picture>& pictures) {
  // The sealing key is read anew on each call. If it is missing or empty nothing is sent, since
  // sealedUpload needs it for the encrypted part.
  const auto key = kit::UserDefaults::standardUserDefaults().stringForKey("randomNum");
  if (!key || key->empty()) {
    toast(2, "数据异常请重试002", 2);
    return;
  }
  if (pictures.empty()) {
    toast(2, "数据异常请重试003", 2);
    return;
  }
  for (const auto& picture : pictures) send(picture, *key);
}

void UpLoadImagesViewController::send(const Picture& picture, const std::string& key) {
  auto at = indexofModeArray(picture);
  if (!at) return;  // deleted while its token was fetched
  // JPEG bytes under the PNG name and type the company's server takes them by.
  auto request = UploadingImageRequests::sealedUpload(*picture, token_, key, "1.png", "image/png", kJpegQuality,
                                                      kUploadTimeout);
  // Shares the slot object instead of copying its contents, so cancelUploadsOf can later match the
  // entry by pointer.
  Slot slot = modeArray_[*at];
  // delImageDelegate looks for this "1" before it cancels uploads, so it has to be set for each
  // slot that gets an operation.
  slot->setIsHaveOP(std::string("1"));
  auto screen = me();
  // The block keeps the picture, not the index: if slot 0 is deleted during the upload, slot 2
  // becomes slot 1 and a stored index would mark the wrong photo.
  auto operation = kit::HttpClient::shared().start(std::move(request), [screen, picture](const kit::HttpResponse& response) {
    if (!response.succeeded()) {
      screen->dismissWarningOfImage(picture);
      screen->markSlot(picture, UploadingImageMode::kUploadFailed);
      return;
    }
    screen->uploadAnswered(picture, kit::Value::fromJSONData(response.body));
  });
  opArray_.push_back(Upload{slot, operation});
}

// Success takes three things: a dictionary as reply, an error code other than 1, and a dictionary
// as content. Each way out before that marks the slot failed, so the user can send it again.
void UpLoadImagesViewController::uploadAnswered(const Picture& picture, const kit::Value& reply) {
  dismissWarningOfImage(picture);
  auto at = indexofModeArray(picture);
  if (!at) return;
  if (!reply.isDictionary()) {
    // An unreadable answer is a failed upload the user can send again.
    KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(view());
    markSlot(picture, UploadingImageMode::kUploadFailed);
    return;
  }
  if (saysError(reply["errorCode"])) {
    toast(2, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]).value_or(""), 3);
    markSlot(picture, UploadingImageMode::kUploadFailed);
    return;
  }
  const kit::Value& content = reply["content"];
  if (!content.isDictionary()) {
    markSlot(picture, UploadingImageMode::kUploadFailed);
    return;
  }
  // The address is set before the state. A slot left without one here makes joinedURLs return
  // nullopt for the whole strip.
  modeArray_[*at]->setURL(content["url"].stringOrNil());
  markSlot(picture, UploadingImageMode::kUploadSucceeded);
}

void UpLoadImagesViewController::markSlot(const Picture& picture, const char* state) {
  auto at = indexofModeArray(picture);
  if (!at) return;
  const Slot& slot = modeArray_[*at];
  // The slot gets the state first, as setTheImage then hands the tile a slot that already carries
  // it. Kept in the slot, the state also outlives the tile, which a rebuild discards.
  slot->setSuccessRequestIndex(std::string(state));
  if (*at < imageViewArray_.size()) {
    imageViewArray_[*at]->setUpSuccessIndex(std::string(state));
    imageViewArray_[*at]->setTheImage(*slot);
  }
}

// Expects a picture that still has a slot; an unknown one brings up a toast. Callers for which a
// deletion is normal check indexofModeArray beforehand.
void UpLoadImagesViewController::dismissWarningOfImage(const Picture& picture) {
  auto at = indexofModeArray(picture);
  if (!at || *at >= kMaxPhotos) {
    toast(2, "数据异常请重试004", 2);
    return;
  }
  if (*at < imageViewArray_.size()) KTLOBaseUtilityHelper::dismissLoadingViewOnTheSuperview(imageViewArray_[*at]);
}

std::size_t UpLoadImagesViewController::runningUploads() const { return UploadingImageRequests::running(opArray_); }

// ---- the slots' taps ------------------------------------------------------------------

void UpLoadImagesViewController::uploadingRequestAgin(const std::shared_ptr<kit::View>& tile) {
  auto at = tilePosition(tile);
  if (!at || *at >= kMaxPhotos || *at >= modeArray_.size()) {
    toast(2, "数据异常请重试001", 2);
    return;
  }
  // Goes back to the token step, not straight to send, because the server takes a token only once.
  startTokenRequest({modeArray_[*at]->theImage()});
}

void UpLoadImagesViewController::delImageDelegate(const std::shared_ptr<kit::View>& tile) {
  auto at = tilePosition(tile);
  if (!at || *at >= modeArray_.size()) return;
  const Slot slot = modeArray_[*at];
  // Cancelled while the slot is still known, so that no reply comes in for a photo that has left
  // the strip.
  if (slot->isHaveOP() == std::optional<std::string>("1")) UploadingImageRequests::cancelUploadsOf(opArray_, slot);
  // Deleting the first of three moves the others to positions 0 and 1; they are redrawn at x 25
  // and 125, and the add tile returns at 235.
  modeArray_.erase(modeArray_.begin() + static_cast<long>(*at));
  imageViewArray_.clear();
  removeuploadingImageView();
  createImages(modeArray_);
}

void UpLoadImagesViewController::fangDaAction(const std::shared_ptr<kit::View>& tile) {
  // A tap from a tile no longer in the strip is ignored without a message.
  if (auto at = tilePosition(tile); at && *at < modeArray_.size()) fangdaImage(modeArray_[*at]->theImage());
}

void UpLoadImagesViewController::fangdaImage(const Picture& picture) {
  auto screen = PicDetailViewController::initWithNibName_bundle(std::string(PicDetailViewController::kNibName), std::nullopt);
  screen->setDetailImage(picture);
  screen->setHidesBottomBarWhenPushed(true);
  screen->setModalTransitionStyle(kit::ModalTransitionStyle::CrossDissolve);
  presentViewController_animated_completion(screen, true);
}

// ---- the joined addresses -------------------------------------------------------------

bool UpLoadImagesViewController::isAllRequestSuccess() {
  // True means only that nothing is running, which also holds with no slots or with failed ones.
  // Whether each slot has its address is found out by successURL.
  if (runningUploads() == 0) return true;
  toast(2, "等待图片上传成功", 3);
  return false;
}

std::string UpLoadImagesViewController::successURL() {
  // An empty strip gives "" without a toast; a slot without an address gives "" with one.
  if (auto joined = UploadingImageRequests::joinedURLs(modeArray_)) return *joined;
  toast(4, "图片上传出错，请删除重试", 3);
  return {};
}

// Callers see "" in three cases: an upload is still running, there are no slots, or a slot lacks
// its address. successURL is not called in the first, so only the waiting toast appears.
std::string UpLoadImagesViewController::isSuceessGetURL() { return isAllRequestSuccess() ? successURL() : std::string(); }

void UpLoadImagesViewController::successAction() { isAllRequestSuccess(); }
