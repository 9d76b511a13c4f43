#pragma once
// One load of the record an approval screen shows (a time line, a person
// card): the loading toast on the screen, the failure, empty-reply and
// refusal toasts on the key window, and the reply handed on when usable.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"

namespace kit {
class ViewController;
}

class BLRecordLoad {
 public:
  struct Texts {
    const char* failed;      // no answer
    const char* emptyReply;  // an answer without content
  };
  using Accepted = std::function<void(const kit::Value& reply)>;

  static void start(const std::shared_ptr<kit::ViewController>& screen, const std::string& message,
                    const kit::Value& body, Texts texts, Accepted accepted);
};
