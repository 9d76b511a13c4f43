#pragma once
// The in-house utility operations: alerts, date and JSON conversions, safe
// readings of reply objects, number and money formatting (capital
// numerals), masking, display lengths, trimming, whole-string regular
// expressions and small frame operations.
//
// Stateless; for missing input the operations answer nil or an empty text
// rather than fail. Texts count UTF-16 units, as the phone's strings do.
// The alert, view and text-field operations are for the main thread; the
// others may run on any thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Date.h"
#include "foundation/Value.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/Geometry.h"

namespace kit {
class TextField;
class TextView;
class View;
}  // namespace kit

class QoMethods {
 public:
  using Text = std::optional<std::string>;

  // ---- alerts and application facts
  // "提示" with the message and one button "确定".
  static void alertMessage(const Text& message);
  // The same alert without a button.
  static void alertMessageNoButton(const Text& message);
  // NO, after alertMessage("<name>不能为空！"), when the value trims to nothing.
  static bool alertNotNullWithValue_name(const kit::Value& value, const std::string& name);
  // "CFBundleShortVersionString" of the information list; nil when absent.
  static Text getAppVersion();
  // The MD5 of the device's network hardware address (32 lower-case hex
  // digits); nil when the device has no address.
  static Text getDeviceId();

  // ---- JSON
  // Pretty-printed; nil for a nil value. A value that is not a dictionary
  // or an array has no JSON form: nil, with the reason in *error.
  static Text dictToJsonStr_error(const kit::Value& dictionary, std::string* error = nullptr);
  // An empty dictionary for nil; else whatever the JSON holds (a dictionary
  // or an array), or nil with the reason in *error.
  static kit::Value jsonStrToDict_error(const Text& text, std::string* error = nullptr);

  // ---- dates (a new formatter each call, in the device's zone and locale;
  // nil in, nil out; a nil format is "yyyy-MM-dd")
  static Text dateToStr_format(const std::optional<kit::Date>& date, const Text& format);
  static std::optional<kit::Date> strToDate_format(const Text& text, const Text& format);
  static Text dateToStrShort(const std::optional<kit::Date>& date);  // "yyyy-MM-dd"
  static std::optional<kit::Date> strShortToDate(const Text& text);
  static Text dateToStrLong(const std::optional<kit::Date>& date);  // "yyyy-MM-dd HH:mm:ss"
  static std::optional<kit::Date> strLongToDate(const Text& text);
  static Text dateToStrShortChina(const std::optional<kit::Date>& date);  // "yyyy年MM月dd日"
  static std::optional<kit::Date> strShortChinaToDate(const Text& text);
  static Text dateToStrLongChina(const std::optional<kit::Date>& date);  // "yyyy年MM月dd日HH时mm分ss秒"
  static std::optional<kit::Date> strLongChinaToDate(const Text& text);
  // Calendar days in the device's zone; the time of day does not count.
  static bool dateLessOrEqualWithStart_end(const std::optional<kit::Date>& start, const std::optional<kit::Date>& end);
  // End's day no earlier than start's and at most `months` months later
  // (31 January to 28 February is within 1; 15 January to 16 February is not).
  static bool dateInRangeWithStart_end_months(const std::optional<kit::Date>& start,
                                              const std::optional<kit::Date>& end, int months);

  // ---- object readings
  static Text objToStr(const kit::Value& object);  // the text, else nil
  static std::int32_t objToInt(const kit::Value& object);
  // A number's value or a text's leading decimal; else 0.
  static float objToFloat(const kit::Value& object);
  static bool objToBool(const kit::Value& object);
  // Stores value under key; a nil value removes the key.
  static void setObject_key_dict(const kit::Value& value, const std::string& key, kit::Value& dict);

  // ---- strings and numbers
  // YES for nil, anything that is not a text, and a text that is blank.
  static bool isNull(const kit::Value& object);
  static Text trimString(const kit::Value& object);
  // The text, or "" when isNull.
  static std::string checkStr(const kit::Value& object);
  static Text removeComma(const Text& text);
  // The whole text matches the ICU pattern. A pattern that does not
  // compile matches nothing (and is logged).
  static bool regexMatchWithStr_regex(const Text& text, std::string_view pattern);
  // Fixed notation with n decimals, printf rounding (a negative n: 6).
  static std::string floatToStr_dotnum(float value, int n);
  static std::string floatToPercentStr_dotnum(float value, int n);
  // floatToStr_dotnum with "," between groups of `group` digits (<= 0: 3).
  static std::string floatToStr_dotLen_splitLen(float value, int n, int group);
  // Zeros in front up to width characters.
  static std::string intToStr_length(int value, int width);
  // count characters from start as "*", cut at the end.
  static Text hideStr_start_count(const Text& text, int start, int count);
  // The separator after every step characters (none after the last chunk).
  static Text insertWithStr_skip_insert(const Text& text, int step, const Text& separator);
  // Display lengths: a unit in U+4E00..U+9FA5 counts 2 (3 for the third
  // form), every other unit 1; 0 for nil.
  static int computeStrLen(const Text& text);
  static int computeStrLen2(const Text& text);
  static int computeStrLen3(const Text& text);
  // A unit whose UTF-8 form is three bytes counts 2, others 1 (a half of a
  // surrogate pair counts 1).
  static int totalCharsNumber(const Text& text);

  // ---- money in capital numerals (decimal digits, commas allowed)
  static std::string convertIntegerToChineseCash(const Text& digits);  // "...圆", "" for 0
  static std::string convertDecimalToChineseCash(const Text& digits);  // "..角..分", or "整"
  static std::string toChineseCash(const Text& amount);
  static std::string toChineseCashWithZero(const Text& amount);

  // ---- views and colours
  static void removeChildren(kit::View* view);
  static std::shared_ptr<kit::TextField> createTextFieldWithWidth_height(float width, float height);
  static std::shared_ptr<kit::TextField> createTextFieldWithWidth_font(float width, const kit::Font& font);
  static std::shared_ptr<kit::TextView> createTextViewWithWidth_height(float width, float height);
  // The view's origin in the ancestor's coordinates, summing frame origins
  // up the superviews (no scroll offsets or transforms); (0, 0) when either
  // is null or they are the same view.
  static kit::Point getPosition(const kit::View* view, const kit::View* ancestor);
  static void toCenterWithView_parent(kit::View* view, const kit::View* parent);
  // Whole-number origin; whole, even sizes.
  static void checkFrame(kit::View* view);
  static void setX_x(kit::View* view, float x);
  static void setY_y(kit::View* view, float y);
  static void moveX_x(kit::View* view, float dx);
  static void moveY_y(kit::View* view, float dy);
  static kit::Color colorWithR_g_b(float r, float g, float b);  // 0..255
  // Instance operation: adds a 1-point border in (225, 225, 225) around the
  // frame (-1, 0, width + 2, height + 1) of the view's bounds.
  void showBottomBorder(kit::View* view);
};
