#include "loginsdk/PXLoginTLVFactory.h"

#include "loginsdk/PXLoginTLV0x10.h"
#include "loginsdk/PXLoginTLV0x11.h"
#include "loginsdk/PXLoginTLV0x12.h"
#include "loginsdk/PXLoginTLV0x13.h"
#include "loginsdk/PXLoginTLV0x14.h"
#include "loginsdk/PXLoginTLV0x15.h"
#include "loginsdk/PXLoginTLV0x16.h"
#include "loginsdk/PXLoginTLV0x17.h"
#include "loginsdk/PXLoginTLV0x18.h"
#include "loginsdk/PXLoginTLV0x19.h"
#include "loginsdk/PXLoginTLV0x1a.h"
#include "loginsdk/PXLoginTLV0x1b.h"
#include "loginsdk/PXLoginTLV0x1c.h"
#include "loginsdk/PXLoginTLV0x1d.h"
#include "loginsdk/PXLoginTLV0x1e.h"
#include "loginsdk/PXLoginTLV0x2.h"
#include "loginsdk/PXLoginTLV0x20.h"
#include "loginsdk/PXLoginTLV0x21.h"
#include "loginsdk/PXLoginTLV0x22.h"
#include "loginsdk/PXLoginTLV0x24.h"
#include "loginsdk/PXLoginTLV0x26.h"
#include "loginsdk/PXLoginTLV0x3.h"
#include "loginsdk/PXLoginTLV0x32.h"
#include "loginsdk/PXLoginTLV0x4.h"
#include "loginsdk/PXLoginTLV0x8.h"
#include "loginsdk/PXLoginTLV0xa.h"
#include "loginsdk/PXLoginTLV0xe.h"
#include "loginsdk/PXLoginTLV0xf.h"
#include "loginsdk/PXLoginTLVHeader.h"

std::unique_ptr<PXLoginTLVHeader> PXLoginTLVFactory::tlvHeader() { return std::make_unique<PXLoginTLVHeader>(); }

std::unique_ptr<PXLoginTLVBase> PXLoginTLVFactory::tlvWithType(std::int16_t type) {
  switch (type) {
    case 0x2:
      return std::make_unique<PXLoginTLV0x2>(type);
    case 0x3:
      return std::make_unique<PXLoginTLV0x3>(type);
    case 0x4:
      return std::make_unique<PXLoginTLV0x4>(type);
    case 0x8:
      return std::make_unique<PXLoginTLV0x8>(type);
    case 0xa:
      return std::make_unique<PXLoginTLV0xa>(type);
    case 0xe:
      return std::make_unique<PXLoginTLV0xe>(type);
    case 0xf:
      return std::make_unique<PXLoginTLV0xf>(type);
    case 0x10:
      return std::make_unique<PXLoginTLV0x10>(type);
    case 0x11:
      return std::make_unique<PXLoginTLV0x11>(type);
    case 0x12:
      return std::make_unique<PXLoginTLV0x12>(type);
    case 0x13:
      return std::make_unique<PXLoginTLV0x13>(type);
    case 0x14:
      return std::make_unique<PXLoginTLV0x14>(type);
    case 0x15:
      return std::make_unique<PXLoginTLV0x15>(type);
    case 0x16:
      return std::make_unique<PXLoginTLV0x16>(type);
    case 0x17:
      return std::make_unique<PXLoginTLV0x17>(type);
    case 0x18:
      return std::make_unique<PXLoginTLV0x18>(type);
    case 0x19:
      return std::make_unique<PXLoginTLV0x19>(type);
    case 0x1a:
      return std::make_unique<PXLoginTLV0x1a>(type);
    case 0x1b:
      return std::make_unique<PXLoginTLV0x1b>(type);
    case 0x1c:
      return std::make_unique<PXLoginTLV0x1c>(type);
    case 0x1d:
      return std::make_unique<PXLoginTLV0x1d>(type);
    case 0x1e:
      return std::make_unique<PXLoginTLV0x1e>(type);
    case 0x20:
      return std::make_unique<PXLoginTLV0x20>(type);
    case 0x21:
      return std::make_unique<PXLoginTLV0x21>(type);
    case 0x22:
      return std::make_unique<PXLoginTLV0x22>(type);
    case 0x24:
      return std::make_unique<PXLoginTLV0x24>(type);
    case 0x26:
      return std::make_unique<PXLoginTLV0x26>(type);
    case 0x32:
      return std::make_unique<PXLoginTLV0x32>(type);
    default:
      return nullptr;
  }
}
