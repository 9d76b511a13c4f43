#pragma once
// The route table of the loopback servers. Routes are matched newest first,
// so a later route shadows an earlier one for the requests both match: a
// specific message ("/kloMobile/getRandomNum") can take over from the
// general "/kloMobile/(.+)". Thread-safe; handlers run on the listeners'
// worker threads, several at once.
#include <functional>
#include <regex>
#include <shared_mutex>
#include <string>
#include <vector>

#include "server/HttpRequest.h"
#include "server/RecordedRequest.h"
#include "server/Reply.h"

namespace loopback {

// A route's handler answers the request and fills in what it opened in the
// record (message name, parameters, refusal...); the record already holds
// the request as received, and is kept once the handler returns.
using RouteHandler = std::function<Reply(const HttpRequest& request, RecordedRequest& record)>;

class Router {
 public:
  // method: "GET", "POST", "PUT", "DELETE", "PATCH", "OPTIONS", "*" for any,
  // or several joined by "|" ("GET|POST"); a GET route also takes HEAD.
  // pathPattern: an ECMAScript regular expression matched against the whole
  // percent-decoded path; its groups become the request's captures. A bad
  // pattern throws std::regex_error.
  void add(const std::string& method, const std::string& pathPattern, RouteHandler handler);

  // The newest matching route's handler with the captures filled in, or null.
  RouteHandler find(HttpRequest& request) const;

 private:
  struct Route {
    std::vector<std::string> methods;
    std::regex pattern;
    RouteHandler handler;
  };
  mutable std::shared_mutex mutex_;
  std::vector<Route> routes_;
};

}  // namespace loopback
