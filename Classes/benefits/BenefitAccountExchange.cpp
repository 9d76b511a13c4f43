/*
 * Chains two requests, a token fetch and a sealed business post, and turns each outcome into a
 * message or a callback. A Run carries the screen, call settings and callbacks by value through
 * both steps, so nothing about the caller has to stay in the object. Just the token and the two
 * slots are shared state.
 */
#include "benefits/BenefitAccountExchange.h"

#include "ui/ViewController.h"

using Exchange = KTLOSealedFormExchange;

void BenefitAccountExchange::start(const std::shared_ptr<kit::ViewController>& screen, Call call,
                                   Parameters parameters, Succeeded succeeded) {
  Run run{screen, std::move(call), std::move(parameters), std::move(succeeded)};
  Exchange::showLoading();
  auto self = shared_from_this();
  Exchange::fetchToken(
      tokenSlot_, [self, run](const Exchange::Answer& answer) { self->tokenArrived(run, answer); },
      [run] {
        Exchange::hideAll(run.screen->view());
        Exchange::showCoded(run.screen->view(), Exchange::kTokenFailed);
      });
}

void BenefitAccountExchange::cancel() {
  tokenSlot_->cancel();
  businessSlot_->cancel();
}

void BenefitAccountExchange::tokenArrived(const Run& run, const Exchange::Answer& answer) {
  const auto& view = run.screen->view();
  Exchange::hideAll(view);
  // Checked before the token itself, so the server's own words win over the general no-token
  // message.
  if (run.call.tokenRefusalShown && answer.errorCode() == "1") {
    Exchange::showToast(view, answer.errorMsg(), 1);
    return;
  }
  auto token = answer.token();
  if (!token) {
    Exchange::showCoded(view, Exchange::kNoToken);
    return;
  }
  token_ = token;
  send(run);
}

void BenefitAccountExchange::send(const Run& run) {
  if (!token_) return;
  Exchange::showLoading();
  // Copied out first, because the reset on the next line would destroy the value the request
  // needs.
  const std::string token = *token_;
  token_.reset();  // a token serves one request
  auto self = shared_from_this();
  Exchange::send(
      run.call.path, run.parameters ? run.parameters() : std::string(), token, businessSlot_,
      [self, run](const Exchange::Answer& answer) { self->replied(run, answer); },
      [run] {
        Exchange::hideAll(run.screen->view());
        Exchange::showCoded(run.screen->view(), run.call.failedCode);
      });
}

// A JSON reply with code "7" shows otherErrorCode if the call sets one, else unusableCode, which
// also covers replies that are not JSON.
void BenefitAccountExchange::replied(const Run& run, const Exchange::Answer& answer) {
  const auto& view = run.screen->view();
  Exchange::hideAll(view);
  const std::string code = answer.errorCode();
  if (answer.isJSON && code == "0") {
    if (run.succeeded) run.succeeded(answer.json);
  } else if (answer.isJSON && code == "1") {
    Exchange::showToast(view, answer.errorMsg(), run.call.refusalStyle);
  } else if (answer.isJSON && run.call.otherErrorCode) {
    Exchange::showCoded(view, *run.call.otherErrorCode);
  } else {
    Exchange::showCoded(view, run.call.unusableCode);
  }
}
