/*
 * Shows one date, or a count-down length, on the wheels of an inner PickerView and turns wheel
 * movements back into it. Wheels answers the view's questions from columns(), rowCount() and
 * title(); showDate() goes from the date to rows through rowFor(), and userTurned() goes from a
 * row back to a date. These must agree on what row 0 stands for, so a change to the first year or
 * first day has to reach them all. The date is stored before showDate() runs, since the length of
 * the day-of-month wheel is read from it.
 */
#include "ui/DatePicker.h"

#include <algorithm>
#include <cstdio>

#include "foundation/Calendar.h"
#include "foundation/DateFormatter.h"
#include "ui/PickerView.h"

namespace kit {

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

std::string twoDigits(long v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld", v);
  return buf;
}

}  // namespace

// The wheels' data source and delegate: the date picker's columns. It refers
// to its date picker by a pointer the date picker clears when it goes.
class DatePicker::Wheels : public PickerViewDataSource, public PickerViewDelegate {
 public:
  explicit Wheels(DatePicker* owner) : owner(owner) {}
  long numberOfComponentsInPickerView(PickerView&) override {
    return owner ? static_cast<long>(owner->columns().size()) : 0;
  }
  long pickerView_numberOfRowsInComponent(PickerView&, long component) override {
    return owner ? owner->rowCount(owner->columns()[component]) : 0;
  }
  std::optional<std::string> pickerView_titleForRow_forComponent(PickerView&, long row, long component) override {
    if (!owner) return std::nullopt;
    return owner->title(owner->columns()[component], row);
  }
  void pickerView_didSelectRow_inComponent(PickerView&, long row, long component) override {
    if (owner) owner->userTurned(component, row);
  }
  // Beside the hour and minute wheels the day wheel takes the room they
  // leave, so a day reads whole ("12月28日 周一"), as on the phone.
  double pickerView_widthForComponent(PickerView& picker, long component) override {
    if (!owner) return PickerViewDelegate::pickerView_widthForComponent(picker, component);
    const auto& columns = owner->columns();
    // Just date-and-time mode has this column; the other modes keep the delegate's default widths.
    const bool withDay = std::find(columns.begin(), columns.end(), Column::CalendarDay) != columns.end();
    if (!withDay || columns.size() < 2) return PickerViewDelegate::pickerView_widthForComponent(picker, component);
    const double spacing = PickerView::kComponentSpacing * static_cast<double>(columns.size() - 1);
    const double others = kNarrowWheelWidth * static_cast<double>(columns.size() - 1);
    if (columns[static_cast<std::size_t>(component)] != Column::CalendarDay) return kNarrowWheelWidth;
    // Of 320 points with three wheels, hour and minute take 112, leaving the day 208 less two
    // spacings. A view too narrow for that gives 0, not a negative width.
    return std::max(0.0, picker.bounds().width() - spacing - others);
  }
  static constexpr double kNarrowWheelWidth = 56;
  DatePicker* owner;
};

DatePicker::DatePicker(const Rect& frame) : Control(frame), date_(Date::now()) {
  setBackgroundColor(Color::whiteColor());
  picker_ = std::make_shared<PickerView>(bounds());
  picker_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  wheels_ = std::make_shared<Wheels>(this);
  addSubview(picker_);
  picker_->setDataSource(wheels_);
  picker_->setDelegate(wheels_);
  showDate();
}

// The wheels object is shared, so it may outlive the picker if held elsewhere; with a null owner
// it reports no columns and ignores turns.
DatePicker::~DatePicker() { wheels_->owner = nullptr; }

// ---- settings -----------------------------------------------------------------------

void DatePicker::setDatePickerMode(DatePickerMode mode) {
  mode_ = mode;
  rebuild();
}

void DatePicker::setTimeZone(std::optional<TimeZone> zone) {
  timeZone_ = std::move(zone);
  rebuild();
}

void DatePicker::setLocale(std::optional<Locale> locale) {
  locale_ = std::move(locale);
  rebuild();
}

TimeZone DatePicker::effectiveTimeZone() const { return timeZone_ ? *timeZone_ : TimeZone::defaultTimeZone(); }

