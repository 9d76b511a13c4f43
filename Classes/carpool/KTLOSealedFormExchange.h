#pragma once
// The token-sealed form request of the car-pool screens (and the account
// screens of the benefits): a one-time token is fetched, then the business
// parameters are sealed with it and posted to "kloMobile/<path>". Each
// wait runs on the default global queue in a blocking AsynURLConnection;
// the reply is decoded there and handed to the main run loop, where the
// screen's block reads it. The toasts, the retry placeholder and the empty
// tip every screen shows are here too.
//
// A screen keeps one Slot per step so that it can cancel the running
// exchange: a cancelled exchange calls no block. The blocks are held until
// they have run and keep what they capture (the screen) alive until then;
// they are run and released on the main loop only.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/Value.h"

namespace kit {
class View;
}  // namespace kit

class AsynURLConnection;

class KTLOSealedFormExchange {
 public:
  static constexpr int kPlaceholderTag = 13600;
  static constexpr int kEmptyTipTag = 13601;
  static constexpr const char* kEmptyTip = "亲，暂无信息记录";
  static constexpr const char* kRetryTip = "小LO开小差了，请点击重试";
  static constexpr const char* kNoNetwork = "当前无网络，请检查您的网络状态";
  static constexpr const char* kCodedFormat = "小LO开小差了，请稍后再试.\n（错误码：%@）";
  static constexpr const char* kDataError = "数据异常，请稍后重试";
  static constexpr const char* kTokenFailed = "0000";
  static constexpr const char* kNoToken = "0001";
  static constexpr int kToastSeconds = 3;

  // The exchange a screen may cancel. Any thread.
  class Slot {
   public:
    void keep(const std::shared_ptr<AsynURLConnection>& connection);
    // Cancels the kept exchange, if any: its blocks never run.
    void cancel();

   private:
    std::mutex mutex_;
    std::shared_ptr<AsynURLConnection> connection_;
  };

  // What came back: the decoded JSON (nil when the body was no JSON).
  struct Answer {
    bool isJSON = false;
    kit::Value json;
    // "0", "1", or anything else (empty) when errorCode is not one of
    // those texts or the answer is no object.
    std::string errorCode() const;
    std::optional<std::string> errorMsg() const;
    // content.randomToken as text, when the content holds one.
    std::optional<std::string> token() const;
  };
  using AnswerBlock = std::function<void(const Answer& answer)>;
  using FailBlock = std::function<void()>;
  using Restart = std::function<void()>;

  // User default "serverWai", else the build's outer server address.
  static std::string baseAddress();
  // "<base>/kloMobile/<path>?"
  static std::string address(const std::string& path);
  // The sealed parameters with "&userName=..&equipNo=.." appended; empty
  // when sealing yields nothing.
  static std::string body(const std::string& parameters, const std::string& token);

  // The token step, then the answer or the failure on the main loop.
  static void fetchToken(const std::shared_ptr<Slot>& slot, AnswerBlock answered, FailBlock failed);
  // The business step with the token; the caller forgets the token (a
  // token is spent by one request).
  static void send(const std::string& path, const std::string& parameters, const std::string& token,
                   const std::shared_ptr<Slot>& slot, AnswerBlock answered, FailBlock failed);

  // ---- what the user sees
  static std::string codedMessage(const std::string& code);
  static void showCoded(const std::shared_ptr<kit::View>& view, const std::string& code, int style = 4);
  static void showToast(const std::shared_ptr<kit::View>& view, const std::optional<std::string>& text, int style,
                        int seconds = kToastSeconds);
  // Every toast on the view and the shared loading ring go.
  static void hideAll(const std::shared_ptr<kit::View>& view);
  static void showLoading();
  // The retry tip over the screen's view; a tap on it runs the screen's
  // retry. The tip holds the screen weakly: it lies in the screen's own
  // view, so a strong hold would keep a closed screen for good.
  template <class Screen>
  static void showPlaceholder(const std::shared_ptr<Screen>& screen, void (Screen::*retry)()) {
    if (!screen) return;
    std::weak_ptr<Screen> weak = screen;
    showPlaceholder(screen->view(), [weak, retry] {
      if (auto s = weak.lock()) (s.get()->*retry)();
    });
  }
  static void showEmptyTip(const std::shared_ptr<kit::View>& view);
  static void removeTips(const std::shared_ptr<kit::View>& view, bool emptyTipToo = true);

 private:
  static void showPlaceholder(const std::shared_ptr<kit::View>& view, Restart restart);
  static void exchange(const std::string& url, const std::string& body, const std::shared_ptr<Slot>& slot,
                       AnswerBlock answered, FailBlock failed);
};
