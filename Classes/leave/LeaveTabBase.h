#pragma once
// What the family-leave and nursing-leave tabs share: a grouped one-section
// table filling the tab (rows of 45, footer of 350 holding the attachment
// strip and "提交"), the hint button of row 0, the strip's notices handed
// on to the host, and the picture check before sending. The host is the
// view the tab lies on. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "leave/LUploadingViewDelegate.h"
#include "ui/TableView.h"
#include "ui/View.h"

class KLOCustomBasicView;
class LUploadingImageView;
namespace kit {
class Button;
}  // namespace kit

class LeaveTabBase : public kit::View,
                     public kit::TableViewDataSource,
                     public kit::TableViewDelegate,
                     public LUploadingViewDelegate {
 public:
  static constexpr const char* kReuseIdentifier = "basicHoliday";

  explicit LeaveTabBase(const kit::Rect& frame);

  const std::shared_ptr<kit::TableView>& table() const { return table_; }
  const std::shared_ptr<LUploadingImageView>& backView() const { return backView_; }
  const std::shared_ptr<KLOCustomBasicView>& hinfoBtn() const { return hinfoBtn_; }
  const std::shared_ptr<kit::Button>& submitButton() const { return submitButton_; }
  const std::optional<std::string>& attachmentsStr() const { return attachmentsStr_; }
  const kit::Value& holidayApplyDic() const { return holidayApplyDic_; }

  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 45; }
  double tableView_heightForHeaderInSection(kit::TableView&, long) override { return 0.1; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 350; }
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;

 protected:
  // Builds the table, the hint button, the strip and the submit button.
  void build();
  virtual double submitTop() const = 0;
  virtual void hintTapped() = 0;
  virtual void submitConfirmed() = 0;
  // A cell of the shared look, with its disclosure mark.
  std::shared_ptr<kit::TableViewCell> cellFor(kit::TableView& tableView, const std::string& title,
                                              const std::optional<std::string>& value, bool disclosure);
  // False when pictures are held but not all uploaded (the strip has told
  // the user). An emptied strip leaves no addresses of an earlier attempt.
  bool takeAttachments();
  std::shared_ptr<kit::View> hostView() const;
  void keepReply(const kit::Value& reply) { holidayApplyDic_ = reply; }

  std::shared_ptr<kit::TableView> table_;
  std::shared_ptr<KLOCustomBasicView> hinfoBtn_;
  std::shared_ptr<LUploadingImageView> backView_;
  std::shared_ptr<kit::Button> submitButton_;
  std::shared_ptr<kit::View> footer_;
  std::optional<std::string> attachmentsStr_;
  kit::Value holidayApplyDic_ = kit::Value::dictionary();
};
