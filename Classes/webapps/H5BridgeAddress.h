#pragma once
// The address form through which a page calls into the app: the scheme
// "objc", "://", the command name with its colon, then each argument after
// ":/" ("objc://shareShow::/"). The whole address is percent-decoded first,
// so an argument can hold neither "://" nor ":/".
#include <optional>
#include <string>
#include <vector>

class H5BridgeAddress {
 public:
  static constexpr const char* kScheme = "objc";

  // Whether the address is of the bridge's scheme (after decoding, compared
  // exactly): such an address is never loaded.
  static bool isCommand(const std::string& url);
  // The command's pieces, its name first; none when the address is not of
  // the bridge's scheme or does not decode as UTF-8. Text after a second
  // "://" is not seen.
  static std::optional<std::vector<std::string>> piecesOf(const std::string& url);
  // The address's scheme and authority, lowercased, without user info and
  // without the scheme's own port ("http://host:8080"); "" for an address
  // without "://". Pages of one origin may command their container.
  static std::string originOf(const std::string& url);
};
