#include "core/PublicMethods.h"

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/DesEncryption.h"
#include "core/KTLOAppHooks.h"
#include "core/KTLOAppLogicCoreDataStorage.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOFunctionData.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "core/KTLO_FunctionData.h"
#include "core/UTF8Transcoding.h"
#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Digest.h"
#include "crypto/SecureRandom.h"
#include "device/CaptureDevice.h"
#include "foundation/BuildSettings.h"
#include "foundation/Bundle.h"
#include "foundation/Date.h"
#include "foundation/DateFormatter.h"
#include "foundation/DeviceProfile.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"
#include "foundation/NotificationCenter.h"
#include "foundation/PropertyList.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "foundation/TimeZone.h"
#include "foundation/UserDefaults.h"
#include "net/HttpHeaders.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/URLConnection.h"
#include "shell/CheckNetwork.h"
#include "shell/UIColorZuAdditions.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/TableView.h"
#include "ui/View.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

constexpr const char* kLog = "PublicMethods";
constexpr std::string_view kTokenField = "&token=";
constexpr std::string_view kEncryptField = "encrypt=";
constexpr std::string_view kChecksumField = "&checksum=";
constexpr const char* kSkinFolder = "imageContent";
constexpr const char* kSkinFile = "imagePath.plist";
constexpr const char* kSkinKey = "imagePath1";
constexpr const char* kGestureTitle = "设置手势密码";
constexpr const char* kRecordTitle = "        打卡记录";

std::filesystem::path skinFilePath() { return kit::Sandbox::documents() / kSkinFolder / kSkinFile; }

// ---- emoji ranges of the input check

bool isEmojiSurrogatePair(char16_t high, char16_t low) {
  const std::uint32_t code = (static_cast<std::uint32_t>(high) - 0xD800) * 0x400 + (low - 0xDC00u) + 0x10000;
  return code >= 0x1D000 && code <= 0x1F77F;
}

bool isEmojiSingleUnit(char16_t unit) {
  if (unit >= 0x2100 && unit <= 0x27FF) return unit != 0x263B;
  if (unit >= 0x2B05 && unit <= 0x2B07) return true;
  if (unit >= 0x2934 && unit <= 0x2935) return true;
  if (unit >= 0x3297 && unit <= 0x3299) return true;
  switch (unit) {
    case 0x00A9: case 0x00AE: case 0x303D: case 0x3030: case 0x2B55:
    case 0x2B1C: case 0x2B1B: case 0x2B50: case 0x231A:
      return true;
    default:
      return false;
  }
}

bool isEmojiCharacter(const std::u16string& units) {
  if (units.empty()) return false;
  const char16_t first = units[0];
  if (first >= 0xD800 && first <= 0xDBFF) return units.size() > 1 && isEmojiSurrogatePair(first, units[1]);
  if (units.size() > 1) return units[1] == 0x20E3;
  return isEmojiSingleUnit(first);
}

}  // namespace

// ---- device identifier, sealing and identity headers -------------------------

std::string PublicMethods::getOpenUDID() { return kit::DeviceProfile::current().deviceIdentifier(); }

std::optional<std::string> PublicMethods::DESAndMD5_token(std::string_view parameters, std::string_view token) {
  const auto sessionKey = kit::UserDefaults::standardUserDefaults().stringForKey("randomNum");
  if (!sessionKey) {
    kit::Log::warning(kLog, "no session key stored: the request is not sealed");
    return std::nullopt;
  }
  std::string joined;
  joined.reserve(parameters.size() + kTokenField.size() + token.size());
  joined.append(parameters).append(kTokenField).append(token);
  // The cipher and the checksum are over exactly the same text.
  const std::string plain = DesEncryption::utf8Only(joined);
  if (!DesEncryption::fitsCipher(plain.size())) {
    kit::Log::warning(kLog, "parameter text too long to seal");
    return std::nullopt;
  }
  // Percent-encoded as the Base64 is made; the checksum's hex digits need no escapes.
  const std::string encrypt =
      kit::Base64::encodePercentEncoded(kit::Des::encryptEcbText(plain, kit::Des::keyFromText(*sessionKey)));
  const std::string checksum = kit::Digest::md5Hex(plain);
  std::string sealed;
  sealed.reserve(kEncryptField.size() + encrypt.size() + kChecksumField.size() + checksum.size());
  sealed.append(kEncryptField).append(encrypt).append(kChecksumField).append(checksum);
  return sealed;
}

