/*
 * A set of stateless helpers for screens and forms: alerts, JSON and date conversion, lenient
 * reading of loosely typed values, text formatting, amounts in Chinese capital numerals, and view
 * layout. Most text work rests on a few shared readings: isNull decides what counts as blank,
 * trimString builds on it, and the date methods go through one format and one parse helper.
 * Amounts are stripped of commas, split at the point, converted half by half and joined. Absent
 * input is mostly answered with nil, an empty text or no action.
 */
#include "core/QoMethods.h"

#include <array>
#include <cmath>
#include <vector>

#include "foundation/Bundle.h"
#include "foundation/Calendar.h"
#include "foundation/DateFormatter.h"
#include "foundation/Log.h"
#include "foundation/Regex.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "shell/UIDeviceZuAdditions.h"
#include "ui/AlertView.h"
#include "ui/Layer.h"
#include "ui/TextField.h"
#include "ui/TextView.h"
#include "ui/View.h"

namespace {

constexpr const char* kLog = "QoMethods";
constexpr const char* kShortFormat = "yyyy-MM-dd";
constexpr const char* kLongFormat = "yyyy-MM-dd HH:mm:ss";
constexpr const char* kShortChinaFormat = "yyyy年MM月dd日";
constexpr const char* kLongChinaFormat = "yyyy年MM月dd日HH时mm分ss秒";

// Indexed by the digit itself, 0 to 9.
constexpr std::array<const char*, 10> kDigits = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Indexed by the number of digits to the right inside a group of four, so the ones place has no
// unit.
constexpr std::array<const char*, 4> kPlaceUnits = {"", "拾", "佰", "仟"};
// Indexed by the number of four-digit groups to the right; five entries reach 20 digits.
constexpr std::array<const char*, 5> kGroupUnits = {"", "万", "亿", "万亿", "仟兆"};

// The digit a UTF-16 unit stands for, or -1.
int digitOf(char16_t unit) { return unit >= u'0' && unit <= u'9' ? unit - u'0' : -1; }

// False for "0" and for a non-digit alike, as digitOf answers 0 and -1 for them.
bool isNonZeroDigit(char16_t unit) { return digitOf(unit) > 0; }

void showAlert(const QoMethods::Text& message, bool withButton) {
  // Left nil without the button, so the alert is created with no button title at all.
  std::optional<std::string> button;
  if (withButton) button = "确定";
  kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(std::string("提示"), message, {},
                                                                                   button)
      ->show();
}

// A day's fields in the device's zone, for comparing days.
struct Day {
  // The defaulted comparison goes through the fields in this order; year, month, day must stay so
  // for it to follow the calendar.
  int year, month, day;
  auto operator<=>(const Day&) const = default;
};

Day dayOf(const kit::Calendar& calendar, kit::Date date) {
  const auto c = calendar.components(kit::CalendarUnit::Year | kit::CalendarUnit::Month | kit::CalendarUnit::Day, date);
  return {c.year.value_or(0), c.month.value_or(0), c.day.value_or(0)};
}

QoMethods::Text format(const std::optional<kit::Date>& date, const char* pattern) {
  // A nil date stays nil rather than becoming an empty text, and parse treats a nil text likewise.
  if (!date) return std::nullopt;
  return kit::DateFormatter(pattern).stringFromDate(*date);
}

std::optional<kit::Date> parse(const QoMethods::Text& text, const char* pattern) {
  if (!text) return std::nullopt;
  return kit::DateFormatter(pattern).dateFromString(*text);
}

}  // namespace

// ---- alerts and application facts ------------------------------------------------------

void QoMethods::alertMessage(const Text& message) { showAlert(message, true); }

void QoMethods::alertMessageNoButton(const Text& message) { showAlert(message, false); }

bool QoMethods::alertNotNullWithValue_name(const kit::Value& value, const std::string& name) {
  // trimString answers nil for anything that is not a string, so a number counts as empty here and
  // raises the alert too.
  const Text trimmed = trimString(value);
  if (!trimmed || trimmed->empty()) {
    alertMessage(kit::format("%@不能为空！", {name}));
    return false;
  }
  return true;
}

