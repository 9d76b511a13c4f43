// The request path against its bare parts: sealing a 1 KiB parameter text
// beside nettle's DES-ECB and MD5 of the same text; a chain request (token,
// then the sealed business request) on loopback beside the same two
// exchanges made with bare libcurl, with the same header fields on the wire;
// and a load run of 1,000 chain requests queued at once, checking that at
// most four are on the wire and that every chain calls exactly one block
// once, beside 1,000 bare libcurl chains run four at a time on one multi
// handle.
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BareRatio.h"
#include "core/KTLOBaseRequest.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkAgent.h"
#include "core/PublicMethods.h"
#include "foundation/Locale.h"
#include "foundation/Log.h"
#include "foundation/RunLoop.h"
#include "foundation/Sandbox.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "net/HttpHeaders.h"
#include "server/Server.h"
#include "testing/AppHarness.h"

namespace {

constexpr const char* kUser = "alice";
constexpr const char* kSessionKey = "k3y0fAlice";
constexpr const char* kEquipNo = "EQUIP-0001";
constexpr const char* kMessage = "daKaLog";

// The pairs of a large form: 1,024 bytes before the token is appended.
std::string parameterText() {
  std::string text = "userName=alice&memo=";
  text.append(1024 - text.size(), 'm');
  return text;
}

// One server and one signed-in installation for the whole run; it counts
// the requests being served at once.
struct Loopback {
  // First: the sandbox, the clock and the main loop the rest stand on.
  bool harness = [] {
    kit::testing::AppHarness::shared();
    kit::Log::setPrintLevel(kit::Log::Level::Warning);
    std::atexit([] { kit::testing::AppHarness::shared().tearDown(); });
    return true;
  }();
  loopback::Server server{[] {
    loopback::ServerOptions options;
    options.https = false;
    options.dataFolder = kit::Sandbox::tmp() / "no-demo-data";
    return options;
  }()};
  std::atomic<int> inside{0};
  std::atomic<int> most{0};

