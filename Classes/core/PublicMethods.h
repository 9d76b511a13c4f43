#pragma once
// Shared class operations of the application: request sealing and the
// identity headers, the device identifier, text checks, skins, colours and
// the custom top bar; later groups (logout, local clean-up) join below.
// Stateless apart from what they read and write in the user defaults and the
// skin file. Main thread, except the sealing group, which any thread may call.
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.h"
#include "foundation/Value.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {
class AttributedString;
class HttpHeaders;
struct HttpRequest;
struct HttpResponse;
class Image;
class TableView;
class URLConnection;
class ViewController;
}  // namespace kit

class PublicMethods {
 public:
  // ---- device identifier, sealing and identity headers --------------------

  // The stable per-installation identifier (not the stored "openUDIDStr").
  static std::string getOpenUDID();

  // "encrypt=" E "&checksum=" M with E the percent-encoded DES Base64 of
  // S = parameters + "&token=" + token under the session key (user default
  // "randomNum") and M the percent-encoded lower-case MD5 of the same S.
  // Nil when no session key is stored or S is too long to seal: the caller
  // then sends nothing and runs its failure block.
  static std::optional<std::string> DESAndMD5_token(std::string_view parameters, std::string_view token);

  // Sets "deviceID", "APPVersion", "ERP" and "OSInfo", in that order, each
  // the DES Base64 (not percent-encoded) of its value under the build
  // setting "HeaderKey". Read anew on every call, so "ERP" is the user name
  // stored at that moment ("" when none is).
  static void writeToHeader(kit::HttpRequest& request);
  static void writeToHeader(kit::HttpHeaders& headers);

  // ---- texts ---------------------------------------------------------------

  // Whether any composed character of the text is an emoji by the
  // code-point ranges the input fields refuse.
  static bool isContainsEmoji(std::string_view text);

  // ---- skins and colours -----------------------------------------------------