void PublicMethods::writeToHeader(kit::HttpRequest& request) { writeToHeader(request.headers); }

void PublicMethods::writeToHeader(kit::HttpHeaders& headers) {
  const std::string key = kit::BuildSettings::get("HeaderKey");
  const std::string version =
      kit::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").asString();
  const std::string userName = kit::UserDefaults::standardUserDefaults().stringForKey("userName").value_or("");
  const std::pair<const char*, std::string> fields[] = {
      {"deviceID", getOpenUDID()}, {"APPVersion", version}, {"ERP", userName}, {"OSInfo", "iOS"}};
  // Every request carries the same four values as a rule: each field's
  // last cipher text is kept (per thread) while its key and value stay.
  struct Sealed {
    std::string key, value;
    std::optional<std::string> text;
    bool made = false;
  };
  thread_local std::array<Sealed, std::size(fields)> last;
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    const auto& [name, value] = fields[i];
    Sealed& kept = last[i];
    if (!kept.made || kept.key != key || kept.value != value) {
      kept = {key, value, DesEncryption::encryptUseDES_key(value, key), true};
    }
    // A value too long to encrypt leaves its header out, as a nil value would.
    if (kept.text) headers.set(name, *kept.text);
    else headers.remove(name);
  }
}

// ---- texts ---------------------------------------------------------------------

bool PublicMethods::isContainsEmoji(std::string_view text) {
  for (const auto& character : kit::composedCharacters(text))
    if (isEmojiCharacter(kit::toUTF16(character))) return true;
  return false;
}

// ---- skins and colours -----------------------------------------------------------

std::string PublicMethods::setSkin() {
  const kit::Value file = readFrameDocment();
  if (!kit::UserDefaults::standardUserDefaults().hasObjectForKey("sexIndex")) return setDefaultSkin();
  if (const auto& name = file[kSkinKey]; name.isString()) return name.asString();
  return "default";
}

std::string PublicMethods::setDefaultSkin() {
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  const std::string sex = defaults.stringForKey("sex").value_or("");
  std::size_t index = 0;
  if (sex == "男") index = 2;
  else if (sex == "女") index = 3;
  defaults.setObject_forKey(kit::Value(std::to_string(index)), "skinType1");
  defaults.synchronize();
  return kSkinNames[index];
}

std::optional<std::string> PublicMethods::setFilePath() {
  const kit::Value file = readFrameDocment();
  const kit::Value& name = file[kSkinKey];
  if (!name.isString()) return std::nullopt;
  return name.asString();
}

void PublicMethods::setPathOfImage(std::size_t index) {
  if (index >= kSkinCount) {
    kit::Log::warning(kLog, "no skin of index " + std::to_string(index));
    return;
  }
  kit::Value file = readFrameDocment();
  if (!file.isDictionary()) file = kit::Value(kit::Dictionary());
  file.set(kSkinKey, kit::Value(kSkinNames[index]));
  writeToDocment(file);
}

std::size_t PublicMethods::indexFromeImagePathArray() {
  const std::string skin = setSkin();
  for (std::size_t i = 0; i < kSkinCount; ++i)
    if (skin == kSkinNames[i]) return i;
  return kSkinNotFound;
}

std::optional<kit::Color> PublicMethods::getSkinColor() {
  const std::size_t index = indexFromeImagePathArray();
  if (index >= kSkinCount) return std::nullopt;
  return hexStringToColor(kSkinColors[index]);
}

void PublicMethods::setTabBarIconAndTitleColor(std::size_t index) {
  if (index >= kSkinCount) return;
  KTLOAppHooks::shared().tintTabBar(hexStringToColor(kSkinColors[index]));
}

std::shared_ptr<kit::Image> PublicMethods::imageWithImageName_fromePath(const std::string& name,
                                                                        const std::string& skin) {
  const std::string directory = kit::format("%@/%@", {"skinSetting", skin});
  // Through the shipped pictures' cache: each is read once, and decoded when drawn.
  return kit::Image::imageNamed_inDirectory(name + ".png", directory);
}

std::shared_ptr<kit::Image> PublicMethods::getSkinUIImage(const std::string& name) {
  return imageWithImageName_fromePath(name, setSkin());
}

std::shared_ptr<kit::Image> PublicMethods::originalNaBar() { return getSkinUIImage("na_background@2x"); }
std::shared_ptr<kit::Image> PublicMethods::setBackView() { return getSkinUIImage("home@2x"); }
std::shared_ptr<kit::Image> PublicMethods::setTabBackView() { return getSkinUIImage("tab_background@2x"); }

