/*
 * Runs a form request on a worker queue and brings its result back to the main loop, and shows the
 * messages that go with it. fetchToken and send both build an address and a body and pass them to
 * exchange, which calls one of two blocks, or neither if the connection reports nothing. A caller
 * first reads the token out of the first answer and then hands it to send. The display helpers
 * keep no state of their own; tips are found again by their tags.
 */
#include "carpool/KTLOSealedFormExchange.h"

#include "core/AsynURLConnection.h"
#include "core/KTLOBaseUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/BuildSettings.h"
#include "foundation/Dispatch.h"
#include "foundation/TextForms.h"
#include "foundation/UserDefaults.h"
#include "shell/CheckNetwork.h"
#include "shell/warningColumn.h"
#include "ui/View.h"

namespace {

// A stored value that is not a string is turned into text by kit::describe.
std::string defaultText(const char* key) {
  const kit::Value value = kit::UserDefaults::standardUserDefaults().objectForKey(key);
  return value.isString() ? value.asString() : kit::describe(value);
}

}  // namespace

// A slot remembers one connection: a later keep replaces the earlier one, which cancel() then no
// longer reaches.
void KTLOSealedFormExchange::Slot::keep(const std::shared_ptr<AsynURLConnection>& connection) {
  std::lock_guard lock(mutex_);
  connection_ = connection;
}

void KTLOSealedFormExchange::Slot::cancel() {
  // The pointer is copied under the lock and used after it is released, so the mutex is not held
  // while the connection does its cancelling. The copy also keeps the connection alive if keep()
  // replaces it meanwhile.
  std::shared_ptr<AsynURLConnection> connection;
  {
    std::lock_guard lock(mutex_);
    connection = connection_;
  }
  if (connection) connection->cancel();
}

std::string KTLOSealedFormExchange::Answer::errorCode() const {
  const kit::Value& code = json["errorCode"];
  // Only texts count: a numeric 0 in the reply gives the empty string, just as an unknown code
  // does.
  if (code.isString() && (code.asString() == "0" || code.asString() == "1")) return code.asString();
  return "";
}

std::optional<std::string> KTLOSealedFormExchange::Answer::errorMsg() const {
  const kit::Value& message = json["errorMsg"];
  if (message.isNil()) return std::nullopt;
  return message.isString() ? message.asString() : kit::describe(message);
}

std::optional<std::string> KTLOSealedFormExchange::Answer::token() const {
  const kit::Value& content = json["content"];
  // The content's type is checked first, so a list or a plain text there means no token.
  if (!content.isDictionary() || !content.contains("randomToken")) return std::nullopt;
  const kit::Value& token = content["randomToken"];
  if (token.isNil() || token.isNull()) return std::nullopt;
  // A token sent as a number is accepted and turned into text.
  return token.isString() ? token.asString() : kit::describe(token);
}

std::string KTLOSealedFormExchange::baseAddress() {
  const kit::Value stored = kit::UserDefaults::standardUserDefaults().objectForKey("serverWai");
  // A stored value of another type is ignored in favour of the build setting.
  if (stored.isString()) return stored.asString();
  return kit::BuildSettings::get("ServerOuterBase");
}

std::string KTLOSealedFormExchange::address(const std::string& path) {
  // The path goes in without slashes of its own: "getRandomToken" becomes
  // "<base>/kloMobile/getRandomToken?".
  return baseAddress() + "/kloMobile/" + path + "?";
}

std::string KTLOSealedFormExchange::body(const std::string& parameters, const std::string& token) {
  const auto sealed = PublicMethods::DESAndMD5_token(parameters, token);
  // Without a sealed part, userName and equipNo are left out too instead of going out alone.
  if (!sealed) return "";
  return *sealed + "&userName=" + defaultText("userName") + "&equipNo=" + defaultText("openUDIDStr");
}

