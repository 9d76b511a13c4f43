#include "core/QoURL.h"

#include "core/QoFastenInfo.h"
#include "foundation/BuildSettings.h"
#include "foundation/PercentEncoding.h"
#include "foundation/TextForms.h"

std::string QoURL::encodeUseEncodingUTF8WithString(std::string_view text) {
  return kit::percentEncode(text, kit::PercentSet::Unreserved);
}

std::string QoURL::__commonUrl(std::string_view pathAndQuery) {
  return kit::format("%@%@/%@%@", {baseAddress(), "", pathAndQuery, fastenCommonalityParameterAppend()});
}

std::string QoURL::fastenCommonalityParameterAppend() {
  return fill(
      "&mbsc_phoneOS=3&mbsc_phoneOSVer=%@&mbsc_phoneCo=Apple&mbsc_phoneModel=%@&mbsc_clientVersion=%@"
      "&mbsc_commType=3&mbsc_channel=mbs",
      {QoFastenInfo::getSystemVersion(), QoFastenInfo::getModel(), QoFastenInfo::getClientVersion()});
}

std::string QoURL::baseAddress() { return kit::BuildSettings::get(kBaseAddressSetting); }

std::string QoURL::fill(std::string_view pattern, std::initializer_list<kit::Value> arguments) {
  kit::Array slots;
  slots.reserve(arguments.size());
  for (const kit::Value& argument : arguments)
    slots.push_back(argument.isString() ? kit::Value(encodeUseEncodingUTF8WithString(argument.asString())) : argument);
  return kit::format(pattern, slots);
}

std::string QoURL::link(std::string_view pattern) { return kit::format(pattern, {baseAddress()}); }

// ---- portal pages and public data ----------------------------------------------------------------------------------

std::string QoURL::interlinkageAddressPop() { return link("%@/portal/pop.do?channel=mbs&tradeId=pop&phoneOS=3"); }

std::string QoURL::interLinkageAddressBankOrg() {
  return link("%@/portal/bankOrg.do?channel=mbs&tradeId=bankOrg&phoneOS=3");
}

std::string QoURL::interLinkageAddressQueryHelpList() {
  return link("%@/portal/queryHelpList.do?tradeId=queryHelpList");
}

std::string QoURL::interLinkageAddressQueryBulletin() {
  return link("%@/portal/queryBulletin.do?tradeId=queryBulletin");
}

std::string QoURL::interlinkageAddressQueryFinanceInfoList() {
  return link("%@/news/queryFinanceInfoList.do?tradeId=queryFinanceInfoList");
}

std::string QoURL::dataRequestPubDataTradeId() { return __commonUrl("pub/pubData.do?tradeId=pubData"); }

std::string QoURL::dataRequestSendSmsAgainSmTradeId(const std::string& smTradeId) {
  return __commonUrl(fill("pub/sendSmsAgain.do?tradeId=sendSmsAgain&smTradeId=%@", {smTradeId}));
}

std::string QoURL::dataRequestDuplicateSubmitTradeId(const std::string& tradeId) {
  return __commonUrl(fill("pub/duplicateSubmit.do?tradeId=%@", {tradeId}));
}

std::string QoURL::interLinkageAddressProtocol() { return link("%@/html/protocol/index.html"); }

// ---- registration and login ----------------------------------------------------------------------------------------

std::string QoURL::dataRequestSendSmsRegUserMobile(const std::string& mobile) {
  return __commonUrl(fill("user/sendSmsRegUser.do?tradeId=sendSmsRegUser&mobile=%@", {mobile}));
}

std::string QoURL::dataRequestCheckSmsRegUserMobile_withCheckCode(const std::string& mobile,
                                                                  const std::string& checkCode) {
  return __commonUrl(
      fill("user/checkSmsRegUser.do?tradeId=checkSmsRegUser&mobile=%@&checkCode=%@", {mobile, checkCode}));
}

std::string QoURL::
    dataRequestRegMbsUserMobile_withUserName_withIdentityType_withIdentityID_withAccNO_withAccPwd_withLoginPwd_withReLoginPwd_withTradePwd_withReTradePwd_withTip_withRegChannel(
        const std::string& mobile, const std::string& userName, const std::string& identityType,
        const std::string& identityID, const std::string& accNo, const std::string& accPwd, const std::string& loginPwd,
        const std::string& reLoginPwd, const std::string& tradePwd, const std::string& reTradePwd,
        const std::string& tip, const std::string& regChannel) {
  return __commonUrl(fill(
      "user/regMbsUser.do?tradeId=regMbsUser&mobile=%@&userName=%@&identityType=%@&identityID=%@&accNo=%@&accPwd=%@&loginPwd=%@&reLoginPwd=%@&tradePwd=%@&reTradePwd=%@&tip=%@&regChannel=%@",
      {mobile, userName, identityType, identityID, accNo, accPwd, loginPwd, reLoginPwd, tradePwd, reTradePwd, tip,
       regChannel}));
}

std::string QoURL::dataRequestLoginMbsMobile_withLoginPwd(const std::string& mobile, const std::string& loginPwd) {
  return __commonUrl(fill("user/loginMbs.do?tradeId=loginMbs&mobile=%@&loginPwd=%@", {mobile, loginPwd}));
}

std::string QoURL::dataRequestFreshUserDatas() { return __commonUrl("user/freshUserData.do?tradeId=freshUserData"); }

std::string QoURL::dataRequestAuthMbaUserMobile_withUserName_withIdentityType_withIdentityId(
    const std::string& mobile, const std::string& userName, const std::string& identityType,
    const std::string& identityID) {
  return __commonUrl(fill("user/authMbsUser.do?tradeId=authMbsUser&mobile=%@&userName=%@&identityType=%@&identityID=%@",
                          {mobile, userName, identityType, identityID}));
}

std::string QoURL::
    dataRequestResetMbsLoginPwdMobile_withUserName_withIdentityType_withIdentityId_withAccNo_withCheckCode_withAccPwd_withNewLoginPwd_withReNewLoginPwd(
        const std::string& mobile, const std::string& userName, const std::string& identityType,
        const std::string& identityID, const std::string& accNo, const std::string& checkCode,
        const std::string& accPwd, const std::string& newLoginPwd, const std::string& reNewLoginPwd) {
  return __commonUrl(fill(
      "user/resetMbsLoginPwd.do?tradeId=resetMbsLoginPwd&mobile=%@&userName=%@&identityType=%@&identityID=%@&accNo=%@&checkCode=%@&accPwd=%@&newLoginPwd=%@&reNewLoginPwd=%@",
      {mobile, userName, identityType, identityID, accNo, checkCode, accPwd, newLoginPwd, reNewLoginPwd}));
}