bool PublicMethods::writeToDocment(const kit::Value& dictionary) {
  std::string error;
  if (!kit::FileSystem::shared().makeFolders(skinFilePath().parent_path(), &error)) {
    kit::Log::warning(kLog, "cannot make the skin folder: " + error);
    return false;
  }
  return kit::PropertyList::writeToFile_atomically(dictionary, skinFilePath().string(), true);
}

kit::Value PublicMethods::readFrameDocment() {
  if (!kit::FileSystem::shared().exists(skinFilePath())) return kit::Value();
  kit::Value file = kit::PropertyList::dictionaryWithContentsOfFile(skinFilePath().string());
  if (file.isNil()) kit::Log::warning(kLog, "the skin file is not a dictionary; read as empty");
  return file;
}

kit::Color PublicMethods::hexStringToColor(std::string_view text) {
  std::string hex = kit::uppercase(kit::trim(text, kit::CharacterSet::WhitespaceAndNewlines));
  if (kit::hasPrefix(hex, "#")) hex = kit::substringFromIndex(hex, 1);
  if (kit::utf16Length(hex) != 6) return kit::Color::black();
  const auto pair = [&](std::size_t at) {
    return UIColorZuAdditions::hexPairValue(kit::substring(hex, kit::Range{at, 2}));
  };
  return kit::Color::rgb255(pair(0), pair(2), pair(4));
}

std::shared_ptr<kit::Image> PublicMethods::makeAbigImage(const std::shared_ptr<kit::Image>& image) {
  if (!image) return nullptr;
  return image->resizableImageWithCapInsets({25, 10, 25, 10}, kit::Image::ResizingMode::Stretch);
}

std::shared_ptr<kit::Image> PublicMethods::makeAbigImageForLogin(const std::shared_ptr<kit::Image>& image) {
  if (!image) return nullptr;
  return image->resizableImageWithCapInsets({6, 6, 6, 5}, kit::Image::ResizingMode::Stretch);
}

std::shared_ptr<kit::Image> PublicMethods::imageWithImage_scaledToSize(const std::shared_ptr<kit::Image>& image,
                                                                       kit::Size size) {
  if (!image) return nullptr;
  return image->resizedToSize(size);
}

// ---- the custom top bar ------------------------------------------------------------

void PublicMethods::setNaBar_uiviewContrller_isHaveBackBtn(const std::string& title, kit::ViewController& screen,
                                                           bool isHaveBackBtn) {
  const auto backImage = title == kGestureTitle ? nullptr : getSkinUIImage("na_background@2x");
  createNaviBarIsHaveBack_inPlace_title_backGroudColor_tinColor_backImage(isHaveBackBtn, screen, title, std::nullopt,
                                                                          kit::Color::whiteColor(), backImage);
}

void PublicMethods::createNaviBarIsHaveBack_inPlace_title_backGroudColor_tinColor_backImage(
    bool isHaveBack, kit::ViewController& screen, const std::string& title, std::optional<kit::Color>,
    const kit::Color& tintColor, const std::shared_ptr<kit::Image>& backImage) {
  auto bar = kit::View::make(kit::Rect(0, 0, 320, 70));
  auto picture = kit::View::make<kit::ImageView>(kit::Rect(0, 0, 320, 70));
  auto titleLabel = kit::View::make<kit::Label>();
  titleLabel->setText(title);
  titleLabel->setTextColor(tintColor);
  titleLabel->setBackgroundColor(kit::Color::clear());
  titleLabel->setFont(kit::Font::systemFontOfSize(17));
  auto line = kit::View::make<kit::ImageView>(kit::Rect(0, bar->frame().maxY(), bar->frame().width(), 0.5));

  if (backImage) {
    picture->setImage(backImage);
  } else {
    line->setImage(kit::Image::imageNamed("title@2x.png"));
    bar->addSubview(line);
    titleLabel->setTextColor(hexStringToColor("#333333"));
  }
  bar->addSubview(picture);
  if (title == kRecordTitle) titleLabel->setTextColor(hexStringToColor("#333333"));

  if (title == kGestureTitle) {
    bar->setBackgroundColor(hexStringToColor("#e4393c"));
    line->removeFromSuperview();
    titleLabel->setTextColor(kit::Color::whiteColor());
  } else {
    bar->setBackgroundColor(kit::Color::whiteColor());
  }

  if (isHaveBack) {
    const bool beforeSeven = kit::doubleValue(kit::DeviceProfile::current().systemVersion()) < 7.0;
    auto container = kit::View::make<kit::Button>(kit::ButtonType::Custom);
    container->setFrame(beforeSeven ? kit::Rect(20, 26, 70, 44) : kit::Rect(0, 26, 70, 44));
    container->setBackgroundColor(kit::Color::clear());
    auto back = kit::View::make<kit::Button>(kit::ButtonType::Custom);
    back->setFrame(kit::Rect(10, 4, 14, 24));
    back->setBackgroundImage_forState(kit::Image::imageNamed("na_fanhui.png"), kit::ControlStateNormal);
    container->addSubview(back);
    bar->addSubview(container);
  }

  titleLabel->setFrame(kit::Rect(85, 26, 150, 30));
  titleLabel->setTextAlignment(kit::TextAlignment::Center);
  titleLabel->setBackgroundColor(kit::Color::clear());
  bar->addSubview(titleLabel);
  screen.view()->addSubview(bar);
}

