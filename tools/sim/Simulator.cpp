#include "tools/sim/Simulator.h"

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "benefits/AnnualMeetingViewController.h"
#include "device/LocationSource.h"
#include "device/PhotoLibrary.h"
#include "foundation/BuildSettings.h"
#include "foundation/Clock.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "foundation/WorkerThreads.h"
#include "net/HttpClient.h"
#include "net/Reachability.h"
#include "net/TlsTrust.h"
#include "sdk/PushService.h"
#include "server/CompanyServices.h"
#include "server/Server.h"
#include "server/benefits/BenefitService.h"
#include "shell/AppMain.h"
#include "testing/AppHarness.h"
#include "testing/ScrollDriver.h"
#include "testing/UiDriver.h"
#include "tools/sim/DemoSession.h"
#include "tools/sim/HandOffs.h"
#include "tools/sim/MainLoopPump.h"
#include "tools/sim/ScreenActions.h"
#include "tools/sim/ServerControls.h"
#include "ui/Application.h"
#include "ui/GestureLockView.h"
#include "ui/Image.h"
#include "ui/ScreenPicture.h"
#include "ui/Placeholders.h"
#include "ui/WebView.h"
#include "ui/Window.h"

using kit::testing::UiDriver;

namespace {

// Marks a folder as a simulator sandbox, the only kind --fresh empties.
constexpr const char* kSandboxMark = ".ktlo-sim";

// The embedded server keeps this many requests for "log".
constexpr std::size_t kKeptRequests = 500;

// The embedded server's pool threads (32 a listener) and the app's and the
// engine's threads would each get a malloc arena of its own, up to eight a
// core, every one held at its own high-water mark: the process grew by
// megabytes over thousands of steps while what was live stayed flat. One
// person's simulator needs no more than a couple of arenas.
constexpr int kMallocArenas = 2;

// The build's own settings, as its file has them (before any override).
kit::Value settingsFile() {
  std::ifstream in(kit::BuildSettings::filePath());
  std::stringstream text;
  text << in.rdbuf();
  kit::Value settings = kit::Value::fromJSON(text.str());
  return settings.isDictionary() ? settings : kit::Value::dictionary();
}

// The text with each of the hosts (host:port) it names moved to another,
// in one pass, so a host moved to is not moved again.
std::string withHostsMoved(const std::string& text, const std::vector<std::pair<std::string, std::string>>& moves) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    bool moved = false;
    for (const auto& [from, to] : moves) {
      if (from.empty() || text.compare(at, from.size(), from) != 0) continue;
      out += to;
      at += from.size();
      moved = true;
      break;
    }
    if (!moved) out += text[at++];
  }
  return out;
}

// One of the deployed beacons (the build's proximity UUID), its distance
// estimated from the strength as a phone would (-59 dBm at one metre).
kit::Beacon deployedBeacon(int major, int minor, int rssi) {
  kit::Beacon beacon;
  beacon.proximityUUID = kit::BuildSettings::get("GameBeaconProximityUUID");
  beacon.major = major;
  beacon.minor = minor;
  beacon.rssi = rssi;
  beacon.accuracy = rssi == 0 ? -1 : std::pow(10.0, (-59.0 - rssi) / 20.0);
  beacon.proximity = rssi == 0 ? kit::Proximity::Unknown
                     : beacon.accuracy < 0.5 ? kit::Proximity::Immediate
                     : beacon.accuracy < 4  ? kit::Proximity::Near
                                            : kit::Proximity::Far;
  return beacon;
}

// "127.0.0.1:18080" of "http://127.0.0.1:18080".
std::string hostAndPort(const std::string& base) {
  const auto scheme = base.find("://");
  return scheme == std::string::npos ? base : base.substr(scheme + 3);
}

const char* networkName(kit::NetworkStatus status) {
  switch (status) {
    case kit::NetworkStatus::NotReachable: return "none";
    case kit::NetworkStatus::ReachableViaWiFi: return "wifi";
    case kit::NetworkStatus::ReachableViaWWAN: return "cellular";
    case kit::NetworkStatus::ReachableVia2G: return "2g";
    case kit::NetworkStatus::ReachableVia3G: return "3g";
    case kit::NetworkStatus::ReachableVia4G: return "4g";
  }
  return "?";
}

const char* stateName(kit::Application::State state) {
  switch (state) {
    case kit::Application::State::Active: return "active";
    case kit::Application::State::Inactive: return "inactive";
    case kit::Application::State::Background: return "background";
  }
  return "?";
}

}  // namespace

Simulator::Simulator(SimOptions options) : options_(std::move(options)) {}