QoMethods::Text QoMethods::getAppVersion() {
  return kit::Bundle::mainBundle().objectForInfoDictionaryKey("CFBundleShortVersionString").stringOrNil();
}

QoMethods::Text QoMethods::getDeviceId() { return UIDeviceZuAdditions::uniqueGlobalDeviceIdentifier(); }

// ---- JSON --------------------------------------------------------------------------------

QoMethods::Text QoMethods::dictToJsonStr_error(const kit::Value& dictionary, std::string* error) {
  // A nil value is not reported: the result is nil and the error text is left untouched, unlike
  // the wrong kind below.
  if (dictionary.isNil()) return std::nullopt;
  if (!dictionary.isDictionary() && !dictionary.isArray()) {
    if (error) *error = "only a dictionary or an array has a JSON form";
    return std::nullopt;
  }
  return dictionary.toJSON(true);
}

kit::Value QoMethods::jsonStrToDict_error(const Text& text, std::string* error) {
  // Nil text reads as an empty dictionary without an error, while text that fails to parse reads
  // as nil; callers can tell the two apart.
  if (!text) return kit::Value::dictionary();
  std::string reason;
  kit::Value parsed = kit::Value::fromJSON(*text, &reason);
  if (parsed.isNil()) {
    if (error) *error = reason;
    return kit::Value();
  }
  // Without the fragments option only a container is JSON text.
  if (!parsed.isDictionary() && !parsed.isArray()) {
    // A bare 12 or "abc" parses but is refused here; the result may be an array, despite the
    // method's name.
    if (error) *error = "JSON text did not start with an array or an object";
    return kit::Value();
  }
  return parsed;
}

// ---- dates ---------------------------------------------------------------------------------

QoMethods::Text QoMethods::dateToStr_format(const std::optional<kit::Date>& date, const Text& pattern) {
  // A nil pattern means "yyyy-MM-dd". The pointer stays valid because the pattern outlives the
  // call.
  return format(date, pattern ? pattern->c_str() : kShortFormat);
}

std::optional<kit::Date> QoMethods::strToDate_format(const Text& text, const Text& pattern) {
  return parse(text, pattern ? pattern->c_str() : kShortFormat);
}

QoMethods::Text QoMethods::dateToStrShort(const std::optional<kit::Date>& date) { return format(date, kShortFormat); }
std::optional<kit::Date> QoMethods::strShortToDate(const Text& text) { return parse(text, kShortFormat); }
QoMethods::Text QoMethods::dateToStrLong(const std::optional<kit::Date>& date) { return format(date, kLongFormat); }
std::optional<kit::Date> QoMethods::strLongToDate(const Text& text) { return parse(text, kLongFormat); }
QoMethods::Text QoMethods::dateToStrShortChina(const std::optional<kit::Date>& date) {
  return format(date, kShortChinaFormat);
}
std::optional<kit::Date> QoMethods::strShortChinaToDate(const Text& text) { return parse(text, kShortChinaFormat); }
QoMethods::Text QoMethods::dateToStrLongChina(const std::optional<kit::Date>& date) {
  return format(date, kLongChinaFormat);
}
std::optional<kit::Date> QoMethods::strLongChinaToDate(const Text& text) { return parse(text, kLongChinaFormat); }

bool QoMethods::dateLessOrEqualWithStart_end(const std::optional<kit::Date>& start,
                                             const std::optional<kit::Date>& end) {
  // A missing date on either side fails the check.
  if (!start || !end) return false;
  const kit::Calendar calendar;
  // Compares days, not instants: a start at 23:00 and an end at 08:00 of the same day pass.
  return dayOf(calendar, *start) <= dayOf(calendar, *end);
}