// ==== logout and local clean-up ========================================================

namespace {

constexpr const char* kCleanUpLog = "core.cleanup";

// Documents/<name>.png, or nothing when the name is not a plain file name.
std::optional<std::filesystem::path> localPicPath(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    kit::Log::warning(kCleanUpLog, "not a picture name: " + name);
    return std::nullopt;
  }
  return kit::Sandbox::documents() / (name + ".png");
}

void removeLocalPic(const std::string& name) {
  if (auto path = localPicPath(name)) kit::FileSystem::shared().remove(*path);
}

// Readers see the old picture or the new one, never a part.
bool writeAtomically(const kit::Bytes& data, const std::filesystem::path& path) {
  kit::FileSystem& fs = kit::FileSystem::shared();
  std::string error;
  const bool written =
      fs.makeFolders(path.parent_path(), &error) &&
      fs.writeAtomically(path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), &error);
  if (!written) kit::Log::warning(kCleanUpLog, "picture not kept: " + error);
  return written;
}

}  // namespace

void PublicMethods::cleanShoushi() {
  kit::UserDefaults& defaults = kit::UserDefaults::standardUserDefaults();
  for (const char* key : {"lockCount", "isHaveLocalPsw", "localPsw"})
    if (defaults.hasObjectForKey(key)) defaults.removeObjectForKey(key);
  defaults.setBool_forKey(false, "isNeedShouShiLock");
  defaults.synchronize();
}

void PublicMethods::quitProgram() {
  cleanShoushi();
  kit::UserDefaults& defaults = kit::UserDefaults::standardUserDefaults();
  if (defaults.hasObjectForKey("changeItems")) kit::NotificationCenter::defaultCenter().post("upAppList");
  KTLOUserBasicInfo::shareUserInfo().clearUserInfo();

  defaults.setBool_forKey(false, "touchIDIsChecked");
  defaults.setBool_forKey(false, "showLockGesure");
  defaults.removeObjectForKey("hwgkjnwuwrhuxqkq");
  defaults.setBool_forKey(false, "uploadDeviceTokenOkFirstUpDate");
  defaults.setBool_forKey(false, "upLoadUserAppInfo");
  defaults.setBool_forKey(false, "adShowed");
  defaults.setObject_forKey(kit::Value("9999"), "exit");
  defaults.removeObjectForKey("AppIDsJsonString");
  defaults.synchronize();

  KTLOAppHooks::shared().showLoginView();
}

void PublicMethods::cleanLocalDBANDWriteDatas() {
  kit::Value list;
  if (auto path = kit::Bundle::mainBundle().pathForResource_ofType("DefaultData", "txt")) {
    std::string error;
    list = kit::PropertyList::readFile(*path, &error);
    if (!list.isArray()) kit::Log::error(kCleanUpLog, "DefaultData.txt is not a list: " + error);
  }
  auto store = KTLOAppLogicCoreDataStorage::shareStorage();
  if (!store) {
    kit::Log::error(kCleanUpLog, "no function-list store");
    return;
  }
  // Queued rather than waited for: the store's one queue runs it before the
  // inserts below and before any later reader, and the launch that resets
  // the list does not wait for the store to open.
  store->scheduleBlock(
      [store] { KTLO_FunctionData::deleteAllDataInManagerObjectObjectContext(store->managedObjectContext()); });
  for (const kit::Value& entry : list.asArray()) {
    if (!entry.isDictionary()) {
      kit::Log::warning(kCleanUpLog, "DefaultData.txt holds an entry that is not a dictionary; skipped");
      continue;
    }
    store->insertFunctionsData(KTLOFunctionData::paraMoreFunctionsDataFromDict(entry));
  }
}

