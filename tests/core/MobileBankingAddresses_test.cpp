// The mobile-banking addresses: every builder's path, query and slots in one
// table, the client parameters, the encoding of every value, and the
// builders with special rules (the account list, the check-code step, the
// page numbers, the links without client parameters).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/QoFastenInfo.h"
#include "core/QoURL.h"
#include "foundation/BuildSettings.h"
#include "foundation/DeviceProfile.h"

namespace {

// The expected addresses start from this text, which SetUp() installs as the build setting. It
// ends without a slash: expectedAddress() adds one for a data request, and a link pattern brings
// its own after "%@".
constexpr const char* kBase = "https://mbs.example.test:8443";
// The device below: system 9.3.5, model "iPhone 5s", build 320 (Info.plist).
constexpr const char* kClient =
    "&mbsc_phoneOS=3&mbsc_phoneOSVer=9.3.5&mbsc_phoneCo=Apple&mbsc_phoneModel=iPhone%205s"
    "&mbsc_clientVersion=320&mbsc_commType=3&mbsc_channel=mbs";

// The text for slot i, with characters that would break a query, and the
// form it must arrive in.
std::string a(int i) { return "v" + std::to_string(i) + " &=é"; }
// The suffix " &=é" must come back as %20, %26, %3D and %C3%A9, the last being the two UTF-8 bytes
// of é. Letters and digits pass unchanged, so slot 2 gives v2%20%26%3D%C3%A9. The text is spelled
// out and not taken from QoURL, so an error in the encoder cannot slip into the expected value
// too.
std::string encodedA(int i) { return "v" + std::to_string(i) + "%20%26%3D%C3%A9"; }
// The page number for slot i.
int n(int i) { return 100 + i; }

// The pattern's slots filled in order: "%@" by encodedA(k), "%d" by n(k).
std::string filled(const std::string& pattern) {
  // One pass copies the pattern and swaps in each slot as it is met. Inserted text is not scanned
  // again, so the percent signs of %20 or %C3 cannot be mistaken for slots.
  std::string out;
  // Both kinds of slot share this counter, which therefore equals the position of the slot in the
  // pattern. For tradeId=%@&currPage=%d&startDate=%@ the values are encodedA(1), 102 and
  // encodedA(3): the page is in slot 2, and n(2) is 102. A row in the table has to number its
  // arguments the same way.
  int slot = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // Two pairs count as slots, "%@" and "%d". A percent sign followed by something else, or
    // standing last, is copied as it is. The length check comes before the look-ahead, so the next
    // character is read only when there is one.
    if (pattern[i] == '%' && i + 1 < pattern.size() && (pattern[i + 1] == '@' || pattern[i + 1] == 'd')) {
      // Raised before it is used, so the first slot is number 1 and matches a(1) in the table.
      ++slot;
      // Text arrives percent-encoded, while a page number is written in plain decimal digits,
      // which need no encoding.
      out += pattern[i + 1] == '@' ? encodedA(slot) : std::to_string(n(slot));
      // Steps from the percent sign to the second character of the slot; the loop's own increment
      // then passes that one too. Without this line the @ or d would be copied behind the value.
      ++i;
    } else {
      // Names, separators and constant values such as updateType=1 are kept. They use up no slot
      // number.
      out += pattern[i];
    }
  }
  return out;
}

// A link ("%@/page") is the base and the page; a data request is the base,
// "/", the filled path and query, and the client parameters.
std::string expectedAddress(const std::string& pattern) {
  // rfind with position 0 can match only at the start, so this is a prefix test. substr(2) drops
  // "%@" and keeps the slash: "%@/fund/investMent.do" becomes kBase followed by
  // /fund/investMent.do. The link patterns have no further slots, so filled() is not needed, and
  // kClient is left off.
  if (pattern.rfind("%@/", 0) == 0) return kBase + pattern.substr(2);
  // The slash is added even if the pattern begins with one, as the two limit patterns do; that
  // produces the double slash which a later test checks. kClient begins with &, so it relies on
  // the ? that each data pattern already has.
  return std::string(kBase) + "/" + filled(pattern) + kClient;
}

// Gives each test the same base address, system version and model. The builders take none of these
// as arguments and find them in shared settings, so the expected constants hold only after SetUp()
// has run.
class MobileBankingAddressesTest : public ::testing::Test {
 protected:
  // Runs before each test body. There is no TearDown(), so a value changed by a test stays until
  // the next SetUp() writes it again. Tests in this fixture may therefore change the base or the
  // device without restoring them, but a new shared setting should be added here.
  void SetUp() override {
    // The key is taken from QoURL itself, so the override lands on the setting that the builders
    // read.
    kit::BuildSettings::override(QoURL::kBaseAddressSetting, kBase);
    // Appears in kClient as mbsc_phoneOSVer=9.3.5. The build number 320 in the same constant is
    // not set here but comes from the information list, so a new build number there means a change
    // to kClient as well.
    kit::DeviceProfile::current().setSystemVersion("9.3.5");
    // The space in the model has to become %20, as in mbsc_phoneModel=iPhone%205s, so the device
    // values are part of the encoding check too.
    kit::DeviceProfile::current().setModel("iPhone 5s");
  }
};

// One line of the table: a call and the address it must give. A new builder needs a row here and a
// higher row count in the check after the table, which otherwise fails and so points out a row
// added or lost.
struct BuilderRow {
  // Printed when the row fails, since the stored lambda cannot say which builder it calls.
  const char* builder;
  // Hides the arguments behind one signature, so builders with no argument, twelve arguments or a
  // list of accounts fit into the same table. The call is made in the loop after the table, not
  // while the rows are being set up.
  std::function<std::string()> call;
  // Begins with "%@/" for a link and otherwise leaves out the base; expectedAddress() tells the
  // two kinds apart by that prefix alone.
  const char* pattern;  // path and query, slots in argument order
};

