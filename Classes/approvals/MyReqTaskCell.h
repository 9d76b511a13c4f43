#pragma once
// The row of the my-applications list: the application's name, when it
// was submitted and who has to act on it now. Made from its interface
// file "MyReqTaskCell" (loadFromNib). Main thread only.
#include <memory>
#include <string>

#include "ui/TableViewCell.h"

namespace kit {
class Label;
}

class MyReqTaskCell : public kit::TableViewCell {
 public:
  static constexpr const char* kNibName = "MyReqTaskCell";
  explicit MyReqTaskCell(const std::string& reuseIdentifier);
  static std::shared_ptr<MyReqTaskCell> loadFromNib(const std::string& reuseIdentifier);
  void awakeFromNib();

  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Label>& dateLab() const { return dateLab_; }
  const std::shared_ptr<kit::Label>& keywordLab() const { return keywordLab_; }

 private:
  std::shared_ptr<kit::Label> titleLab_, dateLab_, keywordLab_;
};
