#pragma once
// The GET addresses of the mobile-banking server's API, one builder per
// call; sending them is the caller's business. No state; any thread.
//
// A data request is the base address (build setting "MobileBankingBase":
// scheme and host, no trailing "/"), "/", the call's path and query with
// each "%@" slot filled by the next argument, then the client parameters.
// Every text argument goes through encodeUseEncodingUTF8WithString before it
// fills its slot; the two page numbers of the precious-metal queries are
// written as plain decimals. The link builders (pages the app shows, not
// data requests) answer the base address and the page's path alone.
//
// Several calls carry login, account or trade passwords in the query: the
// peer takes them that way, so the addresses must not be logged or stored.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Value.h"

class QoURL {
 public:
  // The setting that holds the service's base address.
  static constexpr const char* kBaseAddressSetting = "MobileBankingBase";

  // Percent-encodes the UTF-8 text, keeping only ASCII letters, digits and
  // "-._~", so a value can never end its slot or start another parameter.
  static std::string encodeUseEncodingUTF8WithString(std::string_view text);
  // Base address, "/", the path and query, and the client parameters.
  static std::string __commonUrl(std::string_view pathAndQuery);
  // "&mbsc_phoneOS=3&mbsc_phoneOSVer=..&mbsc_phoneCo=Apple&mbsc_phoneModel=..
  // &mbsc_clientVersion=..&mbsc_commType=3&mbsc_channel=mbs" with the system
  // version, the device model and the client version, each encoded.
  static std::string fastenCommonalityParameterAppend();

  // ---- portal pages and public data
  static std::string interlinkageAddressPop();
  static std::string interLinkageAddressBankOrg();
  static std::string interLinkageAddressQueryHelpList();
  static std::string interLinkageAddressQueryBulletin();
  static std::string interlinkageAddressQueryFinanceInfoList();
  static std::string dataRequestPubDataTradeId();
  static std::string dataRequestSendSmsAgainSmTradeId(const std::string& smTradeId);
  static std::string dataRequestDuplicateSubmitTradeId(const std::string& tradeId);
  static std::string interLinkageAddressProtocol();

  // ---- registration and login
  static std::string dataRequestSendSmsRegUserMobile(const std::string& mobile);
  static std::string dataRequestCheckSmsRegUserMobile_withCheckCode(const std::string& mobile,
                                                                    const std::string& checkCode);
  static std::string
  dataRequestRegMbsUserMobile_withUserName_withIdentityType_withIdentityID_withAccNO_withAccPwd_withLoginPwd_withReLoginPwd_withTradePwd_withReTradePwd_withTip_withRegChannel(
      const std::string& mobile, const std::string& userName, const std::string& identityType,
      const std::string& identityID, const std::string& accNo, const std::string& accPwd, const std::string& loginPwd,
      const std::string& reLoginPwd, const std::string& tradePwd, const std::string& reTradePwd, const std::string& tip,
      const std::string& regChannel);
  static std::string dataRequestLoginMbsMobile_withLoginPwd(const std::string& mobile, const std::string& loginPwd);
  static std::string dataRequestFreshUserDatas();
  static std::string dataRequestAuthMbaUserMobile_withUserName_withIdentityType_withIdentityId(
      const std::string& mobile, const std::string& userName, const std::string& identityType,
      const std::string& identityID);
  static std::string
  dataRequestResetMbsLoginPwdMobile_withUserName_withIdentityType_withIdentityId_withAccNo_withCheckCode_withAccPwd_withNewLoginPwd_withReNewLoginPwd(
      const std::string& mobile, const std::string& userName, const std::string& identityType,
      const std::string& identityID, const std::string& accNo, const std::string& checkCode, const std::string& accPwd,
      const std::string& newLoginPwd, const std::string& reNewLoginPwd);
  static std::string dataRequestSendSmsAgainTradeId_withSmTradeId(const std::string& tradeId,
                                                                  const std::string& smTradeId);
  static std::string dataRequestSendSmsAgainTradeId_withCheckCode(const std::string& tradeId,
                                                                  const std::string& checkCode);

