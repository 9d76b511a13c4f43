/*
 * Sets the shared reachability status by hand and checks the code and the yes-or-no answer
 * CheckNetwork gives for it, then passes codeForStatus the raw numbers 6 and -1, which both become
 * 10. The status is shared state, so each case sets its own before asking.
 */
#include "net/Reachability.h"
#include "shell/CheckNetwork.h"

namespace {

TEST(CheckNetwork, MapsEveryProbeStatusToItsKindCode) {
  struct Case {
    kit::NetworkStatus status;
    long code;
    bool exists;
  };
  const Case cases[] = {
      {kit::NetworkStatus::NotReachable, 0, false},  // airplane mode
      {kit::NetworkStatus::ReachableViaWiFi, 2, true},
      {kit::NetworkStatus::ReachableViaWWAN, 5, true},
      {kit::NetworkStatus::ReachableVia2G, 3, true},
      {kit::NetworkStatus::ReachableVia3G, 1, true},
      {kit::NetworkStatus::ReachableVia4G, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    kit::Reachability::setNetworkStatus(c.status);
    EXPECT_EQ(CheckNetwork::chexkNetwork(), c.code);
    EXPECT_EQ(CheckNetwork::isExistenceNetwork(), c.exists);
  }
}

TEST(CheckNetwork, AnUnknownStatusIsKind10) {
  EXPECT_EQ(CheckNetwork::codeForStatus(6), 10);
  EXPECT_EQ(CheckNetwork::codeForStatus(-1), 10);
}

}  // namespace
