/*
 * Turns a reply envelope into Parameter records by tables of bindings, each pairing a record
 * member with the JSON key it is read from. Most public parsers just pass such a table to single
 * or list, which test for an empty reply first, then for an error, and only then read the payload.
 * Two parsers make checks of their own before handing over to single, and the news list adds a
 * value after list has run. Nothing is kept between calls.
 */
#include "core/AnalyticalData.h"

#include <initializer_list>

#include "foundation/TextForms.h"

namespace {

using Result = AnalyticalData::Result;
using Field = Parameter::Text Parameter::*;

// One field of a record and the key it is read from.
struct Binding {
  // A pointer to a Parameter member, which lets the one loop in fill write whichever field a table
  // names. The key may differ from the member's name: "userIcon" goes to upImage_userIcon in one
  // table.
  Field field;
  const char* key;
};

// Texts as they are, numbers and bools as their text; null, containers and
// anything else read as absent.
Parameter::Text textOf(const kit::Value& value) {
  if (value.isString()) return value.asString();
  if (value.isNumber()) return kit::describe(value);
  return std::nullopt;
}

// An empty object counts as no reply at all, so {} gives nil rather than a record without values.
bool hasEntries(const kit::Value& value) { return value.isDictionary() && value.count() > 0; }

bool isError(const kit::Value& reply) { return kit::intOf(reply["errorCode"]) != 0; }

// The object under the key, or nil when it is anything else.
const kit::Value& objectAt(const kit::Value& reply, const char* key) {
  // Handed back by reference, without copying the subtree, so the result must not be used after
  // the reply is gone.
  const kit::Value& value = reply[key];
  return value.isDictionary() ? value : kit::Value::nil();
}

void fill(Parameter& record, const kit::Value& source, std::initializer_list<Binding> bindings) {
  // Each bound field is overwritten even when its key is missing, in which case it becomes nil;
  // fields outside the table keep what the record had.
  for (const Binding& b : bindings) record.*b.field = textOf(source[b.key]);
}

Parameter errorRecord(const kit::Value& reply) {
  Parameter record;
  record.errorCode = textOf(reply["errorCode"]);
  record.errorMsg = textOf(reply["errorMsg"]);
  return record;
}

// The common rule for one record read from "content".
Result single(const kit::Value& reply, bool withErrorCode, std::initializer_list<Binding> bindings) {
  if (!hasEntries(reply)) return std::nullopt;
  if (isError(reply)) return Parameter::Array{errorRecord(reply)};
  Parameter record;
  // With withErrorCode false a good record has no errorCode, so for those parsers a set errorCode
  // marks an error record. With true the caller has to look at the value, since a "0" is copied on
  // success too.
  if (withErrorCode) record.errorCode = textOf(reply["errorCode"]);
  // A reply with errorCode 0 and no content still gives one record, with its bound fields nil, so
  // getting a record does not prove that the data came.
  fill(record, objectAt(reply, "content"), bindings);
  return Parameter::Array{record};
}

// The common rule for one record per element of the "content" array.
Result list(const kit::Value& reply, std::initializer_list<Binding> bindings) {
  if (!hasEntries(reply)) return std::nullopt;
  if (isError(reply)) return Parameter::Array{errorRecord(reply)};
  // An empty content array gives an empty list, not nil, which keeps "no rows" distinct from "no
  // usable reply".
  Parameter::Array records;
  for (const kit::Value& item : reply["content"].asArray()) {
    Parameter record;
    fill(record, item, bindings);  // a non-object item reads nothing
    records.push_back(std::move(record));
  }
  return records;
}

// One record with errorCode, and errorMsg on an error; "content" is not read.
Result alwaysOne(const kit::Value& reply) {
  if (!hasEntries(reply)) return std::nullopt;
  Parameter record;
  record.errorCode = textOf(reply["errorCode"]);
  if (isError(reply)) record.errorMsg = textOf(reply["errorMsg"]);
  return Parameter::Array{record};
}

}  // namespace

Result AnalyticalData::AnalyticalDataWithTokenInDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::randomToken, "randomToken"}});
}

Result AnalyticalData::AnalyticalDataWithKeyInDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::randomNum, "randomNum"}});
}

Result AnalyticalData::AnalyticalDataWithLoginInDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::realName, "realName"}, {&Parameter::ktAccount, "ktAccount"}});
}

Result AnalyticalData::AnalyticalDataWithNewLoginInDictionary(const kit::Value& reply) const {
  if (!hasEntries(reply)) return std::nullopt;
  if (isError(reply)) {
    // The login screen learns from operationCode that an SMS code is needed.
    const kit::Value& content = reply["content"];
    if (!content.isDictionary()) return std::nullopt;
    Parameter record;
    // An empty content object still gives the error record, only without operationCode; a missing
    // object has already returned nil above.
    if (hasEntries(content)) record.operationCode = textOf(content["operationCode"]);
    record.errorCode = textOf(reply["errorCode"]);
    record.errorMsg = textOf(reply["errorMsg"]);
    return Parameter::Array{record};
  }
  // The error case has returned by now, so single takes its success path here and its repeated
  // checks change nothing.
  return single(reply, true,
                {{&Parameter::realName, "realName"},
                 {&Parameter::sex, "sex"},
                 {&Parameter::isAttendance, "isAttendance"},
                 {&Parameter::ktAccount, "ktAccount"},
                 {&Parameter::userIcon, "userIcon"}});
}