// Numbered arguments make a mix-up visible. The request for a transfer's check code puts accName
// before accNo, the transfer itself accNo before accName, and a swap in either would exchange v3
// and v4. The two password rows pass "1" as updateType, which the pattern spells out, so the
// argument after it is a(4) and not a(5). Parameter names are compared exactly, upper and lower
// case included: LoanAcNo and accNumber each keep their own spelling.
TEST_F(MobileBankingAddressesTest, EveryBuilderFillsItsPathAndQuerySlotsInOrder) {
  // clang-format off
  const BuilderRow rows[] = {
      {"interlinkageAddressPop", [] { return QoURL::interlinkageAddressPop(); },
       "%@/portal/pop.do?channel=mbs&tradeId=pop&phoneOS=3"},
      {"interLinkageAddressBankOrg", [] { return QoURL::interLinkageAddressBankOrg(); },
       "%@/portal/bankOrg.do?channel=mbs&tradeId=bankOrg&phoneOS=3"},
      {"interLinkageAddressQueryHelpList", [] { return QoURL::interLinkageAddressQueryHelpList(); },
       "%@/portal/queryHelpList.do?tradeId=queryHelpList"},
      {"interLinkageAddressQueryBulletin", [] { return QoURL::interLinkageAddressQueryBulletin(); },
       "%@/portal/queryBulletin.do?tradeId=queryBulletin"},
      {"interlinkageAddressQueryFinanceInfoList", [] { return QoURL::interlinkageAddressQueryFinanceInfoList(); },
       "%@/news/queryFinanceInfoList.do?tradeId=queryFinanceInfoList"},
      {"dataRequestPubDataTradeId", [] { return QoURL::dataRequestPubDataTradeId(); },
       "pub/pubData.do?tradeId=pubData"},
      {"dataRequestSendSmsAgainSmTradeId", [] { return QoURL::dataRequestSendSmsAgainSmTradeId(a(1)); },
       "pub/sendSmsAgain.do?tradeId=sendSmsAgain&smTradeId=%@"},
      {"dataRequestDuplicateSubmitTradeId", [] { return QoURL::dataRequestDuplicateSubmitTradeId(a(1)); },
       "pub/duplicateSubmit.do?tradeId=%@"},
      {"interLinkageAddressProtocol", [] { return QoURL::interLinkageAddressProtocol(); },
       "%@/html/protocol/index.html"},
      {"dataRequestSendSmsRegUserMobile", [] { return QoURL::dataRequestSendSmsRegUserMobile(a(1)); },
       "user/sendSmsRegUser.do?tradeId=sendSmsRegUser&mobile=%@"},
      {"dataRequestCheckSmsRegUserMobile_withCheckCode", [] { return QoURL::dataRequestCheckSmsRegUserMobile_withCheckCode(a(1), a(2)); },
       "user/checkSmsRegUser.do?tradeId=checkSmsRegUser&mobile=%@&checkCode=%@"},
      {"dataRequestRegMbsUserMobile_withUserName_withIdentityType_withIdentityID_withAccNO_withAccPwd_withLoginPwd_withReLoginPwd_withTradePwd_withReTradePwd_withTip_withRegChannel", [] { return QoURL::dataRequestRegMbsUserMobile_withUserName_withIdentityType_withIdentityID_withAccNO_withAccPwd_withLoginPwd_withReLoginPwd_withTradePwd_withReTradePwd_withTip_withRegChannel(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11), a(12)); },
       "user/regMbsUser.do?tradeId=regMbsUser&mobile=%@&userName=%@&identityType=%@&identityID=%@&accNo=%@&accPwd=%@&loginPwd=%@&reLoginPwd=%@&tradePwd=%@&reTradePwd=%@&tip=%@&regChannel=%@"},
      {"dataRequestLoginMbsMobile_withLoginPwd", [] { return QoURL::dataRequestLoginMbsMobile_withLoginPwd(a(1), a(2)); },
       "user/loginMbs.do?tradeId=loginMbs&mobile=%@&loginPwd=%@"},
      {"dataRequestFreshUserDatas", [] { return QoURL::dataRequestFreshUserDatas(); },
       "user/freshUserData.do?tradeId=freshUserData"},
      {"dataRequestAuthMbaUserMobile_withUserName_withIdentityType_withIdentityId", [] { return QoURL::dataRequestAuthMbaUserMobile_withUserName_withIdentityType_withIdentityId(a(1), a(2), a(3), a(4)); },
       "user/authMbsUser.do?tradeId=authMbsUser&mobile=%@&userName=%@&identityType=%@&identityID=%@"},
      {"dataRequestResetMbsLoginPwdMobile_withUserName_withIdentityType_withIdentityId_withAccNo_withCheckCode_withAccPwd_withNewLoginPwd_withReNewLoginPwd", [] { return QoURL::dataRequestResetMbsLoginPwdMobile_withUserName_withIdentityType_withIdentityId_withAccNo_withCheckCode_withAccPwd_withNewLoginPwd_withReNewLoginPwd(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9)); },
       "user/resetMbsLoginPwd.do?tradeId=resetMbsLoginPwd&mobile=%@&userName=%@&identityType=%@&identityID=%@&accNo=%@&checkCode=%@&accPwd=%@&newLoginPwd=%@&reNewLoginPwd=%@"},
      {"dataRequestSendSmsAgainTradeId_withSmTradeId", [] { return QoURL::dataRequestSendSmsAgainTradeId_withSmTradeId(a(1), a(2)); },
       "pub/sendSmsAgain.do?tradeId=%@&smTradeId=%@"},
      {"dataRequestSendSmsAgainTradeId_withCheckCode", [] { return QoURL::dataRequestSendSmsAgainTradeId_withCheckCode(a(1), a(2)); },
       "pub/sendSmsAgain.do?tradeId=%@&checkCode=%@"},
      {"dataRequestQueryBalnceAccNumber", [] { return QoURL::dataRequestQueryBalnceAccNumber(a(1)); },
       "query/queryBalnce.do?tradeId=queryBalnce&accNumber=%@"},
      {"dataRequestQueryExchangeBalnceAccNumber", [] { return QoURL::dataRequestQueryExchangeBalnceAccNumber(a(1)); },
       "query/queryExchangeBalnce.do?tradeId=queryExchangeBalnce&accNumber=%@"},
      {"dataRequestQueryAccLegerStartDate_withEndDate_withAccNumber_withCurrPage", [] { return QoURL::dataRequestQueryAccLegerStartDate_withEndDate_withAccNumber_withCurrPage(a(1), a(2), a(3), a(4)); },
       "query/queryAccLedger.do?tradeId=queryAccLedger&startDate=%@&endDate=%@&accNumber=%@&currPage=%@"},
      {"dataRequestQueryExchangeAccLedgerCurrencyFlag_withCurrency_withstartDate_withEndData_withAccNumber_withCurrPage", [] { return QoURL::dataRequestQueryExchangeAccLedgerCurrencyFlag_withCurrency_withstartDate_withEndData_withAccNumber_withCurrPage(a(1), a(2), a(3), a(4), a(5), a(6)); },
       "query/queryExchangeAccLedger.do?tradeId=queryExchangeAccLedger&currencyFlag=%@&currency=%@&startDate=%@&endDate=%@&accNumber=%@&currPage=%@"},
      {"dataRequestQuickQueryAccNumber", [] { return QoURL::dataRequestQuickQueryAccNumber(a(1)); },
       "query/quickQuery.do?tradeId=quickQuery&accNumber=%@"},
      {"dataRequestAddAccountAccNo_withAccPwd", [] { return QoURL::dataRequestAddAccountAccNo_withAccPwd(a(1), a(2)); },
       "account/addAccount.do?tradeId=addAccount&accNo=%@&accPwd=%@"},
      {"dataRequestDelAccountAccNumber", [] { return QoURL::dataRequestDelAccountAccNumber({a(1), a(2), a(3)}); },
       "account/delAccount.do?tradeId=delAccount&accNumber=%@&accNumber=%@&accNumber=%@"},
      {"dataRequestSetAccaliasAccNumber_withAlias", [] { return QoURL::dataRequestSetAccaliasAccNumber_withAlias(a(1), a(2)); },
       "account/setAccalias.do?tradeId=setAccalias&accNumber=%@&alias=%@"},
      {"dataRequestSetDefaultAccAccNumber", [] { return QoURL::dataRequestSetDefaultAccAccNumber(a(1)); },
       "account/setDefaultAcc.do?tradeId=setDefaultAcc&accNumber=%@"},
      {"dataRequestReportLossAccNumber_withTradePwd", [] { return QoURL::dataRequestReportLossAccNumber_withTradePwd(a(1), a(2)); },
       "account/reportLossAcc.do?tradeId=reportLossAcc&accNumber=%@&tradePwd=%@"},
      {"dataRequestAccDetailsAccNumber", [] { return QoURL::dataRequestAccDetailsAccNumber(a(1)); },
       "account/accDetails.do?tradeId=accDetails&accNumber=%@"},
      {"dataRequestCurrentToFixedTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp", [] { return QoURL::dataRequestCurrentToFixedTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7)); },
       "saving/currentToFixedTransfer.do?tradeId=currentToFixedTransfer&accNumber=%@&amount=%@&term=%@&keepFlag=%@&tradePwd=%@&savingRemark=%@&duplicateTimeStamp=%@"},
      {"dataRequestFixedRateQueryAccNumber_withIntrstKind_withTerm", [] { return QoURL::dataRequestFixedRateQueryAccNumber_withIntrstKind_withTerm(a(1), a(2), a(3)); },
       "saving/fixedRateQuery.do?tradeId=fixedRateQuery&accNumber=%@&intrstKind=%@&term=%@"},
      {"dataRequestQueryFixedDepositAccNumber_withCurrPage", [] { return QoURL::dataRequestQueryFixedDepositAccNumber_withCurrPage(a(1), a(2)); },
       "saving/queryFixedDeposit.do?tradeId=queryFixedDeposit&accNumber=%@&currPage=%@"},
      {"dataRequestFixedDepositDrawAccNumber_withFixedAccNo_withAmount_withTradePwd_withBalance_withMaturity_withTerm_withDuplicateTimeStamp", [] { return QoURL::dataRequestFixedDepositDrawAccNumber_withFixedAccNo_withAmount_withTradePwd_withBalance_withMaturity_withTerm_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8)); },
       "saving/fixedDepositDraw.do?tradeId=fixedDepositDraw&accNumber=%@&fixedAccNo=%@&amount=%@&tradePwd=%@&balance=%@&maturity=%@&term=%@&duplicateTimeStamp=%@"},
      {"dataRequestSavingPubDataAccNumber", [] { return QoURL::dataRequestSavingPubDataAccNumber(a(1)); },
       "saving/savingPubData.do?tradeId=savingPubData&accNumber=%@"},
      {"dataRequestCurrentToDepositTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp_withRate", [] { return QoURL::dataRequestCurrentToDepositTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp_withRate(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8)); },
       "saving/currentToDepositTransfer.do?tradeId=currentToDepositTransfer&accNumber=%@&amount=%@&term=%@&keepFlag=%@&tradePwd=%@&savingRemark=%@&duplicateTimeStamp=%@&rate=%@"},
      {"dataRequestQueryFixedDepositAccNumber_withCurrPage_withDpstType", [] { return QoURL::dataRequestQueryFixedDepositAccNumber_withCurrPage_withDpstType(a(1), a(2), a(3)); },
       "saving/queryFixedDeposit.do?tradeId=queryFixedDeposit&accNumber=%@&currPage=%@&dpstType=%@"},
      {"dataRequestMaintainSavingSequenceNo_withAccNumber_withAmount_withOpenAmount_withTerm_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestMaintainSavingSequenceNo_withAccNumber_withAmount_withOpenAmount_withTerm_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7)); },
       "saving/maintainSaving.do?tradeId=maintainSaving&SequenceNo=%@&accNumber=%@&amount=%@&OpenAmount=%@&term=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestInnerBankTransferOutAccNumber_withAmount_withAccName_withAccNo_withRemark", [] { return QoURL::dataRequestInnerBankTransferOutAccNumber_withAmount_withAccName_withAccNo_withRemark(a(1), a(2), a(3), a(4), a(5)); },
       "transfer/innerBankTransfer.do?tradeId=sendInnerBankCheckCode&outAccNumber=%@&amount=%@&accName=%@&accNo=%@&remark=%@"},
      {"dataRequestInnerBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withRemark_withSmsFlage_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestInnerBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withRemark_withSmsFlage_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10)); },
       "transfer/innerBankTransfer.do?tradeId=innerBankTransfer&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&remark=%@&smsFlag=%@&smsMobile=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryTransferFreeOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark", [] { return QoURL::dataRequestQueryTransferFreeOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark(a(1), a(2), a(3), a(4), a(5), a(6)); },
       "transfer/queryTransferFee.do?tradeId=queryTransferFee&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&bankId=%@&remark=%@"},
      {"dataRequestOutBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark_withAdInfo_withCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestOutBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark_withAdInfo_withCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10)); },
       "transfer/outBankTransfer.do?tradeId=outBankTransfer&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&bankId=%@&remark=%@&adInfo=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryTransferResultSeqNo_withTransferDate", [] { return QoURL::dataRequestQueryTransferResultSeqNo_withTransferDate(a(1), a(2)); },
       "transfer/queryTransferResult.do?tradeId=queryTransferResult&seqNo=%@&transferDate=%@"},
      {"dataRequestQueryAccNoByMobileOutAccNumber_withAmount_withAccName_withAccMobile", [] { return QoURL::dataRequestQueryAccNoByMobileOutAccNumber_withAmount_withAccName_withAccMobile(a(1), a(2), a(3), a(4)); },
       "transfer/queryAccNoByMobile.do?tradeId=queryAccNoByMobile&outAccNumber=%@&amount=%@&accName=%@&accMobile=%@"},
      {"dataRequestInnerMobileTransferOutAccName_withAmount_withAccName_withAccMobile_withRemark_withSmsFlag_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestInnerMobileTransferOutAccName_withAmount_withAccName_withAccMobile_withRemark_withSmsFlag_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10)); },
       "transfer/innerMobileTransfer.do?tradeId=innerMobileTransfer&outAccNumber=%@&amount=%@&accName=%@&accMobile=%@&remark=%@&smsFlag=%@&smsMobile=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"datARequestInnerAccTransferOutAccNumber_withAmount_withAccNumber_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::datARequestInnerAccTransferOutAccNumber_withAmount_withAccNumber_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5)); },
       "transfer/innerAccTransfer.do?tradeId=innerAccTransfer&outAccNumber=%@&amount=%@&accNumber=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryTransferListAccNumber_withTransferType_withStartDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestQueryTransferListAccNumber_withTransferType_withStartDate_withEndDate_withCurrPage(a(1), a(2), a(3), a(4), a(5)); },
       "transfer/queryTransferList.do?tradeId=queryTransferList&accNumber=%@&transferType=%@&startDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestQueryPayeePayeeType_withPayeeName_withPayeeAccNo_withCurrPage", [] { return QoURL::dataRequestQueryPayeePayeeType_withPayeeName_withPayeeAccNo_withCurrPage(a(1), a(2), a(3), a(4)); },
       "transfer/queryPayee.do?tradeId=queryPayee&payeeType=%@&payeeName=%@&payeeAccNo=%@&currPage=%@"},
      {"dataRequestAddPayeePayeeType_withAccName_withAccNo_withBankId_withBankName", [] { return QoURL::dataRequestAddPayeePayeeType_withAccName_withAccNo_withBankId_withBankName(a(1), a(2), a(3), a(4), a(5)); },
       "transfer/addPayee.do?tradeId=addPayee&payeeType=%@&accName=%@&accNo=%@&bankId=%@&bankName=%@"},
      {"dataRequestDelPayeeAccNo_withPayeeType", [] { return QoURL::dataRequestDelPayeeAccNo_withPayeeType(a(1), a(2)); },
       "transfer/delPayee.do?tradeId=delPayee&accNo=%@&payeeType=%@"},
      {"dataRequestFeeLogListAccNumber_withStartDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestFeeLogListAccNumber_withStartDate_withEndDate_withCurrPage(a(1), a(2), a(3), a(4)); },
       "fee/feeLogList.do?tradeId=feeLogList&accNumber=%@&startDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestGetFeeTypeListTradeId", [] { return QoURL::dataRequestGetFeeTypeListTradeId(); },
       "fee/getFeeTypeList.do?tradeId=getFeeTypeList"},
      {"dataRequestUpdateLoginPwdLoginPwd_withNewLoginPwd_withConfirmPwd_withUpdateType_withCheckCode", [] { return QoURL::dataRequestUpdateLoginPwdLoginPwd_withNewLoginPwd_withConfirmPwd_withUpdateType_withCheckCode(a(1), a(2), a(3), "1", a(4)); },
       "services/updateLoginPwd.do?tradeId=updateLoginPwd&loginPwd=%@&newLoginPwd=%@&confirmPwd=%@&updateType=1&checkCode=%@"},
      {"dataRequestUpdateTradePwdTradePwd_withNewTradePwd_withConfirmPwd_withUpdateType_withCheckCode", [] { return QoURL::dataRequestUpdateTradePwdTradePwd_withNewTradePwd_withConfirmPwd_withUpdateType_withCheckCode(a(1), a(2), a(3), "1", a(4)); },
       "services/updateTradePwd.do?tradeId=updateTradePwd&tradePwd=%@&newTradePwd=%@&confirmPwd=%@&updateType=1&checkCode=%@"},
      {"dataRequestUpdateUserConfigTip", [] { return QoURL::dataRequestUpdateUserConfigTip(a(1)); },
       "services/updateUserConfig.do?tradeId=updateUserConfig&tip=%@"},
      {"dataRequestOperateLogListStartDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestOperateLogListStartDate_withEndDate_withCurrPage(a(1), a(2), a(3)); },
       "services/operateLogList.do?tradeId=operateLogList&startDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestDischargeMoBankTradePwd", [] { return QoURL::dataRequestDischargeMoBankTradePwd(a(1)); },
       "services/dischargeMoBank.do?tradeId=dischargeMoBank&tradePwd=%@"},
      {"dataRequestUpdateLimitAmountPageSingleLimitAmount_withTotalLimitAmount", [] { return QoURL::dataRequestUpdateLimitAmountPageSingleLimitAmount_withTotalLimitAmount(a(1), a(2)); },
       "/services/updateLimitAmountPage.do?tradeId=updateLimitAmountPage&singleLimitAmount=%@&totalLimitAmount=%@"},
      {"dataRequestUpdateLimitAmountSingleLimitAmount_withtTotalLimitAmount_withCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestUpdateLimitAmountSingleLimitAmount_withtTotalLimitAmount_withCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5)); },
       "/services/updateLimitAmount.do?tradeId=updateLimitAmount&singleLimitAmount=%@&totalLimitAmount=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryFundPubDataTradeId", [] { return QoURL::dataRequestQueryFundPubDataTradeId(); },
       "fund/queryFundPubData.do?tradeId=queryFundPubData"},
      {"dataRequestOpenFundProtocol", [] { return QoURL::dataRequestOpenFundProtocol(); },
       "%@/fund/openFundProtocol.do"},
      {"dataRequestValidationFundAccAccNumber_withCheckType_withIdentityType_withIdentityId", [] { return QoURL::dataRequestValidationFundAccAccNumber_withCheckType_withIdentityType_withIdentityId(a(1), a(2), a(3), a(4)); },
       "fund/validationFundAcc.do?tradeId=validationFundAcc&accNumber=%@&checkType=%@&identityType=%@&identityId=%@"},
      {"dataRequestRegFundAccAddress_withZipCode_withTelNo_withMobile_withEmail_withProfession_withDegree_withEarning_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestRegFundAccAddress_withZipCode_withTelNo_withMobile_withEmail_withProfession_withDegree_withEarning_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9), a(10)); },
       "fund/regFundAcc.do?tradeId=regFundAcc&address=%@&zipCode=%@&telNo=%@&mobile=%@&email=%@&profession=%@&degree=%@&earning=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestDischargeFundAccTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestDischargeFundAccTradePwd_withDuplicateTimeStamp(a(1), a(2)); },
       "fund/dischargeFundAcc.do?tradeId=dischargeFundAcc&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestValidationFundAccountTaCode_withIdentityType_withIdentityId_withDuplicateTimeStamp", [] { return QoURL::dataRequestValidationFundAccountTaCode_withIdentityType_withIdentityId_withDuplicateTimeStamp(a(1), a(2), a(3), a(4)); },
       "fund/validationFundAccount.do?tradeId=validationFundAccount&taCode=%@&identityType=%@&identityId=%@&duplicateTimeStamp=%@"},
      {"dataRequestregFundAccountProxyName_withProxyIdType_withProxyIdNo_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestregFundAccountProxyName_withProxyIdType_withProxyIdNo_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5)); },
       "fund/regFundAccount.do?tradeId=regFundAccount&proxyName=%@&proxyIdType=%@&proxyIdNo=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestDischargeFundAccountFundNo_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestDischargeFundAccountFundNo_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3)); },
       "fund/dischargeFundAccount.do?tradeId=dischargeFundAccount&fundNo=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryFundCompTradeId", [] { return QoURL::dataRequestQueryFundCompTradeId(); },
       "fund/queryFundComp.do?tradeId=queryFundComp"},
      {"dataRequestQueryFundCodeTradeId", [] { return QoURL::dataRequestQueryFundCodeTradeId(); },
       "fund/queryFundCode.do?tradeId=queryFundCode"},
      {"dataRequestQueryFundInfoTaCode_withInvestType_withCurrPage", [] { return QoURL::dataRequestQueryFundInfoTaCode_withInvestType_withCurrPage(a(1), a(2), a(3)); },
       "fund/queryFundInfo.do?tradeId=queryFundInfo&taCode=%@&investType22=%@&currPage=%@"},
      {"dataRequestQueryFundCardNoTradeId", [] { return QoURL::dataRequestQueryFundCardNoTradeId(); },
       "fund/queryFundCardNo.do?tradeId=queryFundCardNo"},
      {"dataRequestQueryFundAccountTaCode_withCurrPage", [] { return QoURL::dataRequestQueryFundAccountTaCode_withCurrPage(a(1), a(2)); },
       "fund/queryFundAccount.do?tradeId=queryFundAccount&tACode=%@&currPage=%@"},
      {"dataRequestQueryBuyFundInfoInvestAcType_withFundCode", [] { return QoURL::dataRequestQueryBuyFundInfoInvestAcType_withFundCode(a(1), a(2)); },
       "fund/queryBuyFundInfo.do?tradeId=queryBuyFundInfo&investAcType=%@&fundCode=%@"},
      {"dataRequestFundSubTimeCheckTradeId", [] { return QoURL::dataRequestFundSubTimeCheckTradeId(); },
       "fund/fundSubTimeCheck.do?tradeId=fundSubTimeCheck"},
      {"dataRequestSubscribeFundFundCode_withAmount_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestSubscribeFundFundCode_withAmount_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4)); },
       "fund/subscribeFund.do?tradeId=subscribeFund&fundCode=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestCancelFundTrsFundJnlOld_withRemark_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestCancelFundTrsFundJnlOld_withRemark_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4)); },
       "fund/cancelFundTrs.do?tradeId=cancelFundTrs&fundJnlOld=%@&remark=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryRedeemFundInfoFundCode_withCurrPage", [] { return QoURL::dataRequestQueryRedeemFundInfoFundCode_withCurrPage(a(1), a(2)); },
       "fund/queryRedeemFundInfo.do?tradeId=queryRedeemFundInfo&fundCode=%@&currPage=%@"},
      {"dataRequestRedeemFundFundCode_withSellShare_withLargeSellFlag_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestRedeemFundFundCode_withSellShare_withLargeSellFlag_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5)); },
       "fund/redeemFund.do?tradeId=redeemFund&fundCode=%@&sellShare=%@&largeSellFlag=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestModifyFundMelonCuttingFundCode_withFundBonusType_withDuplicateTimeStamp", [] { return QoURL::dataRequestModifyFundMelonCuttingFundCode_withFundBonusType_withDuplicateTimeStamp(a(1), a(2), a(3)); },
       "fund/modifyFundMelonCutting.do?tradeId=modifyFundMelonCutting&fundCode=%@&fundBonusType=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryFundConsignCurrPage", [] { return QoURL::dataRequestQueryFundConsignCurrPage(a(1)); },
       "fund/queryFundConsign.do?tradeId=queryFundConsign&currPage=%@"},
      {"dataRequestQueryFundTrsHisFundCode_withBeginDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestQueryFundTrsHisFundCode_withBeginDate_withEndDate_withCurrPage(a(1), a(2), a(3), a(4)); },
       "fund/queryFundTrsHis.do?tradeId=queryFundTrsHis&fundCode=%@&beginDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestQueryFundShareTaCode_withCurrPage", [] { return QoURL::dataRequestQueryFundShareTaCode_withCurrPage(a(1), a(2)); },
       "fund/queryFundShare.do?tradeId=queryFundShare&taCode=%@&currPage=%@"},
      {"dataRequestQueryOpeningTimeRationFundFundCode", [] { return QoURL::dataRequestQueryOpeningTimeRationFundFundCode(a(1)); },
       "fund/queryOpeningTimeRationFund.do?tradeId=queryOpeningTimeRationFund&fundCode=%@"},
      {"dataRequestApplyTimeRationFundFundCode_withFrqFixDay_withFrqFinalDate_withAmount_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestApplyTimeRationFundFundCode_withFrqFixDay_withFrqFinalDate_withAmount_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6)); },
       "fund/applyTimeRationFund.do?tradeId=applyTimeRationFund&fundCode=%@&frqFixDay=%@&frqFinalDate=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryTimeRationFundFundCode_withFundFrqNo_withCurrPage", [] { return QoURL::dataRequestQueryTimeRationFundFundCode_withFundFrqNo_withCurrPage(a(1), a(2), a(3)); },
       "fund/queryTimeRationFund.do?tradeId=queryTimeRationFund&fundCode=%@&fundFrqNo=%@&currPage=%@"},
      {"dataRequestCancelTimeRationFundFundFrqNo_withFrqState_withModNote_withPauseDate_withBackDate_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestCancelTimeRationFundFundFrqNo_withFrqState_withModNote_withPauseDate_withBackDate_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5), a(6), a(7)); },
       "fund/cancelTimeRationFund.do?tradeId=cancelTimeRationFund&fundFrqNo=%@&frqState=%@&modNote=%@&pauseDate=%@&backDate=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestEvaluateClientRiskAnswer", [] { return QoURL::dataRequestEvaluateClientRiskAnswer(a(1)); },
       "fund/queryOpeningTimeRationFund.do?tradeId=queryOpeningTimeRationFund&answer=%@"},
      {"dataRequestInvestigateClientRiskFundCode", [] { return QoURL::dataRequestInvestigateClientRiskFundCode(a(1)); },
       "fund/investigateClientRisk.do?tradeId=investigateClientRisk&fundCode=%@"},
      {"interLinkageAddressEvaluateIndex", [] { return QoURL::interLinkageAddressEvaluateIndex(); },
       "%@/fund/evaluateIndex.do"},
      {"interLinkageAddressInvestMent", [] { return QoURL::interLinkageAddressInvestMent(); },
       "%@/fund/investMent.do"},
      {"dataRequestQueryFundPriceFundCode_withFundName", [] { return QoURL::dataRequestQueryFundPriceFundCode_withFundName(a(1), a(2)); },
       "news/queryFundPrice.do?tradeId=queryFundPrice&fundCode=%@&fundName=%@"},
      {"dataRequestQueryNoticeDepositPubDataTradeId", [] { return QoURL::dataRequestQueryNoticeDepositPubDataTradeId(); },
       "notice/queryNoticeDepositPubData.do?tradeId=queryNoticeDepositPubData"},
      {"dataRequestNoticeDepositRateQueryAccNumber_withTerm", [] { return QoURL::dataRequestNoticeDepositRateQueryAccNumber_withTerm(a(1), a(2)); },
       "notice/noticeDepositRateQuery.do?tradeId=noticeDepositRateQuery&accNumber=%@&term=%@"},
      {"dataRequestOpenNoticeDepositAccNumber_withOperationNo_withAmount_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestOpenNoticeDepositAccNumber_withOperationNo_withAmount_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4), a(5)); },
       "notice/openNoticeDeposit.do?tradeId=openNoticeDeposit&accNumber=%@&operationNo=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryNoticeDepositAccNumber_withItemNo_withCurrPage", [] { return QoURL::dataRequestQueryNoticeDepositAccNumber_withItemNo_withCurrPage(a(1), a(2), a(3)); },
       "notice/queryNoticeDeposit.do?tradeId=queryNoticeDeposit&accNumber=%@&itemNo=%@&currPage=%@"},
      {"dataRequestQueryCancleNoticeDepositAccNumber_withItemNo_withCurrPage", [] { return QoURL::dataRequestQueryCancleNoticeDepositAccNumber_withItemNo_withCurrPage(a(1), a(2), a(3)); },
       "notice/queryCancleNoticeDeposit.do?tradeId=queryCancleNoticeDeposit&accNumber=%@&itemNo=%@&currPage=%@"},
      {"dataRequestNoticeDepositNoticeAccNumber_withCtrlFlag_withSequenceNo_withDrawDate_withAmount_withTradePwd_withDuplicateTimeStamp_withOperationNo", [] { return QoURL::dataRequestNoticeDepositNoticeAccNumber_withCtrlFlag_withSequenceNo_withDrawDate_withAmount_withTradePwd_withDuplicateTimeStamp_withOperationNo(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8)); },
       "notice/noticeDepositNotice.do?tradeId=noticeDepositNotice&accNumber=%@&ctrlFlag=%@&sequenceNo=%@&drawDate=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@&operationNo=%@"},
      {"dataRequestQueryNoticeDepositDrawAccNumber_withItemNo_withCurrPage", [] { return QoURL::dataRequestQueryNoticeDepositDrawAccNumber_withItemNo_withCurrPage(a(1), a(2), a(3)); },
       "notice/queryNoticeDepositDraw.do?tradeId=queryNoticeDepositDraw&accNumber=%@&itemNo=%@&currPage=%@"},
      {"dataRequestCheckNoticeDepositDpstBookNo_withSequenceNo_withCurrPage", [] { return QoURL::dataRequestCheckNoticeDepositDpstBookNo_withSequenceNo_withCurrPage(a(1), a(2), a(3)); },
       "notice/checkNoticeDeposit.do?tradeId=checkNoticeDeposit&dpstBookNo=%@&sequenceNo=%@&currPage=%@"},
      {"dataRequestNoticeDepositDrawAccNumber_withItemNo_withSequenceNo_withAmount_withDrawDate_withTradePwd_withDuplicateTimeStamp_withAcBal_withFetchAddup", [] { return QoURL::dataRequestNoticeDepositDrawAccNumber_withItemNo_withSequenceNo_withAmount_withDrawDate_withTradePwd_withDuplicateTimeStamp_withAcBal_withFetchAddup(a(1), a(2), a(3), a(4), a(5), a(6), a(7), a(8), a(9)); },
       "notice/noticeDepositDraw.do?tradeId=noticeDepositDraw&accNumber=%@&itemNo=%@&sequenceNo=%@&amount=%@&drawDate=%@&tradePwd=%@&duplicateTimeStamp=%@&acBal=%@&fetchAddup=%@"},
      {"dataRequestSignedVoucherAccNumber_withVoucherChannel_withVoucherType_withAccName_withStartDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestSignedVoucherAccNumber_withVoucherChannel_withVoucherType_withAccName_withStartDate_withEndDate_withCurrPage(a(1), a(2), a(3), a(4), a(5), a(6), a(7)); },
       "voucher/signedVoucher.do?tradeId=querySignedVoucher&accNumber=%@&voucherChannel=%@&voucherType=%@&accName=%@&startDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestQuerySignedVoucherDetailMbsAccNumber_withSeqNo_withFransFlag", [] { return QoURL::dataRequestQuerySignedVoucherDetailMbsAccNumber_withSeqNo_withFransFlag(a(1), a(2), a(3)); },
       "voucher/querySignedVoucherDetailMbs.do?tradeId=querySignedVoucherDetailMbs&accNumber=%@&seqNo=%@&transFlag=%@"},
      {"dataRequestQueryPrdPubDataTradeId", [] { return QoURL::dataRequestQueryPrdPubDataTradeId(); },
       "prdtools/queryPrdToolsPubData.do?tradeId=queryPrdToolsPubData"},
      {"dataRequestSmsSettingIndex", [] { return QoURL::dataRequestSmsSettingIndex(); },
       "%@/smssetting/smsSettingIndex.do"},
      {"datARequestQuerySmsInfoAccNumber", [] { return QoURL::datARequestQuerySmsInfoAccNumber(a(1)); },
       "smssetting/querySmsInfo.do?tradeId=querySmsInfo&accNumber=%@"},
      {"dataRequestSmsSettingValidateSmsSettingFlag_withSmsMobileNo", [] { return QoURL::dataRequestSmsSettingValidateSmsSettingFlag_withSmsMobileNo(a(1), a(2)); },
       "smssetting/smsSettingValidate.do?tradeId=smsSettingValidate&smsSettingFlag=%@&smsMobileNo=%@"},
      {"dataRequestSmsSettingModifyIdentityId_withCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestSmsSettingModifyIdentityId_withCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4)); },
       "smssetting/smsSettingModify.do?tradeId=smsSettingModify&identityId=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryMerchantPubDataTradeId", [] { return QoURL::dataRequestQueryMerchantPubDataTradeId(); },
       "portal/queryMerchantPubData.do?tradeId=queryMerchantPubData"},
      {"dataRequestQueryMerchantListCategoryId_withArea_withMerchantName_withCurrPage", [] { return QoURL::dataRequestQueryMerchantListCategoryId_withArea_withMerchantName_withCurrPage(a(1), a(2), a(3), a(4)); },
       "portal/queryMerchantList.do?tradeId=queryMerchantList&categoryId=%@&area=%@&merchantName=%@&currPage=%@"},
      {"dataRequestQueryMerchantDetailID", [] { return QoURL::dataRequestQueryMerchantDetailID(a(1)); },
       "portal/queryMerchantDetail.do?tradeId=queryMerchantDetail&id=%@"},
      {"dataRequestCreditCardValidateCreditCardNo_withUserName_withAccNumber_withAmount", [] { return QoURL::dataRequestCreditCardValidateCreditCardNo_withUserName_withAccNumber_withAmount(a(1), a(2), a(3), a(4)); },
       "creditcard/creditCardValidate.do?tradeId=creditCardValidate&creditCardNo=%@&userName=%@&accNumber=%@&amount=%@"},
      {"dataRequestCreditCardTransferCheckCode_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestCreditCardTransferCheckCode_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3)); },
       "creditcard/creditCardTransfer.do?tradeId=creditCardTransfer&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestQueryCreditCardTransSeqNo_withCurrPage", [] { return QoURL::dataRequestQueryCreditCardTransSeqNo_withCurrPage(a(1), a(2)); },
       "creditcard/queryCreditCardTrans.do?tradeId=queryCreditCardTrans&seqNo=%@&currPage=%@"},
      {"datARequestCreditCardQueryPreTransferCreditCardNo_withSeqNo_withTransTime", [] { return QoURL::datARequestCreditCardQueryPreTransferCreditCardNo_withSeqNo_withTransTime(a(1), a(2), a(3)); },
       "creditcard/creditCardQueryPreTransfer.do?tradeId=creditCardQueryPreTransfer&creditCardNo=%@&seqNo=%@&transTime=%@"},
      {"dataRequestQueryCreditCardTransferPayeeCurrPage", [] { return QoURL::dataRequestQueryCreditCardTransferPayeeCurrPage(a(1)); },
       "creditcard/queryCreditCardTransferPayee.do?tradeId=queryCreditCardTransferPayee&currPage=%@"},
      {"dataRequestDelCreditCardTransferPayeeCreditCardNo", [] { return QoURL::dataRequestDelCreditCardTransferPayeeCreditCardNo(a(1)); },
       "creditcard/delCreditCardTransferPayee.do?tradeId=delCreditCardTransferPayee&creditCardNo=%@"},
      {"dataRequestQueryPerLoanAccNumber_withCurrPage", [] { return QoURL::dataRequestQueryPerLoanAccNumber_withCurrPage(a(1), a(2)); },
       "loan/queryPerLoan.do?tradeId=queryPerLoan&accNumber=%@&currPage=%@"},
      {"dataRequestQueryDetailLoanAcNo", [] { return QoURL::dataRequestQueryDetailLoanAcNo(a(1)); },
       "loan/queryDetail.do?tradeId=queryDetail&LoanAcNo=%@"},
      {"dataRequestQueryPerLoanDetailLoanAcNo_withBeginDate_withEndDate", [] { return QoURL::dataRequestQueryPerLoanDetailLoanAcNo_withBeginDate_withEndDate(a(1), a(2), a(3)); },
       "loan/queryPerLoanDetail.do?tradeId=queryPerLoanDetail&LoanAcNo=%@&beginDate=%@&endDate=%@"},
      {"dataRequestQueryPerLoanReturnLoanAcNo_withBeginDate_withEndDate_withCurrPage", [] { return QoURL::dataRequestQueryPerLoanReturnLoanAcNo_withBeginDate_withEndDate_withCurrPage(a(1), a(2), a(3), a(4)); },
       "loan/queryPerLoanReturn.do?tradeId=queryPerLoanReturn&LoanAcNo=%@&beginDate=%@&endDate=%@&currPage=%@"},
      {"dataRequestNobleMetalWebViewPath", [] { return QoURL::dataRequestNobleMetalWebViewPath(); },
       "%@/gold/openGoldProtocol.do"},
      {"dataRequestNobleMetalClientRiskEvaluatePath", [] { return QoURL::dataRequestNobleMetalClientRiskEvaluatePath(); },
       "%@/gold/goldRiskIndex.do"},
      {"dataRequestNobleMetalGoldPubData", [] { return QoURL::dataRequestNobleMetalGoldPubData(a(1)); },
       "gold/queryGoldPubData.do?tradeId=%@"},
      {"dataRequestNobleMetalMarketData", [] { return QoURL::dataRequestNobleMetalMarketData(a(1)); },
       "gold/queryRealTimeGoldPrice.do?tradeId=%@"},
      {"dataRequestNobleMetalMarketRiskScore", [] { return QoURL::dataRequestNobleMetalMarketRiskScore(a(1)); },
       "gold/queryGoldRiskScore.do?tradeId=%@"},
      {"dataRequestNobleMetalBuy_withBsFlag_withGoldCurCode_withGoldTxAmount", [] { return QoURL::dataRequestNobleMetalBuy_withBsFlag_withGoldCurCode_withGoldTxAmount(a(1), a(2), a(3), a(4)); },
       "gold/loadGoldPrice.do?tradeId=%@&bsFlag=%@&goldCurCode=%@&goldTxAmount=%@"},
      {"dataRequestNobleMetalRealTimeTrs_withTradePwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestNobleMetalRealTimeTrs_withTradePwd_withDuplicateTimeStamp(a(1), a(2), a(3)); },
       "gold/realTimeGoldTrs.do?tradeId=%@&tradePwd=%@&duplicateTimeStamp=%@"},
      {"dataRequestNobleMetalAccount_withCurrPage", [] { return QoURL::dataRequestNobleMetalAccount_withCurrPage(a(1), n(2)); },
       "gold/queryGoldAccount.do?tradeId=%@&currPage=%d"},
      {"dataRequestNobleMetalBargainSearch_withcurrPage_withStartDate_withEndDate_withGoldCurCode", [] { return QoURL::dataRequestNobleMetalBargainSearch_withcurrPage_withStartDate_withEndDate_withGoldCurCode(a(1), n(2), a(3), a(4), a(5)); },
       "gold/queryGoldTrs.do?tradeId=%@&currPage=%d&startDate=%@&endDate=%@&goldCurCode=%@"},
      {"dataRequestNobleMetalSign_withAccNo_withPwd_withDuplicateTimeStamp", [] { return QoURL::dataRequestNobleMetalSign_withAccNo_withPwd_withDuplicateTimeStamp(a(1), a(2), a(3), a(4)); },
       "gold/openGoldAccount.do?tradeId=%@&accNo=%@&tradePwd=%@&duplicateTimeStamp=%@"},
  };
  // clang-format on
  EXPECT_EQ(std::size(rows), 129u);
  // EXPECT_EQ goes on after a failure, so one run reports all the rows that differ, each by its
  // builder's name.
  for (const BuilderRow& row : rows) EXPECT_EQ(row.call(), expectedAddress(row.pattern)) << row.builder;
}

