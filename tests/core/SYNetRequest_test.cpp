// The transfer helper against routes of the loopback server.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/SYNetRequest.h"
#include "foundation/Sandbox.h"
#include "net/MultipartForm.h"
#include "server/Server.h"
#include "testing/AppHarness.h"
#include "tests/support/LaunchedApp.h"

namespace {

// Runs the app's loop until the condition holds or the harness's default time is up. Callbacks are
// delivered while it pumps, so a test that only slept would not see them.
bool pumpUntil(const std::function<bool()>& condition) {
  return kit::testing::AppHarness::shared().pumpUntil(condition);
}

// Reads in binary mode so that the bytes compare exactly on every platform. A file that cannot be
// opened gives an empty string.
std::string contentsOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Each test gets its own loopback server without demo data and its own SYNetRequest, as the
// framework builds a new fixture object per test. Queues and keys therefore never carry over from
// one test to the next.
class SYNetRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = testsupport::startServer(testsupport::plainHttpWithoutDemoData(), [](loopback::Server& s) {
      s.route("GET", "/json", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::json(kit::Value::dictionary({{"ok", 1}}));
      });
      // JSON text under text/html, which the helper accepts. The /plain route sends the same body
      // without naming that type, so the two differ only in how the reply is labelled.
      s.route("GET", "/html", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::text("{\"page\":2}", "text/html");
      });
      s.route("GET", "/plain", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::text("{\"page\":2}");
      });
      // The opposite case: an accepted type around a body that does not parse.
      s.route("GET", "/broken", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::text("{not json", "application/json");
      });
      s.route("GET", "/missing", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::json(kit::Value::dictionary(), 404);
      });
      s.route("GET|POST", "/file", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::text("file-bytes-0123456789", "application/octet-stream");
      });
      s.route("POST", "/upload", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::json(kit::Value::dictionary({{"saved", true}}));
      });
      // Held back for three seconds, so that uploads are still running while a test pauses and
      // cancels them.
      s.route("POST", "/slow", [](const loopback::HttpRequest&, loopback::RecordedRequest&) {
        return loopback::Reply::json(kit::Value::dictionary()).withDelay(3);
      });
    });
    ASSERT_TRUE(server);
    base = server->baseUrl(loopback::ListenerKind::Outer);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there may be no server to stop.
    if (server) server->stop();
  }

  struct Outcome {
    std::optional<kit::Value> object;
    std::optional<kit::HttpError> error;
    bool done() const { return object || error; }
  };
  // Turns the callback interface into a plain return value. The callbacks write into a local
  // variable, so the function waits for one of them before it returns.
  Outcome get(const std::string& path, const kit::Value& parameters = kit::Value()) {
    Outcome outcome;
    net->getPath_parameters_success_failure(
        base + path, parameters, [&](const kit::Value& v) { outcome.object = v; },
        [&](const kit::HttpError& e) { outcome.error = e; });
    EXPECT_TRUE(pumpUntil([&] { return outcome.done(); }));
    return outcome;
  }

  std::unique_ptr<loopback::Server> server;
  std::string base;
  std::shared_ptr<SYNetRequest> net = std::make_shared<SYNetRequest>();
};

TEST_F(SYNetRequestTest, GetReadsJSONRepliesOfTheAcceptedTypes) {
  auto json = get("/json", kit::Value::dictionary({{"x", 1}, {"name", "张"}}));
  ASSERT_TRUE(json.object);
  EXPECT_EQ((*json.object)["ok"].asInteger(), 1);
  // Parameters go into the query in the order given, with text escaped as UTF-8 bytes: 张 is E5 BC
  // A0. Without parameters the query is empty.
  EXPECT_EQ(server->requests().last()->query, "x=1&name=%E5%BC%A0");

  auto html = get("/html");
  ASSERT_TRUE(html.object);
  EXPECT_EQ((*html.object)["page"].asInteger(), 2);
  EXPECT_EQ(server->requests().last()->query, "");
}