  Loopback() {
    auto& defaults = kit::UserDefaults::standardUserDefaults();
    defaults.setObject_forKey(kit::Value(kUser), "userName");
    defaults.setObject_forKey(kit::Value(kSessionKey), "randomNum");
    defaults.setObject_forKey(kit::Value(kEquipNo), "openUDIDStr");
    defaults.setObject_forKey(kit::Value("1111"), "exit");
    server.seedSession(kUser, kSessionKey);
    server.script(kMessage, loopback::Reply::success(kit::Value::dictionary({{"ok", 1}})),
                  loopback::ScriptMode::Sticky);
    server.route("*", "/kloMobile/(.+)",
                 [this](const loopback::HttpRequest& request, loopback::RecordedRequest& record) {
                   const int now = ++inside;
                   int seen = most.load();
                   while (now > seen && !most.compare_exchange_weak(seen, now)) {
                   }
                   loopback::Reply reply = server.mobileOffice().handle(request, record);
                   --inside;
                   return reply;
                 });
    server.start();
  }
  std::string base() const { return server.baseUrl(loopback::ListenerKind::Outer); }
};

Loopback& loopbackServer() {
  // Kept for the process, as the agent that talks to it is.
  static Loopback* instance = new Loopback();
  return *instance;
}

kit::Value chainParameters() {
  return kit::Value::dictionary({{"baseUrl", loopbackServer().base()},
                                 {"messageName", kMessage},
                                 {"requestMethod", "post"},
                                 {"requestDict", kit::Value::dictionary({{"userName", kUser}, {"daKaType", "1"}})}});
}

// ---- sealing ---------------------------------------------------------------------------

void BM_Seal_DESAndMD5(benchmark::State& state) {
  loopbackServer();
  const std::string text = parameterText();
  for (auto _ : state) benchmark::DoNotOptimize(PublicMethods::DESAndMD5_token(text, "0123456789abcdef"));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Seal_DESAndMD5);

void BM_Seal_BareNettle(benchmark::State& state) {
  const std::string text = parameterText() + "&token=0123456789abcdef";
  des_ctx des;
  des_set_key(&des, reinterpret_cast<const std::uint8_t*>(kSessionKey));
  std::vector<std::uint8_t> padded(text.begin(), text.end());
  std::vector<std::uint8_t> cipher;
  std::uint8_t digest[MD5_DIGEST_SIZE];
  for (auto _ : state) {
    padded.assign(text.begin(), text.end());
    const std::size_t pad = DES_BLOCK_SIZE - padded.size() % DES_BLOCK_SIZE;
    padded.insert(padded.end(), pad, static_cast<std::uint8_t>(pad));
    cipher.resize(padded.size());
    des_encrypt(&des, padded.size(), cipher.data(), padded.data());
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    md5_digest(&md5, MD5_DIGEST_SIZE, digest);
    benchmark::DoNotOptimize(cipher.data());
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Seal_BareNettle);
KTLO_BARE_PAIR(BM_Seal_DESAndMD5, BM_Seal_BareNettle, 1.2);

// ---- one chain request -------------------------------------------------------------------

void BM_Chain_Agent(benchmark::State& state) {
  auto& lb = loopbackServer();
  const kit::Value parameters = chainParameters();
  for (auto _ : state) {
    int successes = 0, failures = 0;
    KTLOChainRequest::initWithDictionary(parameters)
        ->startWithCompletionBlockWithSuccess_failure([&](const std::shared_ptr<KTLOBaseRequest>&) { ++successes; },
                                                      [&](const std::shared_ptr<KTLOBaseRequest>&) { ++failures; });
    kit::testing::AppHarness::shared().pumpUntil([&] { return successes + failures > 0; }, 10);
    if (successes != 1) {
      state.SkipWithError("the chain request failed");
      break;
    }
    state.PauseTiming();
    lb.server.requests().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Chain_Agent)->Unit(benchmark::kMicrosecond);

// The header fields the agent sends, made once: the language, then the
// identity fields.
curl_slist* agentHeaders() {
  kit::HttpHeaders fields;
  std::string language = kit::Locale::currentLocale().localeIdentifier();
  std::replace(language.begin(), language.end(), '_', '-');
  fields.set("Accept-Language", language + ";q=1");
  PublicMethods::writeToHeader(fields);
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : fields) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  return headers;
}

// What the agent's transfers ask for beside the fields: the same bytes on the wire.
void likeTheAgent(CURL* easy, curl_slist* headers) {
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
}

size_t collect(char* data, size_t size, size_t count, void* out) {
  static_cast<std::string*>(out)->append(data, size * count);
  return size * count;
}

// A chain's two exchanges made with bare libcurl on one easy handle, with
// the agent's header fields; perform() carries out each transfer.
struct BareChain {
  CURL* easy = curl_easy_init();
  curl_slist* headers = agentHeaders();
  std::string body, form;
  const std::string tokenUrl = loopbackServer().base() + "/kloMobile/getRandomToken?";
  const std::string businessUrl = loopbackServer().base() + "/kloMobile/" + kMessage + "?";
  const std::string suffix = std::string("&userName=") + kUser + "&equipNo=" + kEquipNo;

  BareChain() {
    likeTheAgent(easy, headers);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  }
  ~BareChain() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }
  // Whether the business request was taken.
  template <class Perform>
  bool run(Perform perform) {
    body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, tokenUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    perform();
    const std::string token = kit::Value::fromJSON(body)["content"]["randomToken"].asString();
    form = PublicMethods::DESAndMD5_token("userName=alice&daKaType=1", token).value_or("") + suffix;
    body.clear();
    curl_easy_setopt(easy, CURLOPT_URL, businessUrl.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, form.c_str());
    perform();
    return kit::Value::fromJSON(body)["errorCode"].asString() == "0";
  }
};

template <class Perform>
void timeBareChains(benchmark::State& state, BareChain& chain, Perform perform) {
  auto& lb = loopbackServer();
  for (auto _ : state) {
    if (!chain.run(perform)) {
      state.SkipWithError("the business request was refused");
      break;
    }
    state.PauseTiming();
    lb.server.requests().clear();
    state.ResumeTiming();
  }
}

void BM_Chain_BareCurl(benchmark::State& state) {
  BareChain chain;
  timeBareChains(state, chain, [&] { curl_easy_perform(chain.easy); });
}
BENCHMARK(BM_Chain_BareCurl)->Unit(benchmark::kMicrosecond);
KTLO_BARE_PAIR(BM_Chain_Agent, BM_Chain_BareCurl, 1.2);

// Wakes the worker serving the multi handle for one more exchange and serves
// the main loop until its answer has been posted back.
void askWorkerAndWait(CURLM* multi, std::atomic<int>& asked, const int& answered) {
  const int before = answered;
  ++asked;
  curl_multi_wakeup(multi);
  kit::testing::AppHarness::shared().pumpUntil([&] { return answered > before; }, 10);
}

// Ends the worker, runs what it posted last, and frees the multi handle.
void stopWorker(CURLM* multi, std::atomic<bool>& stop, std::thread& worker) {
  stop = true;
  curl_multi_wakeup(multi);
  worker.join();
  kit::testing::AppHarness::shared().pump();
  curl_multi_cleanup(multi);
}

// The same exchanges the way the client's design makes every request: a
// multi handle served by a worker thread, woken for each transfer, each
// reply posted back to the main loop. Beyond BM_Chain_BareCurl this is what
// the design costs; beyond this, what the client itself adds.
void BM_Chain_BareMultiWorker(benchmark::State& state) {
  BareChain chain;
  CURLM* multi = curl_multi_init();
  std::atomic<bool> stop{false};
  std::atomic<int> asked{0};
  int answered = 0;  // main thread only
  std::thread worker([&] {
    int served = 0;
    while (!stop) {
      if (served == asked.load()) {
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        continue;
      }
      ++served;
      curl_multi_add_handle(multi, chain.easy);
      for (int running = 1; running;) {
        curl_multi_perform(multi, &running);
        if (running) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
      }
      int left = 0;
      while (curl_multi_info_read(multi, &left)) {
      }
      curl_multi_remove_handle(multi, chain.easy);
      kit::RunLoop::main().post([&answered] { ++answered; });
    }
  });
  timeBareChains(state, chain, [&] {
    askWorkerAndWait(multi, asked, answered);
  });
  stopWorker(multi, stop, worker);
}
BENCHMARK(BM_Chain_BareMultiWorker)->Unit(benchmark::kMicrosecond);
KTLO_BARE_PAIR(BM_Chain_Agent, BM_Chain_BareMultiWorker, 0);

// What the client's design adds to every request whatever its transfer
// costs: two hand-offs, the main loop waking the HTTP worker (libcurl's
// wake-up of its poll) and the worker posting back to the main loop. Here
// alone, with no transfer; a chain request makes two round trips.
void BM_HandOffsMainToWorkerToMain(benchmark::State& state) {
  loopbackServer();
  CURLM* multi = curl_multi_init();
  std::atomic<bool> stop{false};
  std::atomic<int> asked{0};
  int answered = 0;  // main thread only
  std::thread worker([&] {
    int served = 0;
    while (!stop) {
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
      for (; served < asked.load(); ++served) kit::RunLoop::main().post([&answered] { ++answered; });
    }
  });
  for (auto _ : state) {
    askWorkerAndWait(multi, asked, answered);
  }
  stopWorker(multi, stop, worker);
}
BENCHMARK(BM_HandOffsMainToWorkerToMain)->Unit(benchmark::kMicrosecond);

// ---- load run ------------------------------------------------------------------------------

void BM_Load_1000Chains(benchmark::State& state) {
  constexpr int kChains = 1000;
  auto& lb = loopbackServer();
  const kit::Value parameters = chainParameters();
  for (auto _ : state) {
    lb.most = 0;
    std::vector<int> calls(kChains, 0);
    int finished = 0;
    for (int i = 0; i < kChains; ++i) {
      auto count = [&calls, &finished, i](const std::shared_ptr<KTLOBaseRequest>& request) {
        if (calls[i]++ == 0) ++finished;
      };
      KTLOChainRequest::initWithDictionary(parameters)->startWithCompletionBlockWithSuccess_failure(count, count);
    }
    kit::testing::AppHarness::shared().pumpUntil([&] { return finished == kChains; }, 120);
    state.PauseTiming();
    kit::testing::AppHarness::shared().pump();
    const bool once = std::all_of(calls.begin(), calls.end(), [](int n) { return n == 1; });
    const auto business = lb.server.requests().named(kMessage);
    const bool allSucceeded = std::none_of(business.begin(), business.end(), [](const auto& r) { return r.refused; });
    lb.server.requests().clear();
    if (!once || business.size() != kChains || !allSucceeded) {
      state.SkipWithError("not every chain called exactly one block once after a good business request");
      break;
    }
    if (lb.most > KTLONetworkAgent::kMaxConcurrentOperations) {
      state.SkipWithError("more than four requests were served at once");
      break;
    }
    state.counters["most_in_flight"] = lb.most.load();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kChains);
}
BENCHMARK(BM_Load_1000Chains)->Unit(benchmark::kMillisecond)->Iterations(5);

// One of four slots of the bare load run: a chain's token step, then its
// business step, then the next chain's token step on the same handle.
struct BareSlot {
  CURL* easy = nullptr;
  std::string body;
  std::string form;
  bool business = false;
};

void BM_Load_1000ChainsBareCurl(benchmark::State& state) {
  constexpr int kChains = 1000;
  auto& lb = loopbackServer();
  curl_slist* headers = agentHeaders();
  const std::string tokenUrl = lb.base() + "/kloMobile/getRandomToken?";
  const std::string businessUrl = lb.base() + "/kloMobile/" + kMessage + "?";
  const std::string suffix = std::string("&userName=") + kUser + "&equipNo=" + kEquipNo;
  CURLM* multi = curl_multi_init();
  std::vector<BareSlot> slots(KTLONetworkAgent::kMaxConcurrentOperations);
  for (auto& slot : slots) {
    slot.easy = curl_easy_init();
    likeTheAgent(slot.easy, headers);
    curl_easy_setopt(slot.easy, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(slot.easy, CURLOPT_WRITEDATA, &slot.body);
    curl_easy_setopt(slot.easy, CURLOPT_PRIVATE, &slot);
  }
  auto startToken = [&](BareSlot& slot) {
    slot.body.clear();
    slot.business = false;
    curl_easy_setopt(slot.easy, CURLOPT_URL, tokenUrl.c_str());
    curl_easy_setopt(slot.easy, CURLOPT_HTTPGET, 1L);
    curl_multi_add_handle(multi, slot.easy);
  };
  for (auto _ : state) {
    int started = 0, succeeded = 0, finished = 0;
    for (auto& slot : slots) {
      if (started < kChains) {
        ++started;
        startToken(slot);
      }
    }
    while (finished < kChains) {
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CURL* easy = msg->easy_handle;
        curl_multi_remove_handle(multi, easy);
        BareSlot* slot = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &slot);
        if (!slot->business) {
          const std::string token = kit::Value::fromJSON(slot->body)["content"]["randomToken"].asString();
          slot->form = PublicMethods::DESAndMD5_token("userName=alice&daKaType=1", token).value_or("") + suffix;
          slot->body.clear();
          slot->business = true;
          curl_easy_setopt(easy, CURLOPT_URL, businessUrl.c_str());
          curl_easy_setopt(easy, CURLOPT_POSTFIELDS, slot->form.c_str());
          curl_multi_add_handle(multi, easy);
          continue;
        }
        ++finished;
        if (kit::Value::fromJSON(slot->body)["errorCode"].asString() == "0") ++succeeded;
        if (started < kChains) {
          ++started;
          startToken(*slot);
        }
      }
      if (finished < kChains) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    state.PauseTiming();
    lb.server.requests().clear();
    if (succeeded != kChains) {
      state.SkipWithError("a bare business request was refused");
      break;
    }
    state.ResumeTiming();
  }
  for (auto& slot : slots) curl_easy_cleanup(slot.easy);
  curl_multi_cleanup(multi);
  curl_slist_free_all(headers);
  state.SetItemsProcessed(state.iterations() * kChains);
}
BENCHMARK(BM_Load_1000ChainsBareCurl)->Unit(benchmark::kMillisecond)->Iterations(5);
KTLO_BARE_PAIR(BM_Load_1000Chains, BM_Load_1000ChainsBareCurl, 0);

}  // namespace
