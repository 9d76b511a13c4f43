#pragma once
// The demo replies: "<folder>/<message name>.json", read at each request so
// edits show at once. Message names made of path segments ("hr/getOvertimeInfo")
// map to sub-folders; a name that could leave the folder has no demo data.
// An employee of "users.json" ({"users": {account name: folder}}) may have
// replies of their own in "<folder>/users/<their folder>/", which win over
// the shared ones; account names never become paths themselves.
#include <filesystem>
#include <optional>
#include <string>

#include "server/Reply.h"

namespace kit {
class Value;
}

namespace loopback {

class DemoData {
 public:
  explicit DemoData(std::filesystem::path folder) : folder_(std::move(folder)) {}

  const std::filesystem::path& folder() const { return folder_; }
  // Letters, digits, "_", "-" and "." in segments joined by "/"; no segment
  // starts with ".".
  static bool isSafeName(const std::string& messageName);

  // The file's JSON as the reply; a file that is not JSON gives an error
  // envelope with HTTP 500. nullopt when there is no file for the name.
  std::optional<Reply> find(const std::string& messageName, const std::string& userName = "") const;
  // The employee's own folder under "users/", or "" when they have none.
  std::string userFolder(const std::string& userName) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace loopback
