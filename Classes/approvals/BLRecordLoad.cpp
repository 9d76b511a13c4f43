#include "approvals/BLRecordLoad.h"

#include "approvals/BLApprovalSubmission.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/ViewController.h"
#include "ui/Window.h"

namespace {

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, 2);
}

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

}  // namespace

void BLRecordLoad::start(const std::shared_ptr<kit::ViewController>& screen, const std::string& message,
                         const kit::Value& body, Texts texts, Accepted accepted) {
  MesgBoxRequestHelper::send(
      message, body,
      [screen, texts, accepted](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(screen->view());
        if (BLApprovalSubmission::replyIsEmpty(reply)) {
          toast(4, std::string(texts.emptyReply), keyWindow());
          return;
        }
        if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
          toast(4, MesgBoxRequestHelper::errorMsgOf(reply), keyWindow());
          return;
        }
        accepted(reply);
      },
      [screen, texts] {
        warningColumn::dissMissHUDFromPlace(screen->view());
        toast(4, std::string(texts.failed), keyWindow());
      });
  toast(0, std::string("加载中..."), screen->view());
}