// The table builds its expected text with helpers; here path and query are written out by hand. A
// mistake in a pattern slot or in filled() would therefore not be repeated in this test.
TEST_F(MobileBankingAddressesTest, TheLoginAddressReadsInFull) {
  // The & in the password becomes %26 and the space %20, so "a&b c" arrives as a%26b%20c. The
  // mobile number is all digits and stays as it is. The client parameters follow the last value
  // directly, because they bring their own &.
  EXPECT_EQ(QoURL::dataRequestLoginMbsMobile_withLoginPwd("13800138000", "a&b c"),
            std::string(kBase) + "/user/loginMbs.do?tradeId=loginMbs&mobile=13800138000&loginPwd=a%26b%20c" + kClient);
  // A request without arguments still names its tradeId, and this supplies the ? that the client
  // parameters need in front of them.
  EXPECT_EQ(QoURL::dataRequestPubDataTradeId(), std::string(kBase) + "/pub/pubData.do?tradeId=pubData" + kClient);
}

// The mobile value is written like a value plus a second parameter. It must stay within its own
// slot, or the address would carry loginPwd twice and the reader would have to choose between
// them.
TEST_F(MobileBankingAddressesTest, AValueCannotAddAParameterOfItsOwn) {
  const std::string url = QoURL::dataRequestLoginMbsMobile_withLoginPwd("138&loginPwd=stolen", "x");
  // The first and the last match are at the same index only if the name does not occur a second
  // time as a parameter. The encoded copy inside the mobile value does not match, since neither
  // its & nor its = is there any more.
  EXPECT_EQ(url.find("&loginPwd="), url.rfind("&loginPwd="));
  // With & as %26 and = as %3D, the value reads 138%26loginPwd%3Dstolen. The plain & at the end of
  // the searched text is the real separator, so the whole value is shown to lie inside the mobile
  // parameter.
  EXPECT_NE(url.find("mobile=138%26loginPwd%3Dstolen&"), std::string::npos);
}