  // ---- account queries and ledgers
  static std::string dataRequestQueryBalnceAccNumber(const std::string& accNumber);
  static std::string dataRequestQueryExchangeBalnceAccNumber(const std::string& accNumber);
  static std::string dataRequestQueryAccLegerStartDate_withEndDate_withAccNumber_withCurrPage(
      const std::string& startDate, const std::string& endDate, const std::string& accNumber,
      const std::string& currPage);
  static std::string
  dataRequestQueryExchangeAccLedgerCurrencyFlag_withCurrency_withstartDate_withEndData_withAccNumber_withCurrPage(
      const std::string& currencyFlag, const std::string& currency, const std::string& startDate,
      const std::string& endDate, const std::string& accNumber, const std::string& currPage);
  static std::string dataRequestQuickQueryAccNumber(const std::string& accNumber);

  // ---- account management
  static std::string dataRequestAddAccountAccNo_withAccPwd(const std::string& accNo, const std::string& accPwd);
  // "&accNumber=" once per element, in order.
  static std::string dataRequestDelAccountAccNumber(const std::vector<std::string>& accNumbers);
  static std::string dataRequestSetAccaliasAccNumber_withAlias(const std::string& accNumber, const std::string& alias);
  static std::string dataRequestSetDefaultAccAccNumber(const std::string& accNumber);
  static std::string dataRequestReportLossAccNumber_withTradePwd(const std::string& accNumber,
                                                                 const std::string& tradePwd);
  static std::string dataRequestAccDetailsAccNumber(const std::string& accNumber);

  // ---- fixed and other deposits
  static std::string
  dataRequestCurrentToFixedTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp(
      const std::string& accNumber, const std::string& amount, const std::string& term, const std::string& keepFlag,
      const std::string& tradePwd, const std::string& savingRemark, const std::string& duplicateTimeStamp);
  static std::string dataRequestFixedRateQueryAccNumber_withIntrstKind_withTerm(const std::string& accNumber,
                                                                                const std::string& intrstKind,
                                                                                const std::string& term);
  static std::string dataRequestQueryFixedDepositAccNumber_withCurrPage(const std::string& accNumber,
                                                                        const std::string& currPage);
  static std::string
  dataRequestFixedDepositDrawAccNumber_withFixedAccNo_withAmount_withTradePwd_withBalance_withMaturity_withTerm_withDuplicateTimeStamp(
      const std::string& accNumber, const std::string& fixedAccNo, const std::string& amount,
      const std::string& tradePwd, const std::string& balance, const std::string& maturity, const std::string& term,
      const std::string& duplicateTimeStamp);
  static std::string dataRequestSavingPubDataAccNumber(const std::string& accNumber);
  static std::string
  dataRequestCurrentToDepositTransferAccNumber_withAmount_withTerm_withKeepFlag_withTradePwd_withSavingRemark_withDuplicateTimeStamp_withRate(
      const std::string& accNumber, const std::string& amount, const std::string& term, const std::string& keepFlag,
      const std::string& tradePwd, const std::string& savingRemark, const std::string& duplicateTimeStamp,
      const std::string& rate);
  static std::string dataRequestQueryFixedDepositAccNumber_withCurrPage_withDpstType(const std::string& accNumber,
                                                                                     const std::string& currPage,
                                                                                     const std::string& dpstType);
  static std::string
  dataRequestMaintainSavingSequenceNo_withAccNumber_withAmount_withOpenAmount_withTerm_withTradePwd_withDuplicateTimeStamp(
      const std::string& sequenceNo, const std::string& accNumber, const std::string& amount,
      const std::string& openAmount, const std::string& term, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);