Simulator::~Simulator() {
  // The screens go here, on the main thread, and every worker is joined
  // (what is in flight is cancelled) before the server and the statics go.
  if (kit::Application::shared().hasLaunched()) kit::Application::shared().terminate();
  kit::WorkerThreads::stopAll();
  if (server_) server_->stop();
}

// ---- start ----------------------------------------------------------------------------

bool Simulator::prepareSandbox(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path& root = options_.sandbox;
  if (options_.fresh && fs::exists(root, ec)) {
    const bool empty = fs::is_directory(root, ec) && fs::is_empty(root, ec);
    // An application sandbox made before the mark existed has this layout.
    const bool laidOut = fs::is_directory(root / "Documents", ec) && fs::is_directory(root / "Library", ec) &&
                         fs::is_directory(root / "tmp", ec);
    if (!empty && !laidOut && !fs::exists(root / kSandboxMark, ec)) {
      error = "will not empty " + root.string() + ": it is not a simulator sandbox";
      return false;
    }
    fs::remove_all(root, ec);
    if (ec) {
      error = "could not empty " + root.string() + ": " + ec.message();
      return false;
    }
  }
  fs::create_directories(root, ec);
  if (ec) {
    error = "could not make the sandbox " + root.string() + ": " + ec.message();
    return false;
  }
  std::ofstream(root / kSandboxMark) << "ktlo simulator sandbox\n";
  kit::Sandbox::use(root);
  ::setenv("KTLO_SANDBOX", root.c_str(), 1);
  return true;
}

bool Simulator::startServer(std::string& error) {
  const std::string configuredOuter = kit::BuildSettings::get("ServerOuterBase");
  const std::string configuredInner = kit::BuildSettings::get("ServerInnerBase");
  loopback::ServerOptions so;
  // The login SDK signs in to the account service over TLS (the
  // shopping-account binding); the app trusts this server's certificate.
  const std::string configuredAccounts = kit::BuildSettings::get("PXLoginAccountHost");
  so.httpsPort = loopback::portOf("https://" + configuredAccounts);
  so.stateFolder = options_.sandbox / "server-state";
  // The build's ports when they are free, so addresses a kept sandbox
  // remembers still reach this server.
  so.outerPort = loopback::portOf(configuredOuter);
  so.innerPort = loopback::portOf(configuredInner);
  so.fallBackToFreePort = true;
  server_ = std::make_unique<loopback::Server>(so);
  services_ = loopback::installCompanyServices(*server_);
  if (!server_->start(&error)) return false;
  server_->requests().setLimit(kKeptRequests);
  controls_ = std::make_unique<ServerControls>(*server_);
  ServerControls* controls = controls_.get();
  pump_->setHolds({[controls] { return controls->heldReplies(); }, [controls] { return controls->nextDelayDue(); },
                   [controls](double now) { controls->clockReached(now); }});
  const std::string outer = server_->baseUrl(loopback::ListenerKind::Outer);
  const std::string inner = server_->baseUrl(loopback::ListenerKind::Inner);
  kit::BuildSettings::override("ServerOuterBase", outer);
  kit::BuildSettings::override("ServerInnerBase", inner);
  kit::HttpClient::setDefaultTrust(kit::TlsTrust::caFile(server_->certificatePath()));
  kit::BuildSettings::override("PXLoginAccountHost", hostAndPort(server_->baseUrl(loopback::ListenerKind::Https)));
  // Every other setting that names one of the build's servers (the log
  // collector, the sign-in monitor, the share, install and risk pages, the
  // chat services on the TLS port) names this run's, so a second simulator
  // on the machine never reaches the first one's server.
  const kit::Value file = settingsFile();
  const std::string https = hostAndPort(server_->baseUrl(loopback::ListenerKind::Https));
  const std::vector<std::pair<std::string, std::string>> moves = {
      {hostAndPort(configuredOuter), hostAndPort(outer)},
      {hostAndPort(file["ServerOuterBase"].asString()), hostAndPort(outer)},
      {hostAndPort(configuredInner), hostAndPort(inner)},
      {hostAndPort(file["ServerInnerBase"].asString()), hostAndPort(inner)},
      {configuredAccounts, https},
      {file["PXLoginAccountHost"].asString(), https},
  };
  for (const auto& name : file.asDictionary().keys()) {
    if (name == "ServerOuterBase" || name == "ServerInnerBase" || name == "PXLoginAccountHost") continue;
    auto value = kit::BuildSettings::find(name);
    if (!value) continue;
    const std::string moved = withHostsMoved(*value, moves);
    if (moved != *value) kit::BuildSettings::override(name, moved);
  }
  return true;
}