bool QoMethods::dateInRangeWithStart_end_months(const std::optional<kit::Date>& start,
                                                const std::optional<kit::Date>& end, int months) {
  // A span of zero or fewer months admits nothing, not even the same day.
  if (!start || !end || months <= 0) return false;
  const kit::Calendar calendar;
  const Day from = dayOf(calendar, *start), to = dayOf(calendar, *end);
  if (to < from) return false;
  // Counts calendar months and ignores days: November 2014 to February 2015 gives 12 + (2 - 11) =
  // 3.
  const long distance = (static_cast<long>(to.year) - from.year) * 12 + (to.month - from.month);
  if (distance != months) return distance < months;
  // Exactly the allowed number of months apart, the day decides. With one month from 2015-01-15,
  // 2015-02-15 is in range and 2015-02-16 is not; from 2015-01-31 all of February is in range.
  return to.day <= from.day;
}

// ---- object readings -------------------------------------------------------------------------

QoMethods::Text QoMethods::objToStr(const kit::Value& object) {
  // Strict on kind: a number is not turned into text but answers nil.
  if (!object.isString()) return std::nullopt;
  return object.asString();
}

std::int32_t QoMethods::objToInt(const kit::Value& object) {
  // Any other kind, nil included, reads as 0, so the result cannot show whether a value was there.
  if (object.isNumber() || object.isString()) return kit::intOf(object);
  return 0;
}

float QoMethods::objToFloat(const kit::Value& object) {
  if (object.isString()) return kit::floatValue(object.asString());
  if (object.isNumber()) return static_cast<float>(kit::doubleOf(object));
  return 0;
}

bool QoMethods::objToBool(const kit::Value& object) {
  // Only strings are considered, through objToStr; a number or a missing value reads false.
  const Text text = objToStr(object);
  return text && kit::boolValue(*text);
}

void QoMethods::setObject_key_dict(const kit::Value& value, const std::string& key, kit::Value& dict) {
  // A nil value removes the key, so an older entry does not linger and no nil is stored.
  if (value.isNil()) dict.remove(key);
  else dict.set(key, value);
}

// ---- strings and numbers -------------------------------------------------------------------------

bool QoMethods::isNull(const kit::Value& object) {
  // Wider than nil: every value that is not a string counts, numbers and containers included, and
  // so does a string of white space only.
  return !object.isString() || kit::trim(object.asString(), kit::CharacterSet::WhitespaceAndNewlines).empty();
}

QoMethods::Text QoMethods::trimString(const kit::Value& object) {
  // With blanks caught here the answer is either nil or a text with at least one visible end,
  // never "".
  if (isNull(object)) return std::nullopt;
  return kit::trim(object.asString(), kit::CharacterSet::WhitespaceAndNewlines);
}

// The text comes back untrimmed: " a " keeps its blanks, while "   " becomes "".
std::string QoMethods::checkStr(const kit::Value& object) { return isNull(object) ? std::string() : object.asString(); }

QoMethods::Text QoMethods::removeComma(const Text& text) {
  if (!text) return std::nullopt;
  // "1,234.50" becomes "1234.50"; the position of the commas is not checked.
  return kit::replaceAll(*text, ",", "");
}

bool QoMethods::regexMatchWithStr_regex(const Text& text, std::string_view pattern) {
  if (!text) return false;
  std::string error;
  const auto regex = kit::Regex::compile(pattern, &error);
  // A pattern that does not compile answers false just like a mismatch; only the log tells them
  // apart.
  if (!regex) {
    kit::Log::warning(kLog, "pattern does not compile: " + error);
    return false;
  }
  // The whole text has to match, so a pattern needs no anchors and a matching part is not enough.
  return regex->matchesWhole(*text);
}

std::string QoMethods::floatToStr_dotnum(float value, int n) {
  // A negative count is taken as no precision at all, as printf takes "*".
  if (n < 0) return kit::format("%f", {static_cast<double>(value)});
  // 3.14159 with n = 2 gives "3.14"; n = 0 gives no point at all.
  return kit::format("%.*f", {n, static_cast<double>(value)});
}

