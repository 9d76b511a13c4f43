#include "loginsdk/PXLoginError.h"

PXLoginError PXLoginError::withCode(Code code) {
  PXLoginError error;
  error.code = code;
  switch (code) {
    case RequestNotBuilt:
      error.localizedDescription = "网络请求失败，请检查您的网络设置!";
      break;
    case SendingFailed:
      error.localizedDescription = "网络在开小差，检查后再试吧!";
      break;
    case BadReply:
      error.localizedDescription = "矮油，程序出错了!";
      break;
    case Busy:
      error.localizedDescription = "系统繁忙，请稍后再试!";
      break;
  }
  return error;
}