  // ---- transfers and payees
  static std::string dataRequestInnerBankTransferOutAccNumber_withAmount_withAccName_withAccNo_withRemark(
      const std::string& outAccNumber, const std::string& amount, const std::string& accName, const std::string& accNo,
      const std::string& remark);
  static std::string
  dataRequestInnerBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withRemark_withSmsFlage_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& outAccNumber, const std::string& amount, const std::string& accNo, const std::string& accName,
      const std::string& remark, const std::string& smsFlag, const std::string& smsMobile, const std::string& checkCode,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryTransferFreeOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark(
      const std::string& outAccNumber, const std::string& amount, const std::string& accNo, const std::string& accName,
      const std::string& bankId, const std::string& remark);
  static std::string
  dataRequestOutBankTransferOutAccNumber_withAmount_withAccNo_withAccName_withBankId_withRemark_withAdInfo_withCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& outAccNumber, const std::string& amount, const std::string& accNo, const std::string& accName,
      const std::string& bankId, const std::string& remark, const std::string& adInfo, const std::string& checkCode,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryTransferResultSeqNo_withTransferDate(const std::string& seqNo,
                                                                          const std::string& transferDate);
  static std::string dataRequestQueryAccNoByMobileOutAccNumber_withAmount_withAccName_withAccMobile(
      const std::string& outAccNumber, const std::string& amount, const std::string& accName,
      const std::string& accMobile);
  static std::string
  dataRequestInnerMobileTransferOutAccName_withAmount_withAccName_withAccMobile_withRemark_withSmsFlag_withSmsMobile_withCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& outAccNumber, const std::string& amount, const std::string& accName,
      const std::string& accMobile, const std::string& remark, const std::string& smsFlag, const std::string& smsMobile,
      const std::string& checkCode, const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string
  datARequestInnerAccTransferOutAccNumber_withAmount_withAccNumber_withTradePwd_withDuplicateTimeStamp(
      const std::string& outAccNumber, const std::string& amount, const std::string& accNumber,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryTransferListAccNumber_withTransferType_withStartDate_withEndDate_withCurrPage(
      const std::string& accNumber, const std::string& transferType, const std::string& startDate,
      const std::string& endDate, const std::string& currPage);
  static std::string dataRequestQueryPayeePayeeType_withPayeeName_withPayeeAccNo_withCurrPage(
      const std::string& payeeType, const std::string& payeeName, const std::string& payeeAccNo,
      const std::string& currPage);
  static std::string dataRequestAddPayeePayeeType_withAccName_withAccNo_withBankId_withBankName(
      const std::string& payeeType, const std::string& accName, const std::string& accNo, const std::string& bankId,
      const std::string& bankName);
  static std::string dataRequestDelPayeeAccNo_withPayeeType(const std::string& accNo, const std::string& payeeType);

  // ---- fees
  static std::string dataRequestFeeLogListAccNumber_withStartDate_withEndDate_withCurrPage(const std::string& accNumber,
                                                                                           const std::string& startDate,
                                                                                           const std::string& endDate,
                                                                                           const std::string& currPage);
  static std::string dataRequestGetFeeTypeListTradeId();

  // ---- password and limit services
  // The query only when updateType is "1"; otherwise the bare path.
  static std::string dataRequestUpdateLoginPwdLoginPwd_withNewLoginPwd_withConfirmPwd_withUpdateType_withCheckCode(
      const std::string& loginPwd, const std::string& newLoginPwd, const std::string& confirmPwd,
      const std::string& updateType, const std::string& checkCode);
  // The query only when updateType is "1"; otherwise the bare path.
  static std::string dataRequestUpdateTradePwdTradePwd_withNewTradePwd_withConfirmPwd_withUpdateType_withCheckCode(
      const std::string& tradePwd, const std::string& newTradePwd, const std::string& confirmPwd,
      const std::string& updateType, const std::string& checkCode);
  static std::string dataRequestUpdateUserConfigTip(const std::string& tip);
  static std::string dataRequestOperateLogListStartDate_withEndDate_withCurrPage(const std::string& startDate,
                                                                                 const std::string& endDate,
                                                                                 const std::string& currPage);
  static std::string dataRequestDischargeMoBankTradePwd(const std::string& tradePwd);
  static std::string dataRequestUpdateLimitAmountPageSingleLimitAmount_withTotalLimitAmount(
      const std::string& singleLimitAmount, const std::string& totalLimitAmount);
  static std::string
  dataRequestUpdateLimitAmountSingleLimitAmount_withtTotalLimitAmount_withCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& singleLimitAmount, const std::string& totalLimitAmount, const std::string& checkCode,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);