std::string QoMethods::floatToPercentStr_dotnum(float value, int n) {
  // The value is a fraction: 0.125 with one decimal gives "12.5%".
  const float percent = value * 100;
  return floatToStr_dotnum(percent, n) + "%";
}

// Puts commas into the integer part only. 1234567 with n = 2 and group = 3 is first "1234567.00";
// 7 % 3 = 1, so "1" leads and "234" and "567" follow: "1,234,567.00".
std::string QoMethods::floatToStr_dotLen_splitLen(float value, int n, int group) {
  const std::string s = floatToStr_dotnum(value, n);
  const std::size_t dot = s.find('.');
  // Without a point the position is npos, and substr then takes the whole text.
  const std::string integer = s.substr(0, dot);
  const std::string tail = dot == std::string::npos ? std::string() : s.substr(dot);
  const std::size_t size = group <= 0 ? 3 : static_cast<std::size_t>(group);
  std::size_t first = integer.size() % size;
  // A length that divides evenly starts with a full group; otherwise "123456" would begin with an
  // empty one and a comma.
  if (first == 0) first = size;
  std::string out = integer.substr(0, first);
  for (std::size_t at = first; at < integer.size(); at += size) out += "," + integer.substr(at, size);
  return out + tail;
}

std::string QoMethods::intToStr_length(int value, int width) {
  std::string text = std::to_string(value);
  // Pads but does not cut: 7 at width 3 gives "007", 1234 at width 3 stays "1234". The test also
  // keeps the subtraction below from wrapping.
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text;
}

QoMethods::Text QoMethods::hideStr_start_count(const Text& text, int start, int count) {
  if (!text) return std::nullopt;
  // Positions are UTF-16 units, not bytes, so a Chinese character counts as one: "13812345678"
  // with start 3 and count 4 gives "138****5678".
  std::u16string units = kit::toUTF16(*text);
  if (count <= 0 || start < 0 || static_cast<std::size_t>(start) >= units.size()) return text;
  const std::size_t from = static_cast<std::size_t>(start);
  // A count past the end is cut to what is left; the check above guarantees start is below the
  // size, so the subtraction cannot wrap.
  const std::size_t length = std::min(static_cast<std::size_t>(count), units.size() - from);
  units.replace(from, length, std::u16string(length, u'*'));
  return kit::fromUTF16(units);
}

QoMethods::Text QoMethods::insertWithStr_skip_insert(const Text& text, int step, const Text& separator) {
  // isNull is true for a nil text, which makes the dereference below valid; a blank text is
  // returned as it came.
  if (step <= 0 || isNull(kit::Value(text)) || !separator || separator->empty()) return text;
  const std::u16string units = kit::toUTF16(*text);
  const std::size_t size = static_cast<std::size_t>(step);
  std::vector<std::string> chunks;
  // The last chunk may be shorter, and joining puts no separator at the end: "6222021234" with
  // step 4 and a blank gives "6222 0212 34".
  for (std::size_t at = 0; at < units.size(); at += size) chunks.push_back(kit::fromUTF16(units.substr(at, size)));
  return kit::join(chunks, *separator);
}

namespace {

int displayLength(const QoMethods::Text& text, int wide) {
  if (!text) return 0;
  int length = 0;
  // Units from U+4E00 to U+9FA5 count as wide, others as 1; Chinese punctuation lies outside that
  // range. "ab中" measures 4 with wide = 2 and 5 with wide = 3.
  for (char16_t unit : kit::toUTF16(*text)) length += unit >= 0x4E00 && unit <= 0x9FA5 ? wide : 1;
  return length;
}

}  // namespace

int QoMethods::computeStrLen(const Text& text) { return displayLength(text, 2); }
int QoMethods::computeStrLen2(const Text& text) { return displayLength(text, 2); }
int QoMethods::computeStrLen3(const Text& text) { return displayLength(text, 3); }

