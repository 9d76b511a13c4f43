// Sessions kept in the state folder across a restart of the server.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "ServerTestSupport.h"
#include "server/SessionStore.h"
#include "testing/FaultyFileSystem.h"

namespace {

using loopback::Reply;
using loopback::Server;
using loopback::ServerOptions;
using servertest::App;
using servertest::jsonOf;

// An empty `state` path gives a server that keeps no sessions on disk, which the restart test uses
// for comparison.
ServerOptions optionsWithState(const std::filesystem::path& state) {
  ServerOptions options;
  options.stateFolder = state;
  options.https = false;
  options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
  return options;
}

// Token, then one sealed POST of the message, as the app does.
kit::Value exchange(Server& server, const App& app, const std::string& message) {
  // Makes its own client instead of using the fixture, since these tests run several servers with
  // different options.
  httplib::Client c(server.baseUrl(loopback::ListenerKind::Outer));
  auto token = c.Get("/kloMobile/getRandomToken?", app.headers());
  if (!token) return {};
  // The token has to come from the same server that gets the POST, as each server knows only the
  // tokens it issued.
  const std::string t = jsonOf(token)["content"]["randomToken"].asString();
  auto result = c.Post(("/kloMobile/" + message + "?").c_str(), app.headers(), app.seal("userName=" + app.userName, t),
                       "application/x-www-form-urlencoded");
  return jsonOf(result);
}

TEST(ServerSessions, ARestartedServerStillOpensASignedInAppsRequests) {
  const auto state = kit::Sandbox::tmp() / "state";
  App app;
  {
    // The inner scope ends the first server before the second one is built, so nothing but the
    // file links them.
    Server first(optionsWithState(state));
    first.seedSession(app.userName, app.sessionKey);
    ASSERT_TRUE(first.start());
    first.stop();
  }
  // The word `struct` is needed because a function named stat hides the type.
  struct stat info {};
  ASSERT_EQ(::stat((state / "sessions.json").c_str(), &info), 0);
  // The file holds session keys, so only its owner may read or write it. The mask drops the
  // file-type bits from st_mode.
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // No session is seeded here: alice's key can only come from sessions.json.
  Server second(optionsWithState(state));
  ASSERT_TRUE(second.start());
  second.script("getUserInfo", Reply::success(kit::Value::dictionary({{"ok", true}})));
  kit::Value reply = exchange(second, app, "getUserInfo");
  EXPECT_EQ(reply["errorCode"].asString(), "0") << reply.toJSON();
  auto record = second.requests().last("getUserInfo");
  ASSERT_TRUE(record);
  EXPECT_FALSE(record->refused) << record->reason;

  // Without the state folder the user is unknown.
  Server forgetful(optionsWithState({}));
  // Runs beside `second`, each with its own base URL, and refuses the very request that `second`
  // has just accepted.
  ASSERT_TRUE(forgetful.start());
  EXPECT_EQ(exchange(forgetful, app, "getUserInfo")["errorMsg"].asString(), "no session for user \"alice\"");
}

TEST(ServerSessions, ASeededKeyReplacesTheUsersEarlierOne) {
  const auto state = kit::Sandbox::tmp() / "state";
  App app;
  Server server(optionsWithState(state));
  server.seedSession(app.userName, "oldKey01");
  // exchange() seals with app.sessionKey, so the request opens only if this second key has
  // replaced "oldKey01".
  server.seedSession(app.userName, app.sessionKey);
  ASSERT_TRUE(server.start());
  server.script("version", Reply::success(kit::Value::dictionary()));
  EXPECT_EQ(exchange(server, app, "version")["errorCode"].asString(), "0");
  EXPECT_EQ(server.sessions().users(), std::vector<std::string>{"alice"});
}

TEST(ServerSessions, AnUnreadableStateFileIsSetAsideNotLost) {
  const auto state = kit::Sandbox::tmp() / "state";
  std::filesystem::create_directories(state);
  // JSON cut off in the middle of an object. The temporary stream closes at the end of the
  // statement, so the text is on disk before the server reads it.
  std::ofstream(state / "sessions.json") << "{\"sessions\": {\"alice\": ";

  Server server(optionsWithState(state));
  // The state file is read on construction, so the result shows without start().
  EXPECT_TRUE(server.sessions().users().empty());
  std::ifstream aside(state / "sessions.json.corrupt-1");
  std::stringstream text;
  text << aside.rdbuf();
  // The broken text is kept byte for byte under the new name.
  EXPECT_EQ(text.str(), "{\"sessions\": {\"alice\": ");

  // Seeding saves at once: `reread` finds bob's key while `server` still exists and has never been
  // started.
  server.seedSession("bob", "bobKey01");
  Server reread(optionsWithState(state));
  EXPECT_EQ(reread.sessions().keyFor("bob"), std::optional<std::string>("bobKey01"));
}

// Behind the fault-injecting door: a save that fails is reported and the
// file keeps the sessions saved before; a save that succeeded survives a crash.
TEST(ServerSessions, AFailedSaveKeepsTheSavedSessionsAndASavedOneSurvivesACrash) {
  kit::testing::FaultyFileSystem faulty;
  kit::FileSystem::setShared(&faulty);
  const auto state = kit::Sandbox::tmp() / "state";
  loopback::SessionStore store(state);
  store.set("alice", "aliceKey");
  ASSERT_TRUE(store.lastError().empty());
  faulty.setDiskFull(true);
  // The save fails, but the store keeps bob in memory; that matters for carol's save below.
  store.set("bob", "bobKey01");
  EXPECT_FALSE(store.lastError().empty());
  faulty.crash();
  // A new store reads the file, so this shows what was really saved and not what `store`
  // remembers.
  EXPECT_EQ(loopback::SessionStore(state).users(), std::vector<std::string>{"alice"});
  // Each save writes the store's whole list, so this one also brings bob to disk, whose own save
  // had failed.
  store.set("carol", "carolKey");
  faulty.crash();
  EXPECT_EQ(loopback::SessionStore(state).users(), (std::vector<std::string>{"alice", "bob", "carol"}));
  // `faulty` is a local object that the shared pointer still refers to, so it is taken out before
  // the test returns.
  kit::FileSystem::setShared(nullptr);
}

}  // namespace
