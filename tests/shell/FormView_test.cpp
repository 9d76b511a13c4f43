// The form grid and its quick builder: cells, tags, frames and borders as
// the two screens build them, the one set of cells per move, the colour
// arrays, the tappable cells and the hex colours.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PublicMethods.h"
#include "shell/VqFormView.h"
#include "shell/VqFormViewDataSource.h"
#include "shell/VqFormViewDelegate.h"
#include "shell/VqFormViewQuickBuilder.h"
#include "testing/UiDriver.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

using kit::Color;
using kit::Rect;
using kit::testing::UiDriver;

// Filtering by tag keeps a footer or other subview out of the count. The cells come back in
// subview order, which the callers use only for counting or for checks that hold for every cell.
std::vector<std::shared_ptr<kit::Label>> cellsOf(const VqFormView& form) {
  std::vector<std::shared_ptr<kit::Label>> cells;
  for (const auto& view : form.subviews())
    if (auto label = std::dynamic_pointer_cast<kit::Label>(view); label && label->tag() >= VqFormView::kCellTagBase)
      cells.push_back(label);
  return cells;
}

// The leave-tips screen's form: a header of three, two detail rows.
std::shared_ptr<VqFormView> leaveTipsForm(std::shared_ptr<VqFormViewQuickBuilder>& builder) {
  // The builder is handed back through the parameter so that a test can add records later or read
  // values from it.
  builder = std::make_shared<VqFormViewQuickBuilder>();
  builder->addRecord({"假期类型", "天数", "说明"});
  builder->setBorderColor(PublicMethods::hexStringToColor("c7c7c7"));
  // Three equal columns with 10 points left free on each side of a 320-wide screen: 300 / 3 = 100
  // each.
  const double width = (320 - 20) / 3.0;
  auto form = builder->startCreatWithWidths_startPoint({width, width, width}, {10, 49});
  // Added after the form was created, yet they still show, because the cells are not built until
  // the form gets a superview.
  builder->addRecord({"年假", "5", "按工龄计算"});
  builder->addRecord({"病假", "10", "需病历证明"});
  return form;
}

TEST(VqFormViewQuickBuilder, TheCellsAppearWhenTheFormIsAddedWithTagsFramesTextsAndBorders) {
  std::shared_ptr<VqFormViewQuickBuilder> builder;
  auto form = leaveTipsForm(builder);
  // Only the start point is known so far; width and height stay 0 until the cells are built.
  EXPECT_EQ(form->frame(), Rect(10, 49, 0, 0));
  EXPECT_TRUE(form->subviews().empty());

  auto tips = kit::View::make(Rect(0, 100, 320, 300));
  tips->addSubview(form);
  const Color border = Color::rgb255(0xc7, 0xc7, 0xc7);
  const std::vector<std::vector<std::string>> texts = {
      {"假期类型", "天数", "说明"}, {"年假", "5", "按工龄计算"}, {"病假", "10", "需病历证明"}};
  ASSERT_EQ(cellsOf(*form).size(), 9u);
  for (long r = 0; r < 3; ++r)
    for (long c = 0; c < 3; ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      // The form takes the column first and the row second, while the table of texts is indexed by
      // row first.
      auto cell = std::dynamic_pointer_cast<kit::Label>(form->itemAtColumn_inRow(c, r));
      ASSERT_TRUE(cell);
      // The tag encodes the place: row 2, column 1 gives 10000 + 200 + 1 = 10201. This is unique
      // only while a row has at most 100 columns, since column 100 of row 0 would share its tag
      // with column 0 of row 1.
      EXPECT_EQ(cell->tag(), 10000 + r * 100 + c);
      EXPECT_NEAR(cell->frame().x(), c * 100.0, 1e-4);
      EXPECT_NEAR(cell->frame().y(), r * 30.0, 1e-9);
      EXPECT_NEAR(cell->frame().width(), 100.0, 1e-4);
      EXPECT_DOUBLE_EQ(cell->frame().height(), 30);
      EXPECT_EQ(cell->text(), texts[r][c]);
      EXPECT_EQ(builder->valueAtcolumn_InRow(c, r), texts[r][c]);
      EXPECT_EQ(cell->layer().borderColor, border);
      // Each cell draws half a point, so two neighbours together make a line as thick as the
      // form's own 1-point border.
      EXPECT_DOUBLE_EQ(cell->layer().borderWidth, 0.5);
      EXPECT_EQ(cell->textAlignment(), kit::TextAlignment::Center);
      EXPECT_EQ(cell->numberOfLines(), 0);
      EXPECT_EQ(cell->font(), kit::Font::systemFontOfSize(11));
      EXPECT_FALSE(cell->isUserInteractionEnabled());
      EXPECT_FALSE(cell->backgroundColor().has_value());
    }
  EXPECT_NEAR(form->frame().width(), 300, 1e-4);
  EXPECT_EQ(form->frame().origin, (kit::Point{10, 49}));
  // Three rows at the builder's height of 30 each; the header counts as a row like the others.
  EXPECT_DOUBLE_EQ(form->frame().height(), 90);
  EXPECT_EQ(form->layer().borderColor, border);
  EXPECT_DOUBLE_EQ(form->layer().borderWidth, 1);

  // Valid indexes run from 0 to 2, so 3 is the first one outside in either direction, and the
  // answer is nil instead of a neighbouring cell.
  EXPECT_FALSE(form->itemAtColumn_inRow(3, 0));
  EXPECT_FALSE(form->itemAtColumn_inRow(0, 3));
  EXPECT_EQ(builder->valueAtcolumn_InRow(3, 0), std::nullopt);
}

