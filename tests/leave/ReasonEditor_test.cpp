// The leave reason editor: the placeholder cleared and restored, the
// 300-character limit and its counter, saving and going back with what is
// handed to the screen beneath.
#include <gtest/gtest.h>

#include "foundation/ClassRegistry.h"
#include "leave/HolidayReasonViewController.h"
#include "tests/attendance/AttendanceTestSupport.h"
#include "tests/shell/StartUpSupport.h"
#include "ui/AlertView.h"
#include "ui/Label.h"

namespace {

using atttest::harness;
using atttest::hasToast;
using kit::testing::UiDriver;
using Editor = HolidayReasonViewController;

// A screen beneath the editor that keeps every reason handed to it.
class ReasonTaker : public kit::ViewController {
 public:
  // Takes over the one key the editor uses for its result and reports it as handled. Other keys go
  // on to the base class, so ordinary key setting still works.
  bool setValue_forKey(const kit::Value& value, const std::string& key) override {
    if (key != "descrTips") return kit::ViewController::setValue_forKey(value, key);
    taken.push_back(value);
    return true;
  }
  std::vector<kit::Value> taken;
};

class ReasonEditorTest : public atttest::AttendanceApp {
 protected:
  // Puts a new taker on the stack and the editor above it, so the editor finds a screen beneath to
  // hand its text to. The reason is set before the push, so it is in place when the editor
  // appears.
  std::shared_ptr<Editor> open(const std::string& reason) {
    form = kit::ViewController::make<ReasonTaker>();
    pushOnHomeTab(form);
    auto editor = std::dynamic_pointer_cast<Editor>(
        kit::ClassRegistry::shared().create("HolidayReasonViewController", "initWithNibName:bundle:",
                                            {kit::Value("HolidayReasonViewController"), kit::Value()}));
    editor->setValue_forKey(kit::Value(reason), "reason");
    pushOnHomeTab(editor);
    return editor;
  }
  // Reads the taker of the latest open() only. A test that opens the editor twice starts the
  // second time with an empty list.
  std::vector<kit::Value> handedBack() {
    return form->taken;
  }
  std::shared_ptr<ReasonTaker> form;
};

TEST_F(ReasonEditorTest, ThePlaceholderGivesWayToTheTextAndComesBackWhenLeftEmpty) {
  auto editor = open("选填");
  auto& text = *editor->holidayReasonTextView();
  EXPECT_EQ(text.text(), "选填");
  // Gaining focus starts the editing, which clears the placeholder; it also gives the typed text
  // below a place to go.
  ASSERT_TRUE(text.becomeFirstResponder());
  EXPECT_EQ(text.text(), "") << "cleared when editing begins";
  text.resignFirstResponder();
  EXPECT_EQ(text.text(), "选填") << "an emptied text shows the placeholder again";

  ASSERT_TRUE(text.becomeFirstResponder());
  ASSERT_TRUE(UiDriver::type("家中有事"));
  // The counter shows what is left and counts characters, not bytes: four Chinese characters take
  // 12 bytes in UTF-8, yet 300 - 4 = 296.
  EXPECT_EQ(editor->holidayReasonTextCountLab()->text(), "296/300");
  editor->save();
  harness().advance(1);
  // Comparing the whole list also proves that the reason was handed over exactly once.
  EXPECT_EQ(handedBack(), std::vector<kit::Value>{kit::Value("家中有事")});
  EXPECT_EQ(home()->topViewController(), form);
}

// Tests both sides of the limit: 300 characters leave 0 and are saved, 301 leave -1 and are
// refused.
TEST_F(ReasonEditorTest, ThreeHundredCharactersAreSavedAndOneMoreIsNot) {
  auto full = open("必填");
  ASSERT_TRUE(full->holidayReasonTextView()->becomeFirstResponder());
  ASSERT_TRUE(UiDriver::type(std::string(300, 'a')));
  EXPECT_EQ(full->holidayReasonTextCountLab()->text(), "0/300");
  // Ending the edit must not complain at exactly 300 either, so the toast is checked both here and
  // after saving.
  full->holidayReasonTextView()->resignFirstResponder();
  EXPECT_FALSE(hasToast("超出字符限制"));
  full->save();
  harness().advance(1);
  EXPECT_FALSE(hasToast("超出字符限制"));
  EXPECT_EQ(handedBack(), std::vector<kit::Value>{kit::Value(std::string(300, 'a'))});

  auto editor = open("必填");
  auto& text = *editor->holidayReasonTextView();
  ASSERT_TRUE(text.becomeFirstResponder());
  ASSERT_TRUE(UiDriver::type(std::string(300, 'a')));
  // Typing past the limit is allowed and shows as a negative count. Only the attempt to save is
  // refused, and the editor stays open with nothing handed back.
  ASSERT_TRUE(UiDriver::type("请"));
  EXPECT_EQ(editor->holidayReasonTextCountLab()->text(), "-1/300");
  editor->save();
  EXPECT_TRUE(hasToast("超出字符限制"));
  EXPECT_TRUE(handedBack().empty());
  EXPECT_EQ(home()->topViewController(), editor);

  // Going back after a change asks; giving up hands back the old reason.
  editor->back();
  ASSERT_FALSE(UiDriver::alerts().empty());
  EXPECT_EQ(UiDriver::alerts().back()->message(), "内容尚未保存,确定放弃?");
  ASSERT_TRUE(UiDriver::answerAlert("放弃"));
  harness().advance(1);
  // The text from before the edit is handed back, here the placeholder itself, and not an empty
  // value or the rejected text.
  EXPECT_EQ(handedBack(), std::vector<kit::Value>{kit::Value("必填")});
}

// An unchanged text closes the editor without a question, but the reason is still handed back, so
// the screen beneath gets its value on this path too.
TEST_F(ReasonEditorTest, BackWithoutAChangeAsksNothing) {
  auto editor = open("出差返乡");
  editor->back();
  harness().advance(1);
  EXPECT_TRUE(UiDriver::alerts().empty());
  EXPECT_EQ(handedBack(), std::vector<kit::Value>{kit::Value("出差返乡")});
}

}  // namespace
