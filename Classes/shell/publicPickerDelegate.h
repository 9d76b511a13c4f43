#pragma once
// Hears the row chosen in a PublicPicker, on the main thread.
#include <string>

class PublicPicker;

class publicPickerDelegate {
 public:
  virtual ~publicPickerDelegate() = default;
  virtual void pickerSeleted_seletedStr(PublicPicker& picker, const std::string& seletedStr) = 0;
};