Result AnalyticalData::AnalyticalDataWithGetNumberInDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::msg, "msg"}});
}

Result AnalyticalData::AnalyticalDataWithNewLoginOneInDictionary(const kit::Value& reply) const {
  return single(reply, true,
                {{&Parameter::realName, "realName"},
                 {&Parameter::ktAccount, "ktAccount"},
                 {&Parameter::sex, "sex"},
                 {&Parameter::isAttendance, "isAttendance"}});
}

Result AnalyticalData::AnalyticalDataWithHomeDictionary(const kit::Value& reply) const {
  return single(reply, false,
                {{&Parameter::tipIcon, "tipIcon"},
                 {&Parameter::tipMessage, "tipMessage"},
                 {&Parameter::userIcon, "userIcon"}});
}

Result AnalyticalData::AnalyticalDataWithSDakaDictionary(const kit::Value& reply) const {
  return single(reply, false, {{&Parameter::serverDate, "serverDate"}});
}

Result AnalyticalData::AnalyticalDataWithDakaDictionary(const kit::Value& reply) const {
  if (!hasEntries(reply)) return std::nullopt;
  // Without the second test, a success with empty content would give a record with nothing set.
  // Here {"errorCode": "0", "content": {}} gives a record with errorCode "0", whereas a reply with
  // entries in its content leaves errorCode nil.
  if (isError(reply) || !hasEntries(reply["content"])) return Parameter::Array{errorRecord(reply)};
  return single(reply, false, {{&Parameter::currentDate, "currentDate"}});
}

Result AnalyticalData::AnalyticalDataWithDaKaRecordDictionary(const kit::Value& reply) const {
  return list(reply, {{&Parameter::kaoqingTime, "kaoqingTime"}, {&Parameter::returnStauts, "returnStauts"}});
}

Result AnalyticalData::AnalyticalDataWithFeedbackDictionary(const kit::Value& reply) const { return alwaysOne(reply); }

Result AnalyticalData::AnalyticalDataWithupUserIconeDictionary(const kit::Value& reply) const {
  // Kept apart from the userIcon member that the login and home parsers fill, though the key is
  // the same.
  return single(reply, false, {{&Parameter::upImage_userIcon, "userIcon"}});
}

Result AnalyticalData::AnalyticalDataWithupWorkCardIconDictionary(const kit::Value& reply) const {
  return AnalyticalDataWithupUserIconeDictionary(reply);
}

Result AnalyticalData::AnalyticalDataWithreviewUpdateDictionary(const kit::Value& reply) const {
  // A reply whose "content" is itself a text leaves all three fields nil, since the keys are
  // looked up inside an object.
  return single(reply, false,
                {{&Parameter::versionName, "versionName"},
                 {&Parameter::forcedMark, "forcedMark"},
                 {&Parameter::update_content, "content"}});
}

Result AnalyticalData::AnalyticalDataWithBindingFuLiJuanDictionary(const kit::Value& reply) const {
  return alwaysOne(reply);
}

Result AnalyticalData::AnalyticalDataWithcheckBindingFuLiJuanDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::ktAccount, "ktAccount"}});
}

Result AnalyticalData::AnalyticalDataWithgetFuLiJuanDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::amount, "amount"}});
}

Result AnalyticalData::AnalyticalDataWithbalanceFuLiJuanDictionary(const kit::Value& reply) const {
  return single(reply, true, {{&Parameter::amount, "amount"}});
}

Result AnalyticalData::AnalyticalDataWithaddressListDictionary(const kit::Value& reply) const {
  return list(reply, {{&Parameter::address_realName, "realName"},
                      {&Parameter::address_organizationName, "organizationName"},
                      {&Parameter::address_positionName, "positionName"},
                      {&Parameter::address_email, "email"},
                      {&Parameter::address_mobile, "mobile"},
                      {&Parameter::address_userName, "userName"},
                      {&Parameter::address_photoUrl, "photoUrl"}});
}

Result AnalyticalData::AnalyticalDataWithInformaitonListDictionary(const kit::Value& reply) const {
  return list(reply, {{&Parameter::information_iconUrl, "iconUrl"},
                      {&Parameter::information_title, "title"},
                      {&Parameter::information_type, "type"},
                      {&Parameter::information_typeName, "typeName"},
                      {&Parameter::information_messageKind, "messageKind"},
                      {&Parameter::information_date, "date"}});
}

Result AnalyticalData::AnalyticalDataWithNewsListDictionary(const kit::Value& reply) const {
  Result records = list(reply, {{&Parameter::newsList_iconUrl, "iconUrl"},
                                {&Parameter::newsList_title, "title"},
                                {&Parameter::newsList_date, "date"},
                                {&Parameter::newsList_detailUrl, "detailUrl"}});
  // The page count sits beside the array, not in its elements, so no binding given to list can
  // reach it. The error test keeps it off the error record. With an empty array there is no record
  // to carry it: {"totalpage": 3, "content": []} gives an empty list without the 3.
  if (records && !isError(reply)) {
    for (Parameter& record : *records) record.newsList_totalpage = textOf(reply["totalpage"]);
  }
  return records;
}

Result AnalyticalData::AnalyticalDataWithDaKaTimeInDictionary(const kit::Value& reply) const {
  return single(reply, false, {{&Parameter::sbsj, "sbsj"}, {&Parameter::xbsj, "xbsj"}});
}
