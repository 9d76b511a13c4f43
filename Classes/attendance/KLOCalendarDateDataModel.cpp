/*
 * Copies a reply's texts into a new month record, then splits the day text into year, month and
 * day.
 */
#include "attendance/KLOCalendarDateDataModel.h"

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"

std::shared_ptr<KLOCalendarDateDataModel> KLOCalendarDateDataModel::paraCalendarDateFromDict(
    const kit::Value& content) {
  auto model = std::make_shared<KLOCalendarDateDataModel>();
  auto textOf = [&](const char* key) { return KTLONetworkUtilityHelper::textOf(content[key]); };
  model->setDateDayOfWeek(textOf("dateDayOfWeek"));
  model->setManyDaysInMonth(textOf("manyDaysInMonth"));
  model->setShowMaxMonth(textOf("showMaxMonth"));
  // The reply's "dateDay" holds the full date and goes to oneDay; the record's own dateDay gets
  // just the last part below.
  model->setOneDay(textOf("dateDay"));
  if (auto day = model->oneDay()) {
    const auto parts = kit::split(*day, "-");
    // "2016-11-08" gives year 2016, month 11 and day "08", still text with its zero. "2016-11" has
    // two parts, so year and month stay 0.
    if (parts.size() == 3) {
      model->dateYear_ = kit::intValue(parts[0]);
      model->dateMonth_ = kit::intValue(parts[1]);
      model->setDateDay(parts[2]);
    }
  }
  return model;
}
