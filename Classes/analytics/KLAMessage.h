#pragma once
// The report envelope around a chunk of rows: the device facts, the network
// kind at the moment it is made, and the rows under "bodys". Facts that are
// missing leave their key out. A plain value.
#include "foundation/Value.h"

class KLAMessage {
 public:
  KLAMessage();

  // Puts the array of row objects under "bodys".
  void setBody(const kit::Value& rows);
  const kit::Value& messageDict() const { return messageDict_; }

 private:
  kit::Value messageDict_;
};