void Simulator::pointStoredAddressesHere() {
  // The app reads the stored addresses before it writes the build's ones
  // at the end of its launch: a kept sandbox still holds the last run's.
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  defaults.setObject_forKey(kit::Value(kit::BuildSettings::get("ServerOuterBase")), "serverWai");
  defaults.setObject_forKey(kit::Value(kit::BuildSettings::get("ServerInnerBase")), "serverNei");
  defaults.synchronize();
}

bool Simulator::start(std::string& error) {
  // Before the server's and the app's threads start: a thread keeps the
  // arena it was first given.
  mallopt(M_ARENA_MAX, kMallocArenas);
  kit::RunLoop::main();
  // The UI driver's gestures move the harness's manual clock; the harness
  // also makes a temporary sandbox of its own, which is not used here.
  auto& harness = kit::testing::AppHarness::shared();
  std::error_code ec;
  std::filesystem::remove_all(harness.sandbox(), ec);
  harness.clock().set(std::floor(kit::SystemClock().now()));
  startTime_ = harness.clock().now();
  pump_ = std::make_unique<MainLoopPump>(harness.clock());
  kit::Log::setPrintLevel(kit::Log::Level::Warning);
  kit::WebView::setPageEngine(kit::WebView::PageEngine::WebKit);

  if (!prepareSandbox(error)) return false;
  if (options_.outerUrl) {
    kit::BuildSettings::override("ServerOuterBase", *options_.outerUrl);
    kit::BuildSettings::override("ServerInnerBase", *options_.innerUrl);
  } else if (!startServer(error)) {
    return false;
  }
  pointStoredAddressesHere();
  if (options_.signedIn && !DemoSession::signIn(*server_, options_.account, error)) return false;
  // The phone stands at the demo company's Shenzhen headquarters.
  kit::LocationSource::shared().pushLocation(kit::Location::at(22.5431, 114.0579, 5));

  kit::Reachability::setNetworkStatus(options_.offline ? kit::NetworkStatus::NotReachable
                                                      : kit::NetworkStatus::ReachableViaWiFi);
  kit::installPlaceholders();
  kit::testing::ScrollDriver::install();
  if (!AppMain::launch()) {
    error = "the application did not launch";
    return false;
  }
  pump_->settle();
  pump_->advance(kStepSeconds);
  pump_->settle();
  if (options_.signedIn) waitOutLaunchAdvert();
  return true;
}

void Simulator::waitOutLaunchAdvert() {
  auto step = [this] {
    pump_->advance(kStepSeconds);
    pump_->settle();
  };
  const double until = kit::Clock::nowSeconds() + kAdvertPatience;
  while (!UiDriver::findClass("KLOADLaunchPageView").empty() && kit::Clock::nowSeconds() < until) step();
  // The home page's header settles, then a new user is asked for a gesture.
  const double settled = kit::Clock::nowSeconds() + kHomeSettleSeconds;
  while (UiDriver::findAll<kit::GestureLockView>().empty() && kit::Clock::nowSeconds() < settled) step();
}

// ---- the loop -------------------------------------------------------------------------

int Simulator::run() {
  printServers();
  printScreen();
  int status = 0;
  if (options_.script) {
    std::ifstream in(*options_.script);
    if (!in) {
      std::fprintf(stderr, "ktlo: cannot read %s\n", options_.script->c_str());
      return 1;
    }
    if (!loop(in, true)) status = 1;
  } else if (!loop(std::cin, !::isatty(STDIN_FILENO))) {
    status = 1;
  }
  if (failed_) status = 1;
  if (options_.shot) {
    const std::string why = shoot(*options_.shot);
    std::cout << (why.empty() ? "wrote " + options_.shot->string() : "failed: " + why) << "\n";
    if (!why.empty()) status = 1;
  }
  return status;
}

bool Simulator::loop(std::istream& in, bool isScript) {
  const bool prompt = !isScript && ::isatty(STDIN_FILENO);
  std::string line;
  int lineNumber = 0;
  while (!quit_) {
    if (prompt) std::cout << "ktlo> " << std::flush;
    if (!std::getline(in, line)) break;
    ++lineNumber;
    if (!prompt) std::cout << "> " << line << "\n";
    if (!execute(line) && isScript) {
      std::cout << "the script stopped at line " << lineNumber << "\n";
      return false;
    }
  }
  return true;
}