std::string QoURL::dataRequestSendSmsAgainTradeId_withSmTradeId(const std::string& tradeId,
                                                                const std::string& smTradeId) {
  return __commonUrl(fill("pub/sendSmsAgain.do?tradeId=%@&smTradeId=%@", {tradeId, smTradeId}));
}

std::string QoURL::dataRequestSendSmsAgainTradeId_withCheckCode(const std::string& tradeId,
                                                                const std::string& checkCode) {
  return __commonUrl(fill("pub/sendSmsAgain.do?tradeId=%@&checkCode=%@", {tradeId, checkCode}));
}

// ---- account queries and ledgers -----------------------------------------------------------------------------------

std::string QoURL::dataRequestQueryBalnceAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("query/queryBalnce.do?tradeId=queryBalnce&accNumber=%@", {accNumber}));
}

std::string QoURL::dataRequestQueryExchangeBalnceAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("query/queryExchangeBalnce.do?tradeId=queryExchangeBalnce&accNumber=%@", {accNumber}));
}

std::string QoURL::dataRequestQueryAccLegerStartDate_withEndDate_withAccNumber_withCurrPage(
    const std::string& startDate, const std::string& endDate, const std::string& accNumber,
    const std::string& currPage) {
  return __commonUrl(
      fill("query/queryAccLedger.do?tradeId=queryAccLedger&startDate=%@&endDate=%@&accNumber=%@&currPage=%@",
           {startDate, endDate, accNumber, currPage}));
}

std::string
QoURL::dataRequestQueryExchangeAccLedgerCurrencyFlag_withCurrency_withstartDate_withEndData_withAccNumber_withCurrPage(
    const std::string& currencyFlag, const std::string& currency, const std::string& startDate,
    const std::string& endDate, const std::string& accNumber, const std::string& currPage) {
  return __commonUrl(fill(
      "query/queryExchangeAccLedger.do?tradeId=queryExchangeAccLedger&currencyFlag=%@&currency=%@&startDate=%@&endDate=%@&accNumber=%@&currPage=%@",
      {currencyFlag, currency, startDate, endDate, accNumber, currPage}));
}

std::string QoURL::dataRequestQuickQueryAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("query/quickQuery.do?tradeId=quickQuery&accNumber=%@", {accNumber}));
}

// ---- account management --------------------------------------------------------------------------------------------

std::string QoURL::dataRequestAddAccountAccNo_withAccPwd(const std::string& accNo, const std::string& accPwd) {
  return __commonUrl(fill("account/addAccount.do?tradeId=addAccount&accNo=%@&accPwd=%@", {accNo, accPwd}));
}

std::string QoURL::dataRequestDelAccountAccNumber(const std::vector<std::string>& accNumbers) {
  std::string pathAndQuery = "account/delAccount.do?tradeId=delAccount";
  for (const auto& accNumber : accNumbers) pathAndQuery += fill("&accNumber=%@", {accNumber});
  return __commonUrl(pathAndQuery);
}

std::string QoURL::dataRequestSetAccaliasAccNumber_withAlias(const std::string& accNumber, const std::string& alias) {
  return __commonUrl(fill("account/setAccalias.do?tradeId=setAccalias&accNumber=%@&alias=%@", {accNumber, alias}));
}

std::string QoURL::dataRequestSetDefaultAccAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("account/setDefaultAcc.do?tradeId=setDefaultAcc&accNumber=%@", {accNumber}));
}

std::string QoURL::dataRequestReportLossAccNumber_withTradePwd(const std::string& accNumber,
                                                               const std::string& tradePwd) {
  return __commonUrl(
      fill("account/reportLossAcc.do?tradeId=reportLossAcc&accNumber=%@&tradePwd=%@", {accNumber, tradePwd}));
}

std::string QoURL::dataRequestAccDetailsAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("account/accDetails.do?tradeId=accDetails&accNumber=%@", {accNumber}));
}

// ---- fixed and other deposits --------------------------------------------------------------------------------------

std::string QoURL::
    dataRequestCurrentToFixedTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp(
        const std::string& accNumber, const std::string& amount, const std::string& term, const std::string& keepFlag,
        const std::string& tradePwd, const std::string& savingRemark, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "saving/currentToFixedTransfer.do?tradeId=currentToFixedTransfer&accNumber=%@&amount=%@&term=%@&keepFlag=%@&tradePwd=%@&savingRemark=%@&duplicateTimeStamp=%@",
      {accNumber, amount, term, keepFlag, tradePwd, savingRemark, duplicateTimeStamp}));
}

std::string QoURL::dataRequestFixedRateQueryAccNumber_withIntrstKind_withTerm(const std::string& accNumber,
                                                                              const std::string& intrstKind,
                                                                              const std::string& term) {
  return __commonUrl(fill("saving/fixedRateQuery.do?tradeId=fixedRateQuery&accNumber=%@&intrstKind=%@&term=%@",
                          {accNumber, intrstKind, term}));
}

std::string QoURL::dataRequestQueryFixedDepositAccNumber_withCurrPage(const std::string& accNumber,
                                                                      const std::string& currPage) {
  return __commonUrl(
      fill("saving/queryFixedDeposit.do?tradeId=queryFixedDeposit&accNumber=%@&currPage=%@", {accNumber, currPage}));
}

std::string QoURL::
    dataRequestFixedDepositDrawAccNumber_withFixedAccNo_withAmount_withTradePwd_withBalance_withMaturity_withTerm_withDuplicateTimeStamp(
        const std::string& accNumber, const std::string& fixedAccNo, const std::string& amount,
        const std::string& tradePwd, const std::string& balance, const std::string& maturity, const std::string& term,
        const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "saving/fixedDepositDraw.do?tradeId=fixedDepositDraw&accNumber=%@&fixedAccNo=%@&amount=%@&tradePwd=%@&balance=%@&maturity=%@&term=%@&duplicateTimeStamp=%@",
      {accNumber, fixedAccNo, amount, tradePwd, balance, maturity, term, duplicateTimeStamp}));
}

std::string QoURL::dataRequestSavingPubDataAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("saving/savingPubData.do?tradeId=savingPubData&accNumber=%@", {accNumber}));
}

std::string QoURL::
    dataRequestCurrentToDepositTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp_withRate(
        const std::string& accNumber, const std::string& amount, const std::string& term, const std::string& keepFlag,
        const std::string& tradePwd, const std::string& savingRemark, const std::string& duplicateTimeStamp,
        const std::string& rate) {
  return __commonUrl(fill(
      "saving/currentToDepositTransfer.do?tradeId=currentToDepositTransfer&accNumber=%@&amount=%@&term=%@&keepFlag=%@&tradePwd=%@&savingRemark=%@&duplicateTimeStamp=%@&rate=%@",
      {accNumber, amount, term, keepFlag, tradePwd, savingRemark, duplicateTimeStamp, rate}));
}

std::string QoURL::dataRequestQueryFixedDepositAccNumber_withCurrPage_withDpstType(const std::string& accNumber,
                                                                                   const std::string& currPage,
                                                                                   const std::string& dpstType) {
  return __commonUrl(fill("saving/queryFixedDeposit.do?tradeId=queryFixedDeposit&accNumber=%@&currPage=%@&dpstType=%@",
                          {accNumber, currPage, dpstType}));
}

std::string QoURL::
    dataRequestMaintainSavingSequenceNo_withAccNumber_withAmount_withOpenAmount_withTerm_withTradePwd_withDuplicateTimeStamp(
        const std::string& sequenceNo, const std::string& accNumber, const std::string& amount,
        const std::string& openAmount, const std::string& term, const std::string& tradePwd,
        const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "saving/maintainSaving.do?tradeId=maintainSaving&SequenceNo=%@&accNumber=%@&amount=%@&OpenAmount=%@&term=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {sequenceNo, accNumber, amount, openAmount, term, tradePwd, duplicateTimeStamp}));
}

// ---- transfers and payees ------------------------------------------------------------------------------------------

std::string QoURL::dataRequestInnerBankTransferOutAccNumber_withAmount_withAccName_withAccNo_withRemark(
    const std::string& outAccNumber, const std::string& amount, const std::string& accName, const std::string& accNo,
    const std::string& remark) {
  return __commonUrl(fill(
      "transfer/innerBankTransfer.do?tradeId=sendInnerBankCheckCode&outAccNumber=%@&amount=%@&accName=%@&accNo=%@&remark=%@",
      {outAccNumber, amount, accName, accNo, remark}));
}

std::string QoURL::
    dataRequestInnerBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withRemark_withSmsFlage_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(
        const std::string& outAccNumber, const std::string& amount, const std::string& accNo,
        const std::string& accName, const std::string& remark, const std::string& smsFlag, const std::string& smsMobile,
        const std::string& checkCode, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "transfer/innerBankTransfer.do?tradeId=innerBankTransfer&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&remark=%@&smsFlag=%@&smsMobile=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {outAccNumber, amount, accNo, accName, remark, smsFlag, smsMobile, checkCode, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryTransferFreeOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark(
    const std::string& outAccNumber, const std::string& amount, const std::string& accNo, const std::string& accName,
    const std::string& bankId, const std::string& remark) {
  return __commonUrl(fill(
      "transfer/queryTransferFee.do?tradeId=queryTransferFee&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&bankId=%@&remark=%@",
      {outAccNumber, amount, accNo, accName, bankId, remark}));
}

std::string QoURL::
    dataRequestOutBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark_withAdInfo_withCheckCode_withTradePwd_withDuplicateTimeStamp(
        const std::string& outAccNumber, const std::string& amount, const std::string& accNo,
        const std::string& accName, const std::string& bankId, const std::string& remark, const std::string& adInfo,
        const std::string& checkCode, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "transfer/outBankTransfer.do?tradeId=outBankTransfer&outAccNumber=%@&amount=%@&accNo=%@&accName=%@&bankId=%@&remark=%@&adInfo=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {outAccNumber, amount, accNo, accName, bankId, remark, adInfo, checkCode, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryTransferResultSeqNo_withTransferDate(const std::string& seqNo,
                                                                        const std::string& transferDate) {
  return __commonUrl(fill("transfer/queryTransferResult.do?tradeId=queryTransferResult&seqNo=%@&transferDate=%@",
                          {seqNo, transferDate}));
}

std::string QoURL::dataRequestQueryAccNoByMobileOutAccNumber_withAmount_withAccName_withAccMobile(
    const std::string& outAccNumber, const std::string& amount, const std::string& accName,
    const std::string& accMobile) {
  return __commonUrl(fill(
      "transfer/queryAccNoByMobile.do?tradeId=queryAccNoByMobile&outAccNumber=%@&amount=%@&accName=%@&accMobile=%@",
      {outAccNumber, amount, accName, accMobile}));
}

std::string QoURL::
    dataRequestInnerMobileTransferOutAccName_withAmount_withAccName_withAccMobile_withRemark_withSmsFlag_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(
        const std::string& outAccNumber, const std::string& amount, const std::string& accName,
        const std::string& accMobile, const std::string& remark, const std::string& smsFlag,
        const std::string& smsMobile, const std::string& checkCode, const std::string& tradePwd,
        const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "transfer/innerMobileTransfer.do?tradeId=innerMobileTransfer&outAccNumber=%@&amount=%@&accName=%@&accMobile=%@&remark=%@&smsFlag=%@&smsMobile=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {outAccNumber, amount, accName, accMobile, remark, smsFlag, smsMobile, checkCode, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::datARequestInnerAccTransferOutAccNumber_withAmount_withAccNumber_withTradePwd_withDuplicateTimeStamp(
    const std::string& outAccNumber, const std::string& amount, const std::string& accNumber,
    const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "transfer/innerAccTransfer.do?tradeId=innerAccTransfer&outAccNumber=%@&amount=%@&accNumber=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {outAccNumber, amount, accNumber, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryTransferListAccNumber_withTransferType_withStartDate_withEndDate_withCurrPage(
    const std::string& accNumber, const std::string& transferType, const std::string& startDate,
    const std::string& endDate, const std::string& currPage) {
  return __commonUrl(fill(
      "transfer/queryTransferList.do?tradeId=queryTransferList&accNumber=%@&transferType=%@&startDate=%@&endDate=%@&currPage=%@",
      {accNumber, transferType, startDate, endDate, currPage}));
}

