// The new-version prompt: its panel and colours, cancel and confirm, and
// the greyed cancel button of a forced update.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Strings.h"
#include "shell/KTLOAlertview.h"
#include "testing/UiDriver.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Rect;
using kit::testing::UiDriver;

// Takes the channels as integers, written in hex by the callers: hex(0xe4, 0x34, 0x3c) is
// rgb255(228, 52, 60).
Color hex(int r, int g, int b) { return Color::rgb255(r, g, b); }

class UpdatePrompt : public ::testing::Test {
 protected:
  // The prompt's factory is given no parent, yet the prompt has to land in this window, so the
  // window must be key and visible before prompt() runs.
  void SetUp() override {
    window = std::make_shared<kit::Window>();
    window->makeKeyAndVisible();
  }
  // The block writes into the fixture through the captured this, so the prompt may be confirmed
  // only while the fixture is alive.
  std::shared_ptr<KTLOAlertview> prompt(bool force) {
    return KTLOAlertview::setAlertClickWithCongfigInfo_conFirm_isForceUpdate(
        kit::Value("ignored"), [this](const std::string& text) { confirmed.push_back(text); }, force);
  }
  std::shared_ptr<kit::Window> window;
  // Gets one entry for each run of the block, so its size tells how often confirm fired and its
  // content what was handed over.
  std::vector<std::string> confirmed;
};

TEST_F(UpdatePrompt, ADimmedScreenHoldsTheTitledPanelWithNotesAndTwoButtons) {
  auto alert = prompt(false);
  EXPECT_EQ(alert->superview(), window.get());
  EXPECT_EQ(alert->frame(), Rect(0, 0, 320, 568));
  // The dimming sits in the colour and not in the view's own alpha, which would fade the panel
  // along with it.
  EXPECT_EQ(alert->backgroundColor(), Color::black().withAlpha(0.7));
  EXPECT_FALSE(alert->isforce());

  const auto& panel = *alert->panel();
  // Centred on the screen: (320 - 280) / 2 = 20 across and (568 - 310) / 2 = 129 down.
  EXPECT_EQ(panel.frame(), Rect(20, 129, 280, 310));
  EXPECT_EQ(panel.backgroundColor(), hex(0xef, 0xef, 0xf4));
  EXPECT_EQ(panel.layer().cornerRadius, 2);

  const auto& title = *alert->titleLabel();
  // Frames from here on are in the panel's coordinates. The title's middle is 40 + 200 / 2 = 140,
  // half the panel's width.
  EXPECT_EQ(title.frame(), Rect(40, 5, 200, 30));
  EXPECT_EQ(title.text(), "更新提示");
  EXPECT_EQ(title.textColor(), hex(0x66, 0x66, 0x66));
  EXPECT_EQ(title.font(), kit::Font::systemFontOfSize(14));
  EXPECT_EQ(title.textAlignment(), kit::TextAlignment::Center);

  const auto& notes = *alert->textView();
  // Leaves 10 points on either side of the 280-wide panel and ends at 250, which is 10 above the
  // buttons. Changing the height means moving the buttons too.
  EXPECT_EQ(notes.frame(), Rect(10, 40, 260, 210));
  EXPECT_FALSE(notes.isEditable());
  EXPECT_EQ(notes.backgroundColor(), Color::whiteColor());
  EXPECT_EQ(notes.layer().borderWidth, 0.5);
  EXPECT_EQ(notes.font(), kit::Font::systemFontOfSize(13));
  EXPECT_EQ(notes.textColor(), hex(0x99, 0x99, 0x99));

  struct Expect {
    const std::shared_ptr<kit::Button>& button;
    const char* title;
    Rect frame;
  };
  // The buttons mirror each other: cancel begins 20 points from the left edge, and confirm ends at
  // 160 + 100 = 260, 20 points from the right. The rows hold references, so the alert has to
  // outlive the loop.
  for (const Expect& e : {Expect{alert->cancelButton(), "取  消", {20, 260, 100, 40}},
                          Expect{alert->confirmButton(), "确  定", {160, 260, 100, 40}}}) {
    SCOPED_TRACE(e.title);
    EXPECT_EQ(e.button->superview(), alert->panel().get());
    EXPECT_EQ(e.button->frame(), e.frame);
    EXPECT_EQ(e.button->currentTitle(), std::optional<std::string>(e.title));
    EXPECT_EQ(e.button->currentTitleColor(), hex(0xe4, 0x34, 0x3c));
    EXPECT_EQ(e.button->layer().borderColor, hex(0xe4, 0x34, 0x3c));
    EXPECT_EQ(e.button->layer().borderWidth, 0.5);
    EXPECT_EQ(e.button->backgroundColor(), Color::whiteColor());
    EXPECT_EQ(e.button->titleLabel()->font(), kit::Font::systemFontOfSize(14));
  }
}