  // ---- funds
  static std::string dataRequestQueryFundPubDataTradeId();
  static std::string dataRequestOpenFundProtocol();
  static std::string dataRequestValidationFundAccAccNumber_withCheckType_withIdentityType_withIdentityId(
      const std::string& accNumber, const std::string& checkType, const std::string& identityType,
      const std::string& identityId);
  static std::string
  dataRequestRegFundAccAddress_withZipCode_withTelNo_withMobile_withEmail_withProfession_withDegree_withEarning_withTradePwd_withDuplicateTimeStamp(
      const std::string& address, const std::string& zipCode, const std::string& telNo, const std::string& mobile,
      const std::string& email, const std::string& profession, const std::string& degree, const std::string& earning,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestDischargeFundAccTradePwd_withDuplicateTimeStamp(const std::string& tradePwd,
                                                                                const std::string& duplicateTimeStamp);
  static std::string dataRequestValidationFundAccountTaCode_withIdentityType_withIdentityId_withDuplicateTimeStamp(
      const std::string& taCode, const std::string& identityType, const std::string& identityId,
      const std::string& duplicateTimeStamp);
  static std::string
  dataRequestregFundAccountProxyName_withProxyIdType_withProxyIdNo_withTradePwd_withDuplicateTimeStamp(
      const std::string& proxyName, const std::string& proxyIdType, const std::string& proxyIdNo,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestDischargeFundAccountFundNo_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundNo, const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryFundCompTradeId();
  static std::string dataRequestQueryFundCodeTradeId();
  static std::string dataRequestQueryFundInfoTaCode_withInvestType_withCurrPage(const std::string& taCode,
                                                                                const std::string& investType22,
                                                                                const std::string& currPage);
  static std::string dataRequestQueryFundCardNoTradeId();
  static std::string dataRequestQueryFundAccountTaCode_withCurrPage(const std::string& tACode,
                                                                    const std::string& currPage);
  static std::string dataRequestQueryBuyFundInfoInvestAcType_withFundCode(const std::string& investAcType,
                                                                          const std::string& fundCode);
  static std::string dataRequestFundSubTimeCheckTradeId();
  static std::string dataRequestSubscribeFundFundCode_withAmount_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundCode, const std::string& amount, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);
  static std::string dataRequestCancelFundTrsFundJnlOld_withRemark_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundJnlOld, const std::string& remark, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryRedeemFundInfoFundCode_withCurrPage(const std::string& fundCode,
                                                                         const std::string& currPage);
  static std::string dataRequestRedeemFundFundCode_withSellShare_withLargeSellFlag_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundCode, const std::string& sellShare, const std::string& largeSellFlag,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestModifyFundMelonCuttingFundCode_withFundBonusType_withDuplicateTimeStamp(
      const std::string& fundCode, const std::string& fundBonusType, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryFundConsignCurrPage(const std::string& currPage);
  static std::string dataRequestQueryFundTrsHisFundCode_withBeginDate_withEndDate_withCurrPage(
      const std::string& fundCode, const std::string& beginDate, const std::string& endDate,
      const std::string& currPage);
  static std::string dataRequestQueryFundShareTaCode_withCurrPage(const std::string& taCode,
                                                                  const std::string& currPage);
  static std::string dataRequestQueryOpeningTimeRationFundFundCode(const std::string& fundCode);
  static std::string
  dataRequestApplyTimeRationFundFundCode_withFrqFixDay_withFrqFinalDate_withAmount_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundCode, const std::string& frqFixDay, const std::string& frqFinalDate,
      const std::string& amount, const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryTimeRationFundFundCode_withFundFrqNo_withCurrPage(const std::string& fundCode,
                                                                                       const std::string& fundFrqNo,
                                                                                       const std::string& currPage);
  static std::string
  dataRequestCancelTimeRationFundFundFrqNo_withFrqState_withModNote_withPauseDate_withBackDate_withTradePwd_withDuplicateTimeStamp(
      const std::string& fundFrqNo, const std::string& frqState, const std::string& modNote,
      const std::string& pauseDate, const std::string& backDate, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);
  static std::string dataRequestEvaluateClientRiskAnswer(const std::string& answer);
  static std::string dataRequestInvestigateClientRiskFundCode(const std::string& fundCode);
  static std::string interLinkageAddressEvaluateIndex();
  static std::string interLinkageAddressInvestMent();
  static std::string dataRequestQueryFundPriceFundCode_withFundName(const std::string& fundCode,
                                                                    const std::string& fundName);

  // ---- notice deposits
  static std::string dataRequestQueryNoticeDepositPubDataTradeId();
  static std::string dataRequestNoticeDepositRateQueryAccNumber_withTerm(const std::string& accNumber,
                                                                         const std::string& term);
  static std::string
  dataRequestOpenNoticeDepositAccNumber_withOperationNo_withAmount_withTradePwd_withDuplicateTimeStamp(
      const std::string& accNumber, const std::string& operationNo, const std::string& amount,
      const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryNoticeDepositAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                    const std::string& itemNo,
                                                                                    const std::string& currPage);
  static std::string dataRequestQueryCancleNoticeDepositAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                          const std::string& itemNo,
                                                                                          const std::string& currPage);
  static std::string
  dataRequestNoticeDepositNoticeAccNumber_withCtrlFlag_withSequenceNo_withDrawDate_withAmount_withTradePwd_withDuplicateTimeStamp_withOperationNo(
      const std::string& accNumber, const std::string& ctrlFlag, const std::string& sequenceNo,
      const std::string& drawDate, const std::string& amount, const std::string& tradePwd,
      const std::string& duplicateTimeStamp, const std::string& operationNo);
  static std::string dataRequestQueryNoticeDepositDrawAccNumber_withItemNo_withCurrPage(const std::string& accNumber,
                                                                                        const std::string& itemNo,
                                                                                        const std::string& currPage);
  static std::string dataRequestCheckNoticeDepositDpstBookNo_withSequenceNo_withCurrPage(const std::string& dpstBookNo,
                                                                                         const std::string& sequenceNo,
                                                                                         const std::string& currPage);
  static std::string
  dataRequestNoticeDepositDrawAccNumber_withItemNo_withSequenceNo_withAmount_withDrawDate_withTradePwd_withDuplicateTimeStamp_withAcBal_withFetchAddup(
      const std::string& accNumber, const std::string& itemNo, const std::string& sequenceNo, const std::string& amount,
      const std::string& drawDate, const std::string& tradePwd, const std::string& duplicateTimeStamp,
      const std::string& acBal, const std::string& fetchAddup);

  // ---- vouchers and product tools
  static std::string
  dataRequestSignedVoucherAccNumber_withVoucherChannel_withVoucherType_withAccName_withStartDate_withEndDate_withCurrPage(
      const std::string& accNumber, const std::string& voucherChannel, const std::string& voucherType,
      const std::string& accName, const std::string& startDate, const std::string& endDate,
      const std::string& currPage);
  static std::string dataRequestQuerySignedVoucherDetailMbsAccNumber_withSeqNo_withFransFlag(
      const std::string& accNumber, const std::string& seqNo, const std::string& transFlag);
  static std::string dataRequestQueryPrdPubDataTradeId();

  // ---- SMS settings
  static std::string dataRequestSmsSettingIndex();
  static std::string datARequestQuerySmsInfoAccNumber(const std::string& accNumber);
  static std::string dataRequestSmsSettingValidateSmsSettingFlag_withSmsMobileNo(const std::string& smsSettingFlag,
                                                                                 const std::string& smsMobileNo);
  static std::string dataRequestSmsSettingModifyIdentityId_withCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& identityId, const std::string& checkCode, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);