// A raw value and the exact form it must take. The comparison is literal, so the hex digits have
// to be upper case.
struct EncodingRow {
  const char* text;
  const char* encoded;
};

// The method treats its input as a single value, so characters with a meaning in an address are
// plain data: each of the seven in "&=?#%+/" turns into three. KTLOUrlTools::makeUrlWithstr is for
// whole addresses and leaves ?, & and = alone, so one cannot replace the other. What passes
// unchanged is letters, digits, hyphen, point, underscore and tilde.
TEST_F(MobileBankingAddressesTest, ValuesArePercentEncodedAsUtf8KeepingOnlyUnreservedCharacters) {
  // Text outside ASCII is encoded byte by byte: 张 is three bytes in UTF-8 and gives %E5%BC%A0, so
  // 张三 grows to 18 characters. In the date row the hyphens stay, the space becomes %20 and not a
  // plus sign, and the colon becomes %3A.
  const EncodingRow rows[] = {
      {"", ""},
      {"AZaz09-._~", "AZaz09-._~"},
      {"a b", "a%20b"},
      {"&=?#%+/", "%26%3D%3F%23%25%2B%2F"},
      {"张三", "%E5%BC%A0%E4%B8%89"},
      {"2015-09-01 08:00", "2015-09-01%2008%3A00"},
  };
  for (const EncodingRow& row : rows)
    EXPECT_EQ(QoURL::encodeUseEncodingUTF8WithString(row.text), row.encoded) << row.text;
}

