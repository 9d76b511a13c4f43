#pragma once
// "编辑": changes one of the user's own entries, filled from its detail
// record, and saves it with "editCarInfo" and the entry's id
// (CarPoolFormViewController). The identity cannot change. Made from the
// interface file "EditViewController"; the opener hands the record before
// the view loads. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolFormViewController.h"
#include "carpool/LuXianDetail.h"
#include "carpool/QingQiuDetail.h"

class EditViewController : public CarPoolFormViewController {
 public:
  static constexpr const char* kNibName = "EditViewController";

  static void registerClass();
  static std::shared_ptr<EditViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                    const std::optional<std::string>& bundle);
  EditViewController();

  void viewDidLoad() override;
  void SaveBtnAction() { submit(); }
  void saveAction() { SaveBtnAction(); }
  void EditRequest() { save(); }

  // indexStr "1": a driver's offer; anything else a passenger's request.
  void setLuxianDetailMode(std::shared_ptr<LuXianDetail> record, std::string indexStr);
  void setQingqiuDetailMode(std::shared_ptr<QingQiuDetail> record, std::string indexStr);
  const std::optional<std::string>& indexStr() const { return indexStr_; }
  const std::optional<std::string>& id() const { return id_; }

 protected:
  std::string parameters() const override;

 private:
  std::optional<std::string> indexStr_;
  std::shared_ptr<LuXianDetail> luxianDetailMode_;
  std::shared_ptr<QingQiuDetail> qingqiuDetailMode_;
};