  // ---- portal pages and public data
  static std::string dataRequestQueryMerchantPubDataTradeId();
  static std::string dataRequestQueryMerchantListCategoryId_withArea_withMerchantName_withCurrPage(
      const std::string& categoryId, const std::string& area, const std::string& merchantName,
      const std::string& currPage);
  static std::string dataRequestQueryMerchantDetailID(const std::string& id);

  // ---- credit-card repayment
  static std::string dataRequestCreditCardValidateCreditCardNo_withUserName_withAccNumber_withAmount(
      const std::string& creditCardNo, const std::string& userName, const std::string& accNumber,
      const std::string& amount);
  static std::string dataRequestCreditCardTransferCheckCode_withTradePwd_withDuplicateTimeStamp(
      const std::string& checkCode, const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestQueryCreditCardTransSeqNo_withCurrPage(const std::string& seqNo,
                                                                       const std::string& currPage);
  static std::string datARequestCreditCardQueryPreTransferCreditCardNo_withSeqNo_withTransTime(
      const std::string& creditCardNo, const std::string& seqNo, const std::string& transTime);
  static std::string dataRequestQueryCreditCardTransferPayeeCurrPage(const std::string& currPage);
  static std::string dataRequestDelCreditCardTransferPayeeCreditCardNo(const std::string& creditCardNo);

  // ---- loans
  static std::string dataRequestQueryPerLoanAccNumber_withCurrPage(const std::string& accNumber,
                                                                   const std::string& currPage);
  static std::string dataRequestQueryDetailLoanAcNo(const std::string& loanAcNo);
  static std::string dataRequestQueryPerLoanDetailLoanAcNo_withBeginDate_withEndDate(const std::string& loanAcNo,
                                                                                     const std::string& beginDate,
                                                                                     const std::string& endDate);
  static std::string dataRequestQueryPerLoanReturnLoanAcNo_withBeginDate_withEndDate_withCurrPage(
      const std::string& loanAcNo, const std::string& beginDate, const std::string& endDate,
      const std::string& currPage);

  // ---- precious metals
  static std::string dataRequestNobleMetalWebViewPath();
  static std::string dataRequestNobleMetalClientRiskEvaluatePath();
  static std::string dataRequestNobleMetalGoldPubData(const std::string& tradeId);
  static std::string dataRequestNobleMetalMarketData(const std::string& tradeId);
  static std::string dataRequestNobleMetalMarketRiskScore(const std::string& tradeId);
  static std::string dataRequestNobleMetalBuy_withBsFlag_withGoldCurCode_withGoldTxAmount(
      const std::string& tradeId, const std::string& bsFlag, const std::string& goldCurCode,
      const std::string& goldTxAmount);
  static std::string dataRequestNobleMetalRealTimeTrs_withTradePwd_withDuplicateTimeStamp(
      const std::string& tradeId, const std::string& tradePwd, const std::string& duplicateTimeStamp);
  static std::string dataRequestNobleMetalAccount_withCurrPage(const std::string& tradeId, int currPage);
  static std::string dataRequestNobleMetalBargainSearch_withcurrPage_withStartDate_withEndDate_withGoldCurCode(
      const std::string& tradeId, int currPage, const std::string& startDate, const std::string& endDate,
      const std::string& goldCurCode);
  static std::string dataRequestNobleMetalSign_withAccNo_withPwd_withDuplicateTimeStamp(
      const std::string& tradeId, const std::string& accNo, const std::string& tradePwd,
      const std::string& duplicateTimeStamp);

 private:
  static std::string baseAddress();
  // The pattern's "%@" slots filled, in order, by the encoded texts (and
  // "%d" by the numbers).
  static std::string fill(std::string_view pattern, std::initializer_list<kit::Value> arguments);
  // "%@/page" with the base address.
  static std::string link(std::string_view pattern);
};