void KTLOSealedFormExchange::exchange(const std::string& url, const std::string& body,
                                      const std::shared_ptr<Slot>& slot, AnswerBlock answered, FailBlock failed) {
  auto connection = std::make_shared<AsynURLConnection>();
  // Kept before the work is queued, so that cancel() finds this connection even while the work
  // waits for its turn.
  if (slot) slot->keep(connection);
  // The blocks hold the screen: they go back to the main loop with the
  // outcome (or alone after a cancel), so the worker never drops the last
  // reference to a screen and its views.
  struct Blocks {
    AnswerBlock answered;
    FailBlock failed;
  };
  auto blocks = std::make_shared<Blocks>(Blocks{std::move(answered), std::move(failed)});
  // The lambda is mutable so that the blocks can really be moved on to the main loop. Were the
  // capture const, the move would silently copy the pointer, and the worker could be the last to
  // release it.
  kit::DispatchQueue::global().async([url, body, connection, blocks = std::move(blocks)]() mutable {
    // Set by the connection's blocks, which run on this thread during the wait.
    auto outcome = std::make_shared<std::optional<Answer>>();
    auto failure = std::make_shared<bool>(false);
    connection->startRequestWithURL_str_success_fail(
        url, body,
        [outcome](const kit::Bytes& data) {
          Answer answer;
          std::string error;
          answer.json = kit::Value::fromJSONData(data, &error);
          // An empty body counts as no JSON even if the decoder reports no error. Such a reply
          // still goes to the answered block with isJSON false; the fail block is for transport
          // errors.
          answer.isJSON = error.empty() && !data.empty();
          if (!answer.isJSON) answer.json = kit::Value();
          *outcome = std::move(answer);
        },
        [failure](const kit::HttpError&) { *failure = true; });
    // Runs after the blocking request has returned, so both results are settled. If neither was
    // set, as after a cancel, no block is called, but the pair is still released on the main loop.
    kit::DispatchQueue::main().async([blocks = std::move(blocks), answer = std::move(*outcome), failed = *failure] {
      if (answer) {
        if (blocks->answered) blocks->answered(*answer);
      } else if (failed) {
        if (blocks->failed) blocks->failed();
      }
    });
  });
}

void KTLOSealedFormExchange::fetchToken(const std::shared_ptr<Slot>& slot, AnswerBlock answered, FailBlock failed) {
  // The reply is not judged here: the answered block has to look at isJSON and token() itself.
  exchange(address("getRandomToken"), "", slot, std::move(answered), std::move(failed));
}

void KTLOSealedFormExchange::send(const std::string& path, const std::string& parameters, const std::string& token,
                                  const std::shared_ptr<Slot>& slot, AnswerBlock answered, FailBlock failed) {
  exchange(address(path), body(parameters, token), slot, std::move(answered), std::move(failed));
}

std::string KTLOSealedFormExchange::codedMessage(const std::string& code) {
  // A missing network takes precedence and hides the code; otherwise "1209", for example, is put
  // in place of %@.
  if (CheckNetwork::chexkNetwork() == 0) return kNoNetwork;
  return kit::format(kCodedFormat, {kit::Value(code)});
}

void KTLOSealedFormExchange::showCoded(const std::shared_ptr<kit::View>& view, const std::string& code, int style) {
  showToast(view, codedMessage(code), style);
}

void KTLOSealedFormExchange::showToast(const std::shared_ptr<kit::View>& view, const std::optional<std::string>& text,
                                       int style, int seconds) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, view, seconds);
}

void KTLOSealedFormExchange::hideAll(const std::shared_ptr<kit::View>& view) {
  warningColumn::dissMIssAllHUDFromePlace(view);
  KTLOBaseUtilityHelper::dismissLoadingViewOnSuperview(view);
}

void KTLOSealedFormExchange::showLoading() { KTLOBaseUtilityHelper::showLoadingOnSuperview(nullptr); }

void KTLOSealedFormExchange::showPlaceholder(const std::shared_ptr<kit::View>& view, Restart restart) {
  // The text is chosen when the tip is shown and does not follow later changes of the network.
  const char* tip = CheckNetwork::chexkNetwork() == 0 ? kNoNetwork : kRetryTip;
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
      tip, [restart](const std::shared_ptr<kit::View>&) {
        if (restart) restart();
      },
      kPlaceholderTag, view);
}

void KTLOSealedFormExchange::showEmptyTip(const std::shared_ptr<kit::View>& view) {
  // No tap action is passed, so unlike the placeholder this tip offers no retry.
  KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(kEmptyTip, nullptr, kEmptyTipTag, view);
}

// The two tips have different tags, so the placeholder can be taken away while the empty tip
// stays.
void KTLOSealedFormExchange::removeTips(const std::shared_ptr<kit::View>& view, bool emptyTipToo) {
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kPlaceholderTag, view);
  if (emptyTipToo) KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kEmptyTipTag, view);
}