int QoMethods::totalCharsNumber(const Text& text) {
  if (!text || text->empty()) return 0;
  int total = 0;
  for (char16_t unit : kit::toUTF16(*text)) {
    // Each half of a surrogate pair counts 1, so a character outside the basic plane totals 2, the
    // same as a Chinese character; "é" (U+00E9) stays at 1.
    const bool surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    total += !surrogate && unit >= 0x800 ? 2 : 1;  // three UTF-8 bytes
  }
  return total;
}

// ---- money in capital numerals ------------------------------------------------------------

std::string QoMethods::convertIntegerToChineseCash(const Text& digits) {
  // Nil and zero give no text at all, not even "圆", so that 0.50 reads as "伍角" alone.
  if (!digits || kit::floatValue(*digits) == 0) return std::string();
  const std::u16string units = kit::toUTF16(*digits);
  const std::size_t length = units.size();
  const std::size_t groups = length / 4 + (length % 4 != 0 ? 1 : 0);
  // Groups are counted from the right, so only the first may be short. "10203" splits into "1" and
  // "0203" and becomes "壹万零贰佰零叁圆".
  const std::size_t firstLength = length % 4 != 0 ? length % 4 : 4;
  std::string out;
  std::size_t at = 0;
  for (std::size_t g = 0; g < groups; ++g) {
    const std::size_t n = g == 0 ? firstLength : 4;
    const std::u16string group = units.substr(at, n);
    at += n;
    for (std::size_t i = 0; i < group.size(); ++i) {
      // A zero is written only directly before a non-zero digit of its own group: a run of zeros
      // gives one "零" ("1001" is "壹仟零壹圆") and trailing zeros give none ("1200" is "壹仟贰佰圆").
      const int digit = digitOf(group[i]);
      if (digit > 0) {
        out += kDigits[static_cast<std::size_t>(digit)];
        out += kPlaceUnits[group.size() - 1 - i];
      } else if (digit == 0 && i + 1 < group.size() && isNonZeroDigit(group[i + 1])) {
        out += kDigits[0];
      }
    }
    // The unit is left out for a later group of zeros only: "100000001" has "0000" in the middle
    // and reads "壹亿零壹圆", without "万".
    const std::size_t toTheRight = groups - 1 - g;
    // Past the table (over 20 digits) there is no group unit.
    if ((g == 0 || kit::intValue(kit::fromUTF16(group)) != 0) && toTheRight < kGroupUnits.size())
      out += kGroupUnits[toTheRight];
  }
  return out + "圆";
}

std::string QoMethods::convertDecimalToChineseCash(const Text& digits) {
  // No fraction closes the amount with "整".
  if (!digits || kit::floatValue(*digits) == 0) return "整";
  const std::u16string units = kit::toUTF16(*digits);
  std::string out;
  // The first digit is tenths, the second hundredths, and further digits are ignored: "5" gives
  // "伍角", "05" gives "伍分", "12" gives "壹角贰分".
  if (!units.empty() && isNonZeroDigit(units[0])) out += std::string(kDigits[digitOf(units[0])]) + "角";
  if (units.size() > 1 && isNonZeroDigit(units[1])) out += std::string(kDigits[digitOf(units[1])]) + "分";
  // Reached empty when only later digits are non-zero, as in "001".
  return out.empty() ? "整" : out;
}

namespace {

// Steps 1 to 3 of both whole-amount forms: the comma-free text when there is
// work left (it has a "."), or the finished result.
struct Split {
  // When set, this is the whole answer and the two parts below are empty; callers must test it
  // first.
  std::optional<std::string> result;
  std::string integer, decimal;
};

Split splitAmount(const QoMethods::Text& amount) {
  if (!amount || amount->empty()) return {std::string(), {}, {}};
  // The dereference holds because removeComma answers nil only for nil, which the line above has
  // turned away.
  const std::string plain = *QoMethods::removeComma(amount);
  // An amount of zero, such as "0.00", gives an empty text rather than a numeral.
  if (kit::floatValue(plain) == 0) return {std::string(), {}, {}};
  const std::size_t dot = plain.find('.');
  // "1,200" has no fraction and is finished here as "壹仟贰佰圆整".
  if (dot == std::string::npos) return {QoMethods::convertIntegerToChineseCash(plain) + "整", {}, {}};
  return {std::nullopt, plain.substr(0, dot), plain.substr(dot + 1)};
}

}  // namespace

