#pragma once
// What the leave request form and its family and nursing tabs share: dates
// as "yyyy-MM-dd" text, the date wheel on its grey overlay, the day count
// ("hr/getVatDay") where only the newest request's answer counts, the
// confirmation before sending, and the submission ("hr/submitVatApply")
// with the handling of its reply. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Date.h"
#include "foundation/Value.h"
#include "ui/AlertView.h"

namespace kit {
class DatePicker;
class View;
class ViewController;
}  // namespace kit

namespace leaveform {

constexpr int kOverlayTag = 1990012;
constexpr const char* kOptional = "选填";
constexpr const char* kRequired = "必填";
constexpr const char* kStartAfterEnd = "开始日期不能大于结束日期";
constexpr const char* kEndBeforeStart = "结束日期不能小于开始日期";

// "yyyy-MM-dd" in the device's zone.
std::string getDateStrWithNsdate(kit::Date date);
// YES when a equals b, both give the same text, or a is the earlier one.
bool compareTempdateDate_withDate(kit::Date a, kit::Date b);
// The outer server: user default "serverWai", else the build's address.
std::string serverBase();
// A reason placeholder stands for no reason.
bool isPlaceholder(const std::string& reason);

void toast(int style, const std::string& text, const std::shared_ptr<kit::View>& place, int seconds);
void keyWindowToast(int style, const std::string& text, int seconds);
void alert(const std::string& message);

// The date wheel (tag field*1000+1) rising on a grey overlay over the key
// window; every turn goes to `changed`. A tap on the grey removes both.
void createDatePicker(int field, double width, std::function<void(kit::DatePicker& wheel)> changed);
std::shared_ptr<kit::DatePicker> shownDatePicker();
void tpBg();

// Asks the working days of a span. Each ask supersedes the earlier ones:
// an answer that arrives after a newer ask was made is dropped, so the
// shown count is always the newest span's.
class DaysCounter {
 public:
  void ask(const std::string& start, const std::string& end, const std::string& vatType,
           const std::shared_ptr<kit::View>& place, std::function<void(int days)> counted);

 private:
  std::shared_ptr<unsigned long> generation_ = std::make_shared<unsigned long>(0);
};

// "是否提交" with "取消" / "确定"; "确定" runs `confirmed`.
void confirm(std::function<void()> confirmed);

struct SubmitPlaces {
  std::shared_ptr<kit::View> spinner;  // the in-view loading view
  std::shared_ptr<kit::View> reply;    // refusals and unreadable replies
  std::shared_ptr<kit::View> failure;  // a failed business request
};
// Sends the application; `stored` gets every dictionary reply, `accepted`
// runs before the "申请成功" toast on the key window.
void submit(const kit::Value& requestDict, const SubmitPlaces& places, std::function<void(const kit::Value&)> stored,
            std::function<void()> accepted);

// The tips page of a leave type, presented over `host` in a navigation
// controller of its own.
void presentTips(kit::ViewController& host, const std::string& type);
// The reason editor, pushed on the host's navigation controller.
void pushReasonEditor(kit::ViewController& host, const std::optional<std::string>& reason);

}  // namespace leaveform