// Each path breaks one condition only: the content type, the JSON itself, or the status. The 404
// comes with valid JSON and must still fail, and its error is the one whose kind is checked.
TEST_F(SYNetRequestTest, GetFailsOnOtherTypesBadJSONAndFailedStatuses) {
  for (const char* path : {"/plain", "/broken", "/missing"}) {
    SCOPED_TRACE(path);
    auto outcome = get(path);
    EXPECT_FALSE(outcome.object);
    EXPECT_TRUE(outcome.error);
  }
  EXPECT_EQ(get("/missing").error->kind, kit::HttpError::Kind::BadStatus);
}

// An empty method downloads with GET. The entry is in the download queue as soon as the call
// returns, before the loop has run, and has left it by the time success is seen.
TEST_F(SYNetRequestTest, DownloadsIntoTheSavePathOnTheDownloadQueue) {
  const auto saved = kit::Sandbox::documents() / "saved.bin";
  bool finished = false;
  std::int64_t lastProgress = 0;
  net->downLoad_url_savnPath_parameter_progress_success_fail(
      "", base + "/file", saved.string(), kit::Value(), [&](std::int64_t done, std::int64_t) { lastProgress = done; },
      [&](const kit::HttpResponse& r) { finished = r.statusCode == 200; }, [](const kit::HttpError& e) {
        ADD_FAILURE() << e.text;
      });
  ASSERT_EQ(net->getDownArr().size(), 1u);
  EXPECT_EQ(net->getDownArr()[0].url, base + "/file");
  ASSERT_TRUE(pumpUntil([&] { return finished; }));
  EXPECT_EQ(contentsOf(saved), "file-bytes-0123456789");
  EXPECT_EQ(server->requests().last()->method, "GET");
  EXPECT_TRUE(net->getDownArr().empty());
  // The last progress call may come after the success block, so it gets its own wait. The total is
  // 21: eleven bytes of "file-bytes-" and ten digits.
  pumpUntil([&] { return lastProgress == 21; });
  EXPECT_EQ(lastProgress, 21);
}

// A failed status must not leave the error body behind at the save path. An empty save path or an
// empty address is turned away before anything is queued, so those two calls can do without
// callbacks.
TEST_F(SYNetRequestTest, AFailedDownloadLeavesNoFileAndAMissingPathStartsNothing) {
  const auto saved = kit::Sandbox::documents() / "never.bin";
  std::optional<kit::HttpError> error;
  net->downLoad_url_savnPath_parameter_progress_success_fail(
      "GET", base + "/missing", saved.string(), kit::Value(), nullptr,
      [](const kit::HttpResponse&) { ADD_FAILURE() << "a 404 is no download"; },
      [&](const kit::HttpError& e) { error = e; });
  ASSERT_TRUE(pumpUntil([&] { return error.has_value(); }));
  EXPECT_EQ(error->kind, kit::HttpError::Kind::BadStatus);
  EXPECT_FALSE(std::filesystem::exists(saved));

  net->downLoad_url_savnPath_parameter_progress_success_fail("GET", base + "/file", "", kit::Value(), nullptr, nullptr,
                                                            nullptr);
  net->downLoad_url_savnPath_parameter_progress_success_fail("GET", "", saved.string(), kit::Value(), nullptr, nullptr,
                                                            nullptr);
  EXPECT_TRUE(net->getDownArr().empty());
}