std::string QoURL::dataRequestQueryPayeePayeeType_withPayeeName_withPayeeAccNo_withCurrPage(
    const std::string& payeeType, const std::string& payeeName, const std::string& payeeAccNo,
    const std::string& currPage) {
  return __commonUrl(
      fill("transfer/queryPayee.do?tradeId=queryPayee&payeeType=%@&payeeName=%@&payeeAccNo=%@&currPage=%@",
           {payeeType, payeeName, payeeAccNo, currPage}));
}

std::string QoURL::dataRequestAddPayeePayeeType_withAccName_withAccNo_withBankId_withBankName(
    const std::string& payeeType, const std::string& accName, const std::string& accNo, const std::string& bankId,
    const std::string& bankName) {
  return __commonUrl(
      fill("transfer/addPayee.do?tradeId=addPayee&payeeType=%@&accName=%@&accNo=%@&bankId=%@&bankName=%@",
           {payeeType, accName, accNo, bankId, bankName}));
}

std::string QoURL::dataRequestDelPayeeAccNo_withPayeeType(const std::string& accNo, const std::string& payeeType) {
  return __commonUrl(fill("transfer/delPayee.do?tradeId=delPayee&accNo=%@&payeeType=%@", {accNo, payeeType}));
}

// ---- fees ----------------------------------------------------------------------------------------------------------

std::string QoURL::dataRequestFeeLogListAccNumber_withStartDate_withEndDate_withCurrPage(const std::string& accNumber,
                                                                                         const std::string& startDate,
                                                                                         const std::string& endDate,
                                                                                         const std::string& currPage) {
  return __commonUrl(fill("fee/feeLogList.do?tradeId=feeLogList&accNumber=%@&startDate=%@&endDate=%@&currPage=%@",
                          {accNumber, startDate, endDate, currPage}));
}

std::string QoURL::dataRequestGetFeeTypeListTradeId() {
  return __commonUrl("fee/getFeeTypeList.do?tradeId=getFeeTypeList");
}

// ---- password and limit services -----------------------------------------------------------------------------------

std::string QoURL::dataRequestUpdateLoginPwdLoginPwd_withNewLoginPwd_withConfirmPwd_withUpdateType_withCheckCode(
    const std::string& loginPwd, const std::string& newLoginPwd, const std::string& confirmPwd,
    const std::string& updateType, const std::string& checkCode) {
  if (updateType != "1") return __commonUrl("services/updateLoginPwd.do?tradeId=updateLoginPwd");
  return __commonUrl(fill(
      "services/updateLoginPwd.do?tradeId=updateLoginPwd&loginPwd=%@&newLoginPwd=%@&confirmPwd=%@&updateType=%@&checkCode=%@",
      {loginPwd, newLoginPwd, confirmPwd, updateType, checkCode}));
}

std::string QoURL::dataRequestUpdateTradePwdTradePwd_withNewTradePwd_withConfirmPwd_withUpdateType_withCheckCode(
    const std::string& tradePwd, const std::string& newTradePwd, const std::string& confirmPwd,
    const std::string& updateType, const std::string& checkCode) {
  if (updateType != "1") return __commonUrl("services/updateTradePwd.do?tradeId=updateTradePwd");
  return __commonUrl(fill(
      "services/updateTradePwd.do?tradeId=updateTradePwd&tradePwd=%@&newTradePwd=%@&confirmPwd=%@&updateType=%@&checkCode=%@",
      {tradePwd, newTradePwd, confirmPwd, updateType, checkCode}));
}

std::string QoURL::dataRequestUpdateUserConfigTip(const std::string& tip) {
  return __commonUrl(fill("services/updateUserConfig.do?tradeId=updateUserConfig&tip=%@", {tip}));
}

std::string QoURL::dataRequestOperateLogListStartDate_withEndDate_withCurrPage(const std::string& startDate,
                                                                               const std::string& endDate,
                                                                               const std::string& currPage) {
  return __commonUrl(fill("services/operateLogList.do?tradeId=operateLogList&startDate=%@&endDate=%@&currPage=%@",
                          {startDate, endDate, currPage}));
}

std::string QoURL::dataRequestDischargeMoBankTradePwd(const std::string& tradePwd) {
  return __commonUrl(fill("services/dischargeMoBank.do?tradeId=dischargeMoBank&tradePwd=%@", {tradePwd}));
}

std::string QoURL::dataRequestUpdateLimitAmountPageSingleLimitAmount_withTotalLimitAmount(
    const std::string& singleLimitAmount, const std::string& totalLimitAmount) {
  return __commonUrl(
      fill("/services/updateLimitAmountPage.do?tradeId=updateLimitAmountPage&singleLimitAmount=%@&totalLimitAmount=%@",
           {singleLimitAmount, totalLimitAmount}));
}

std::string QoURL::
    dataRequestUpdateLimitAmountSingleLimitAmount_withtTotalLimitAmount_withCheckCode_withTradePwd_withDuplicateTimeStamp(
        const std::string& singleLimitAmount, const std::string& totalLimitAmount, const std::string& checkCode,
        const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "/services/updateLimitAmount.do?tradeId=updateLimitAmount&singleLimitAmount=%@&totalLimitAmount=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {singleLimitAmount, totalLimitAmount, checkCode, tradePwd, duplicateTimeStamp}));
}

// ---- funds ---------------------------------------------------------------------------------------------------------

std::string QoURL::dataRequestQueryFundPubDataTradeId() {
  return __commonUrl("fund/queryFundPubData.do?tradeId=queryFundPubData");
}

std::string QoURL::dataRequestOpenFundProtocol() { return link("%@/fund/openFundProtocol.do"); }