Locale DatePicker::effectiveLocale() const { return locale_ ? *locale_ : Locale::currentLocale(); }

Calendar DatePicker::calendar() const { return Calendar(effectiveTimeZone(), effectiveLocale()); }

bool DatePicker::chineseLike() const {
  const std::string id = effectiveLocale().localeIdentifier();
  return id.rfind("zh", 0) == 0 || id.rfind("ja", 0) == 0 || id.rfind("ko", 0) == 0;
}

void DatePicker::setDate_animated(Date date, bool) {
  date_ = clampToLimits(date);
  showDate();
}

void DatePicker::setMinimumDate(std::optional<Date> date) {
  minimumDate_ = date;
  // Clamped before the rebuild, because rowCount and title read the limits and the day-of-month
  // wheel reads date_. No event is sent.
  date_ = clampToLimits(date_);
  rebuild();
}

void DatePicker::setMaximumDate(std::optional<Date> date) {
  maximumDate_ = date;
  date_ = clampToLimits(date_);
  rebuild();
}

void DatePicker::setMinuteInterval(int minutes) {
  // 15 is kept; 7 does not divide 60 and 60 is above 30, so both become 1. With a divisor, the 60
  // / interval rows of the minute wheel fill the hour exactly.
  minuteInterval_ = minutes >= 1 && minutes <= 30 && 60 % minutes == 0 ? minutes : 1;
  rebuild();
}

void DatePicker::setCountDownDuration(double seconds) {
  countDownDuration_ = std::clamp(seconds, 0.0, static_cast<double>(kSecondsPerDay - 1));
  showDate();
}

Date DatePicker::clampToLimits(Date date) const {
  if (minimumDate_ && date < *minimumDate_) date = *minimumDate_;
  // Checked last, so the maximum wins if the minimum lies above it.
  if (maximumDate_ && date > *maximumDate_) date = *maximumDate_;
  return date;
}

// ---- columns ------------------------------------------------------------------------

std::vector<DatePicker::Column> DatePicker::columns() const {
  switch (mode_) {
    case DatePickerMode::Time: return {Column::Hour, Column::Minute};
    case DatePickerMode::Date:
      if (chineseLike()) return {Column::Year, Column::Month, Column::Day};
      return {Column::Month, Column::Day, Column::Year};
    case DatePickerMode::DateAndTime: return {Column::CalendarDay, Column::Hour, Column::Minute};
    case DatePickerMode::CountDownTimer: return {Column::CountHours, Column::CountMinutes};
  }
  return {};
}

Date DatePicker::firstDay() const {
  Calendar cal = calendar();
  if (minimumDate_) return cal.startOfDayForDate(*minimumDate_);
  DateComponents c;
  c.year = kFirstYear, c.month = 1, c.day = 1;
  return cal.dateFromComponents(c).value_or(Date{});
}

long DatePicker::rowCount(Column column) const {
  Calendar cal = calendar();
  switch (column) {
    case Column::Year: {
      int first = minimumDate_ ? cal.component(CalendarUnit::Year, *minimumDate_) : kFirstYear;
      int last = maximumDate_ ? cal.component(CalendarUnit::Year, *maximumDate_) : kLastYear;
      // Limits in 2020 and 2024 give 5 rows, no limits 201. One row remains even if the limits are
      // reversed.
      return std::max(1, last - first + 1);
    }
    case Column::Month: return 12;
    case Column::Day: {
      auto range = cal.rangeOfUnit(CalendarUnit::Day, CalendarUnit::Month, date_);
      return range ? range->length : 31;
    }
    case Column::CalendarDay: {
      Date last;
      if (maximumDate_) {
        last = cal.startOfDayForDate(*maximumDate_);
      } else {
        DateComponents c;
        c.year = kLastYear, c.month = 12, c.day = 31;
        last = cal.dateFromComponents(c).value_or(Date{});
      }
      auto days = cal.components(CalendarUnit::Day, firstDay(), last).day.value_or(0);
      // Both ends count: 1 March and 3 March are 2 days apart and make 3 rows.
      return std::max(1, days + 1);
    }
    case Column::Hour:
    case Column::CountHours: return 24;
    case Column::Minute:
    case Column::CountMinutes: return 60 / minuteInterval_;
  }
  return 0;
}

