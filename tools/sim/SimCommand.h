#pragma once
// One line of the simulator's command language, parsed and checked before
// anything runs, so a script with a typo fails at that step with a reason
// and the application is not touched.
//
//   screen | tap TEXT | tag N | type TEXT | clear | back | pop | tab N|TITLE
//   open CLASS [JSON] | refresh [up] [TAG] | scroll DX DY [TAG]
//   swipe TEXT|tag N left|right|up|down | drag X,Y X,Y ... [SECONDS]
//   pick COMPONENT ROW|"TEXT" | photos DIR | photo N
//   alert BUTTON | wait SECONDS | network none|wifi|cellular|2g|3g|4g
//   push JSON | push-tap JSON | message JSON | draw N,N,...
//   background | foreground | away SECONDS | shot FILE
//   fail MESSAGE status N|drop|errorcode N [TEXT]|logout TEXT | reply MESSAGE FILE [status N]
//   hold MESSAGE | release MESSAGE | delay MESSAGE SECONDS | log [all]
//   unbind shopping|wallet
//   map LAT LNG | beacon MAJOR MINOR RSSI | heading DEGREES
//   board collapse|countdown [SECONDS]|forever|strip
//   servers | help | quit
//
// TEXT is the rest of the line; put it in double quotes to keep spaces at
// its ends. Blank lines and lines starting with "#" are no command.
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "net/Reachability.h"
#include "testing/UiDriver.h"
#include "ui/Geometry.h"

struct SimCommand {
  enum class Kind {
    Nothing,  // blank or comment
    Screen,
    Tap,
    Tag,
    Type,
    Back,
    Pop,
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
    Clear,
    Return,
    Open,
    Swipe,
    Drag,
    Pick,
    Photos,
    Photo,
    Scan,
    Fail,
    ReplyWith,
    Hold,
    Release,
    Delay,
    Log,
    Unbind,
    Map,
    Beacon,
    Heading,
    Shake,
    Board,
  };
  enum class Fault { Status, Drop, ErrorCode, Logout };

  Kind kind = Kind::Nothing;
  // tap, type, alert, shot, tab by title, open's class, swipe's and pick's
  // text, photos' folder, scan's picture, reply's file, fail's error or logout text
  std::string text;
  // tag, tab by index, the tag of refresh/scroll/swipe, pick's component,
  // photo's number, fail's status or error code, reply's status, board's countdown
  std::optional<int> number;
  std::optional<long> row;         // pick by row
  std::string message;             // fail, reply, hold, release, delay: the message name; unbind: the account
  Fault fault = Fault::Status;
  double seconds = 0;              // wait, away, delay, drag
  kit::Point offset;               // scroll
  double latitude = 0, longitude = 0;  // map: the device's GPS position
  int major = 0, minor = 0, rssi = 0;  // beacon: one of the deployed beacons and its strength (dBm)
  double degrees = 0;                  // heading: degrees from magnetic north
  kit::NetworkStatus network = kit::NetworkStatus::ReachableViaWiFi;
  kit::Value payload;              // push, push-tap, message, open's keys
  std::vector<int> nodes;          // draw: gesture-grid nodes 0 to 8 in order
  std::vector<kit::Point> points;  // drag: window points
  kit::testing::SwipeDirection direction = kit::testing::SwipeDirection::Left;
  bool all = false;                // log all
  bool up = false;                 // refresh up: the load-more footer
  std::string board;               // board: collapse, countdown, forever or strip

  // Whether the command acts on the application (and so lets a moment
  // pass and prints the screen afterwards).
  bool actsOnApp() const;
};

// False with the reason in error when the line is not a command.
bool parseSimCommand(const std::string& line, SimCommand& command, std::string& error);

// The command list, for help.
const char* simCommandHelp();