std::shared_ptr<kit::Image> PublicMethods::readLocalPic() { return readLocalPicOfTheName("pic"); }

void PublicMethods::delLocalPic() { removeLocalPic("pic"); }

void PublicMethods::delLocalCardPic() { removeLocalPic("workCard"); }

void PublicMethods::savePicToLocal_name(const std::shared_ptr<kit::Image>& image, const std::string& name) {
  auto path = localPicPath(name);
  if (!image || !path) return;
  const kit::Bytes png = image->pngData();
  if (png.empty() || !writeAtomically(png, *path)) kit::Log::warning(kCleanUpLog, "picture not saved: " + name);
}

std::shared_ptr<kit::Image> PublicMethods::readLocalPicOfTheName(const std::string& name) {
  auto path = localPicPath(name);
  return path ? kit::Image::imageWithContentsOfFile(*path) : nullptr;
}

void PublicMethods::delLocalPicOfTheName(const std::string& name) { removeLocalPic(name); }

std::shared_ptr<kit::Image> PublicMethods::getGrayImage(const std::shared_ptr<kit::Image>& image) {
  if (!image) return nullptr;
  const kit::Size size = image->size();
  const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
  if (width <= 0 || height <= 0) return nullptr;
  auto drawn = image->resizedToSize(kit::Size{static_cast<double>(width), static_cast<double>(height)});
  if (!drawn) return nullptr;
  auto grey = drawn->greyCopy();
  if (!grey) return nullptr;
  // No alpha channel: each pixel is its grey drawn over the black bitmap.
  std::vector<std::uint8_t> pixels = grey->pixels();
  for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
    const auto level = static_cast<std::uint8_t>((pixels[i] * pixels[i + 3] + 127) / 255);
    pixels[i] = pixels[i + 1] = pixels[i + 2] = level;
    pixels[i + 3] = 255;
  }
  return kit::Image::make(width, height, std::move(pixels));
}

// ---- forced logout by the server ---------------------------------------------------

namespace {

constexpr const char* kForcedLogoutLog = "core.forcedLogout";
constexpr const char* kSessionEndCode = "0000";

std::vector<std::string> splitAtHash(const std::string& text) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find('#', from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return parts;
    from = at + 1;
  }
}

void endSessionShowing(const std::string& message) {
  PublicMethods::quitProgram();
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles("提醒", message, {}, "确定")
      ->show();
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(nullptr);
}

}  // namespace

bool PublicMethods::quiteErp_connectionPost(const kit::HttpResponse* response,
                                            const std::shared_ptr<kit::URLConnection>& connection) {
  if (kit::UserDefaults::standardUserDefaults().stringForKey("exit") != "1111") return true;
  if (!response) return false;
  const auto header = response->header("CONTENT_HEAD");
  if (!header) return false;
  // A value that does not decode counts as one part: no logout.
  const auto decoded = UTF8Transcoding::decodeString(*header);
  if (!decoded) return false;
  const std::vector<std::string> parts = splitAtHash(*decoded);
  if (parts.size() < 2 || parts[0] != kSessionEndCode) return false;

  if (connection) connection->cancel();
  kit::Log::info(kForcedLogoutLog, "the server ended the session");
  const std::string message = parts[1];
  if (kit::RunLoop::isMainThread()) endSessionShowing(message);
  else kit::RunLoop::main().post([message] { endSessionShowing(message); });
  return true;
}

// ---- property-list files, JSON, the inner-network check, small utilities -------------

namespace {

constexpr const char* kFilesLog = "core.files";
constexpr const char* kWorkPlaceName = "workPlace";
constexpr long kWiFi = 2;

// Documents/<name>/<name>.plist; nullopt for a name that would reach elsewhere.
std::optional<std::filesystem::path> listFilePath(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
      name.find('\0') != std::string::npos) {
    kit::Log::warning(kFilesLog, "not a list name: " + name);
    return std::nullopt;
  }
  return kit::Sandbox::documents() / name / (name + ".plist");
}

bool writeList(const std::string& name, const kit::Value& value) {
  auto path = listFilePath(name);
  if (!path) return false;
  std::string error;
  if (!kit::FileSystem::shared().makeFolders(path->parent_path(), &error) ||
      !kit::PropertyList::writeFile(value, *path, &error)) {
    kit::Log::warning(kFilesLog, "list " + name + " not written: " + error);
    return false;
  }
  return true;
}

