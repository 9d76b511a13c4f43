#pragma once
// The reply parsers of the numbered requests: each turns a reply envelope
// ({"errorCode", "errorMsg", "content"}) into Parameter records, one per
// endpoint. No state; the numbered-request object owns one.
//
// Every parser answers nil for a reply that is not a dictionary with at
// least one entry (also nil: the body was not JSON). Otherwise the error test
// reads top-level "errorCode" as an integer (number or numeric text, missing
// reads 0); an error gives one record with errorCode and errorMsg and reads
// nothing of "content". Success gives one record (single-record parsers,
// "content" read as an object) or one per element of the "content" array
// (list parsers), in order. Values of the wrong type count as absent: a
// "content" that is not the expected object or array reads as empty, a list
// element that is not an object gives a record with none of its fields, and
// a field holding an array, an object or null stays nil. Numbers and bools
// become their text ("0", "12.5", "1").
//
// Exceptions, as named: the two that always give one record (Feedback,
// BindingFuLiJuan), NewLoginInDictionary's error rule and DakaDictionary's.
#include <optional>

#include "core/Parameter.h"
#include "foundation/Value.h"

class AnalyticalData {
 public:
  using Result = std::optional<Parameter::Array>;

  // 88: errorCode; randomToken.
  Result AnalyticalDataWithTokenInDictionary(const kit::Value& reply) const;
  // 99: errorCode; randomNum.
  Result AnalyticalDataWithKeyInDictionary(const kit::Value& reply) const;
  // 100: errorCode; realName, ktAccount.
  Result AnalyticalDataWithLoginInDictionary(const kit::Value& reply) const;
  // 101: errorCode; realName, sex, isAttendance, ktAccount, userIcon. On an
  // error: nil when "content" is not an object, else one record with
  // operationCode (from "content"), errorCode and errorMsg.
  Result AnalyticalDataWithNewLoginInDictionary(const kit::Value& reply) const;
  // 102: errorCode; msg.
  Result AnalyticalDataWithGetNumberInDictionary(const kit::Value& reply) const;
  // 103: errorCode; realName, ktAccount, sex, isAttendance.
  Result AnalyticalDataWithNewLoginOneInDictionary(const kit::Value& reply) const;
  // 110: tipIcon, tipMessage, userIcon.
  Result AnalyticalDataWithHomeDictionary(const kit::Value& reply) const;
  // 120: serverDate.
  Result AnalyticalDataWithSDakaDictionary(const kit::Value& reply) const;
  // 121: currentDate; the error record also when "content" has no entries.
  Result AnalyticalDataWithDakaDictionary(const kit::Value& reply) const;
  // 122, list: kaoqingTime, returnStauts.
  Result AnalyticalDataWithDaKaRecordDictionary(const kit::Value& reply) const;
  // 130: always one record: errorCode, and errorMsg when errorCode is not 0.
  Result AnalyticalDataWithFeedbackDictionary(const kit::Value& reply) const;
  // 131: upImage_userIcon from "content"."userIcon".
  Result AnalyticalDataWithupUserIconeDictionary(const kit::Value& reply) const;
  // The same as AnalyticalDataWithupUserIconeDictionary.
  Result AnalyticalDataWithupWorkCardIconDictionary(const kit::Value& reply) const;
  // 132: versionName, forcedMark, update_content (from "content"."content").
  Result AnalyticalDataWithreviewUpdateDictionary(const kit::Value& reply) const;
  // 140: always one record, as AnalyticalDataWithFeedbackDictionary.
  Result AnalyticalDataWithBindingFuLiJuanDictionary(const kit::Value& reply) const;
  // 141: errorCode; ktAccount.
  Result AnalyticalDataWithcheckBindingFuLiJuanDictionary(const kit::Value& reply) const;
  // 142: errorCode; amount.
  Result AnalyticalDataWithgetFuLiJuanDictionary(const kit::Value& reply) const;
  // 143: errorCode; amount.
  Result AnalyticalDataWithbalanceFuLiJuanDictionary(const kit::Value& reply) const;
  // 150, list: the seven address_ fields.
  Result AnalyticalDataWithaddressListDictionary(const kit::Value& reply) const;
  // 160, list: the six information_ fields.
  Result AnalyticalDataWithInformaitonListDictionary(const kit::Value& reply) const;
  // 161, list: newsList_iconUrl, _title, _date, _detailUrl, and
  // newsList_totalpage from the top-level "totalpage" in every record.
  Result AnalyticalDataWithNewsListDictionary(const kit::Value& reply) const;
  // 1007: sbsj, xbsj.
  Result AnalyticalDataWithDaKaTimeInDictionary(const kit::Value& reply) const;
};
