/*
 * Keeps one process-wide record of what the application asked of the push service and lets the
 * other side read it back. Application calls write into the record, and the query methods read
 * from it. The deliver calls leave the record alone and go through the shared application object
 * or the notification center, so a delivery shows up in the record once the application hands it
 * back.
 */
#include "sdk/PushService.h"

#include "foundation/NotificationCenter.h"
#include "foundation/RunLoop.h"
#include "foundation/TestResets.h"
#include "ui/Application.h"

namespace kit {

namespace {

struct PushState {
  // Empty until the first registration, so registering with types 0 can still be told from not
  // having registered.
  std::optional<unsigned> types;
  Value categories;
  bool setUp = false;
  Value launchOptions;
  std::optional<std::string> alias;
  std::optional<Bytes> token;
  std::vector<Value> handled;
  int badgeResets = 0;
  int badge = 0;
};

// Built on first use, so static initializers in other files can reach it whatever order they run
// in.
PushState& state() {
  static PushState s;
  return s;
}

// Between two tests of one process: the push service not set up, as in a new process.
const ResetForTesting kForgottenBetweenTests([] { state() = PushState(); });

}  // namespace

void PushService::registerForRemoteNotificationTypes_categories(unsigned types, const Value& categories) {
  state().types = types;
  state().categories = categories;
  Application::shared().registerForRemoteNotificationTypes(types);
}

void PushService::setupWithOption(const Value& launchOptions) {
  state().setUp = true;
  state().launchOptions = launchOptions;
}

void PushService::setAlias_callback(const std::string& alias, AliasCallback callback) {
  state().alias = alias;
  if (!callback) return;
  // The closure owns its copy of the alias, so a second call before the next loop turn does not
  // change what the first callback is told.
  RunLoop::main().post([callback = std::move(callback), alias] { callback(0, {}, alias); });
}

void PushService::registerDeviceToken(const Bytes& token) { state().token = token; }

void PushService::handleRemoteNotification(const Value& payload) { state().handled.push_back(payload); }

void PushService::resetBadge() {
  // The count is kept apart from the badge: with the badge at 5, one reset leaves badge 0 and
  // count 1, and a second reset gives count 2.
  ++state().badgeResets;
  state().badge = 0;
}

std::optional<unsigned> PushService::registeredTypes() { return state().types; }
const Value& PushService::registeredCategories() { return state().categories; }
bool PushService::isSetUp() { return state().setUp; }
const Value& PushService::launchOptions() { return state().launchOptions; }
std::optional<std::string> PushService::alias() { return state().alias; }
std::optional<Bytes> PushService::deviceToken() { return state().token; }
// A live view: handling another notification may move the elements, so iterators and element
// references must not be held across that call.
const std::vector<Value>& PushService::handledNotifications() { return state().handled; }
int PushService::badgeResetCount() { return state().badgeResets; }
int PushService::serviceBadge() { return state().badge; }
void PushService::setServiceBadge(int badge) { state().badge = badge < 0 ? 0 : badge; }

// Does not touch the recorded token; deviceToken() changes when the application passes the token
// to registerDeviceToken().
void PushService::deliverDeviceToken(const Bytes& token) {
  // The system hands a new token over by registering again.
  Application::shared().setRemoteNotificationDeviceToken(token);
  Application::shared().registerForRemoteNotifications();
}

void PushService::deliverRemoteNotification(const Value& payload, bool tappedByUser) {
  Application::shared().receiveRemoteNotification(payload, tappedByUser);
}

void PushService::deliverCustomMessage(const Value& message) {
  NotificationCenter::defaultCenter().post(kPushServiceDidReceiveMessageNotification, message);
}

}  // namespace kit