long DatePicker::rowFor(Column column, Date date) const {
  Calendar cal = calendar();
  long row = 0;
  // In count-down mode the Date holds a length: 5400 s gives hours row 1 and, at a 5-minute
  // interval, minutes row 6.
  const double length = date.secondsSince1970;
  switch (column) {
    case Column::Year: {
      int first = minimumDate_ ? cal.component(CalendarUnit::Year, *minimumDate_) : kFirstYear;
      row = cal.component(CalendarUnit::Year, date) - first;
      break;
    }
    case Column::Month: row = cal.component(CalendarUnit::Month, date) - 1; break;
    case Column::Day: row = cal.component(CalendarUnit::Day, date) - 1; break;
    case Column::CalendarDay:
      row = cal.components(CalendarUnit::Day, firstDay(), cal.startOfDayForDate(date)).day.value_or(0);
      break;
    case Column::Hour: row = cal.component(CalendarUnit::Hour, date); break;
    // Rounds down: minute 47 at an interval of 15 is row 3, titled "45".
    case Column::Minute: row = cal.component(CalendarUnit::Minute, date) / minuteInterval_; break;
    case Column::CountHours: row = static_cast<long>(length) / 3600; break;
    case Column::CountMinutes: row = static_cast<long>(length) % 3600 / 60 / minuteInterval_; break;
  }
  // A date outside the wheel rests on its nearest end: 2150 without limits would be row 250 and
  // becomes 200. The inner max keeps the upper bound from falling below the lower, which
  // std::clamp requires.
  return std::clamp(row, 0L, std::max(0L, rowCount(column) - 1));
}

std::string DatePicker::title(Column column, long row) const {
  const bool zh = chineseLike();
  Calendar cal = calendar();
  switch (column) {
    case Column::Year: {
      int first = minimumDate_ ? cal.component(CalendarUnit::Year, *minimumDate_) : kFirstYear;
      return std::to_string(first + row) + (zh ? "年" : "");
    }
    case Column::Month: {
      if (zh) return std::to_string(row + 1) + "月";
      DateFormatter f("MMMM", TimeZone::utc(), effectiveLocale());
      // The base is the start of 2001 in UTC, which is why the formatter is in UTC too. Each row
      // adds 31 days, and 14 more reach mid-month: row 1 gives 15 February and row 11 gives 22
      // December, so no row slips into a neighbouring month.
      return f.stringFromDate(Date{978307200.0 + (row * 31 + 14) * 86400.0});  // mid-month of 2001
    }
    case Column::Day: return std::to_string(row + 1) + (zh ? "日" : "");
    case Column::CalendarDay: {
      Date day = cal.dateByAddingUnit(CalendarUnit::Day, static_cast<int>(row), firstDay()).value_or(firstDay());
      if (cal.isDateInSameDayAsDate(day, Date::now())) return zh ? "今天" : "Today";
      DateFormatter f(zh ? "M月d日 E" : "EEE MMM d", effectiveTimeZone(), effectiveLocale());
      return f.stringFromDate(day);
    }
    case Column::Hour: return twoDigits(row);
    case Column::Minute: return twoDigits(row * minuteInterval_);
    case Column::CountHours: return std::to_string(row) + (zh ? " 小时" : " hours");
    case Column::CountMinutes: return std::to_string(row * minuteInterval_) + (zh ? " 分钟" : " min");
  }
  return "";
}

std::vector<long> DatePicker::rowsForDate(Date date) const {
  std::vector<long> rows;
  // A length read as a date would fall in 1970, and a minimum date would replace it.
  if (mode_ != DatePickerMode::CountDownTimer) date = clampToLimits(date);
  for (Column c : columns()) rows.push_back(rowFor(c, date));
  return rows;
}

// ---- wheels -------------------------------------------------------------------------

void DatePicker::rebuild() {
  // Reloaded first: the selection in showDate needs the new columns and row counts.
  picker_->reloadAllComponents();
  showDate();
}