TEST(VqFormViewQuickBuilder, WithoutABorderColourTheFormUsesLightGrey) {
  auto builder = std::make_shared<VqFormViewQuickBuilder>();
  builder->addRecord({"审批人", "意见"});
  auto form = builder->startCreatWithWidths_startPoint({150, 150}, {10, 10});
  builder->addRecord({"张三", "同意"});
  auto scroll = kit::View::make(Rect(0, 0, 320, 400));
  scroll->addSubview(form);
  ASSERT_EQ(cellsOf(*form).size(), 4u);
  for (const auto& cell : cellsOf(*form)) EXPECT_EQ(cell->layer().borderColor, Color::white(0.9, 1));
  EXPECT_EQ(form->layer().borderColor, Color::white(0.9, 1));
  // Two columns of 150 and two rows of 30; the origin is the start point, unchanged.
  EXPECT_EQ(form->frame(), Rect(10, 10, 300, 60));
}

TEST(VqFormView, EveryMoveToASuperviewShowsOneFreshSetOfCells) {
  std::shared_ptr<VqFormViewQuickBuilder> builder;
  auto form = leaveTipsForm(builder);
  auto first = kit::View::make(Rect(0, 0, 320, 300));
  auto second = kit::View::make(Rect(0, 0, 320, 300));

  first->addSubview(form);
  ASSERT_EQ(cellsOf(*form).size(), 9u);
  // There is no removal in between, so the old cells must be cleared as part of the rebuild;
  // otherwise 18 would show.
  second->addSubview(form);  // moved straight across
  EXPECT_EQ(cellsOf(*form).size(), 9u);
  // A removal is also a change of superview, but to none, and it must neither clear the cells nor
  // build a second set.
  form->removeFromSuperview();  // a removal keeps what shows
  EXPECT_EQ(cellsOf(*form).size(), 9u);

  // Added while the form has no superview, so nothing changes until the next add. An empty text
  // still gets its cell, which makes 4 rows of 3.
  builder->addRecord({"婚假", "3", ""});
  first->addSubview(form);
  EXPECT_EQ(cellsOf(*form).size(), 12u);
  // Counting every subview, not only tagged cells, shows that nothing of the earlier sets was left
  // behind.
  EXPECT_EQ(form->subviews().size(), 12u);
  EXPECT_EQ(builder->valueAtcolumn_InRow(0, 3), "婚假");
  EXPECT_DOUBLE_EQ(form->frame().height(), 120);
}

