#include "loginsdk/PXLoginCustomInfoHelper.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <mutex>
#include <vector>

#include "foundation/Clock.h"
#include "foundation/DateFormatter.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "loginsdk/PXLoginReachability.h"

namespace {

constexpr double kDefaultInterval = 500;

const kit::DateFormatter& sharedFormatter() {
  static const kit::DateFormatter formatter("yyyy-MM-dd HH:mm:ss");
  return formatter;
}

std::mutex clickMutex;
double lastAcceptedClick = 0;  // milliseconds; 0 while no call was accepted

}  // namespace

std::int32_t PXLoginCustomInfoHelper::getIntFromString_separator(const std::optional<std::string>& text,
                                                                 const std::string& separator) {
  if (!text || text->empty()) return 0;
  const std::vector<std::string> parts = kit::split(*text, separator);
  if (parts.size() > 4) return 0;
  // With n parts the first goes into byte 4 - n, each later one a byte higher.
  const unsigned firstShift = 8 * static_cast<unsigned>(4 - parts.size());
  std::uint32_t packed = 0;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    packed |= static_cast<std::uint32_t>(kit::intValue(parts[i])) << (firstShift + 8 * i);
  }
  return static_cast<std::int32_t>(packed);
}

std::string PXLoginCustomInfoHelper::getNetworkType() {
  switch (PXLoginReachability::reachabilityForInternetConnection().currentReachabilityStatus()) {
    case PXLoginReachability::ReachableViaWiFi:
      return "WIFI";
    case PXLoginReachability::ReachableViaWWAN:
      return "3G";
    case PXLoginReachability::NotReachable:
      break;
  }
  return "Newwork Not Connected";
}

std::optional<std::string> PXLoginCustomInfoHelper::stringFromDate(const std::optional<kit::Date>& date) {
  if (!date) return std::nullopt;
  return sharedFormatter().stringFromDate(*date);
}

std::optional<kit::Date> PXLoginCustomInfoHelper::dateFromString(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  return sharedFormatter().dateFromString(*text);
}

std::uint32_t PXLoginCustomInfoHelper::getIntFromIP4(const std::optional<std::string>& text) {
  in_addr address{};
  if (!text || text->empty() || text->find('\0') != std::string::npos) return 0;
  if (inet_aton(text->c_str(), &address) == 0) return 0;
  return address.s_addr;
}

std::string PXLoginCustomInfoHelper::getIP4FromInt(std::uint32_t address) {
  in_addr value{};
  value.s_addr = address;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &value, text, sizeof text);
  return text;
}

bool PXLoginCustomInfoHelper::fastClicked(double milliseconds) {
  if (milliseconds < 0) milliseconds = kDefaultInterval;
  const double now = kit::Clock::nowSeconds() * 1000;
  std::lock_guard<std::mutex> lock(clickMutex);
  if (lastAcceptedClick != 0 && now - lastAcceptedClick < milliseconds) return true;
  lastAcceptedClick = now;
  return false;
}