void DatePicker::showDate() {
  const auto cols = columns();
  // The day wheel has as many rows as the shown month has days.
  for (std::size_t i = 0; i < cols.size(); ++i)
    if (cols[i] == Column::Day && picker_->numberOfRowsInComponent(static_cast<long>(i)) != rowCount(Column::Day))
      picker_->reloadComponent(static_cast<long>(i));
  const Date shown = mode_ == DatePickerMode::CountDownTimer ? Date{countDownDuration_} : date_;
  // Rows are selected after any reload, so day 31 has a row to land on when the month grows from
  // 30 days.
  for (std::size_t i = 0; i < cols.size(); ++i) picker_->selectRow_inComponent_animated(rowFor(cols[i], shown), static_cast<long>(i), false);
}

// Takes the turned wheel's value from the row given and the other fields from date_, or from the
// other wheel in count-down mode. The result is stored and the wheels are set before the event
// goes out, so an action sees the final value.
void DatePicker::userTurned(long component, long row) {
  const auto cols = columns();
  if (component < 0 || component >= static_cast<long>(cols.size())) return;
  const Column column = cols[component];
  if (mode_ == DatePickerMode::CountDownTimer) {
    long hours = column == Column::CountHours ? row : picker_->selectedRowInComponent(0);
    long minutes = (column == Column::CountMinutes ? row : picker_->selectedRowInComponent(1)) * minuteInterval_;
    // 0 hours 0 minutes becomes 60 s; at an interval of 1, showDate then moves the minute wheel to
    // row 1.
    double duration = std::max(60.0, static_cast<double>(hours * 3600 + minutes * 60));
    const bool changed = duration != countDownDuration_;
    countDownDuration_ = duration;
    showDate();
    if (changed) sendActionsForControlEvents(ControlEventValueChanged);
    return;
  }
  Calendar cal = calendar();
  DateComponents c = cal.components(CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day | CalendarUnit::Hour |
                                        CalendarUnit::Minute,
                                    date_);
  switch (column) {
    case Column::Year:
      c.year = (minimumDate_ ? cal.component(CalendarUnit::Year, *minimumDate_) : kFirstYear) + static_cast<int>(row);
      break;
    case Column::Month: c.month = static_cast<int>(row) + 1; break;
    case Column::Day: c.day = static_cast<int>(row) + 1; break;
    case Column::CalendarDay: {
      // Copying just the year, month and day of this date keeps the hour and minute of date_.
      Date day = cal.dateByAddingUnit(CalendarUnit::Day, static_cast<int>(row), firstDay()).value_or(date_);
      DateComponents d = cal.components(CalendarUnit::Year | CalendarUnit::Month | CalendarUnit::Day, day);
      c.year = d.year, c.month = d.month, c.day = d.day;
      break;
    }
    case Column::Hour: c.hour = static_cast<int>(row); break;
    case Column::Minute: c.minute = static_cast<int>(row) * minuteInterval_; break;
    default: break;
  }
  // The wheels show no seconds and step the minutes by the interval.
  c.second = 0;
  // Applies whichever wheel was turned: changing the hour at 10:47 with an interval of 15 also
  // moves the minute to 45.
  c.minute = *c.minute / minuteInterval_ * minuteInterval_;
  // A day the new month lacks springs back to its last day.
  DateComponents first = c;
  // Asking for the month through its first day avoids building a date such as 31 February. From 31
  // January, turning to February gives 28, or 29 in a leap year.
  first.day = 1;
  if (auto start = cal.dateFromComponents(first))
    if (auto range = cal.rangeOfUnit(CalendarUnit::Day, CalendarUnit::Month, *start)) c.day = std::min(*c.day, range->length);
  Date picked = clampToLimits(cal.dateFromComponents(c).value_or(date_));
  // Compared after clamping, so a turn past a limit that springs back to the same date sends
  // nothing.
  const bool changed = picked != date_;
  date_ = picked;
  // Runs even when nothing changed: a wheel turned past a limit must be put back on the row of
  // date_.
  showDate();
  if (changed) sendActionsForControlEvents(ControlEventValueChanged);
}

void DatePicker::layoutSubviews() { picker_->setFrame(bounds()); }

}  // namespace kit
