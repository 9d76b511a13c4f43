#pragma once
// Record 0x16 holds an application id only; it has no value layout, no
// command sends it and replies don't carry it.
#include "loginsdk/PXLoginTLVBase.h"

class PXLoginTLV0x16 : public PXLoginTLVBase {
 public:
  explicit PXLoginTLV0x16(std::int16_t type) : PXLoginTLVBase(type) {}

  std::int16_t appID = 0;
};