// A data source of its own: one row of two columns, row heights, a footer.
class Schedule : public VqFormViewDataSource, public VqFormViewDelegate {
 public:
  long rows = 2;
  // Only the height of 44 survives: the form overwrites the position and the width when it places
  // the footer.
  std::shared_ptr<kit::View> footer = kit::View::make(Rect(5, 5, 1, 44));
  std::vector<std::pair<long, long>> selected;

  long numberOfRowsInFormView(VqFormView&) override { return rows; }
  long formViewColumnsInRow(VqFormView&) override { return 2; }
  // The widths differ so that a mix-up of columns shows; together they make the form 280 wide.
  double formView_widthForColumn(VqFormView&, long column) override { return column == 0 ? 80 : 200; }
  std::optional<std::string> formView_textForColumn_inRow(VqFormView&, long column, long row) override {
    return "r" + std::to_string(row) + "c" + std::to_string(column);
  }
  // Uneven heights show that row positions are running sums: row 1 starts at 40, and the rows end
  // at 65.
  double formView_heightForRow(VqFormView&, long row) override { return row == 0 ? 40 : 25; }
  Color formViewBorderColor(VqFormView&) override { return Color::blueColor(); }
  std::shared_ptr<kit::View> formViewViewForFooter(VqFormView&) override { return footer; }
  void formView_didSelectColumn_inRow(VqFormView&, long column, long row) override {
    // Stored as column, then row, in the order of the callback, so {1, 2} means column 1 of row 2.
    selected.emplace_back(column, row);
  }
};

TEST(VqFormView, RowHeightsAndTheFooterSizeTheForm) {
  auto source = std::make_shared<Schedule>();
  auto form = std::make_shared<VqFormView>(Rect(10, 20, 0, 0));
  form->setDataSource(source);
  form->setDelegate(source);
  EXPECT_FALSE(form->builder());
  // The parent is a temporary that goes at the end of this statement; the cells and the footer
  // belong to the form, which the test still holds.
  kit::View::make(Rect(0, 0, 320, 400))->addSubview(form);

  EXPECT_EQ(form->itemAtColumn_inRow(1, 1)->frame(), Rect(80, 40, 200, 25));
  EXPECT_EQ(source->footer->superview(), form.get());
  // Moved from (5, 5) to just below the rows at 40 + 25 = 65, and stretched from 1 to the full 80
  // + 200.
  EXPECT_EQ(source->footer->frame(), Rect(0, 65, 280, 44));
  EXPECT_DOUBLE_EQ(source->footer->layer().borderWidth, 0.5);
  EXPECT_EQ(source->footer->layer().borderColor, Color::blueColor());
  EXPECT_EQ(form->frame(), Rect(10, 20, 280, 65 + 44));

  // The place comes back from the tag alone.
  auto cell = kit::View::make();
  // This view was never in the form, and row 2 does not exist there, so the callback can only have
  // worked from the number: 10201 - 10000 = 201, which is row 2 and column 1.
  cell->setTag(10000 + 2 * 100 + 1);
  form->itemClicked(*cell);
  EXPECT_EQ(source->selected, (std::vector<std::pair<long, long>>{{1, 2}}));
}

TEST(VqFormView, NoRowsGiveAnEmptyFormWhoseOwnBorderIsStillSet) {
  auto source = std::make_shared<Schedule>();
  source->rows = 0;
  // A source may have no footer; nil adds neither a view nor any height.
  source->footer = nullptr;
  auto form = std::make_shared<VqFormView>(Rect(10, 20, 50, 50));
  form->setDataSource(source);
  kit::View::make()->addSubview(form);
  // The 50 by 50 size given at the start is replaced by the sum of no columns' cells and no rows,
  // while the origin is kept.
  EXPECT_EQ(form->frame(), Rect(10, 20, 0, 0));
  EXPECT_TRUE(form->subviews().empty());
  EXPECT_DOUBLE_EQ(form->layer().borderWidth, 1);
  EXPECT_EQ(form->layer().borderColor, kit::Layer().borderColor);  // no cell asked for one
}