// A list is sent by writing the name again before each element, not by joining the numbers into
// one value. Three accounts give three accNumber pairs, in the order of the array and without
// sorting.
TEST_F(MobileBankingAddressesTest, AccountNumbersAreRepeatedInTheArraysOrder) {
  // The part that both cases share. It ends right after the tradeId with no & behind it, because
  // each pair and the client parameters start with their own.
  const std::string path = std::string(kBase) + "/account/delAccount.do?tradeId=delAccount";
  EXPECT_EQ(QoURL::dataRequestDelAccountAccNumber({"6222", "6228", "6217"}),
            path + "&accNumber=6222&accNumber=6228&accNumber=6217" + kClient);
  // Without elements there is no accNumber at all, not even one with an empty value; the client
  // parameters follow the tradeId directly.
  EXPECT_EQ(QoURL::dataRequestDelAccountAccNumber({}), path + kClient);
}

// In the table an updateType of "1" sends the passwords, the type and the check code. With "2"
// none of these parameters may appear, not even updateType itself; what is left is the tradeId and
// the client parameters.
TEST_F(MobileBankingAddressesTest, APasswordUpdateWithoutTheCheckCodeStepIsTheBarePath) {
  // The passwords and the code are still passed in, so a builder that ignored updateType would put
  // old, new and 123456 into the address and fail the comparison.
  EXPECT_EQ(QoURL::dataRequestUpdateLoginPwdLoginPwd_withNewLoginPwd_withConfirmPwd_withUpdateType_withCheckCode(
                "old", "new", "new", "2", "123456"),
            std::string(kBase) + "/services/updateLoginPwd.do?tradeId=updateLoginPwd" + kClient);
  // The trade password has its own builder and its own path, so the rule is checked here a second
  // time; a change to the login builder alone would not carry over.
  EXPECT_EQ(QoURL::dataRequestUpdateTradePwdTradePwd_withNewTradePwd_withConfirmPwd_withUpdateType_withCheckCode(
                "old", "new", "new", "", "123456"),
            std::string(kBase) + "/services/updateTradePwd.do?tradeId=updateTradePwd" + kClient);
}

