#pragma once
// What the app asked the phone's other applications to do, as the screen
// dump's closing lines: "call NUMBER" for every telephone address it
// opened, "sms ..." and "mail ..." for the messaging and mail addresses it
// opened and for the composers it shows, with their fields. Main thread only.
#include <string>

class HandOffs {
 public:
  // One line each, "" when the app asked for none.
  static std::string lines();
};