bool Simulator::execute(const std::string& line) {
  SimCommand command;
  std::string error;
  if (!parseSimCommand(line, command, error)) {
    std::cout << "failed: " << error << "\n";
    failed_ = true;
    return false;
  }
  const std::string why = perform(command);
  if (!why.empty()) {
    std::cout << "failed: " << why << "\n";
    failed_ = true;
    return false;
  }
  if (command.actsOnApp()) {
    if (command.kind != SimCommand::Kind::Wait) pump_->advance(kStepSeconds);
    if (!pump_->settle()) std::cout << "(the network is still busy)\n";
  }
  if (command.actsOnApp() || command.kind == SimCommand::Kind::Screen) printScreen();
  return true;
}

std::string Simulator::perform(const SimCommand& c) {
  using Kind = SimCommand::Kind;
  auto& app = kit::Application::shared();
  switch (c.kind) {
    case Kind::Nothing:
    case Kind::Screen:
      return "";
    case Kind::Quit:
      quit_ = true;
      return "";
    case Kind::Help:
      std::cout << simCommandHelp();
      return "";
    case Kind::Servers:
      printServers();
      return "";
    case Kind::Tap:
      return ScreenActions::tapText(c.text);
    case Kind::Tag: {
      auto view = UiDriver::findTag(*c.number);
      if (!view) return "nothing visible has tag " + std::to_string(*c.number);
      return UiDriver::fingerOn(*view) ? "" : "the view with tag " + std::to_string(*c.number) + " did not take the tap";
    }
    case Kind::Type:
      return UiDriver::type(c.text) ? "" : "no text input has the focus, or it refused the text";
    case Kind::Clear:
      return ScreenActions::clearField();
    case Kind::Return:
      return UiDriver::pressReturn() ? "" : "no text input has the focus";
    case Kind::Open:
      return ScreenActions::openScreen(c.text, c.payload);
    case Kind::Swipe:
      return ScreenActions::swipe(c.text, c.number, c.direction);
    case Kind::Drag:
      return ScreenActions::drag(c.points, c.seconds > 0 ? c.seconds : kStepSeconds);
    case Kind::Pick:
      return ScreenActions::pick(*c.number, c.row, c.text);
    case Kind::Photo:
      return ScreenActions::tapPhoto(*c.number);
    case Kind::Scan:
      return ScreenActions::scanPicture(c.text);
    case Kind::Photos: {
      std::error_code ec;
      if (!std::filesystem::is_directory(c.text, ec)) return c.text + " is not a folder";
      kit::PhotoLibrary::setFolder(std::filesystem::absolute(c.text, ec));
      std::cout << "the album holds " << kit::PhotoLibrary::assets().size() << " items\n";
      return "";
    }
    case Kind::Fail:
    case Kind::ReplyWith:
    case Kind::Hold:
    case Kind::Release:
    case Kind::Delay:
    case Kind::Log:
    case Kind::Unbind:
      return performOnServer(c);
    case Kind::Back:
      return ScreenActions::goBack();
    case Kind::Pop:
      return ScreenActions::popScreen();
    case Kind::Tab:
      return ScreenActions::switchTab(c.number, c.text);
    case Kind::Refresh:
      return ScreenActions::pullToRefresh(c.number, c.up);
    case Kind::Scroll:
      return ScreenActions::scroll(c.offset, c.number);
    case Kind::Alert:
      return UiDriver::answerAlert(c.text) ? "" : "no alert shows a button \"" + c.text + "\"";
    case Kind::Wait:
      pump_->advance(c.seconds);
      return "";
    case Kind::Network:
      kit::Reachability::setNetworkStatus(c.network);
      return "";
    case Kind::Map:
      kit::LocationSource::shared().pushLocation(kit::Location::at(c.latitude, c.longitude, 5));
      return "";
    case Kind::Beacon:
      kit::LocationSource::shared().pushBeacons({deployedBeacon(c.major, c.minor, c.rssi)});
      return "";
    case Kind::Heading:
      kit::LocationSource::shared().pushHeading({c.degrees, -1, 5, kit::Date::now()});
      return "";
    case Kind::Push:
      kit::PushService::deliverRemoteNotification(c.payload, false);
      return "";
    case Kind::PushTap:
      return sendPushTapped(c.payload);
    case Kind::Message:
      kit::PushService::deliverCustomMessage(c.payload);
      return "";
    case Kind::Draw:
      return ScreenActions::drawGesture(c.nodes);
    case Kind::Board: {
      using Close = ScreenActions::BoardClose;
      const Close close = c.board == "collapse"    ? Close::Collapse
                          : c.board == "countdown" ? Close::Countdown
                          : c.board == "forever"   ? Close::Forever
                                                   : Close::Strip;
      // The announced page, else the demo page of this run's server.
      std::string page = kit::BuildSettings::get(AnnualMeetingViewController::kPageSetting);
      if (page.empty()) page = kit::BuildSettings::get("ServerOuterBase") + "/advert/annualMeeting.html";
      return ScreenActions::layBoard(close, page, c.number);
    }
    case Kind::Shake:
      if (app.applicationState() != kit::Application::State::Active) return "the app is not active";
      app.shake();
      return "";
    case Kind::Background:
      if (app.applicationState() == kit::Application::State::Background) return "the app is in the background already";
      app.enterBackground();
      return "";
    case Kind::Foreground:
      if (app.applicationState() != kit::Application::State::Background) return "the app is not in the background";
      app.enterForeground();
      return "";
    case Kind::Away:
      if (app.applicationState() == kit::Application::State::Background) return "the app is in the background already";
      app.enterBackground();
      pump_->advance(c.seconds);
      app.enterForeground();
      return "";
    case Kind::Shot: {
      const std::string why = shoot(c.text);
      if (why.empty()) std::cout << "wrote " << c.text << "\n";
      return why;
    }
  }
  return "";
}