TEST(VqFormViewQuickBuilder, RowColoursPadWithNoColourAndRowsBeyondAnswerNil) {
  auto builder = std::make_shared<VqFormViewQuickBuilder>();
  // Only an argument here: the data source methods take a form, but the colours come from the
  // builder's own arrays.
  auto& form = *builder->formView();
  EXPECT_TRUE(builder->textColors().empty());
  EXPECT_EQ(builder->formView_colorOfColumn_inRow(form, 0, 0), std::nullopt);

  const Color red = Color::redColor(), blue = Color::blueColor(), green = Color::greenColor();
  // Setting row 3 on empty arrays first fills rows 0 to 2 with no colour, so an index into either
  // array is always the row number.
  builder->setTextColor_backgroundColor_forRow(red, blue, 3);
  using Colors = std::vector<std::optional<Color>>;
  EXPECT_EQ(builder->textColors(), (Colors{std::nullopt, std::nullopt, std::nullopt, red}));
  EXPECT_EQ(builder->bgColors(), (Colors{std::nullopt, std::nullopt, std::nullopt, blue}));

  builder->setTextColor_backgroundColor_forRow(green, red, 1);  // inside: replaces
  builder->setTextColor_backgroundColor_forRow(blue, green, 4);  // at the end: appends
  EXPECT_EQ(builder->textColors(), (Colors{std::nullopt, green, std::nullopt, red, blue}));
  EXPECT_EQ(builder->bgColors(), (Colors{std::nullopt, red, std::nullopt, blue, green}));

  // The content colour comes from the text array and the plain colour from the background array:
  // row 1 gives green from the first, row 3 blue from the second.
  EXPECT_EQ(builder->formView_contentColorOfColumn_inRow(form, 0, 1), green);
  EXPECT_EQ(builder->formView_colorOfColumn_inRow(form, 2, 3), blue);
  EXPECT_EQ(builder->formView_contentColorOfColumn_inRow(form, 0, 2), std::nullopt);  // "no_color"
  // Row 9 lies past the five entries; it is answered with nil, just like a padded row, so a form
  // may have more rows than colours.
  EXPECT_EQ(builder->formView_contentColorOfColumn_inRow(form, 0, 9), std::nullopt);
  EXPECT_EQ(builder->formView_colorOfColumn_inRow(form, 0, 9), std::nullopt);
}

// Answers "showDetail:" only.
class DetailTarget : public VqFormViewQuickBuilder::ActionTarget {
 public:
  std::vector<std::shared_ptr<kit::View>> cells;
  bool respondsToSelector(std::string_view selector) const override { return selector == "showDetail:"; }
  void performSelector_withObject(std::string_view, const std::shared_ptr<kit::View>& cell) override {
    cells.push_back(cell);
  }
};