// Follows one upload from queue entry to finished form. isAllUpload is false while the transfer
// runs and turns true once it has succeeded and left the queue.
TEST_F(SYNetRequestTest, UploadsAMultipartFormAndLeavesTheSnapshotOnSuccess) {
  std::optional<kit::Value> reply;
  std::pair<std::int64_t, std::int64_t> progress{0, 0};
  net->upLoad_url_parameter_BodyWithBlock_progress_success_fail_currUpLoadKey(
      "POST", base + "/upload", kit::Value::dictionary({{"kind", "head"}, {"count", 2}}),
      [](kit::MultipartForm& form) { form.addFile("file", "a.jpg", "image/jpeg", kit::bytesOf("JPEGDATA")); },
      [&](std::int64_t done, std::int64_t total) { progress = {done, total}; }, [&](const kit::Value& v) { reply = v; },
      [](const kit::HttpError& e) { ADD_FAILURE() << e.text; }, "photo-1");
  EXPECT_FALSE(net->isAllUpload());
  ASSERT_EQ(net->getUploadArr().size(), 1u);
  ASSERT_TRUE(net->requestDic().count("photo-1"));
  // The key given by the caller leads to the very transfer object that sits in the queue, so
  // pausing or cancelling by key acts on the running upload.
  EXPECT_EQ(net->requestDic().at("photo-1"), net->getUploadArr()[0].transfer);

  ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
  EXPECT_TRUE((*reply)["saved"].asBool());
  EXPECT_TRUE(net->isAllUpload());
  EXPECT_TRUE(net->getUploadArr().empty());
  EXPECT_GT(progress.first, 0);
  // The last report must have reached the total, whatever size the form's boundary and headers add
  // to it.
  EXPECT_EQ(progress.first, progress.second);

  const auto record = server->requests().last();
  // The boundary is not known in advance, so the body is searched for pieces. In each part a blank
  // line separates the headers from the value, and the number 2 is sent as text.
  EXPECT_NE(record->header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
  EXPECT_NE(record->body.find("name=\"kind\"\r\n\r\nhead\r\n"), std::string::npos);
  EXPECT_NE(record->body.find("name=\"count\"\r\n\r\n2\r\n"), std::string::npos);
  EXPECT_NE(record->body.find("filename=\"a.jpg\"\r\nContent-Type: image/jpeg\r\n\r\nJPEGDATA"), std::string::npos);
}

// Two uploads are held open to tell the two calls apart: cancelCurrUploadRequest pauses the one
// with the given key, while cancelUploadeRequst cancels the queue. None of the callbacks may run,
// not even the failure ones.
TEST_F(SYNetRequestTest, UploadsCanBePausedByKeyAndCancelledAsAQueue) {
  net->upLoad_url_parameter_BodyWithBlock_progress_success_fail_currUpLoadKey(
      "POST", base + "/slow", kit::Value(), nullptr, nullptr, [](const kit::Value&) { ADD_FAILURE(); },
      [](const kit::HttpError&) { ADD_FAILURE(); }, "a");
  net->upLoad_url_parameter_BodyWithBlock_progress_success_fail_currUpLoadKey(
      "POST", base + "/slow", kit::Value(), nullptr, nullptr, [](const kit::Value&) { ADD_FAILURE(); },
      [](const kit::HttpError&) { ADD_FAILURE(); }, "b");
  EXPECT_EQ(net->operations().size(), 2u);
  net->cancelCurrUploadRequest("a");
  EXPECT_TRUE(net->requestDic().at("a")->isPaused());
  EXPECT_FALSE(net->requestDic().at("b")->isPaused());

  net->cancelUploadeRequst();
  // The queue is emptied, but requestDic still holds the entry: at() would throw if the key had
  // been removed.
  EXPECT_TRUE(net->requestDic().at("b")->isCancelled());
  EXPECT_TRUE(net->getUploadArr().empty());
  // Cancelled uploads never succeeded.
  EXPECT_FALSE(net->isAllUpload());
}

// A placeholder takes up a queue slot without a transfer behind it. It stays until the loop has
// turned once, which is why the sizes are checked before the pump and again after it.
TEST_F(SYNetRequestTest, PlaceholdersLeaveTheirQueueOnTheNextTurn) {
  net->addNullUploadOperation();
  net->addNullDownOperation();
  ASSERT_EQ(net->getUploadArr().size(), 1u);
  EXPECT_TRUE(net->getUploadArr()[0].placeholder);
  ASSERT_EQ(net->getDownArr().size(), 1u);
  kit::testing::AppHarness::shared().pump();
  EXPECT_TRUE(net->getUploadArr().empty());
  EXPECT_TRUE(net->getDownArr().empty());
}

// GET carries no body and FETCH is no known method, so both give no request. An empty method means
// POST here, whereas the download call takes it as GET.
TEST_F(SYNetRequestTest, AMultipartRequestNeedsAMethodWithABody) {
  EXPECT_EQ(net->gainMutableRequest_url_parameters_bodyWithBlock("GET", base + "/upload", kit::Value(), nullptr),
            std::nullopt);
  EXPECT_EQ(net->gainMutableRequest_url_parameters_bodyWithBlock("FETCH", base + "/upload", kit::Value(), nullptr),
            std::nullopt);
  const auto request =
      net->gainMutableRequest_url_parameters_bodyWithBlock("", base + "/upload", kit::Value(), nullptr);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, kit::HttpMethod::Post);
}

}  // namespace
