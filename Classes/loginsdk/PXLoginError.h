#pragma once
// The error objects the login SDK hands to its delegates: domain
// "PXLogin_applogin", a code, and the text to show as localizedDescription.
// A plain value.
#include <string>

class PXLoginError {
 public:
  static constexpr const char* kDomain = "PXLogin_applogin";
  enum Code : long {
    RequestNotBuilt = -100,  // "网络请求失败，请检查您的网络设置!"
    SendingFailed = -101,    // "网络在开小差，检查后再试吧!"
    BadReply = -102,         // "矮油，程序出错了!"
    Busy = -103,             // "系统繁忙，请稍后再试!"
  };

  std::string domain = kDomain;
  long code = 0;
  std::string localizedDescription;

  // The error of one of the four codes, with its text.
  static PXLoginError withCode(Code code);
};