std::string QoMethods::toChineseCash(const Text& amount) {
  const Split s = splitAmount(amount);
  if (s.result) return *s.result;
  // "1234.56" gives "壹仟贰佰叁拾肆圆伍角陆分"; "100.00" gives "壹佰圆整", its "整" coming from the decimal half.
  return convertIntegerToChineseCash(s.integer) + convertDecimalToChineseCash(s.decimal);
}

std::string QoMethods::toChineseCashWithZero(const Text& amount) {
  const Split s = splitAmount(amount);
  if (s.result) return *s.result;
  const std::string integer = convertIntegerToChineseCash(s.integer);
  const std::string decimal = convertDecimalToChineseCash(s.decimal);
  // Must come before the next line: an amount such as "5." leaves the decimal part empty, and
  // front() on an empty string is undefined.
  if (s.decimal == "00" || isNull(kit::Value(s.decimal))) return integer + decimal;
  // A "零" links the halves when the integer ends in 0 or the fraction begins with 0: "10.50" gives
  // "壹拾圆零伍角" and "1.05" gives "壹圆零伍分", while "1.50" has none.
  const bool zeroBetween = (!s.integer.empty() && s.integer.back() == '0') || s.decimal.front() == '0';
  return integer + (zeroBetween ? "零" : "") + decimal;
}

// ---- views and colours ----------------------------------------------------------------------

void QoMethods::removeChildren(kit::View* view) {
  if (!view) return;
  // Holds its own copy of the list, since removing a child changes the parent's children during
  // the loop.
  const auto children = view->subviews();
  for (const auto& child : children) child->removeFromSuperview();
}

std::shared_ptr<kit::TextField> QoMethods::createTextFieldWithWidth_height(float width, float height) {
  auto field = std::make_shared<kit::TextField>(kit::Rect(0, 0, width, height));
  field->setTextAlignment(kit::TextAlignment::Left);
  field->setBorderStyle(kit::TextBorderStyle::RoundedRect);
  field->setFont(kit::Font::systemFontOfSize(20));
  return field;
}

std::shared_ptr<kit::TextField> QoMethods::createTextFieldWithWidth_font(float width, const kit::Font& font) {
  auto field = std::make_shared<kit::TextField>();
  field->setFont(font);
  field->setTextAlignment(kit::TextAlignment::Left);
  field->setBackgroundColor(kit::Color::clear());
  field->setBorderStyle(kit::TextBorderStyle::None);
  field->setClearButtonMode(kit::TextFieldViewMode::WhileEditing);
  field->setAutocapitalizationType(kit::TextAutocapitalizationType::None);
  field->setAutocorrectionType(kit::TextAutocorrectionType::No);
  field->setKeyboardType(kit::KeyboardType::NamePhonePad);
  // Run after font and border style are set, because the fitted height depends on them; only that
  // height is kept and the width is replaced by the caller's.
  field->sizeToFit();
  const kit::Rect fitted = field->frame();
  field->setFrame(kit::Rect(fitted.x(), fitted.y(), width, fitted.height()));
  return field;
}

std::shared_ptr<kit::TextView> QoMethods::createTextViewWithWidth_height(float width, float height) {
  auto textView = std::make_shared<kit::TextView>(kit::Rect(0, 0, width, height));
  textView->setTextAlignment(kit::TextAlignment::Left);
  textView->setFont(kit::Font::systemFontOfSize(20));
  textView->setBackgroundColor(kit::Color::clear());
  // Bound by reference so that the settings reach the view's own layer.
  auto& layer = textView->layer();
  // Clips the content to the rounded corners set below.
  layer.masksToBounds = true;
  layer.borderWidth = 1;
  layer.borderColor = kit::Color::gray();
  layer.cornerRadius = 10;
  return textView;
}

