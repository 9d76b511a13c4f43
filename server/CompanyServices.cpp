#include "server/CompanyServices.h"

#include "server/DemoFiles.h"
#include "server/Server.h"
#include "server/accounts/AccountService.h"
#include "server/approvals/ApprovalsService.h"
#include "server/attendance/AttendanceService.h"
#include "server/benefits/BenefitService.h"
#include "server/benefits/NewsService.h"
#include "server/carpool/CarPoolService.h"
#include "server/chatapps/ChatAppServices.h"
#include "server/collector/LogCollector.h"
#include "server/home/HomeService.h"
#include "server/leave/LeaveService.h"
#include "server/messages/MessageBoxService.h"
#include "server/login/SignInService.h"
#include "server/meetingrooms/MeetingRoomService.h"
#include "server/numbered/NumberedRequests.h"
#include "server/scan/ScanService.h"
#include "server/profile/ProfileService.h"
#include "server/profile/SettingsService.h"
#include "server/shell/AdvertService.h"
#include "server/webapps/WebAppService.h"

namespace loopback {

namespace {

// The inner-network probe is the one business message the app sends
// unsealed (it may run before anyone signs in); its identity headers are
// still checked.
void installInnerNetworkProbe(Server& server) {
  server.route("GET|POST", "/kloMobile/isInnerServer", [&server](const HttpRequest& request, RecordedRequest& record) {
    record.messageName = "isInnerServer";
    std::string reason;
    if (!server.mobileOffice().openIdentity(request, record, reason)) {
      record.refused = true;
      record.reason = reason;
      return Reply::error(reason);
    }
    return server.mobileOffice().messageReply(record.messageName, record);
  });
}

}  // namespace

CompanyServices installCompanyServices(Server& server) {
  LogCollector::install(server);
  NumberedRequests::install(server);
  auto accounts = AccountService::install(server);
  installInnerNetworkProbe(server);
  AdvertService::install(server);
  DemoFiles::install(server);
  ChatAppServices::install(server);
  MessageBoxService::install(server);
  SignInService::install(server);
  HomeService::install(server, ApprovalsService::install(server));
  MeetingRoomService::install(server);
  AttendanceService::install(server);
  LeaveService::install(server);
  ScanService::install(server);
  WebAppService::install(server);
  CarPoolService::install(server);
  NewsService::install(server);
  ProfileService::install(server);
  SettingsService::install(server);
  // A shopping account the employee signs in to through the account service is bound.
  auto book = BenefitService::install(server);
  std::weak_ptr<BenefitBook> benefits = book;
  accounts->setPasswordSignInHook([benefits](const std::string& uuid, const std::string& account) {
    if (auto book = benefits.lock()) book->bindShoppingAccount(uuid, account);
  });
  return {accounts, book};
}

}  // namespace loopback
