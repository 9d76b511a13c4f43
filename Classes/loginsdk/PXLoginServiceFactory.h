#pragma once
// Turns the client's service types into command objects with their wire
// command numbers:
//    2 online report (0,2)          36, 37, 38 the logins (2,6)
//   39, 40 captcha pictures (2,7)   41 jump token (2,9)
//   50 ticket refresh (3,2)         51 logout (3,3)
//   65..73 phone and SMS (4,1..9)   81, 84, 87, 88, 89 WeChat/QQ (5,1/4/7/8/9)
//   96, 97, 99 QR code (7,3/4/6)    98 back from the risk page (2,12)
//   177, 178 SMS login (11,1/2)
// and makes the login report (type 1) of a command. Stateless.
#include <cstdint>
#include <memory>

class PXLoginServiceBase;
class PXLoginTLVInfo;

class PXLoginServiceFactory {
 public:
  // A new command of the type on the request state; null for a type not
  // in the table.
  static std::shared_ptr<PXLoginServiceBase> serviceWithType_tlvInfo(std::int32_t serviceType,
                                                                     std::shared_ptr<PXLoginTLVInfo> tlvInfo);
  // A login report (PXLoginService0x0x1, type 1) carrying the reported
  // command's main and sub command.
  static std::shared_ptr<PXLoginServiceBase> loginReportServiceWithTLVInfo_cmd_subCmd(
      std::shared_ptr<PXLoginTLVInfo> tlvInfo, std::int16_t cmd, std::int16_t subCmd);
};