kit::Value readList(const std::string& name, kit::Value::Type kind) {
  auto path = listFilePath(name);
  if (!path || !kit::FileSystem::shared().exists(*path)) return kit::Value();
  std::string error;
  kit::Value value = kit::PropertyList::readFile(*path, &error);
  if (value.isNil()) {
    // A damaged list would fail the same way on every read: keep it aside.
    const auto aside = kit::FileSystem::shared().setAside(*path);
    kit::Log::warning(kFilesLog, "list " + name + " unreadable (" + error + ")" +
                                     (aside ? "; set aside as " + aside->filename().string() : std::string()));
    return kit::Value();
  }
  if (value.type() != kind) {
    kit::Log::warning(kFilesLog, "list " + name + " unreadable: " + (error.empty() ? "another kind" : error));
    return kit::Value();
  }
  return value;
}

kit::Value jsonOfKind(const std::optional<std::string>& text, kit::Value::Type kind) {
  if (!text) return kit::Value();
  std::string error;
  kit::Value value = kit::Value::fromJSON(*text, &error);
  if (value.type() != kind) {
    kit::Log::warning(kFilesLog,
                      "JSON text is not the container asked for: " + (error.empty() ? "another kind" : error));
    return kit::Value();
  }
  return value;
}

std::optional<std::string> prettyJSON(const kit::Value& value, kit::Value::Type kind) {
  if (value.type() != kind) return std::nullopt;
  return value.toJSON(true);
}

}  // namespace

bool PublicMethods::writeArrayToLocalPlistOfFileName_FromArray(const std::string& name, const kit::Value& array) {
  return writeList(name, array);
}

bool PublicMethods::writeDicToLocalPlistOfFileName_FromDic(const std::string& name, const kit::Value& dictionary) {
  return writeList(name, dictionary);
}

kit::Value PublicMethods::readArryFromPlistOfFileName(const std::string& name) {
  return readList(name, kit::Value::Type::Array);
}

kit::Value PublicMethods::readDicFromPlistOfFileName(const std::string& name) {
  return readList(name, kit::Value::Type::Dictionary);
}

bool PublicMethods::workPlaceInfoWriteToDocment(const kit::Value& dictionary) {
  return writeList(kWorkPlaceName, dictionary);
}

kit::Value PublicMethods::workPlaceInfoReadFrameDocment() {
  return readList(kWorkPlaceName, kit::Value::Type::Dictionary);
}

kit::Value PublicMethods::dictionaryWithJsonString(const std::optional<std::string>& text) {
  return jsonOfKind(text, kit::Value::Type::Dictionary);
}

kit::Value PublicMethods::arrayWithJsonString(const std::optional<std::string>& text) {
  return jsonOfKind(text, kit::Value::Type::Array);
}

std::optional<std::string> PublicMethods::dictionaryToJson(const kit::Value& dictionary) {
  return prettyJSON(dictionary, kit::Value::Type::Dictionary);
}

std::optional<std::string> PublicMethods::arrayToJson(const kit::Value& array) {
  return prettyJSON(array, kit::Value::Type::Array);
}

void PublicMethods::networkInner_notInner(std::function<void()> inner, std::function<void()> notInner) {
  if (CheckNetwork::chexkNetwork() != kWiFi) {
    if (notInner) notInner();
    return;
  }
  const auto stored = kit::UserDefaults::standardUserDefaults().stringForKey("serverNei");
  const std::string baseUrl = stored ? *stored : kit::BuildSettings::get("ServerInnerBase");
  auto request = KTLOBaseRequest::initWithRequestParaDictionary(kit::Value::dictionary(
      {{"baseUrl", baseUrl}, {"messageName", "isInnerServer"}, {"timeoutInterval", "10"}}));
  request->startWithCompletionBlockWithSuccess_failure(
      [inner, notInner](const std::shared_ptr<KTLOBaseRequest>& done) {
        const kit::Value reply = done->responseDataDict();
        const kit::Value& content = reply["content"];
        if (!reply.isDictionary() || !content.isDictionary()) return;  // neither block
        const bool isInner = !KTLONetworkUtilityHelper::errorCodeSaysFailure(reply["errorCode"]) &&
                             kit::intOf(content["isInner"]) == 0 && !content["isInner"].isNil();
        if (isInner) {
          if (inner) inner();
        } else if (notInner) {
          notInner();
        }
      },
      [notInner](const std::shared_ptr<KTLOBaseRequest>&) {
        if (notInner) notInner();
      });
}