TEST_F(UpdatePrompt, TheNotesAreFourLinesOfAdditionsAndImprovementsWithIndentedWraps) {
  auto alert = prompt(false);
  const std::string text = alert->textView()->text();
  const auto lines = kit::split(text, "\n");
  ASSERT_EQ(lines.size(), 4u);
  // Four lines are expected whatever their wording; what is fixed is that a line opens with one of
  // the two markers.
  for (const auto& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_TRUE(line.starts_with("-【新增】") || line.starts_with("-【优化】"));
  }
  const auto& notes = alert->releaseNotes();
  EXPECT_EQ(notes.string(), text);
  // Reads the attributes at the first character, so a style that changed further on would not be
  // noticed here.
  const auto attributes = notes.attributesAtIndex(0);
  EXPECT_EQ(attributes.font, kit::Font::systemFontOfSize(13));
  EXPECT_EQ(attributes.foregroundColor, hex(0x99, 0x99, 0x99));
  // The style is dereferenced below, so a missing one has to end the test here.
  ASSERT_TRUE(attributes.paragraphStyle);
  EXPECT_EQ(attributes.paragraphStyle->alignment, kit::TextAlignment::Left);
  // Equal minimum and maximum pin the line height to 20, whatever the 13-point font would ask for.
  EXPECT_EQ(attributes.paragraphStyle->minimumLineHeight, 20);
  EXPECT_EQ(attributes.paragraphStyle->maximumLineHeight, 20);
  // The head indent applies to wrapped lines and the first-line indent to the start of a
  // paragraph. The marker therefore stays at the left edge while continuations begin 64 points in,
  // leaving at most 196 of the 260-point width.
  EXPECT_EQ(attributes.paragraphStyle->headIndent, 64);
  EXPECT_EQ(attributes.paragraphStyle->firstLineHeadIndent, 0);

  // The text view shows the notes with their line height and indent, read
  // only, bouncing vertically.
  const auto& view = *alert->textView();
  ASSERT_TRUE(view.attributedText());
  EXPECT_EQ(*view.attributedText(), notes);
  EXPECT_EQ(view.displayedText().paragraphStyle(), attributes.paragraphStyle);
  EXPECT_FALSE(view.isEditable());
  EXPECT_TRUE(view.alwaysBounceVertical());
  EXPECT_TRUE(view.canScrollVertically());
  EXPECT_TRUE(view.showsVerticalScrollIndicator());
}

TEST_F(UpdatePrompt, CancelRemovesThePromptWithoutConfirming) {
  auto alert = prompt(false);
  ASSERT_TRUE(UiDriver::tap(alert->cancelButton()));
  // A null superview means the prompt has left the window. The local pointer still owns the alert,
  // so asking it after removal is valid.
  EXPECT_EQ(alert->superview(), nullptr);
  EXPECT_TRUE(confirmed.empty());
}

TEST_F(UpdatePrompt, ConfirmHandsTheNotesToTheBlockAndRemovesThePrompt) {
  auto alert = prompt(false);
  ASSERT_TRUE(UiDriver::tap(alert->confirmButton()));
  // Comparing whole vectors checks the text and also that the block ran exactly once.
  EXPECT_EQ(confirmed, std::vector<std::string>{KTLOAlertview::releaseNotesText()});
  EXPECT_EQ(alert->superview(), nullptr);
}

TEST_F(UpdatePrompt, AForcedUpdateGreysTheCancelButtonAndItTakesNoTouches) {
  auto alert = prompt(true);
  EXPECT_TRUE(alert->isforce());
  const auto& cancel = *alert->cancelButton();
  EXPECT_FALSE(cancel.isUserInteractionEnabled());
  EXPECT_EQ(cancel.currentTitleColor(), hex(0x66, 0x66, 0x66));
  EXPECT_EQ(cancel.layer().borderColor, hex(0x66, 0x66, 0x66));
  // Forcing recolours the cancel button alone; confirm keeps its red.
  EXPECT_EQ(alert->confirmButton()->currentTitleColor(), hex(0xe4, 0x34, 0x3c));

  // Cancel is tried first, while the prompt is still up: the tap is refused and the prompt stays
  // in the window. Confirm must then still work, or a forced prompt could not be closed.
  EXPECT_FALSE(UiDriver::tap(alert->cancelButton()));
  EXPECT_EQ(alert->superview(), window.get());
  ASSERT_TRUE(UiDriver::tap(alert->confirmButton()));
  EXPECT_EQ(confirmed.size(), 1u);
  EXPECT_EQ(alert->superview(), nullptr);
}

TEST_F(UpdatePrompt, WithoutAConfirmBlockConfirmOnlyRemovesThePrompt) {
  // Passes an empty config and no block. The confirm path has to check for the missing block
  // before calling it, and still close the prompt.
  auto alert = KTLOAlertview::setAlertClickWithCongfigInfo_conFirm_isForceUpdate(kit::Value(), nullptr, false);
  ASSERT_TRUE(UiDriver::tap(alert->confirmButton()));
  EXPECT_EQ(alert->superview(), nullptr);
}

}  // namespace
