#include "server/collector/LogCollector.h"

#include <zlib.h>

#include "foundation/BuildSettings.h"
#include "foundation/Strings.h"
#include "server/MobileOfficeApi.h"
#include "server/Server.h"

namespace loopback {

namespace {

Reply accepted() { return Reply::json(kit::Value::dictionary({{"success", true}})); }

// The scripted reply for the record's message, else `otherwise`.
Reply answer(Server& server, const RecordedRequest& record, Reply otherwise) {
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  return otherwise;
}

// The body's JSON after inflating; nil and the reason when it cannot be read.
kit::Value openGzipJson(const HttpRequest& request, std::string& reason) {
  auto inflated = LogCollector::gunzip(request.body);
  if (!inflated) {
    reason = "body is not a gzip stream";
    return kit::Value();
  }
  std::string error;
  kit::Value json = kit::Value::fromJSON(*inflated, &error);
  if (json.isNil()) reason = "inflated body is not JSON: " + error;
  return json;
}

Reply configuration(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = LogCollector::kConfigurationMessage;
  kit::Value body = kit::Value::fromJSON(request.body);
  if (!body.isDictionary() || !body["appkey"].isString() || !body["accesskey"].isString())
    return refuse(record, "configuration request is not {\"appkey\":...,\"accesskey\":...}", 400);
  const auto accessKey = kit::BuildSettings::find("AnalyticsAccessKey");
  record.details = kit::Value::dictionary(
      {{"appkey", body["appkey"]}, {"accesskeyMatches", accessKey && *accessKey == body["accesskey"].asString()}});
  if (auto scripted = server.scripts().take(record.messageName)) return *scripted;
  if (auto demo = server.demoData().find(record.messageName)) return *demo;
  return Reply::json(LogCollector::defaultConfiguration());
}

Reply eventLog(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = LogCollector::kEventLogMessage;
  std::string reason;
  kit::Value envelope = openGzipJson(request, reason);
  if (envelope.isNil()) return refuse(record, reason, 400);
  if (!envelope.isDictionary() || !envelope["bodys"].isArray())
    return refuse(record, "envelope is not an object with a \"bodys\" array", 400);
  record.details = kit::Value::dictionary({{"envelope", envelope}, {"rows", envelope["bodys"]}});
  return answer(server, record, accepted());
}

Reply exceptionLog(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = LogCollector::kExceptionLogMessage;
  std::string reason;
  kit::Value rows = openGzipJson(request, reason);
  if (rows.isNil()) return refuse(record, reason, 400);
  if (!rows.isArray()) return refuse(record, "exception rows are not an array", 400);
  record.details = kit::Value::dictionary({{"rows", rows}});
  return answer(server, record, accepted());
}

bool isDecimal(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// "appkey=%@&starttime=%lld&stoptime=%lld&e=%@", the values unencoded.
Reply sessionReport(Server& server, const HttpRequest& request, RecordedRequest& record) {
  record.messageName = LogCollector::kSessionMessage;
  kit::Value fields = kit::Value::dictionary();
  for (const std::string& pair : kit::split(request.body, "&")) {
    auto equals = pair.find('=');
    if (equals == std::string::npos) return refuse(record, "session report field without \"=\"", 400);
    fields.set(pair.substr(0, equals), pair.substr(equals + 1));
  }
  for (const char* key : {"appkey", "starttime", "stoptime", "e"})
    if (!fields[key].isString()) return refuse(record, std::string("session report lacks \"") + key + "\"", 400);
  if (!isDecimal(fields["starttime"].asString()) || !isDecimal(fields["stoptime"].asString()))
    return refuse(record, "session report times are not decimal", 400);
  record.details = fields;
  return answer(server, record, accepted());
}

}  // namespace

void LogCollector::install(Server& server) {
  Server* host = &server;
  server.route(
      "POST", "/kaasdkservice/sdkdata/boot/configuration",
      [host](const HttpRequest& request, RecordedRequest& record) { return configuration(*host, request, record); });
  server.route(
      "POST", "/(?:.+/)?kaalog/receiveMobileAppLog",
      [host](const HttpRequest& request, RecordedRequest& record) { return eventLog(*host, request, record); });
  server.route(
      "POST", "/(?:.+/)?kaalog/receiveExceptionLog",
      [host](const HttpRequest& request, RecordedRequest& record) { return exceptionLog(*host, request, record); });
  server.route("POST", "/kaadata/RealTimeTimeLength", [host](const HttpRequest& request, RecordedRequest& record) {
    return sessionReport(*host, request, record);
  });
}

std::optional<std::string> LogCollector::gunzip(const std::string& body) {
  if (body.empty()) return std::nullopt;
  z_stream stream{};
  if (inflateInit2(&stream, 31) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = sizeof buffer;
    status = inflate(&stream, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_STREAM_END) break;
    out.append(buffer, sizeof buffer - stream.avail_out);
    if (out.size() > kMaxInflatedBytes) status = Z_MEM_ERROR;
    // Input used up before the stream's end: truncated.
    if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) status = Z_DATA_ERROR;
  }
  // Bytes after the stream's end are not part of one gzip body either.
  const bool whole = status == Z_STREAM_END && stream.avail_in == 0;
  inflateEnd(&stream);
  if (!whole) return std::nullopt;
  return out;
}

kit::Value LogCollector::defaultConfiguration() {
  return kit::Value::dictionary(
      {{"isvalid", true}, {"sendlog", kit::Value::dictionary({{"time", 3}, {"send", "timesend"}})}});
}

}  // namespace loopback
