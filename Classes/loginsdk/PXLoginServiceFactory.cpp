#include "loginsdk/PXLoginServiceFactory.h"

#include "loginsdk/PXLoginService0x0x1.h"
#include "loginsdk/PXLoginService0x0x2.h"
#include "loginsdk/PXLoginService0x2x4.h"
#include "loginsdk/PXLoginService0x2x5.h"
#include "loginsdk/PXLoginService0x2x6.h"
#include "loginsdk/PXLoginService0x2x7.h"
#include "loginsdk/PXLoginService0x2x8.h"
#include "loginsdk/PXLoginService0x2x9.h"
#include "loginsdk/PXLoginService0x2xc.h"
#include "loginsdk/PXLoginService0x3x2.h"
#include "loginsdk/PXLoginService0x3x3.h"
#include "loginsdk/PXLoginService0x4x1.h"
#include "loginsdk/PXLoginService0x4x2.h"
#include "loginsdk/PXLoginService0x4x3.h"
#include "loginsdk/PXLoginService0x4x4.h"
#include "loginsdk/PXLoginService0x4x5.h"
#include "loginsdk/PXLoginService0x4x6.h"
#include "loginsdk/PXLoginService0x4x7.h"
#include "loginsdk/PXLoginService0x4x8.h"
#include "loginsdk/PXLoginService0x4x9.h"
#include "loginsdk/PXLoginService0x5x1.h"
#include "loginsdk/PXLoginService0x5x4.h"
#include "loginsdk/PXLoginService0x5x7.h"
#include "loginsdk/PXLoginService0x5x8.h"
#include "loginsdk/PXLoginService0x5x9.h"
#include "loginsdk/PXLoginService0x7x3.h"
#include "loginsdk/PXLoginService0x7x4.h"
#include "loginsdk/PXLoginService0x7x6.h"
#include "loginsdk/PXLoginService0xbx1.h"
#include "loginsdk/PXLoginService0xbx2.h"

namespace {

template <class Command>
std::shared_ptr<PXLoginServiceBase> make(std::shared_ptr<PXLoginTLVInfo> tlvInfo, std::int16_t cmd, std::int16_t subCmd,
                                         std::int32_t serviceType) {
  return std::make_shared<Command>(std::move(tlvInfo), cmd, subCmd, serviceType);
}

}  // namespace

std::shared_ptr<PXLoginServiceBase> PXLoginServiceFactory::serviceWithType_tlvInfo(
    std::int32_t serviceType, std::shared_ptr<PXLoginTLVInfo> tlvInfo) {
  switch (serviceType) {
    case 2:
      return make<PXLoginService0x0x2>(tlvInfo, 0, 2, 2);
    case 36:
      return make<PXLoginService0x2x4>(tlvInfo, 2, 6, 36);
    case 37:
      return make<PXLoginService0x2x5>(tlvInfo, 2, 6, 37);
    case 38:
      return make<PXLoginService0x2x6>(tlvInfo, 2, 6, 38);
    case 39:
      return make<PXLoginService0x2x7>(tlvInfo, 2, 7, 39);
    case 40:
      return make<PXLoginService0x2x8>(tlvInfo, 2, 7, 40);
    case 41:
      return make<PXLoginService0x2x9>(tlvInfo, 2, 9, 41);
    case 50:
      return make<PXLoginService0x3x2>(tlvInfo, 3, 2, 50);
    case 51:
      return make<PXLoginService0x3x3>(tlvInfo, 3, 3, 51);
    case 65:
      return make<PXLoginService0x4x1>(tlvInfo, 4, 1, 65);
    case 66:
      return make<PXLoginService0x4x2>(tlvInfo, 4, 2, 66);
    case 67:
      return make<PXLoginService0x4x3>(tlvInfo, 4, 3, 67);
    case 68:
      return make<PXLoginService0x4x4>(tlvInfo, 4, 4, 68);
    case 69:
      return make<PXLoginService0x4x5>(tlvInfo, 4, 5, 69);
    case 70:
      return make<PXLoginService0x4x6>(tlvInfo, 4, 6, 70);
    case 71:
      return make<PXLoginService0x4x7>(tlvInfo, 4, 7, 71);
    case 72:
      return make<PXLoginService0x4x8>(tlvInfo, 4, 8, 72);
    case 73:
      return make<PXLoginService0x4x9>(tlvInfo, 4, 9, 73);
    case 81:
      return make<PXLoginService0x5x1>(tlvInfo, 5, 1, 81);
    case 84:
      return make<PXLoginService0x5x4>(tlvInfo, 5, 4, 84);
    case 87:
      return make<PXLoginService0x5x7>(tlvInfo, 5, 7, 87);
    case 88:
      return make<PXLoginService0x5x8>(tlvInfo, 5, 8, 88);
    case 89:
      return make<PXLoginService0x5x9>(tlvInfo, 5, 9, 89);
    case 96:
      return make<PXLoginService0x7x3>(tlvInfo, 7, 3, 96);
    case 97:
      return make<PXLoginService0x7x4>(tlvInfo, 7, 4, 97);
    case 98:
      return make<PXLoginService0x2xc>(tlvInfo, 2, 12, 98);
    case 99:
      return make<PXLoginService0x7x6>(tlvInfo, 7, 6, 99);
    case 177:
      return make<PXLoginService0xbx1>(tlvInfo, 11, 1, 177);
    case 178:
      return make<PXLoginService0xbx2>(tlvInfo, 11, 2, 178);
    default:
      return nullptr;
  }
}

std::shared_ptr<PXLoginServiceBase> PXLoginServiceFactory::loginReportServiceWithTLVInfo_cmd_subCmd(
    std::shared_ptr<PXLoginTLVInfo> tlvInfo, std::int16_t cmd, std::int16_t subCmd) {
  return make<PXLoginService0x0x1>(std::move(tlvInfo), cmd, subCmd, 1);
}
