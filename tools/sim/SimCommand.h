#pragma once
// One line of the simulator's command language, parsed and checked before
// anything runs, so a script with a typo fails at that step with a reason
// and the application is not touched.
//
//   screen | tap TEXT | tag N | type TEXT | back | tab N|TITLE
//   refresh [TAG] | scroll DX DY [TAG] | alert BUTTON | wait SECONDS
//   network none|wifi|cellular|2g|3g|4g | push JSON | push-tap JSON
//   message JSON | draw N,N,... | background | foreground | away SECONDS | shot FILE
//   servers | help | quit
//
// TEXT is the rest of the line; put it in double quotes to keep spaces at
// its ends. Blank lines and lines starting with "#" are no command.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "net/Reachability.h"
#include "ui/Geometry.h"

struct SimCommand {
  enum class Kind {
    Nothing,  // blank or comment
    Screen,
    Tap,
    Tag,
    Type,
    Back,
    Tab,
    Refresh,
    Scroll,
    Alert,
    Wait,
    Network,
    Push,
    PushTap,
    Message,
    Draw,
    Background,
    Foreground,
    Away,
    Shot,
    Servers,
    Help,
    Quit,
  };

  Kind kind = Kind::Nothing;
  std::string text;                // tap, type, alert, shot, tab by title
  std::optional<int> number;       // tag, tab by index, the tag of refresh/scroll
  double seconds = 0;              // wait, away
  kit::Point offset;               // scroll
  kit::NetworkStatus network = kit::NetworkStatus::ReachableViaWiFi;
  kit::Value payload;              // push, push-tap, message
  std::vector<int> nodes;          // draw: gesture-grid nodes 0 to 8 in order

  // Whether the command acts on the application (and so lets a moment
  // pass and prints the screen afterwards).
  bool actsOnApp() const;
};

// False with the reason in error when the line is not a command.
bool parseSimCommand(const std::string& line, SimCommand& command, std::string& error);

// The command list, for help.
const char* simCommandHelp();