// The path of these builders begins with a slash, and another one is put after the base, so the
// address has two in a row. The two limit rows of the table expect the same. Trimming the slash in
// the builder or in the joining step would break these checks.
TEST_F(MobileBankingAddressesTest, TheLimitAddressesKeepTheirDoubleSlash) {
  const std::string url =
      QoURL::dataRequestUpdateLimitAmountPageSingleLimitAmount_withTotalLimitAmount("5000", "20000");
  // Searching backwards from position 0 gives 0 if the address starts with this text and npos if
  // not. The search ends at the ?, as the amounts in the query are already covered by the table.
  EXPECT_EQ(url.rfind(std::string(kBase) + "//services/updateLimitAmountPage.do?", 0), 0u) << url;
}

// The values are read from the device profile at each call and not kept from the first one: the
// same method first reports iPhone%205s and then, after the change, iPad.
TEST_F(MobileBankingAddressesTest, TheClientParametersCarryTheEncodedDeviceFacts) {
  // Ties kClient to the real method. The other tests append the constant to their expected
  // addresses, so if this line fails, their failures most likely have the same cause.
  EXPECT_EQ(QoURL::fastenCommonalityParameterAppend(), kClient);
  kit::DeviceProfile::current().setSystemVersion("10.0");
  kit::DeviceProfile::current().setModel("iPad");
  // Version and model follow the new profile, and the other five parameters keep the values they
  // have in kClient. The clientVersion stays 320 because it does not depend on the device.
  EXPECT_EQ(QoURL::fastenCommonalityParameterAppend(),
            "&mbsc_phoneOS=3&mbsc_phoneOSVer=10.0&mbsc_phoneCo=Apple&mbsc_phoneModel=iPad"
            "&mbsc_clientVersion=320&mbsc_commType=3&mbsc_channel=mbs");
}