  static constexpr std::size_t kSkinCount = 4;
  // Skin folder names and accent colours, by skin index.
  static constexpr std::array<const char*, kSkinCount> kSkinNames = {"default", "lanSeZhongXiaYe", "tianKongZhiCheng",
                                                                     "liuGuangYiCai"};
  static constexpr std::array<const char*, kSkinCount> kSkinColors = {"#E4393C", "#345897", "#159BE6", "#FF67A4"};
  // What indexFromeImagePathArray answers for a skin name it does not know.
  static constexpr std::size_t kSkinNotFound = static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());

  // The current skin name: by sex (setDefaultSkin) until "sexIndex" is set,
  // then the skin file's "imagePath1", or "default" when it has none.
  static std::string setSkin();
  // "男" -> "tianKongZhiCheng" ("skinType1" = "2"), "女" -> "liuGuangYiCai"
  // ("3"), anything else "default" ("0"); synchronises the user defaults.
  static std::string setDefaultSkin();
  // "imagePath1" of the skin file; nil when absent.
  static std::optional<std::string> setFilePath();
  // Writes the skin name of index 0..3 as "imagePath1", keeping the file's
  // other entries. Another index changes nothing.
  static void setPathOfImage(std::size_t index);
  // The index of setSkin() in kSkinNames, or kSkinNotFound.
  static std::size_t indexFromeImagePathArray();
  // The accent colour of the current skin; nil when the index is not 0..3.
  static std::optional<kit::Color> getSkinColor();
  // Tints the selected items of the application delegate's tab bar with the
  // skin's accent colour; an index other than 0..3, or no tab bar yet,
  // changes nothing.
  static void setTabBarIconAndTitleColor(std::size_t index);

  // The resource "<name>.png" in "skinSetting/<skin>", read anew each time;
  // null when missing.
  static std::shared_ptr<kit::Image> imageWithImageName_fromePath(const std::string& name, const std::string& skin);
  // That picture for the current skin.
  static std::shared_ptr<kit::Image> getSkinUIImage(const std::string& name);
  static std::shared_ptr<kit::Image> originalNaBar();   // "na_background@2x"
  static std::shared_ptr<kit::Image> setBackView();     // "home@2x"
  static std::shared_ptr<kit::Image> setTabBackView();  // "tab_background@2x"

  // Documents/imageContent/imagePath.plist: written atomically (the folder is
  // made when missing); false when it could not be written. Reading answers
  // the dictionary, or nil when the file is absent or not a dictionary.
  static bool writeToDocment(const kit::Value& dictionary);
  static kit::Value readFrameDocment();

  // Trimmed of white space and line ends, upper-cased, one leading "#"
  // dropped; exactly 6 characters left read as RRGGBB, anything else is black.
  static kit::Color hexStringToColor(std::string_view text);

  // Stretchable copies: caps top 25, left 10, bottom 25, right 10; for the
  // login fields top 6, left 6, bottom 6, right 5. Null for a null image.
  static std::shared_ptr<kit::Image> makeAbigImage(const std::shared_ptr<kit::Image>& image);
  static std::shared_ptr<kit::Image> makeAbigImageForLogin(const std::shared_ptr<kit::Image>& image);
  // Redrawn into a new bitmap of that size (scale 1).
  static std::shared_ptr<kit::Image> imageWithImage_scaledToSize(const std::shared_ptr<kit::Image>& image,
                                                                 kit::Size size);

  // ---- the custom top bar ------------------------------------------------------

  // The top bar in the current skin: white title over the skin's
  // "na_background@2x", except "设置手势密码", which gets no picture.
  static void setNaBar_uiviewContrller_isHaveBackBtn(const std::string& title, kit::ViewController& screen,
                                                     bool isHaveBackBtn);
  // Adds a 320 x 70 bar to the screen's view: the back image (or, without
  // one, a 0.5-point line picture under the bar and a "#333333" title), the
  // title label at (85, 26, 150, 30) and, with the flag, a back button
  // holding "na_fanhui.png". The background colour argument is not used;
  // the back button has no action of its own.
  static void createNaviBarIsHaveBack_inPlace_title_backGroudColor_tinColor_backImage(
      bool isHaveBack, kit::ViewController& screen, const std::string& title,
      std::optional<kit::Color> backgroundColor, const kit::Color& tintColor,
      const std::shared_ptr<kit::Image>& backImage);

  // ---- logout and local clean-up ---------------------------------------------

  // The gesture lock forgotten: "lockCount", "isHaveLocalPsw" and "localPsw"
  // removed, "isNeedShouShiLock" NO, the user defaults saved.
  static void cleanShoushi();
  // Ends the sign-in on the device: the gesture lock cleared; "upAppList"
  // posted when "changeItems" is set (while the user record still holds the
  // user); the current user emptied; the session flags reset and "exit" set
  // to "9999", saved; then the application delegate shows the login screen.
  // Running requests, the function cache and the pictures stay.
  static void quitProgram();
  // The function cache reset to the shipped "DefaultData.txt" (a property-
  // list array of app dictionaries, in grid order): every row deleted, then
  // one item per element inserted in file order (queued on the store). An
  // unreadable or empty list leaves the cache empty.
  static void cleanLocalDBANDWriteDatas();

  // Pictures kept in Documents as "<name>.png", written atomically as PNG. A
  // missing or unreadable picture reads null; removing a missing one and
  // file errors do nothing. A name must be a plain file name (no folders).
  static std::shared_ptr<kit::Image> readLocalPic();  // "pic.png"
  static void delLocalPic();                          // "pic.png"
  static void delLocalCardPic();                      // "workCard.png"
  static void savePicToLocal_name(const std::shared_ptr<kit::Image>& image, const std::string& name);
  static std::shared_ptr<kit::Image> readLocalPicOfTheName(const std::string& name);
  static void delLocalPicOfTheName(const std::string& name);
  // An opaque 8-bit grey copy the size of the image in points, drawn over
  // black (transparent parts come out black); null for a null or empty image.
  static std::shared_ptr<kit::Image> getGrayImage(const std::shared_ptr<kit::Image>& image);

  // ---- forced logout by the server -------------------------------------------

  // Whether a reply is to be dropped. Always yes while no user is logged in
  // (user default "exit" is not "1111"), and nothing else happens. Otherwise
  // yes only when the reply's "CONTENT_HEAD" decodes to "0000#<message>":
  // then the connection (when given) is cancelled, the session ends
  // (quitProgram), an alert "提醒" shows the message with one button "确定",
  // and the shared loading ring is hidden. Any thread: off the main thread
  // the logout, the alert and the ring are posted to the main run loop.
  // A null response has no header fields.
  static bool quiteErp_connectionPost(const kit::HttpResponse* response,
                                      const std::shared_ptr<kit::URLConnection>& connection);

  // ---- property-list files, JSON, the inner-network check, small utilities -----

  // Documents/<name>/<name>.plist, written atomically (the folder is made
  // when missing); false when it could not be written or the name is not a
  // plain file name (no folders). Reading answers the array (dictionary), or
  // nil when the file is absent, unreadable or holds another kind.
  static bool writeArrayToLocalPlistOfFileName_FromArray(const std::string& name, const kit::Value& array);
  static bool writeDicToLocalPlistOfFileName_FromDic(const std::string& name, const kit::Value& dictionary);
  static kit::Value readArryFromPlistOfFileName(const std::string& name);
  static kit::Value readDicFromPlistOfFileName(const std::string& name);
  // Documents/workPlace/workPlace.plist.
  static bool workPlaceInfoWriteToDocment(const kit::Value& dictionary);
  static kit::Value workPlaceInfoReadFrameDocment();

  // The JSON text's dictionary (array); nil for nil text, text that does not
  // parse, or JSON of the other kind.
  static kit::Value dictionaryWithJsonString(const std::optional<std::string>& text);
  static kit::Value arrayWithJsonString(const std::optional<std::string>& text);
  // Pretty-printed JSON; nil for a value that is not a dictionary (array).
  static std::optional<std::string> dictionaryToJson(const kit::Value& dictionary);
  static std::optional<std::string> arrayToJson(const kit::Value& array);

  // Off Wi-Fi, notInner at once. On Wi-Fi asks the inner server
  // ("isInnerServer" on user default "serverNei", else the build setting
  // "ServerInnerBase"; 10 s): a reply dictionary whose "content" is a
  // dictionary runs inner when "errorCode" reads 0 and "content"."isInner"
  // reads 0, notInner otherwise; any other reply runs neither; a failed
  // request runs notInner. The blocks run on the main loop, at most one of
  // them, and are kept (with what they capture) until the reply.
  static void networkInner_notInner(std::function<void()> inner, std::function<void()> notInner);

  // The error toast "保存设置失败" on the key window for 2 seconds.
  static void saveFailShowInWindows();
  // When camera access is restricted or denied, an alert without title
  // saying so, with the one button "确定"; the caller goes on either way.
  static void checkCameraSwitch();
  // Every blank (U+0020) removed; "" for nil.
  static std::string delSpace(const std::optional<std::string>& text);
  // The text underlined whole (single line).
  static kit::AttributedString addnderline(const std::optional<std::string>& text);
  // "yyyy-MM-dd" in the device's zone (a new formatter each call); nil for nil.
  static std::optional<std::string> getDateStrWithNsdate(const std::optional<kit::Date>& date);
  // n random letters "A" to "Z" (none for n <= 0).
  static std::string ret32bitString(int n);
  // An empty clear footer: no separator lines below the last row.
  static void setExtraCellLineHidden(kit::TableView& table);

  // ---- clock-in reminders ------------------------------------------------------
  // Local notifications through the application's list, in the device's time
  // zone with the default sound. User defaults read: the switch
  // "swithOfDakaLocalNotifacation" ("closed" turns every reminder off),
  // "repeatStr" (nil or "0" working days, "1" daily, "2" once), the full
  // times "localNotifivcationTimeOfShangban" / "localNotifivcationTimeOfxiaban"
  // ("yyyy-MM-dd HH:mm:ss", default today 08:50:00 / 18:00:00) and the
  // working-day times "shagnbantimeStr" / "xiabanTimeStr" ("HH:mm", default
  // "08:50" / "18:00"). A time that does not read is logged and not scheduled.

  // Badge 0 and every reminder cancelled; then, unless switched off, the
  // working-day calendar (nil or "0") or a start and an end reminder at the
  // full times, repeating daily ("1") or not.
  static void localNotificatinSet();
  // The working-day calendar, by today's date: up to 2015-08-24 weekly pairs
  // for 2015-04-27..30 and 05-08; later one-off pairs on eight dates from
  // 2015-08-25 to 09-06 and siftYuanDan, and after 2015-09-21 moreover
  // (everything cancelled again) one-off pairs on eight dates from
  // 2015-09-22 to 10-10 and siftGuoqing. Badge 0 and every reminder
  // cancelled first.
  static void createWeekLocalNotification();
  // Weekly start and end reminders at those date-times, unless switched off.
  static void localNotificatinSetWeekDay_xiabanDate(const std::string& shangbanDate, const std::string& xiabanDate);
  // A one-off start or end reminder, only when its time is still to come and
  // the reminders are not switched off.
  static void localNotificatinSetOnceShangBan(const std::string& date);
  static void localNotificatinSetOnceXiaBan(const std::string& date);
  // Weekly pairs for 2015-09-07..11 and for 2015-10-08, 09, 12, 13, 14.
  static void siftYuanDan();
  static void siftGuoqing();
  // Whether the date-time ("yyyy-MM-dd HH:mm:ss") is not earlier than now,
  // to the second; false for a text that does not read.
  static bool isTiXing(const std::string& dateTime);
};