// Adds up frame origins on the way to the ancestor: a view at (5, 5) in a box at (10, 20) of the
// ancestor gives (15, 25). If the ancestor is not above the view, the sum runs through the topmost
// view.
kit::Point QoMethods::getPosition(const kit::View* view, const kit::View* ancestor) {
  if (!view || !ancestor || view == ancestor) return {0, 0};
  kit::Point sum;
  for (const kit::View* v = view; v; v = v->superview()) {
    const kit::Rect frame = v->frame();
    sum.x += frame.x();
    sum.y += frame.y();
    // Tested after adding, so the ancestor's own origin stays out of the sum.
    if (!v->superview() || v->superview() == ancestor) break;
  }
  return sum;
}

void QoMethods::toCenterWithView_parent(kit::View* view, const kit::View* parent) {
  if (!view || !parent) return;
  const kit::Rect frame = view->frame();
  // Only the parent's size is used, as a child's frame is relative to its parent. A 100 x 40 view
  // in 320 x 480 lands at (110, 220); one larger than the parent gets a negative origin and
  // overhangs equally on both sides.
  const kit::Size room = parent->frame().size;
  view->setFrame(kit::Rect((room.width - frame.width()) / 2, (room.height - frame.height()) / 2, frame.width(),
                           frame.height()));
}

namespace {

double evenWhole(double length) {
  double whole = std::trunc(length);
  if (whole > 0 && std::fmod(whole, 2) != 0) whole += 1;
  return whole;
}

}  // namespace

void QoMethods::checkFrame(kit::View* view) {
  if (!view) return;
  const kit::Rect f = view->frame();
  // Whole origins and even sizes keep the view's centre on whole coordinates too: (10.6, 3.2,
  // 101.5, 44) becomes (10, 3, 102, 44).
  view->setFrame(kit::Rect(std::trunc(f.x()), std::trunc(f.y()), evenWhole(f.width()), evenWhole(f.height())));
}

void QoMethods::setX_x(kit::View* view, float x) {
  if (!view) return;
  // A copy of the frame is changed and set back whole, so size and the other coordinate stay as
  // they were.
  kit::Rect f = view->frame();
  f.origin.x = x;
  view->setFrame(f);
}

void QoMethods::setY_y(kit::View* view, float y) {
  if (!view) return;
  kit::Rect f = view->frame();
  f.origin.y = y;
  view->setFrame(f);
}

void QoMethods::moveX_x(kit::View* view, float dx) {
  if (!view) return;
  kit::Rect f = view->frame();
  // Relative to the present position, so repeated calls add up, unlike setX_x.
  f.origin.x += dx;
  view->setFrame(f);
}

void QoMethods::moveY_y(kit::View* view, float dy) {
  if (!view) return;
  kit::Rect f = view->frame();
  f.origin.y += dy;
  view->setFrame(f);
}

kit::Color QoMethods::colorWithR_g_b(float r, float g, float b) {
  // Components are given as 0 to 255 and scaled to 0 to 1, always opaque; values outside that
  // range are not clamped here.
  return kit::Color::rgba(r / 255.0, g / 255.0, b / 255.0, 1);
}

void QoMethods::showBottomBorder(kit::View* view) {
  if (!view) return;
  // The phone built this layer and attached it to nothing; here it is shown,
  // as a view (layers have no sublayers in this UI layer) that takes no touches.
  const kit::Rect bounds = view->bounds();
  // For a 100 x 40 view the frame is (-1, 0, 102, 41): with a border 1 wide, the side lines fall
  // just outside the left and right edges and the lower line runs directly below the view.
  auto border = kit::View::make(kit::Rect(-1, 0, bounds.width() + 2, bounds.height() + 1));
  border->setBackgroundColor(kit::Color::clear());
  border->layer().borderWidth = 1;
  border->layer().borderColor = colorWithR_g_b(225, 225, 225);
  border->setUserInteractionEnabled(false);
  view->addSubview(border);
}