TEST(VqFormViewQuickBuilder, ATapOnACellWithAnActionReachesTheTargetAndOthersTakeNoTouches) {
  auto window = std::make_shared<kit::Window>();
  window->makeKeyAndVisible();
  auto builder = std::make_shared<VqFormViewQuickBuilder>();
  auto target = std::make_shared<DetailTarget>();
  builder->addRecord({"日期", "状态"});
  // The action names run parallel to the texts, one per cell; "no_action" fills the place of a
  // cell that should not react.
  builder->addRecord_SELNames({"1月5日", "已通过"}, {"no_action", "showDetail:"});
  builder->addRecord_SELNames({"1月6日", "待审批"}, {"no_action", "unknownAction:"});
  builder->setActionTarget(target);
  builder->setTextColor_backgroundColor_forRow(Color::whiteColor(), Color::rgb255(0x3e, 0x98, 0xb5), 0);
  // The form goes straight into the key window, because the taps below have to travel through a
  // window to reach a cell.
  window->addSubview(builder->startCreatWithWidths_startPoint({100, 100}, {20, 100}));
  auto form = builder->formView();

  auto linked = form->itemAtColumn_inRow(1, 1);
  // Cells ignore touches by default; having an action name is what switches them on, even when the
  // target turns out not to know that name.
  ASSERT_TRUE(linked->isUserInteractionEnabled());
  ASSERT_TRUE(UiDriver::tap(linked));
  EXPECT_EQ(target->cells, (std::vector<std::shared_ptr<kit::View>>{linked}));

  // A name the target does not answer is not sent; a cell without an
  // action takes no touches at all.
  ASSERT_TRUE(UiDriver::tap(form->itemAtColumn_inRow(1, 2)));
  EXPECT_FALSE(form->itemAtColumn_inRow(0, 1)->isUserInteractionEnabled());
  // The result of this tap is not checked. The count below covers both this tap and the one on the
  // unknown action, and it must still be 1.
  UiDriver::tap(form->itemAtColumn_inRow(0, 1));
  EXPECT_EQ(target->cells.size(), 1u);

  // The builder's colours show on the header row.
  auto header = std::dynamic_pointer_cast<kit::Label>(form->itemAtColumn_inRow(0, 0));
  EXPECT_EQ(header->backgroundColor(), Color::rgb255(0x3e, 0x98, 0xb5));
  EXPECT_EQ(header->textColor(), Color::whiteColor());
}

TEST(VqFormViewQuickBuilder, TheFormKeepsItsBuilderAndThePairGoesWithTheForm) {
  std::weak_ptr<VqFormViewQuickBuilder> weakBuilder;
  std::weak_ptr<VqFormView> weakForm;
  {
    auto screenView = kit::View::make(Rect(0, 0, 320, 568));
    {
      auto builder = std::make_shared<VqFormViewQuickBuilder>();
      weakBuilder = builder;
      builder->addRecord({"a", "b"});
      auto form = builder->startCreatWithWidths_startPoint({10, 10}, {0, 0});
      weakForm = form;
      // The form holds the builder and the builder serves as its data source and delegate, so the
      // form's reference is what keeps the records available after the local variables go.
      EXPECT_EQ(form->builder(), builder);
      EXPECT_EQ(form->dataSource(), builder);
      EXPECT_EQ(form->delegate(), builder);
      screenView->addSubview(form);
    }
    // The inner scope has released the test's own references, so only the chain from the screen's
    // view to the form to the builder is left.
    ASSERT_FALSE(weakBuilder.expired());  // the screen holds only the view
    EXPECT_EQ(weakBuilder.lock()->valueAtcolumn_InRow(1, 0), "b");
  }
  // If the two still held each other strongly at this point, neither would be freed with the view,
  // and both checks would fail.
  EXPECT_TRUE(weakForm.expired());
  EXPECT_TRUE(weakBuilder.expired());
}

TEST(VqFormView, HexColoursAcceptBlanksHashAndAnyCaseOfOXAndRefuseOtherLengths) {
  const Color expected = Color::rgb255(0x3e, 0x98, 0xb5);
  // Blanks are dropped around the text, then a 0x in either case, then a hash; the last text has
  // both prefixes, with the hash after the 0x.
  for (const char* text : {"3e98b5", " \t#3E98B5\n", "0x3e98b5", "0X3E98B5", "0x#3e98b5"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(VqFormView::colorWithHexString(text), expected);
  }
  // What counts is the length after the prefixes: "0x3e98b5f" leaves seven digits, and the
  // three-digit short form is refused too. The last text has six characters but not all are
  // hexadecimal, and it also gives the clear colour.
  for (const char* text : {"", "#3e9", "3e98b", "#3e98b", "3e98b5ff", "0x3e98b5f", "zz98b5"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(VqFormView::colorWithHexString(text), Color::clear());
  }
}

}  // namespace