// Scheme, host and port come from the setting together: after the override the address uses http
// and port 18090, with nothing left of kBase.
TEST_F(MobileBankingAddressesTest, TheBaseAddressIsTheBuildSetting) {
  kit::BuildSettings::override(QoURL::kBaseAddressSetting, "http://127.0.0.1:18090");
  // A link takes the new base as well, although it has no client parameters.
  EXPECT_EQ(QoURL::interLinkageAddressProtocol(), "http://127.0.0.1:18090/html/protocol/index.html");
  // __commonUrl() joins the base, a slash, the given text and the client parameters, which is the
  // shape that expectedAddress() expects of a data request. Its argument comes without base or
  // leading slash and already contains a ?, because what is appended begins with &.
  EXPECT_EQ(QoURL::__commonUrl("a/b.do?x=1"), std::string("http://127.0.0.1:18090/a/b.do?x=1") + kClient);
}

// A system version as text, and the whole number it must be turned into.
struct VersionRow {
  const char* version;
  int number;
};

// Reading stops at the second point: 9.3.2 counts as 9.3 and gives 93, and 11.4.1 gives 114.
// Without any point, 7 gives 70, and text that does not begin with a number gives 0. The numbers
// keep the right order where the texts would not: 10.0 is 100 and lies above 93, whereas as text
// "10.0" sorts before "9.3.2".
TEST_F(MobileBankingAddressesTest, TheSystemVersionNumberIsTenTimesItsLeadingDecimal) {
  const VersionRow rows[] = {{"8.4", 84}, {"9.3.2", 93}, {"10.0", 100}, {"7", 70}, {"11.4.1", 114}, {"beta", 0}};
  for (const VersionRow& row : rows) {
    // The method takes no argument and asks the device profile, so the version has to be set there
    // before each call.
    kit::DeviceProfile::current().setSystemVersion(row.version);
    EXPECT_EQ(QoFastenInfo::getOSVersionNumber(), row.number) << row.version;
  }
}

// These are the raw facts behind the client parameters, not yet encoded: getModel() keeps its
// space, and iPhone%205s appears only in an address.
TEST_F(MobileBankingAddressesTest, TheClientFactsComeFromTheDeviceAndTheInformationList) {
  EXPECT_EQ(QoFastenInfo::getDeviceId(), "");
  // The name is given as text here, while the addresses send the system as the number 3 in
  // mbsc_phoneOS.
  EXPECT_EQ(QoFastenInfo::getSystemName(), "iOS");
  // The full text with all its parts. getOSVersionNumber() would reduce the same version to 93, so
  // the last part can be seen only here.
  EXPECT_EQ(QoFastenInfo::getSystemVersion(), "9.3.5");
  EXPECT_EQ(QoFastenInfo::getModel(), "iPhone 5s");
  // Not set by SetUp() but read from the information list; it is the same 320 that the addresses
  // carry as mbsc_clientVersion.
  EXPECT_EQ(QoFastenInfo::getClientVersion(), "320");
}

}  // namespace