void PublicMethods::saveFailShowInWindows() {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string("保存设置失败"),
                                                                      kit::Application::shared().keyWindow(), 2);
}

void PublicMethods::checkCameraSwitch() {
  using Status = kit::CaptureDevice::AuthorizationStatus;
  const Status status = kit::CaptureDevice::authorizationStatusForMediaType(kit::MediaType::Video);
  if (status != Status::Restricted && status != Status::Denied) return;
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::string(), std::string("相机权限未开启,请在 设置->隐私->相机 开启权限后重试"), {}, std::string("确定"))
      ->show();
}

std::string PublicMethods::delSpace(const std::optional<std::string>& text) {
  return text ? kit::replaceAll(*text, " ", "") : std::string();
}

kit::AttributedString PublicMethods::addnderline(const std::optional<std::string>& text) {
  kit::AttributedString underlined(text.value_or(std::string()));
  kit::TextAttributes underline;
  underline.underlineStyle = kit::UnderlineStyleSingle;
  underlined.addAttributes_range(underline, kit::Range{0, underlined.length()});
  return underlined;
}

std::optional<std::string> PublicMethods::getDateStrWithNsdate(const std::optional<kit::Date>& date) {
  if (!date) return std::nullopt;
  return kit::DateFormatter("yyyy-MM-dd").stringFromDate(*date);
}

std::string PublicMethods::ret32bitString(int n) {
  if (n <= 0) return std::string();
  const kit::Bytes random = kit::SecureRandom::bytes(static_cast<std::size_t>(n));
  std::string letters;
  letters.reserve(random.size());
  for (std::uint8_t byte : random) letters.push_back(static_cast<char>('A' + byte % 26));
  return letters;
}

void PublicMethods::setExtraCellLineHidden(kit::TableView& table) {
  auto footer = kit::View::make();
  footer->setBackgroundColor(kit::Color::clear());
  table.setTableFooterView(footer);
}

// ---- clock-in reminders ----------------------------------------------------------

namespace {

constexpr const char* kSwitchKey = "swithOfDakaLocalNotifacation";
constexpr const char* kRepeatKey = "repeatStr";
constexpr const char* kStartDateTimeKey = "localNotifivcationTimeOfShangban";
constexpr const char* kEndDateTimeKey = "localNotifivcationTimeOfxiaban";
constexpr const char* kStartTimeKey = "shagnbantimeStr";
constexpr const char* kEndTimeKey = "xiabanTimeStr";

constexpr const char* kStartText = "亲,早上好,上班记得打卡哦~😄";
constexpr const char* kEndTextDaily = "亲,辛苦啦,下班记得打卡哦~😄";
constexpr const char* kEndText = "亲,辛苦了,下班记得打卡哦~😄";
constexpr const char* kStartInfo = "上班";
constexpr const char* kEndInfo = "下班";

using Repeat = kit::LocalNotification::RepeatInterval;

kit::UserDefaults& defaults() { return kit::UserDefaults::standardUserDefaults(); }

bool switchedOff() { return defaults().stringForKey(kSwitchKey) == "closed"; }

std::string todayText() { return kit::DateFormatter("yyyy-MM-dd").stringFromDate(kit::Date::now()); }

std::optional<kit::Date> readDateTime(const std::string& text) {
  return kit::DateFormatter("yyyy-MM-dd HH:mm:ss").dateFromString(text);
}

void schedule(const std::string& dateTime, const char* body, Repeat repeat, const char* infoKey) {
  const std::optional<kit::Date> date = readDateTime(dateTime);
  if (!date) {
    kit::Log::warning(kLog, "reminder not scheduled, its time does not read: \"" + dateTime + "\"");
    return;
  }
  kit::LocalNotification notification;
  notification.fireDate = *date;
  notification.timeZone = kit::TimeZone::systemTimeZone().name();
  notification.repeatInterval = repeat;
  notification.alertBody = body;
  notification.soundName = kit::kLocalNotificationDefaultSoundName;
  notification.applicationIconBadgeNumber = 1;
  if (infoKey) {
    kit::Value info{kit::Dictionary()};
    info.set("key", infoKey);
    notification.userInfo = std::move(info);
  }
  kit::Application::shared().scheduleLocalNotification(notification);
}

std::string workingTime(const char* key, const char* fallback) {
  return defaults().stringForKey(key).value_or(fallback);
}

// "2015-04-27 %@:00" and its siblings.
std::string dateTimeOn(const char* day, const std::string& hoursAndMinutes) {
  return kit::format("%@ %@:00", {day, hoursAndMinutes});
}

void weeklyPairs(std::initializer_list<const char*> days) {
  const std::string start = workingTime(kStartTimeKey, "08:50");
  const std::string end = workingTime(kEndTimeKey, "18:00");
  for (const char* day : days)
    PublicMethods::localNotificatinSetWeekDay_xiabanDate(dateTimeOn(day, start), dateTimeOn(day, end));
}

void oneOffPairs(std::initializer_list<const char*> days) {
  const std::string start = workingTime(kStartTimeKey, "08:50");
  const std::string end = workingTime(kEndTimeKey, "18:00");
  for (const char* day : days) {
    PublicMethods::localNotificatinSetOnceShangBan(dateTimeOn(day, start));
    PublicMethods::localNotificatinSetOnceXiaBan(dateTimeOn(day, end));
  }
}

}  // namespace

