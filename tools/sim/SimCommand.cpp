/*
 * Turns one typed line into a SimCommand, or into an error text for the person typing.
 * parseSimCommand trims the line, finds the Kind by its first word and passes the rest to
 * parseArguments, which checks it and fills the fields that kind uses. The small parsers above it
 * answer nullopt or false for malformed input, and parseArguments turns that into a usage line.
 * Nothing is carried out here: actsOnApp just sorts the kinds, and simCommandHelp returns fixed
 * text.
 */
#include "tools/sim/SimCommand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

namespace {

using Kind = SimCommand::Kind;

// A function-local static is built on the first call, so the table does not depend on the order in
// which globals are initialised. Two words may share a kind, as "quit" and "exit" do. Names are
// case-sensitive.
const std::map<std::string, Kind>& kindsByName() {
  static const std::map<std::string, Kind> kinds = {
      {"screen", Kind::Screen},   {"tap", Kind::Tap},         {"tag", Kind::Tag},
      {"type", Kind::Type},       {"back", Kind::Back},       {"pop", Kind::Pop},       {"tab", Kind::Tab},
      {"refresh", Kind::Refresh}, {"scroll", Kind::Scroll},   {"alert", Kind::Alert},
      {"wait", Kind::Wait},       {"network", Kind::Network}, {"push", Kind::Push},
      {"push-tap", Kind::PushTap}, {"message", Kind::Message}, {"draw", Kind::Draw}, {"background", Kind::Background},
      {"foreground", Kind::Foreground}, {"away", Kind::Away}, {"shot", Kind::Shot},
      {"servers", Kind::Servers}, {"help", Kind::Help},       {"quit", Kind::Quit},
      {"exit", Kind::Quit},       {"clear", Kind::Clear},     {"return", Kind::Return},     {"open", Kind::Open},
      {"swipe", Kind::Swipe},     {"drag", Kind::Drag},       {"pick", Kind::Pick},
      {"photos", Kind::Photos},   {"photo", Kind::Photo},     {"scan", Kind::Scan},
      {"fail", Kind::Fail},
      {"reply", Kind::ReplyWith}, {"hold", Kind::Hold},       {"release", Kind::Release},
      {"delay", Kind::Delay},     {"log", Kind::Log},       {"map", Kind::Map},
      {"unbind", Kind::Unbind},
      {"beacon", Kind::Beacon},   {"heading", Kind::Heading},
      {"shake", Kind::Shake},     {"board", Kind::Board},
  };
  return kinds;
}

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  // Blank input has to leave here, because substr with a start of npos would throw.
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

// A text argument: the rest of the line, without the quotes around it; in
// quotes "\n" is a line break (a label of two lines).
std::string textArgument(const std::string& rest) {
  // The size check keeps a lone quote, which is both front and back, from reaching size() - 2 and
  // wrapping. Text quoted on one side only is returned with its quote.
  if (rest.size() < 2 || rest.front() != '"' || rest.back() != '"') return rest;
  std::string text = rest.substr(1, rest.size() - 2);
  // Each replacement shrinks two characters to one, so the search resumes just after the new line
  // break. Unquoted text never gets here and keeps its backslashes.
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

// Quotes do not group words here, so commands whose text may contain spaces work from the whole
// rest of the line instead.
std::vector<std::string> words(const std::string& rest) {
  std::istringstream in(rest);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::optional<int> integer(const std::string& word) {
  int value = 0;
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // The whole word must be digits with an optional minus: "12a" stops early at ptr, "+5" is not
  // accepted by from_chars, and a number too large for int sets ec.
  if (ec != std::errc() || ptr != end || word.empty()) return std::nullopt;
  return value;
}

std::optional<double> decimal(const std::string& word) {
  if (word.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // strtod also accepts "inf" and "nan", and turns "1e999" into infinity; isfinite refuses all
  // three. The end check refuses trailing text such as "5s".
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<kit::NetworkStatus> networkNamed(const std::string& name) {
  static const std::map<std::string, kit::NetworkStatus> kinds = {
      {"none", kit::NetworkStatus::NotReachable},     {"wifi", kit::NetworkStatus::ReachableViaWiFi},
      {"cellular", kit::NetworkStatus::ReachableViaWWAN}, {"2g", kit::NetworkStatus::ReachableVia2G},
      {"3g", kit::NetworkStatus::ReachableVia3G},     {"4g", kit::NetworkStatus::ReachableVia4G},
  };
  auto it = kinds.find(name);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}

// The first word and the rest of the line after it.
std::pair<std::string, std::string> firstWord(const std::string& rest) {
  // Expects text without leading blanks, since a blank at the front would give an empty first
  // word. The remainder is trimmed for that reason, so that calls can be chained, as parseFault
  // does.
  const auto space = rest.find_first_of(" \t");
  if (space == std::string::npos) return {rest, ""};
  return {rest.substr(0, space), trim(rest.substr(space))};
}

std::optional<kit::testing::SwipeDirection> directionNamed(const std::string& name) {
  using D = kit::testing::SwipeDirection;
  if (name == "left") return D::Left;
  if (name == "right") return D::Right;
  if (name == "up") return D::Up;
  if (name == "down") return D::Down;
  return std::nullopt;
}

std::optional<kit::Point> pointOf(const std::string& word) {
  const auto comma = word.find(',');
  if (comma == std::string::npos) return std::nullopt;
  // Splits at the first comma, so "10,20" gives x 10 and y 20, while "1,2,3" fails because "2,3"
  // is not a number.
  auto x = decimal(word.substr(0, comma)), y = decimal(word.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return kit::Point{*x, *y};
}

// The direction is taken from the end of the line so that the text may contain spaces unquoted:
// "Sign in left" swipes the view showing "Sign in" to the left.
bool parseSwipe(SimCommand& c, const std::string& rest) {
  const auto at = rest.find_last_of(" \t");
  if (at == std::string::npos) return false;
  auto direction = directionNamed(rest.substr(at + 1));
  const std::string target = trim(rest.substr(0, at));
  if (!direction || target.empty()) return false;
  c.direction = *direction;
  // An unquoted first word "tag" always means a tag number. To swipe a view whose text begins with
  // that word, quote it: in "\"tag 7\" left" the first word includes the quote and does not match.
  if (auto [word, tail] = firstWord(target); word == "tag") {
    c.number = integer(tail);
    return c.number.has_value();
  }
  c.text = textArgument(target);
  return !c.text.empty();
}

bool parseDrag(SimCommand& c, const std::vector<std::string>& w) {
  std::size_t n = w.size();
  // A duration is looked for just when two points can still precede it. "0,0 0,100 2" gives two
  // points over 2 seconds; in "0,0 5" the 5 is read as a point and refused.
  if (n >= 3) {
    // The comma test keeps a last point from being taken for a duration where the C locale uses a
    // decimal comma and strtod would read "10,20" as one number.
    if (auto s = decimal(w.back()); s && w.back().find(',') == std::string::npos) {
      if (*s < 0) return false;
      c.seconds = *s;
      --n;
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    auto p = pointOf(w[i]);
    if (!p) return false;
    c.points.push_back(*p);
  }
  // One point gives no path to move along, so at least two are required.
  return c.points.size() >= 2;
}

// Peels the line word by word: "LOGIN errorcode 42 Try later" gives message LOGIN, kind errorcode,
// number 42 and text "Try later". An unknown kind, or none, falls through to false.
bool parseFault(SimCommand& c, const std::string& rest) {
  auto [message, tail] = firstWord(rest);
  auto [kind, argument] = firstWord(tail);
  if (message.empty()) return false;
  c.message = message;
  if (kind == "drop") {
    c.fault = SimCommand::Fault::Drop;
    return argument.empty();
  }
  if (kind == "status" || kind == "errorcode") {
    auto [number, text] = firstWord(argument);
    c.number = integer(number);
    c.fault = kind == "status" ? SimCommand::Fault::Status : SimCommand::Fault::ErrorCode;
    // A status must lie in the HTTP range 100 to 599, while an error code may be any int. The
    // number is tested first because the range check dereferences it.
    if (!c.number || (kind == "status" && (*c.number < 100 || *c.number > 599))) return false;
    c.text = textArgument(text);
    // The text is optional for an error code, but a status takes none, so "status 500 oops" is
    // refused.
    return kind == "errorcode" || text.empty();
  }
  if (kind == "logout") {
    c.fault = SimCommand::Fault::Logout;
    c.text = textArgument(argument);
    return !c.text.empty();
  }
  return false;
}

// On false, error holds the message to print and c may be partly filled, so callers must not use
// it. Commands with a fixed number of words read w; those taking free text or JSON read rest,
// which keeps the inner spaces.
bool parseArguments(SimCommand& c, const std::string& rest, std::string& error) {
  auto need = [&](bool ok, const char* usage) {
    if (!ok) error = std::string("usage: ") + usage;
    return ok;
  };
  const auto w = words(rest);
  switch (c.kind) {
    case Kind::Nothing:
    case Kind::Screen:
    case Kind::Back:
    case Kind::Pop:
    case Kind::Background:
    case Kind::Foreground:
    case Kind::Servers:
    case Kind::Help:
    case Kind::Quit:
    case Kind::Clear:
    case Kind::Return:
    case Kind::Shake:
      // Words after these commands are ignored rather than refused: "back now" is the same as
      // "back".
      return true;
    case Kind::Log:
      c.all = rest == "all";
      return need(rest.empty() || c.all, "log [all]");
    case Kind::Open: {
      auto [name, json] = firstWord(rest);
      if (name.empty()) return need(false, "open CLASS [JSON]");
      c.text = name;
      // With no JSON given, the payload is an empty dictionary, so whoever reads it can treat it
      // as one in either case.
      c.payload = kit::Value::dictionary();
      if (json.empty()) return true;
      std::string why;
      c.payload = kit::Value::fromJSON(json, &why);
      // Valid JSON is not enough: "[1,2]" parses but has no keys to set, so it is refused as well.
      if (!c.payload.isDictionary()) {
        error = "the keys to set are not a JSON object" + (why.empty() ? std::string() : ": " + why);
        return false;
      }
      return true;
    }
    case Kind::Swipe:
      return need(parseSwipe(c, rest), "swipe TEXT|tag N left|right|up|down");
    case Kind::Drag:
      return need(parseDrag(c, w), "drag X,Y X,Y ... [SECONDS]");
    case Kind::Pick: {
      auto [component, target] = firstWord(rest);
      c.number = integer(component);
      if (!c.number || *c.number < 0 || target.empty()) return need(false, "pick COMPONENT ROW|\"TEXT\"");
      // Quotes decide how digits are read: 3 is the row with index 3, "3" in quotes is the row
      // titled 3. Unquoted text that is not an integer is taken as a title.
      const bool quoted = target.size() >= 2 && target.front() == '"' && target.back() == '"';
      if (auto row = quoted ? std::nullopt : integer(target)) {
        if (*row < 0) return need(false, "pick COMPONENT ROW|\"TEXT\" (rows from 0)");
        c.row = *row;
      } else {
        c.text = textArgument(target);
      }
      return true;
    }
    case Kind::Board: {
      constexpr const char* usage = "board collapse|countdown [SECONDS]|forever|strip";
      if (w.empty() || (w[0] != "collapse" && w[0] != "countdown" && w[0] != "forever" && w[0] != "strip"))
        return need(false, usage);
      c.board = w[0];
      if (w.size() == 1) return true;
      // A second word is meaningful for countdown alone. "forever 5" or a third word leaves the
      // number empty, and the check below then refuses the line.
      c.number = w.size() == 2 && w[0] == "countdown" ? integer(w[1]) : std::nullopt;
      return need(c.number && *c.number >= 0, usage);
    }
    case Kind::Photos:
      c.text = textArgument(rest);
      return need(!c.text.empty(), "photos DIR");
    case Kind::Scan:
      c.text = textArgument(rest);
      return need(!c.text.empty(), "scan FILE");
    case Kind::Photo:
      c.number = w.size() == 1 ? integer(w[0]) : std::nullopt;
      return need(c.number && *c.number >= 1, "photo N (from 1)");
    case Kind::Fail:
      return need(parseFault(c, rest), "fail MESSAGE status N|drop|errorcode N [TEXT]|logout TEXT");
    case Kind::ReplyWith: {
      auto [message, file] = firstWord(rest);
      // "... status N" at the end: the file comes with that HTTP status.
      if (w.size() >= 4 && w[w.size() - 2] == "status") {
        // The ending counts from four words on, so the file name may contain spaces: "LOGIN my
        // page.json status 404" gives 404 and "my page.json". With three words, as in "LOGIN
        // status 404", the rest is taken as a file name.
        c.number = integer(w.back());
        if (!c.number || *c.number < 100 || *c.number > 599) return need(false, "reply MESSAGE FILE [status N]");
        // rfind cuts at the last "status", so one inside the file's own name survives:
        // "status.json status 404" leaves "status.json".
        file = trim(file.substr(0, file.rfind("status")));
      }
      c.message = message;
      c.text = textArgument(file);
      return need(!c.message.empty() && !c.text.empty(), "reply MESSAGE FILE [status N]");
    }
    case Kind::Hold:
    case Kind::Release:
      // Exactly one word is accepted; anything else leaves the message empty, which the next line
      // refuses.
      c.message = w.size() == 1 ? w[0] : "";
      return need(!c.message.empty(), c.kind == Kind::Hold ? "hold MESSAGE" : "release MESSAGE");
    case Kind::Unbind:
      c.message = w.size() == 1 && (w[0] == "shopping" || w[0] == "wallet") ? w[0] : "";
      return need(!c.message.empty(), "unbind shopping|wallet");
    case Kind::Delay: {
      // The word count is checked before w[0] and w[1] are touched. A delay of 0 is allowed, a
      // negative one is not.
      auto s = w.size() == 2 ? decimal(w[1]) : std::nullopt;
      if (!s || *s < 0) return need(false, "delay MESSAGE SECONDS");
      c.message = w[0];
      c.seconds = *s;
      return true;
    }
    case Kind::Tap:
    case Kind::Type:
    case Kind::Alert:
    case Kind::Shot:
      c.text = textArgument(rest);
      return need(!c.text.empty(), c.kind == Kind::Tap     ? "tap TEXT"
                                   : c.kind == Kind::Type  ? "type TEXT"
                                   : c.kind == Kind::Alert ? "alert BUTTON"
                                                           : "shot FILE");
    case Kind::Tag:
      c.number = w.size() == 1 ? integer(w[0]) : std::nullopt;
      return need(c.number.has_value(), "tag N");
    case Kind::Tab:
      if (rest.empty()) return need(false, "tab N|TITLE");
      // A bare integer is always an index, so a tab whose title is a number has to be quoted:
      // "\"3\"" is no integer and becomes the title 3.
      c.number = integer(rest);
      if (c.number && *c.number < 0) return need(false, "tab N|TITLE (N from 0)");
      if (!c.number) c.text = textArgument(rest);
      return true;
    case Kind::Refresh: {
      std::size_t at = 0;
      if (!w.empty() && w[0] == "up") {
        c.up = true;
        at = 1;
      }
      // Here at is the number of words used so far, so the same two checks serve both forms: "up
      // 12" has at 1 and reads w[1], "12" has at 0 and reads w[0]. No tag leaves the number empty.
      if (w.size() == at) return true;
      c.number = w.size() == at + 1 ? integer(w[at]) : std::nullopt;
      return need(c.number.has_value(), "refresh [up] [TAG]");
    }
    case Kind::Scroll: {
      std::optional<double> dx = w.size() >= 2 ? decimal(w[0]) : std::nullopt;
      std::optional<double> dy = w.size() >= 2 ? decimal(w[1]) : std::nullopt;
      if (w.size() == 3) c.number = integer(w[2]);
      // The tag is optional but must be right when present: "0 200" is accepted without one, "0
      // 200 x" is refused rather than scrolled without its tag.
      if (!dx || !dy || w.size() > 3 || (w.size() == 3 && !c.number)) return need(false, "scroll DX DY [TAG]");
      c.offset = {*dx, *dy};
      return true;
    }
    case Kind::Wait:
    case Kind::Away: {
      auto s = w.size() == 1 ? decimal(w[0]) : std::nullopt;
      if (!s || *s < 0) return need(false, c.kind == Kind::Wait ? "wait SECONDS" : "away SECONDS");
      c.seconds = *s;
      return true;
    }
    case Kind::Map: {
      auto lat = w.size() == 2 ? decimal(w[0]) : std::nullopt;
      auto lng = w.size() == 2 ? decimal(w[1]) : std::nullopt;
      // Both limits are inclusive, so the poles and the 180th meridian are accepted. The empty
      // checks come first because the comparisons dereference the values.
      if (!lat || !lng || std::fabs(*lat) > 90 || std::fabs(*lng) > 180) return need(false, "map LAT LNG");
      c.latitude = *lat;
      c.longitude = *lng;
      return true;
    }
    case Kind::Beacon: {
      auto major = w.size() == 3 ? integer(w[0]) : std::nullopt;
      auto minor = w.size() == 3 ? integer(w[1]) : std::nullopt;
      auto rssi = w.size() == 3 ? integer(w[2]) : std::nullopt;
      // Major and minor are unsigned 16-bit numbers in a beacon's advertisement, hence 65535 as
      // the top. An empty optional also fails, which covers a wrong word count.
      const auto inId = [](std::optional<int> v) { return v && *v >= 0 && *v <= 65535; };
      if (!inId(major) || !inId(minor) || !rssi || *rssi > 0 || *rssi < -127)
        return need(false, "beacon MAJOR MINOR RSSI (0-65535, 0-65535, -127 to 0 dBm)");
      c.major = *major;
      c.minor = *minor;
      c.rssi = *rssi;
      return true;
    }
    case Kind::Heading: {
      auto degrees = w.size() == 1 ? decimal(w[0]) : std::nullopt;
      // 360 is refused because it is the same heading as 0; 359.9 is the kind of value that still
      // passes.
      if (!degrees || *degrees < 0 || *degrees >= 360) return need(false, "heading DEGREES (0 to under 360)");
      c.degrees = *degrees;
      return true;
    }
    case Kind::Network: {
      auto kind = w.size() == 1 ? networkNamed(w[0]) : std::nullopt;
      if (!kind) return need(false, "network none|wifi|cellular|2g|3g|4g");
      c.network = *kind;
      return true;
    }
    case Kind::Draw: {
      // "0,1,2,5": the nodes of the gesture grid, 0 to 8 row by row.
      std::istringstream list(rest);
      // Items are trimmed, so "0, 1" works. An empty item between commas fails as a non-integer,
      // but a single trailing comma is tolerated because getline yields nothing after it. Order
      // and repeats are kept as typed.
      for (std::string item; std::getline(list, item, ',');) {
        auto node = integer(trim(item));
        if (!node || *node < 0 || *node > 8) return need(false, "draw N,N,... (nodes 0 to 8)");
        c.nodes.push_back(*node);
      }
      return need(!c.nodes.empty(), "draw N,N,... (nodes 0 to 8)");
    }
    case Kind::Push:
    case Kind::PushTap:
    case Kind::Message: {
      std::string why;
      // The whole rest goes to the JSON parser, since splitting into words would lose spaces
      // inside strings. An empty rest must fail as well, as there is no default payload here.
      c.payload = kit::Value::fromJSON(rest, &why);
      if (!c.payload.isDictionary()) {
        error = "the payload is not a JSON object" + (why.empty() ? std::string() : ": " + why);
        return false;
      }
      return true;
    }
  }
  return true;
}

}  // namespace

// Kinds that look at things, or arrange something for a later reply, answer false. Release is not
// among them although hold and delay are, since it lets a reply through to the app now. A new kind
// counts as acting on the app until it is listed here.
bool SimCommand::actsOnApp() const {
  switch (kind) {
    case Kind::Nothing:
    case Kind::Screen:
    case Kind::Shot:
    case Kind::Servers:
    case Kind::Help:
    case Kind::Quit:
    case Kind::Photos:
    case Kind::Fail:
    case Kind::ReplyWith:
    case Kind::Hold:
    case Kind::Delay:
    case Kind::Log:
    case Kind::Unbind:
      return false;
    default:
      return true;
  }
}

bool parseSimCommand(const std::string& line, SimCommand& command, std::string& error) {
  // Starts from a fresh command so that a caller reusing one object does not carry over a tag,
  // text or points from the line before.
  command = SimCommand();
  const std::string text = trim(line);
  // Blank lines and lines starting with # succeed with the command left at its defaults, so a
  // script may contain comments.
  if (text.empty() || text[0] == '#') return true;
  const auto space = text.find_first_of(" \t");
  const std::string name = text.substr(0, space);
  // Without arguments, space is npos: substr(0, npos) above gives the whole word, but substr(npos)
  // would throw, hence the test. For "tab   Me" the name is "tab" and the rest "Me".
  const std::string rest = space == std::string::npos ? "" : trim(text.substr(space));
  auto it = kindsByName().find(name);
  if (it == kindsByName().end()) {
    // error is written on failure and not cleared on success, so the return value is what tells
    // the caller whether to print it.
    error = "unknown command " + name + " (try help)";
    return false;
  }
  command.kind = it->second;
  return parseArguments(command, rest, error);
}

// Returns a string literal, which the caller must not free. The wording is kept apart from
// kindsByName and from the usage strings in parseArguments, so a new or changed command has to be
// edited in all three places.
const char* simCommandHelp() {
  return "commands:\n"
         "  screen                 print the screen\n"
         "  tap TEXT               a finger on the first visible view showing TEXT (\"quotes\" keep\n"
         "                         spaces; in them \\n is a line break): whatever lies there takes it\n"
         "  tag N                  a finger on the view with tag N\n"
         "  type TEXT              type into the focused field\n"
         "  clear                  empty the focused field\n"
         "  back                   tap the navigation bar's back control (the screen's own left item)\n"
         "  pop                    pop the top screen, or dismiss the presented one, asking it nothing\n"
         "  tab N|TITLE            switch tab (0-based, or by its title)\n"
         "  refresh [TAG]          pull to refresh the first list with a refresh header\n"
         "  refresh up [TAG]       pull up the first list with a load-more footer (the next page)\n"
         "  scroll DX DY [TAG]     scroll the first (or the tagged) scroll view\n"
         "  open CLASS [JSON]      open a registered screen on the selected tab, setting the keys\n"
         "  swipe TEXT|tag N DIR   swipe the view left, right, up or down\n"
         "  drag X,Y X,Y ... [S]   a finger along window points, over S seconds (0.5)\n"
         "  pick C ROW|\"TEXT\"     turn the shown picker's component C to the row and let go\n"
         "  photos DIR             the photo library's pictures come from DIR\n"
         "  photo N                tap the Nth picture (from 1) of the shown photo picker\n"
         "  scan FILE              the shown scanner's camera sees the QR picture FILE (PNG or JPEG)\n"
         "  alert BUTTON           answer the top alert or action sheet\n"
         "  wait SECONDS           let the clock move (replies keep arriving)\n"
         "  network KIND           none | wifi | cellular | 2g | 3g | 4g\n"
         "  map LAT LNG            the device is at that GPS position (the map picker locates there)\n"
         "  beacon MAJOR MINOR RSSI  a deployed beacon is in range at that strength (the game box ranges it)\n"
         "  heading DEGREES        the compass reads that magnetic heading\n"
         "  push JSON              a push arrives (not tapped)\n"
         "  push-tap JSON          the user opens the app from a push (from the background)\n"
         "  message JSON           an in-app message from the push service\n"
         "  draw N,N,...           draw a path through the gesture grid's nodes (0-8, row by row)\n"
         "  shake                  shake the phone (a motion event for the first responder)\n"
         "  background | foreground | away SECONDS\n"
         "  shot FILE              picture of the screen as PNG\n"
         "  fail MESSAGE status N|drop|errorcode N [TEXT]|logout TEXT\n"
         "                         the next reply to MESSAGE fails so (a status with an error page)\n"
         "  reply MESSAGE FILE [status N]  the next reply to MESSAGE is the file (with HTTP status N)\n"
         "  hold MESSAGE           the next reply to MESSAGE waits for release\n"
         "  release MESSAGE        lets the oldest held reply to MESSAGE go\n"
         "  delay MESSAGE SECONDS  the next reply to MESSAGE comes SECONDS on the clock after its request\n"
         "  log [all]              what the server received since the last log (or all it kept)\n"
         "  unbind shopping|wallet the signed-in employee's account is unbound, as the personnel website does\n"
         "  board collapse|countdown [S]|forever|strip\n"
         "                         lay the annual-meeting board over the tabs with that close\n"
         "                         (a countdown of S seconds), or starting collapsed as the strip\n"
         "  servers | help | quit\n"
         "every step that acts on the app lets 0.5 s pass on the clock, then prints the screen\n";
}
