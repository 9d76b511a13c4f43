/*
 * Serves one page of one news type, cut from the demo list on each request. The handler opens the
 * request, then looks for a scripted reply, and falls back to pageReply, which filters by type
 * before it counts pages. Nothing is kept between requests.
 */
#include "server/benefits/NewsService.h"

#include <optional>
#include <string>

#include "foundation/Value.h"
#include "server/MobileOfficeApi.h"
#include "server/Server.h"
#include "server/numbered/NumberedRequests.h"

namespace loopback {

namespace {

// The route, the script lookup and the demo reply share this name and must agree.
constexpr const char* kMessage = "getMboxList";

std::string text(const kit::Value& value) { return value.isString() ? value.asString() : std::string(); }

// A page number as the app writes it ("%d"): decimal digits, 1 or more.
std::optional<long> pageOf(const std::string& digits) {
  // The length limit keeps std::stol, and the offset computed from the page, in range.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  for (char c : digits)
    if (c < '0' || c > '9') return std::nullopt;
  const long n = std::stol(digits);
  if (n < 1) return std::nullopt;
  return n;
}

Reply pageReply(Server& server, RecordedRequest& record) {
  auto demo = server.demoData().find(kMessage, record.userName);
  if (!demo) return refuse(record, "no demo news in \"getMboxList\"", 404);
  const kit::Value all = kit::Value::fromJSON(demo->body);
  if (!all.isDictionary() || !all["content"].isArray()) return refuse(record, "the demo news is no list", 500);
  const std::string type = text(record.params["type"]);
  const auto page = pageOf(text(record.params["page"]));
  if (!page) return answered(record, Reply::error("页码有误"));

  kit::Value ofType = kit::Value::array();
  const kit::Value& items = all["content"];
  // Filtering comes before paging, so the page count covers the requested type alone; the demo
  // order is kept.
  for (std::size_t i = 0; i < items.count(); ++i)
    if (text(items[i]["type"]) == type) ofType.append(items[i]);
  // Rounds up: 7 articles make (7 + 2) / 3 = 3 pages, none make 0.
  const long total = static_cast<long>((ofType.count() + NewsService::kPageSize - 1) / NewsService::kPageSize);
  // With no articles total is 0, and page 1 is let through to give an empty list instead of an
  // error.
  if (*page > total && !(*page == 1 && total == 0)) return answered(record, Reply::error("没有更多新闻了"));

  kit::Value content = kit::Value::array();
  // Page 3 starts at index 6; with 7 articles it holds one.
  const std::size_t first = static_cast<std::size_t>((*page - 1) * NewsService::kPageSize);
  for (std::size_t i = first; i < ofType.count() && i < first + NewsService::kPageSize; ++i) {
    // Works on a copy, as the type served for filtering and is left out of the reply.
    kit::Value item = ofType[i];
    item.remove("type");
    content.append(std::move(item));
  }
  // Built by hand because "totalpage" stands beside "content", not inside it.
  kit::Value reply = kit::Value::dictionary(
      {{"errorCode", "0"}, {"errorMsg", ""}, {"totalpage", std::to_string(total)}, {"content", std::move(content)}});
  return Reply::json(reply);
}

}  // namespace

void NewsService::install(Server& server) {
  // Newer than the numbered routes, so this one answers the list.
  server.route("GET|POST", std::string("/kloMobile/(") + kMessage + ")",
               [&server](const HttpRequest& request, RecordedRequest& record) {
                 // Opening comes first, so a refused request does not reach the scripted replies.
                 if (auto refusal = NumberedRequests::open(server, request, record)) return *refusal;
                 if (auto scripted = server.scripts().take(kMessage)) return *scripted;
                 return pageReply(server, record);
               });
}

}  // namespace loopback
