// The reply envelope as screens see it: the first line is the reply's
// CONTENT_HEAD header (the forced-logout check), the rest its body, read
// through the JSON reader and judged by isValidData.
#include "FuzzSupport.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/RunLoop.h"
#include "foundation/UserDefaults.h"
#include "foundation/Value.h"
#include "net/HttpResponse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::useFreshSandbox();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fuzzsupport::check;
  const auto [head, body] = fuzzsupport::splitFirstLine(fuzzsupport::textOf(data, size));
  kit::UserDefaults::standardUserDefaults().setObject_forKey(kit::Value("1111"), "exit");

  kit::HttpResponse response;
  response.statusCode = 200;
  response.headers.set("CONTENT_HEAD", std::string(head));
  response.body.assign(body.begin(), body.end());
  if (PublicMethods::quiteErp_connectionPost(&response, nullptr)) {
    // The session ended: the logout runs on the main loop.
    kit::RunLoop::main().runPosted();
    return 0;
  }
  const kit::Value reply = kit::Value::fromJSONData(response.body);
  const std::int32_t verdict = KTLONetworkUtilityHelper::isValidData(reply);
  if (!reply.isDictionary()) check(verdict == KTLONetworkUtilityHelper::kNotADictionary);
  else check(verdict != KTLONetworkUtilityHelper::kNotADictionary);
  return 0;
}
