// Every reply parser of AnalyticalData on whatever JSON a server sends: a
// list of records or nil, never a crash; a dictionary without entries is nil.
#include "FuzzSupport.h"
#include "core/AnalyticalData.h"
#include "foundation/Value.h"

namespace {

using Parser = AnalyticalData::Result (AnalyticalData::*)(const kit::Value&) const;

// Runs one parsed input through a table of AnalyticalData's reply parsers and aborts when a reply
// with nothing in it still yields a result. The parsers share one signature, so the table can hold
// them as member pointers and a single loop covers them; a parser is exercised only if it is
// listed here.
const Parser kParsers[] = {
    &AnalyticalData::AnalyticalDataWithTokenInDictionary,
    &AnalyticalData::AnalyticalDataWithKeyInDictionary,
    &AnalyticalData::AnalyticalDataWithLoginInDictionary,
    &AnalyticalData::AnalyticalDataWithNewLoginInDictionary,
    &AnalyticalData::AnalyticalDataWithGetNumberInDictionary,
    &AnalyticalData::AnalyticalDataWithNewLoginOneInDictionary,
    &AnalyticalData::AnalyticalDataWithHomeDictionary,
    &AnalyticalData::AnalyticalDataWithSDakaDictionary,
    &AnalyticalData::AnalyticalDataWithDakaDictionary,
    &AnalyticalData::AnalyticalDataWithDaKaRecordDictionary,
    &AnalyticalData::AnalyticalDataWithFeedbackDictionary,
    &AnalyticalData::AnalyticalDataWithupUserIconeDictionary,
    &AnalyticalData::AnalyticalDataWithupWorkCardIconDictionary,
    &AnalyticalData::AnalyticalDataWithreviewUpdateDictionary,
    &AnalyticalData::AnalyticalDataWithBindingFuLiJuanDictionary,
    &AnalyticalData::AnalyticalDataWithcheckBindingFuLiJuanDictionary,
    &AnalyticalData::AnalyticalDataWithgetFuLiJuanDictionary,
    &AnalyticalData::AnalyticalDataWithbalanceFuLiJuanDictionary,
    &AnalyticalData::AnalyticalDataWithaddressListDictionary,
    &AnalyticalData::AnalyticalDataWithInformaitonListDictionary,
    &AnalyticalData::AnalyticalDataWithNewsListDictionary,
    &AnalyticalData::AnalyticalDataWithDaKaTimeInDictionary,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Input that is not valid JSON is not turned away: the value it gives goes to the parsers as
  // well.
  const kit::Value reply = kit::Value::fromJSON(fuzzsupport::textOf(data, size));
  const AnalyticalData an;
  for (Parser parse : kParsers) {
    const AnalyticalData::Result result = (an.*parse)(reply);
    // The check works one way only. Replies such as [1] or {} must give no result, while {"a":1}
    // may give a result or none, and there only a crash counts.
    if (!reply.isDictionary() || reply.count() == 0) fuzzsupport::check(!result.has_value());
  }
  return 0;
}