void PublicMethods::localNotificatinSet() {
  kit::Application& app = kit::Application::shared();
  app.setApplicationIconBadgeNumber(0);
  app.cancelAllLocalNotifications();
  if (switchedOff()) return;

  const std::optional<std::string> repeat = defaults().stringForKey(kRepeatKey);
  if (!repeat || *repeat == "0") {
    createWeekLocalNotification();
    return;
  }
  const Repeat interval = *repeat == "1" ? Repeat::Day : Repeat::Never;
  const std::string today = todayText();
  const std::string start = defaults().stringForKey(kStartDateTimeKey).value_or(today + " 08:50:00");
  const std::string end = defaults().stringForKey(kEndDateTimeKey).value_or(today + " 18:00:00");
  schedule(start, kStartText, interval, kStartInfo);
  schedule(end, kEndTextDaily, interval, kEndInfo);
}

void PublicMethods::createWeekLocalNotification() {
  kit::Application& app = kit::Application::shared();
  app.setApplicationIconBadgeNumber(0);
  app.cancelAllLocalNotifications();

  // Fixed-width "yyyy-MM-dd" texts order as their dates do.
  const std::string today = todayText();
  if (today <= "2015-08-24") {
    weeklyPairs({"2015-04-27", "2015-04-28", "2015-04-29", "2015-04-30", "2015-05-08"});
  } else {
    oneOffPairs({"2015-08-25", "2015-08-26", "2015-08-27", "2015-08-28", "2015-08-31", "2015-09-01", "2015-09-02",
                 "2015-09-06"});
    siftYuanDan();
    if (today > "2015-09-21") {
      app.cancelAllLocalNotifications();
      oneOffPairs({"2015-09-22", "2015-09-23", "2015-09-24", "2015-09-25", "2015-09-28", "2015-09-29", "2015-09-30",
                   "2015-10-10"});
      siftGuoqing();
    }
  }
}

void PublicMethods::localNotificatinSetWeekDay_xiabanDate(const std::string& shangbanDate,
                                                          const std::string& xiabanDate) {
  if (switchedOff()) return;
  schedule(shangbanDate, kStartText, Repeat::Week, nullptr);
  schedule(xiabanDate, kEndText, Repeat::Week, kEndInfo);
}

void PublicMethods::localNotificatinSetOnceShangBan(const std::string& date) {
  if (switchedOff() || !isTiXing(date)) return;
  schedule(date, kStartText, Repeat::Never, kStartInfo);
}

void PublicMethods::localNotificatinSetOnceXiaBan(const std::string& date) {
  if (switchedOff() || !isTiXing(date)) return;
  schedule(date, kEndText, Repeat::Never, kEndInfo);
}

void PublicMethods::siftYuanDan() {
  weeklyPairs({"2015-09-07", "2015-09-08", "2015-09-09", "2015-09-10", "2015-09-11"});
}

void PublicMethods::siftGuoqing() {
  weeklyPairs({"2015-10-08", "2015-10-09", "2015-10-12", "2015-10-13", "2015-10-14"});
}

bool PublicMethods::isTiXing(const std::string& dateTime) {
  const std::optional<kit::Date> date = readDateTime(dateTime);
  if (!date) return false;
  return date->secondsSince1970 >= std::floor(kit::Date::now().secondsSince1970);
}