std::string QoURL::dataRequestValidationFundAccAccNumber_withCheckType_withIdentityType_withIdentityId(
    const std::string& accNumber, const std::string& checkType, const std::string& identityType,
    const std::string& identityId) {
  return __commonUrl(fill(
      "fund/validationFundAcc.do?tradeId=validationFundAcc&accNumber=%@&checkType=%@&identityType=%@&identityId=%@",
      {accNumber, checkType, identityType, identityId}));
}

std::string QoURL::
    dataRequestRegFundAccAddress_withZipCode_withTelNo_withMobile_withEmail_withProfession_withDegree_withEarning_withTradePwd_withDuplicateTimeStamp(
        const std::string& address, const std::string& zipCode, const std::string& telNo, const std::string& mobile,
        const std::string& email, const std::string& profession, const std::string& degree, const std::string& earning,
        const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/regFundAcc.do?tradeId=regFundAcc&address=%@&zipCode=%@&telNo=%@&mobile=%@&email=%@&profession=%@&degree=%@&earning=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {address, zipCode, telNo, mobile, email, profession, degree, earning, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestDischargeFundAccTradePwd_withDuplicateTimeStamp(const std::string& tradePwd,
                                                                              const std::string& duplicateTimeStamp) {
  return __commonUrl(fill("fund/dischargeFundAcc.do?tradeId=dischargeFundAcc&tradePwd=%@&duplicateTimeStamp=%@",
                          {tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestValidationFundAccountTaCode_withIdentityType_withIdentityId_withDuplicateTimeStamp(
    const std::string& taCode, const std::string& identityType, const std::string& identityId,
    const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/validationFundAccount.do?tradeId=validationFundAccount&taCode=%@&identityType=%@&identityId=%@&duplicateTimeStamp=%@",
      {taCode, identityType, identityId, duplicateTimeStamp}));
}

std::string QoURL::dataRequestregFundAccountProxyName_withProxyIdType_withProxyIdNo_withTradePwd_withDuplicateTimeStamp(
    const std::string& proxyName, const std::string& proxyIdType, const std::string& proxyIdNo,
    const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/regFundAccount.do?tradeId=regFundAccount&proxyName=%@&proxyIdType=%@&proxyIdNo=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {proxyName, proxyIdType, proxyIdNo, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestDischargeFundAccountFundNo_withTradePwd_withDuplicateTimeStamp(
    const std::string& fundNo, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(
      fill("fund/dischargeFundAccount.do?tradeId=dischargeFundAccount&fundNo=%@&tradePwd=%@&duplicateTimeStamp=%@",
           {fundNo, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryFundCompTradeId() {
  return __commonUrl("fund/queryFundComp.do?tradeId=queryFundComp");
}

std::string QoURL::dataRequestQueryFundCodeTradeId() {
  return __commonUrl("fund/queryFundCode.do?tradeId=queryFundCode");
}

std::string QoURL::dataRequestQueryFundInfoTaCode_withInvestType_withCurrPage(const std::string& taCode,
                                                                              const std::string& investType22,
                                                                              const std::string& currPage) {
  return __commonUrl(fill("fund/queryFundInfo.do?tradeId=queryFundInfo&taCode=%@&investType22=%@&currPage=%@",
                          {taCode, investType22, currPage}));
}

std::string QoURL::dataRequestQueryFundCardNoTradeId() {
  return __commonUrl("fund/queryFundCardNo.do?tradeId=queryFundCardNo");
}

std::string QoURL::dataRequestQueryFundAccountTaCode_withCurrPage(const std::string& tACode,
                                                                  const std::string& currPage) {
  return __commonUrl(
      fill("fund/queryFundAccount.do?tradeId=queryFundAccount&tACode=%@&currPage=%@", {tACode, currPage}));
}

std::string QoURL::dataRequestQueryBuyFundInfoInvestAcType_withFundCode(const std::string& investAcType,
                                                                        const std::string& fundCode) {
  return __commonUrl(
      fill("fund/queryBuyFundInfo.do?tradeId=queryBuyFundInfo&investAcType=%@&fundCode=%@", {investAcType, fundCode}));
}

std::string QoURL::dataRequestFundSubTimeCheckTradeId() {
  return __commonUrl("fund/fundSubTimeCheck.do?tradeId=fundSubTimeCheck");
}

std::string QoURL::dataRequestSubscribeFundFundCode_withAmount_withTradePwd_withDuplicateTimeStamp(
    const std::string& fundCode, const std::string& amount, const std::string& tradePwd,
    const std::string& duplicateTimeStamp) {
  return __commonUrl(
      fill("fund/subscribeFund.do?tradeId=subscribeFund&fundCode=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@",
           {fundCode, amount, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestCancelFundTrsFundJnlOld_withRemark_withTradePwd_withDuplicateTimeStamp(
    const std::string& fundJnlOld, const std::string& remark, const std::string& tradePwd,
    const std::string& duplicateTimeStamp) {
  return __commonUrl(
      fill("fund/cancelFundTrs.do?tradeId=cancelFundTrs&fundJnlOld=%@&remark=%@&tradePwd=%@&duplicateTimeStamp=%@",
           {fundJnlOld, remark, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryRedeemFundInfoFundCode_withCurrPage(const std::string& fundCode,
                                                                       const std::string& currPage) {
  return __commonUrl(
      fill("fund/queryRedeemFundInfo.do?tradeId=queryRedeemFundInfo&fundCode=%@&currPage=%@", {fundCode, currPage}));
}

std::string QoURL::dataRequestRedeemFundFundCode_withSellShare_withLargeSellFlag_withTradePwd_withDuplicateTimeStamp(
    const std::string& fundCode, const std::string& sellShare, const std::string& largeSellFlag,
    const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/redeemFund.do?tradeId=redeemFund&fundCode=%@&sellShare=%@&largeSellFlag=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {fundCode, sellShare, largeSellFlag, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestModifyFundMelonCuttingFundCode_withFundBonusType_withDuplicateTimeStamp(
    const std::string& fundCode, const std::string& fundBonusType, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/modifyFundMelonCutting.do?tradeId=modifyFundMelonCutting&fundCode=%@&fundBonusType=%@&duplicateTimeStamp=%@",
      {fundCode, fundBonusType, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryFundConsignCurrPage(const std::string& currPage) {
  return __commonUrl(fill("fund/queryFundConsign.do?tradeId=queryFundConsign&currPage=%@", {currPage}));
}

std::string QoURL::dataRequestQueryFundTrsHisFundCode_withBeginDate_withEndDate_withCurrPage(
    const std::string& fundCode, const std::string& beginDate, const std::string& endDate,
    const std::string& currPage) {
  return __commonUrl(
      fill("fund/queryFundTrsHis.do?tradeId=queryFundTrsHis&fundCode=%@&beginDate=%@&endDate=%@&currPage=%@",
           {fundCode, beginDate, endDate, currPage}));
}

std::string QoURL::dataRequestQueryFundShareTaCode_withCurrPage(const std::string& taCode,
                                                                const std::string& currPage) {
  return __commonUrl(fill("fund/queryFundShare.do?tradeId=queryFundShare&taCode=%@&currPage=%@", {taCode, currPage}));
}

std::string QoURL::dataRequestQueryOpeningTimeRationFundFundCode(const std::string& fundCode) {
  return __commonUrl(
      fill("fund/queryOpeningTimeRationFund.do?tradeId=queryOpeningTimeRationFund&fundCode=%@", {fundCode}));
}

std::string QoURL::
    dataRequestApplyTimeRationFundFundCode_withFrqFixDay_withFrqFinalDate_withAmount_withTradePwd_withDuplicateTimeStamp(
        const std::string& fundCode, const std::string& frqFixDay, const std::string& frqFinalDate,
        const std::string& amount, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/applyTimeRationFund.do?tradeId=applyTimeRationFund&fundCode=%@&frqFixDay=%@&frqFinalDate=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {fundCode, frqFixDay, frqFinalDate, amount, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryTimeRationFundFundCode_withFundFrqNo_withCurrPage(const std::string& fundCode,
                                                                                     const std::string& fundFrqNo,
                                                                                     const std::string& currPage) {
  return __commonUrl(
      fill("fund/queryTimeRationFund.do?tradeId=queryTimeRationFund&fundCode=%@&fundFrqNo=%@&currPage=%@",
           {fundCode, fundFrqNo, currPage}));
}

std::string QoURL::
    dataRequestCancelTimeRationFundFundFrqNo_withFrqState_withModNote_withPauseDate_withBackDate_withTradePwd_withDuplicateTimeStamp(
        const std::string& fundFrqNo, const std::string& frqState, const std::string& modNote,
        const std::string& pauseDate, const std::string& backDate, const std::string& tradePwd,
        const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "fund/cancelTimeRationFund.do?tradeId=cancelTimeRationFund&fundFrqNo=%@&frqState=%@&modNote=%@&pauseDate=%@&backDate=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {fundFrqNo, frqState, modNote, pauseDate, backDate, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestEvaluateClientRiskAnswer(const std::string& answer) {
  return __commonUrl(fill("fund/queryOpeningTimeRationFund.do?tradeId=queryOpeningTimeRationFund&answer=%@", {answer}));
}

std::string QoURL::dataRequestInvestigateClientRiskFundCode(const std::string& fundCode) {
  return __commonUrl(fill("fund/investigateClientRisk.do?tradeId=investigateClientRisk&fundCode=%@", {fundCode}));
}

std::string QoURL::interLinkageAddressEvaluateIndex() { return link("%@/fund/evaluateIndex.do"); }

std::string QoURL::interLinkageAddressInvestMent() { return link("%@/fund/investMent.do"); }

std::string QoURL::dataRequestQueryFundPriceFundCode_withFundName(const std::string& fundCode,
                                                                  const std::string& fundName) {
  return __commonUrl(
      fill("news/queryFundPrice.do?tradeId=queryFundPrice&fundCode=%@&fundName=%@", {fundCode, fundName}));
}

// ---- notice deposits -----------------------------------------------------------------------------------------------

std::string QoURL::dataRequestQueryNoticeDepositPubDataTradeId() {
  return __commonUrl("notice/queryNoticeDepositPubData.do?tradeId=queryNoticeDepositPubData");
}

std::string QoURL::dataRequestNoticeDepositRateQueryAccNumber_withTerm(const std::string& accNumber,
                                                                       const std::string& term) {
  return __commonUrl(
      fill("notice/noticeDepositRateQuery.do?tradeId=noticeDepositRateQuery&accNumber=%@&term=%@", {accNumber, term}));
}

std::string QoURL::dataRequestOpenNoticeDepositAccNumber_withOperationNo_withAmount_withTradePwd_withDuplicateTimeStamp(
    const std::string& accNumber, const std::string& operationNo, const std::string& amount,
    const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "notice/openNoticeDeposit.do?tradeId=openNoticeDeposit&accNumber=%@&operationNo=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {accNumber, operationNo, amount, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryNoticeDepositAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                  const std::string& itemNo,
                                                                                  const std::string& currPage) {
  return __commonUrl(fill("notice/queryNoticeDeposit.do?tradeId=queryNoticeDeposit&accNumber=%@&itemNo=%@&currPage=%@",
                          {accNumber, itemNo, currPage}));
}

std::string QoURL::dataRequestQueryCancleNoticeDepositAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                        const std::string& itemNo,
                                                                                        const std::string& currPage) {
  return __commonUrl(
      fill("notice/queryCancleNoticeDeposit.do?tradeId=queryCancleNoticeDeposit&accNumber=%@&itemNo=%@&currPage=%@",
           {accNumber, itemNo, currPage}));
}

std::string QoURL::
    dataRequestNoticeDepositNoticeAccNumber_withCtrlFlag_withSequenceNo_withDrawDate_withAmount_withTradePwd_withDuplicateTimeStamp_withOperationNo(
        const std::string& accNumber, const std::string& ctrlFlag, const std::string& sequenceNo,
        const std::string& drawDate, const std::string& amount, const std::string& tradePwd,
        const std::string& duplicateTimeStamp, const std::string& operationNo) {
  return __commonUrl(fill(
      "notice/noticeDepositNotice.do?tradeId=noticeDepositNotice&accNumber=%@&ctrlFlag=%@&sequenceNo=%@&drawDate=%@&amount=%@&tradePwd=%@&duplicateTimeStamp=%@&operationNo=%@",
      {accNumber, ctrlFlag, sequenceNo, drawDate, amount, tradePwd, duplicateTimeStamp, operationNo}));
}

std::string QoURL::dataRequestQueryNoticeDepositDrawAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                      const std::string& itemNo,
                                                                                      const std::string& currPage) {
  return __commonUrl(
      fill("notice/queryNoticeDepositDraw.do?tradeId=queryNoticeDepositDraw&accNumber=%@&itemNo=%@&currPage=%@",
           {accNumber, itemNo, currPage}));
}

std::string QoURL::dataRequestCheckNoticeDepositDpstBookNo_withSequenceNo_withCurrPage(const std::string& dpstBookNo,
                                                                                       const std::string& sequenceNo,
                                                                                       const std::string& currPage) {
  return __commonUrl(
      fill("notice/checkNoticeDeposit.do?tradeId=checkNoticeDeposit&dpstBookNo=%@&sequenceNo=%@&currPage=%@",
           {dpstBookNo, sequenceNo, currPage}));
}

std::string QoURL::
    dataRequestNoticeDepositDrawAccNumber_withItemNo_withSequenceNo_withAmount_withDrawDate_withTradePwd_withDuplicateTimeStamp_withAcBal_withFetchAddup(
        const std::string& accNumber, const std::string& itemNo, const std::string& sequenceNo,
        const std::string& amount, const std::string& drawDate, const std::string& tradePwd,
        const std::string& duplicateTimeStamp, const std::string& acBal, const std::string& fetchAddup) {
  return __commonUrl(fill(
      "notice/noticeDepositDraw.do?tradeId=noticeDepositDraw&accNumber=%@&itemNo=%@&sequenceNo=%@&amount=%@&drawDate=%@&tradePwd=%@&duplicateTimeStamp=%@&acBal=%@&fetchAddup=%@",
      {accNumber, itemNo, sequenceNo, amount, drawDate, tradePwd, duplicateTimeStamp, acBal, fetchAddup}));
}

// ---- vouchers and product tools ------------------------------------------------------------------------------------

std::string QoURL::
    dataRequestSignedVoucherAccNumber_withVoucherChannel_withVoucherType_withAccName_withStartDate_withEndDate_withCurrPage(
        const std::string& accNumber, const std::string& voucherChannel, const std::string& voucherType,
        const std::string& accName, const std::string& startDate, const std::string& endDate,
        const std::string& currPage) {
  return __commonUrl(fill(
      "voucher/signedVoucher.do?tradeId=querySignedVoucher&accNumber=%@&voucherChannel=%@&voucherType=%@&accName=%@&startDate=%@&endDate=%@&currPage=%@",
      {accNumber, voucherChannel, voucherType, accName, startDate, endDate, currPage}));
}

std::string QoURL::dataRequestQuerySignedVoucherDetailMbsAccNumber_withSeqNo_withFransFlag(
    const std::string& accNumber, const std::string& seqNo, const std::string& transFlag) {
  return __commonUrl(fill(
      "voucher/querySignedVoucherDetailMbs.do?tradeId=querySignedVoucherDetailMbs&accNumber=%@&seqNo=%@&transFlag=%@",
      {accNumber, seqNo, transFlag}));
}

std::string QoURL::dataRequestQueryPrdPubDataTradeId() {
  return __commonUrl("prdtools/queryPrdToolsPubData.do?tradeId=queryPrdToolsPubData");
}

// ---- SMS settings --------------------------------------------------------------------------------------------------

std::string QoURL::dataRequestSmsSettingIndex() { return link("%@/smssetting/smsSettingIndex.do"); }

std::string QoURL::datARequestQuerySmsInfoAccNumber(const std::string& accNumber) {
  return __commonUrl(fill("smssetting/querySmsInfo.do?tradeId=querySmsInfo&accNumber=%@", {accNumber}));
}

std::string QoURL::dataRequestSmsSettingValidateSmsSettingFlag_withSmsMobileNo(const std::string& smsSettingFlag,
                                                                               const std::string& smsMobileNo) {
  return __commonUrl(
      fill("smssetting/smsSettingValidate.do?tradeId=smsSettingValidate&smsSettingFlag=%@&smsMobileNo=%@",
           {smsSettingFlag, smsMobileNo}));
}

std::string QoURL::dataRequestSmsSettingModifyIdentityId_withCheckCode_withTradePwd_withDuplicateTimeStamp(
    const std::string& identityId, const std::string& checkCode, const std::string& tradePwd,
    const std::string& duplicateTimeStamp) {
  return __commonUrl(fill(
      "smssetting/smsSettingModify.do?tradeId=smsSettingModify&identityId=%@&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
      {identityId, checkCode, tradePwd, duplicateTimeStamp}));
}

// ---- portal pages and public data ----------------------------------------------------------------------------------

std::string QoURL::dataRequestQueryMerchantPubDataTradeId() {
  return __commonUrl("portal/queryMerchantPubData.do?tradeId=queryMerchantPubData");
}

std::string QoURL::dataRequestQueryMerchantListCategoryId_withArea_withMerchantName_withCurrPage(
    const std::string& categoryId, const std::string& area, const std::string& merchantName,
    const std::string& currPage) {
  return __commonUrl(
      fill("portal/queryMerchantList.do?tradeId=queryMerchantList&categoryId=%@&area=%@&merchantName=%@&currPage=%@",
           {categoryId, area, merchantName, currPage}));
}

std::string QoURL::dataRequestQueryMerchantDetailID(const std::string& id) {
  return __commonUrl(fill("portal/queryMerchantDetail.do?tradeId=queryMerchantDetail&id=%@", {id}));
}

// ---- credit-card repayment -----------------------------------------------------------------------------------------

std::string QoURL::dataRequestCreditCardValidateCreditCardNo_withUserName_withAccNumber_withAmount(
    const std::string& creditCardNo, const std::string& userName, const std::string& accNumber,
    const std::string& amount) {
  return __commonUrl(fill(
      "creditcard/creditCardValidate.do?tradeId=creditCardValidate&creditCardNo=%@&userName=%@&accNumber=%@&amount=%@",
      {creditCardNo, userName, accNumber, amount}));
}

std::string QoURL::dataRequestCreditCardTransferCheckCode_withTradePwd_withDuplicateTimeStamp(
    const std::string& checkCode, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(
      fill("creditcard/creditCardTransfer.do?tradeId=creditCardTransfer&checkCode=%@&tradePwd=%@&duplicateTimeStamp=%@",
           {checkCode, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestQueryCreditCardTransSeqNo_withCurrPage(const std::string& seqNo,
                                                                     const std::string& currPage) {
  return __commonUrl(
      fill("creditcard/queryCreditCardTrans.do?tradeId=queryCreditCardTrans&seqNo=%@&currPage=%@", {seqNo, currPage}));
}

std::string QoURL::datARequestCreditCardQueryPreTransferCreditCardNo_withSeqNo_withTransTime(
    const std::string& creditCardNo, const std::string& seqNo, const std::string& transTime) {
  return __commonUrl(fill(
      "creditcard/creditCardQueryPreTransfer.do?tradeId=creditCardQueryPreTransfer&creditCardNo=%@&seqNo=%@&transTime=%@",
      {creditCardNo, seqNo, transTime}));
}

std::string QoURL::dataRequestQueryCreditCardTransferPayeeCurrPage(const std::string& currPage) {
  return __commonUrl(
      fill("creditcard/queryCreditCardTransferPayee.do?tradeId=queryCreditCardTransferPayee&currPage=%@", {currPage}));
}

std::string QoURL::dataRequestDelCreditCardTransferPayeeCreditCardNo(const std::string& creditCardNo) {
  return __commonUrl(fill("creditcard/delCreditCardTransferPayee.do?tradeId=delCreditCardTransferPayee&creditCardNo=%@",
                          {creditCardNo}));
}

// ---- loans ---------------------------------------------------------------------------------------------------------

std::string QoURL::dataRequestQueryPerLoanAccNumber_withCurrPage(const std::string& accNumber,
                                                                 const std::string& currPage) {
  return __commonUrl(fill("loan/queryPerLoan.do?tradeId=queryPerLoan&accNumber=%@&currPage=%@", {accNumber, currPage}));
}

std::string QoURL::dataRequestQueryDetailLoanAcNo(const std::string& loanAcNo) {
  return __commonUrl(fill("loan/queryDetail.do?tradeId=queryDetail&LoanAcNo=%@", {loanAcNo}));
}

std::string QoURL::dataRequestQueryPerLoanDetailLoanAcNo_withBeginDate_withEndDate(const std::string& loanAcNo,
                                                                                   const std::string& beginDate,
                                                                                   const std::string& endDate) {
  return __commonUrl(fill("loan/queryPerLoanDetail.do?tradeId=queryPerLoanDetail&LoanAcNo=%@&beginDate=%@&endDate=%@",
                          {loanAcNo, beginDate, endDate}));
}

std::string QoURL::dataRequestQueryPerLoanReturnLoanAcNo_withBeginDate_withEndDate_withCurrPage(
    const std::string& loanAcNo, const std::string& beginDate, const std::string& endDate,
    const std::string& currPage) {
  return __commonUrl(
      fill("loan/queryPerLoanReturn.do?tradeId=queryPerLoanReturn&LoanAcNo=%@&beginDate=%@&endDate=%@&currPage=%@",
           {loanAcNo, beginDate, endDate, currPage}));
}

// ---- precious metals -----------------------------------------------------------------------------------------------

std::string QoURL::dataRequestNobleMetalWebViewPath() { return link("%@/gold/openGoldProtocol.do"); }

std::string QoURL::dataRequestNobleMetalClientRiskEvaluatePath() { return link("%@/gold/goldRiskIndex.do"); }

std::string QoURL::dataRequestNobleMetalGoldPubData(const std::string& tradeId) {
  return __commonUrl(fill("gold/queryGoldPubData.do?tradeId=%@", {tradeId}));
}

std::string QoURL::dataRequestNobleMetalMarketData(const std::string& tradeId) {
  return __commonUrl(fill("gold/queryRealTimeGoldPrice.do?tradeId=%@", {tradeId}));
}

std::string QoURL::dataRequestNobleMetalMarketRiskScore(const std::string& tradeId) {
  return __commonUrl(fill("gold/queryGoldRiskScore.do?tradeId=%@", {tradeId}));
}

std::string QoURL::dataRequestNobleMetalBuy_withBsFlag_withGoldCurCode_withGoldTxAmount(
    const std::string& tradeId, const std::string& bsFlag, const std::string& goldCurCode,
    const std::string& goldTxAmount) {
  return __commonUrl(fill("gold/loadGoldPrice.do?tradeId=%@&bsFlag=%@&goldCurCode=%@&goldTxAmount=%@",
                          {tradeId, bsFlag, goldCurCode, goldTxAmount}));
}

std::string QoURL::dataRequestNobleMetalRealTimeTrs_withTradePwd_withDuplicateTimeStamp(
    const std::string& tradeId, const std::string& tradePwd, const std::string& duplicateTimeStamp) {
  return __commonUrl(fill("gold/realTimeGoldTrs.do?tradeId=%@&tradePwd=%@&duplicateTimeStamp=%@",
                          {tradeId, tradePwd, duplicateTimeStamp}));
}

std::string QoURL::dataRequestNobleMetalAccount_withCurrPage(const std::string& tradeId, int currPage) {
  return __commonUrl(fill("gold/queryGoldAccount.do?tradeId=%@&currPage=%d", {tradeId, currPage}));
}

std::string QoURL::dataRequestNobleMetalBargainSearch_withcurrPage_withStartDate_withEndDate_withGoldCurCode(
    const std::string& tradeId, int currPage, const std::string& startDate, const std::string& endDate,
    const std::string& goldCurCode) {
  return __commonUrl(fill("gold/queryGoldTrs.do?tradeId=%@&currPage=%d&startDate=%@&endDate=%@&goldCurCode=%@",
                          {tradeId, currPage, startDate, endDate, goldCurCode}));
}

std::string QoURL::dataRequestNobleMetalSign_withAccNo_withPwd_withDuplicateTimeStamp(
    const std::string& tradeId, const std::string& accNo, const std::string& tradePwd,
    const std::string& duplicateTimeStamp) {
  return __commonUrl(fill("gold/openGoldAccount.do?tradeId=%@&accNo=%@&tradePwd=%@&duplicateTimeStamp=%@",
                          {tradeId, accNo, tradePwd, duplicateTimeStamp}));
}