std::string Simulator::performOnServer(const SimCommand& c) {
  using Kind = SimCommand::Kind;
  if (!controls_) return "there is no embedded server (the run talks to the servers given)";
  switch (c.kind) {
    case Kind::Fail:
      switch (c.fault) {
        case SimCommand::Fault::Status: return controls_->failWithStatus(c.message, *c.number);
        case SimCommand::Fault::Drop: return controls_->drop(c.message);
        case SimCommand::Fault::ErrorCode: return controls_->failWithErrorCode(c.message, *c.number, c.text);
        case SimCommand::Fault::Logout: return controls_->endSession(c.message, c.text);
      }
      return "";
    case Kind::ReplyWith:
      return controls_->replyWithFile(c.message, c.text, c.number);
    case Kind::Hold:
      controls_->hold(c.message);
      return "";
    case Kind::Release:
      return controls_->release(c.message);
    case Kind::Delay:
      controls_->delay(c.message, c.seconds);
      return "";
    case Kind::Log:
      std::cout << controls_->log(c.all);
      return "";
    case Kind::Unbind: {
      const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
      if (!user) return "nobody is signed in";
      if (c.message == "shopping")
        services_.benefits->unbindShoppingAccount(*user);
      else
        services_.benefits->unbindWallet(*user);
      return "";
    }
    default:
      return "";
  }
}

std::string Simulator::sendPushTapped(const kit::Value& payload) {
  auto& app = kit::Application::shared();
  // The user taps the push outside the app: the app is not on screen then.
  if (app.applicationState() != kit::Application::State::Background) {
    app.enterBackground();
    pump_->advance(kStepSeconds);
  }
  kit::PushService::deliverRemoteNotification(payload, true);
  return "";
}

// ---- output ---------------------------------------------------------------------------

void Simulator::printServers() const {
  std::cout << "outer server " << kit::BuildSettings::get("ServerOuterBase") << "\ninner server "
            << kit::BuildSettings::get("ServerInnerBase") << "\nsandbox " << options_.sandbox.string() << "\n";
}

namespace {

// The texts of the pages on the page engine as it paints them now: a
// page's scripts change it after it loaded, and the dump and the picture
// show the same moment.
void readPagesAgain() {
  for (auto& web : UiDriver::findAll<kit::WebView>())
    if (web->usesPageEngine()) web->mirrorPageElements();
}

}  // namespace

void Simulator::printScreen() const {
  readPagesAgain();
  const double elapsed = kit::Clock::nowSeconds() - startTime_;
  std::ostringstream head;
  head << "--- t+" << std::fixed << std::setprecision(1) << elapsed << "s, app "
       << stateName(kit::Application::shared().applicationState()) << ", network "
       << networkName(kit::Reachability::networkStatus()) << "\n";
  std::cout << head.str();
  const std::string dump = UiDriver::dumpScreen();
  std::cout << (dump.empty() ? std::string("(no window on screen)\n") : dump);
  for (const auto& toast : UiDriver::toasts())
    std::cout << "toast (" << toast.style << "): " << toast.label << (toast.details.empty() ? "" : " / " + toast.details)
              << "\n";
  std::cout << HandOffs::lines();
  std::cout << std::flush;
}

std::string Simulator::shoot(const std::filesystem::path& file) const {
  if (!kit::Application::shared().keyWindow()) return "no window to picture";
  readPagesAgain();
  if (!kit::ScreenPicture::writePNG(file, kit::Screen::scale())) return "could not write " + file.string();
  return "";
}
