/*
 * Builds a table row and keeps its frames and its lit look in step with its state. The setters
 * change a field and then either mark the cell for layout or call refreshLooks, which attaches or
 * detaches the selected background and switches the texts and picture to their highlighted form.
 * layoutSubviews is where the row's parts are placed: it measures the delete button first, since
 * that width shifts the accessory and the content, then gives layoutLabels the width left over.
 * The detail label exists only for styles other than Default, so shared code tests it before use.
 */
#include "ui/TableViewCell.h"

#include <algorithm>
#include <cmath>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/ShapeLayer.h"
#include "ui/TextMeasure.h"

namespace kit {

namespace {

// Half a point high, so in a 44 point row the line sits at y 43.5.
constexpr double kSeparatorHeight = 0.5;
// Upper limit for the title column in the Value2 style; a narrower row gives the title less.
constexpr double kValue2Column = 67;
constexpr double kDeleteButtonPadding = 15;
// Floor for the button's width: a title 20.5 wide gives 21 + 2 * 15 = 51, which is raised to 60.
constexpr double kDeleteButtonMinimumWidth = 60;

// The size becomes the bounds of the accessory view, and layoutSubviews takes its width off the
// content, so a change here also moves where the texts end. None falls through to an empty size.
Size accessorySize(TableViewCellAccessoryType type) {
  switch (type) {
    case TableViewCellAccessoryType::DisclosureIndicator: return {8, 13};
    case TableViewCellAccessoryType::Checkmark: return {14, 11};
    case TableViewCellAccessoryType::DetailButton: return {22, 22};
    case TableViewCellAccessoryType::DetailDisclosureButton: return {45, 22};
    case TableViewCellAccessoryType::None: break;
  }
  return {};
}

// Becomes the accessibility identifier of the view made in setAccessoryType, so code that looks
// accessories up by identifier depends on these exact strings.
const char* accessoryName(TableViewCellAccessoryType type) {
  switch (type) {
    case TableViewCellAccessoryType::DisclosureIndicator: return "disclosure-indicator";
    case TableViewCellAccessoryType::Checkmark: return "checkmark";
    case TableViewCellAccessoryType::DetailButton: return "detail-button";
    case TableViewCellAccessoryType::DetailDisclosureButton: return "detail-disclosure-button";
    case TableViewCellAccessoryType::None: break;
  }
  return "";
}

}  // namespace

// Starts at 320 by 44 until the owner sets a frame. The style is fixed here, because it decides
// which labels exist and layoutLabels relies on that choice. The content view goes in before the
// separator, so the line starts out above it.
TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : View(Rect{0, 0, 320, kDefaultHeight}), style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
  setBackgroundColor(Color::whiteColor());
  contentView_ = std::make_shared<View>(bounds());
  imageView_ = std::make_shared<ImageView>();
  textLabel_ = std::make_shared<Label>();
  contentView_->addSubview(imageView_);
  contentView_->addSubview(textLabel_);
  textLabel_->setHighlightedTextColor(Color::whiteColor());
  switch (style_) {
    case TableViewCellStyle::Default: break;
    case TableViewCellStyle::Subtitle:
      detailTextLabel_ = std::make_shared<Label>();
      detailTextLabel_->setFont(Font::systemFontOfSize(12));
      break;
    case TableViewCellStyle::Value1:
      detailTextLabel_ = std::make_shared<Label>();
      detailTextLabel_->setTextColor(Color::rgb255(142, 142, 147));
      detailTextLabel_->setTextAlignment(TextAlignment::Right);
      break;
    case TableViewCellStyle::Value2:
      textLabel_->setFont(Font::boldSystemFontOfSize(12));
      textLabel_->setTextColor(Color::rgba(0, 122 / 255.0, 1));
      textLabel_->setTextAlignment(TextAlignment::Right);
      detailTextLabel_ = std::make_shared<Label>();
      detailTextLabel_->setFont(Font::systemFontOfSize(15));
      break;
  }
  // Runs after the switch so that the three styles with a second label share this setup; for
  // Default the pointer stays null.
  if (detailTextLabel_) {
    detailTextLabel_->setHighlightedTextColor(Color::whiteColor());
    contentView_->addSubview(detailTextLabel_);
  }
  addSubview(contentView_);
  separator_ = std::make_shared<View>();
  separator_->setBackgroundColor(Color::rgb255(200, 199, 204));
  // The line lies over the content, so it must not take touches meant for what is under it.
  separator_->setUserInteractionEnabled(false);
  addSubview(separator_);
}

std::shared_ptr<TableViewCell> TableViewCell::initWithStyle_reuseIdentifier(TableViewCellStyle style,
                                                                            std::string reuseIdentifier) {
  return std::make_shared<TableViewCell>(style, std::move(reuseIdentifier));
}

TableViewCell::~TableViewCell() = default;

// ---- views ------------------------------------------------------------------------

void TableViewCell::setBackgroundView(std::shared_ptr<View> view) {
  if (backgroundView_) backgroundView_->removeFromSuperview();
  backgroundView_ = std::move(view);
  // Index 0 puts it behind everything else, including a selected background that is already
  // attached.
  if (backgroundView_) insertSubview_atIndex(backgroundView_, 0);
  setNeedsLayout();
}

void TableViewCell::setSelectedBackgroundView(std::shared_ptr<View> view) {
  if (selectedBackgroundView_) selectedBackgroundView_->removeFromSuperview();
  selectedBackgroundView_ = std::move(view);
  // The old view is detached by now; refreshLooks attaches the new one at once if the cell is lit,
  // and otherwise leaves it out. Passing null brings back the grey default on a lit cell.
  refreshLooks();
}

void TableViewCell::setAccessoryType(TableViewCellAccessoryType type) {
  // Stored even when a custom accessory view hides it, so that setAccessoryView can restore the
  // drawn one later.
  accessoryType_ = type;
  if (typeAccessory_) typeAccessory_->removeFromSuperview();
  typeAccessory_.reset();
  // A custom view wins over the type, so nothing is built while one is set.
  if (type != TableViewCellAccessoryType::None && !accessoryView_) {
    Size s = accessorySize(type);
    typeAccessory_ = std::make_shared<View>(Rect{0, 0, s.width, s.height});
    typeAccessory_->setAccessibilityIdentifier(accessoryName(type));
    typeAccessory_->setUserInteractionEnabled(false);
    if (type == TableViewCellAccessoryType::DisclosureIndicator) {
      // The grey chevron the system draws.
      auto chevron = ShapeLayer::layer();
      // With the 8 by 13 size the path runs (1.5, 1.5), (6.5, 6.5), (1.5, 11.5). The 1.5 inset
      // leaves room for half of the 2 point stroke.
      chevron->frame = {0, 0, s.width, s.height};
      chevron->path.moveToPoint({1.5, 1.5});
      chevron->path.addLineToPoint({s.width - 1.5, s.height / 2});
      chevron->path.addLineToPoint({1.5, s.height - 1.5});
      chevron->strokeColor = Color{199 / 255.0, 199 / 255.0, 204 / 255.0, 1};
      // No fill, so the open path shows as two strokes and not as a solid triangle.
      chevron->fillColor = std::nullopt;
      chevron->lineWidth = 2;
      typeAccessory_->layer().addSublayer(chevron);
    }
    addSubview(typeAccessory_);
  }
  setNeedsLayout();
}

void TableViewCell::setAccessoryView(std::shared_ptr<View> view) {
  if (accessoryView_) accessoryView_->removeFromSuperview();
  accessoryView_ = std::move(view);
  if (accessoryView_) {
    // The drawn accessory is dropped here, which keeps at most one of the two attached to the
    // cell.
    if (typeAccessory_) typeAccessory_->removeFromSuperview();
    typeAccessory_.reset();
    addSubview(accessoryView_);
  } else {
    // Rebuilds the drawn accessory from the remembered type; accessoryView_ is already null, so
    // the check in there lets it through.
    setAccessoryType(accessoryType_);
  }
  setNeedsLayout();
}

std::shared_ptr<View> TableViewCell::shownAccessoryView() const { return accessoryView_ ? accessoryView_ : typeAccessory_; }

// ---- states -----------------------------------------------------------------------

void TableViewCell::setSelected_animated(bool on, bool) {
  // The animated flag is ignored in both setters, and the look changes at once. An override has to
  // call the base, or the state and the look stay as they were.
  selected_ = on;
  refreshLooks();
}

void TableViewCell::setHighlighted_animated(bool on, bool) {
  highlighted_ = on;
  refreshLooks();
}

// The selected look: the selected background behind the content and the
// texts in their highlighted colour.
void TableViewCell::refreshLooks() {
  // Selection and highlight give the same look, so clearing one while the other is on changes
  // nothing visible. Style None suppresses the look but keeps both flags.
  const bool lit = (selected_ || highlighted_) && selectionStyle_ != TableViewCellSelectionStyle::None;
  std::shared_ptr<View> back = selectedBackgroundView_;
  if (!back && lit) {
    // Made on first need and then kept, so cells that are never lit don't pay for the view.
    if (!defaultSelectedBackground_) {
      defaultSelectedBackground_ = std::make_shared<View>();
      defaultSelectedBackground_->setBackgroundColor(Color::white(0.85));
      defaultSelectedBackground_->setUserInteractionEnabled(false);
    }
    back = defaultSelectedBackground_;
  }
  // Takes the grey view away when the cell is no longer lit or when a custom background has
  // replaced it.
  if (defaultSelectedBackground_ && back != defaultSelectedBackground_) defaultSelectedBackground_->removeFromSuperview();
  if (back) {
    if (lit) {
      if (back->superview() != this) {
        // Goes just above the normal background if there is one, else to the very back; either way
        // it stays behind the content view.
        std::size_t at = backgroundView_ && backgroundView_->superview() == this ? 1 : 0;
        insertSubview_atIndex(back, at);
      }
      back->setFrame(bounds());
    } else {
      back->removeFromSuperview();
    }
  }
  // Only the Blue style turns the texts to their highlighted colour, while the picture follows any
  // lit state.
  const bool textLit = lit && selectionStyle_ == TableViewCellSelectionStyle::Blue;
  textLabel_->setHighlighted(textLit);
  if (detailTextLabel_) detailTextLabel_->setHighlighted(textLit);
  imageView_->setHighlighted(lit);
}

void TableViewCell::prepareForReuse() {
  // Goes first so the content slides back to x 0 before the cell is shown for another row. The two
  // setters below are virtual, so a subclass's overrides run here too.
  hideDeleteConfirmation();
  setSelected_animated(false, false);
  setHighlighted_animated(false, false);
}

// ---- the table's part -------------------------------------------------------------

void TableViewCell::setSeparator(bool shown, const Color& color, const EdgeInsets& inset) {
  separator_->setHidden(!shown);
  separator_->setBackgroundColor(color);
  // Kept apart from separatorInset_, which layoutSubviews prefers when the cell has its own.
  tableSeparatorInset_ = inset;
  setNeedsLayout();
}

void TableViewCell::showDeleteConfirmation(const std::string& title, std::function<void()> confirm) {
  // Removes an earlier button, so a repeated call replaces the title and action and never stacks
  // two buttons.
  hideDeleteConfirmation();
  deleteButton_ = std::make_shared<Button>(ButtonType::Custom);
  deleteButton_->setTitle_forState(title, ControlStateNormal);
  deleteButton_->setTitleColor_forState(Color::whiteColor(), ControlStateNormal);
  deleteButton_->setBackgroundColor(Color::rgb255(255, 59, 48));
  // The closure owns confirm, and an empty function makes the tap do nothing.
  deleteButton_->addTarget_action_forControlEvents(
      nullptr, [confirm = std::move(confirm)](Control&) { if (confirm) confirm(); }, ControlEventTouchUpInside);
  addSubview(deleteButton_);
  setNeedsLayout();
  // Lays out now and not on the next pass, so the button has its frame and the content its shift
  // when this returns.
  layoutIfNeeded();
}

void TableViewCell::hideDeleteConfirmation() {
  if (!deleteButton_) return;
  deleteButton_->removeFromSuperview();
  // Must be cleared before the layout below, because a non-null button is what makes
  // layoutSubviews shift the content.
  deleteButton_.reset();
  setNeedsLayout();
  layoutIfNeeded();
}

// ---- layout -----------------------------------------------------------------------

void TableViewCell::layoutSubviews() {
  const double w = bounds().width(), h = bounds().height();
  if (backgroundView_) backgroundView_->setFrame(bounds());
  // Only a background that is attached gets resized; refreshLooks sets the frame of the other when
  // it attaches it.
  for (auto* back : {selectedBackgroundView_.get(), defaultSelectedBackground_.get()})
    if (back && back->superview() == this) back->setFrame(bounds());

  double shift = 0;
  if (deleteButton_) {
    Size t = TextMeasure::sizeWithFont(deleteButton_->currentTitle().value_or(""), deleteButton_->titleLabel()->font());
    // A title 45.2 wide gives 46 + 30 = 76. The width is rounded up so the text isn't cut by a
    // fraction of a point.
    shift = std::max(kDeleteButtonMinimumWidth, std::ceil(t.width) + 2 * kDeleteButtonPadding);
    deleteButton_->setFrame({w - shift, 0, shift, h});
  }

  double contentWidth = w;
  if (auto accessory = shownAccessoryView()) {
    Size s = accessory->bounds().size;
    accessory->setFrame({w - kMargin - s.width - shift, std::round((h - s.height) / 2), s.width, s.height});
    // In a 320 wide row the 8 wide chevron sits at x 297, and the content gets 320 - (8 + 15 + 10)
    // = 287, which leaves a 10 point gap between them.
    contentWidth = w - (s.width + kMargin + 10);
  }
  // The content slides left by the button's width and keeps its own width, so the texts aren't
  // laid out anew for a swipe.
  contentView_->setFrame({-shift, 0, contentWidth, h});

  double textX = kMargin;
  if (auto image = imageView_->image()) {
    Size s = image->size();
    // Shrinks a picture that is too tall and keeps its proportions: 60 by 88 in a 44 point row
    // becomes 30 by 44, and the text then starts at 15 + 30 + 15 = 60.
    if (s.height > h) s = {s.width * h / s.height, h};
    imageView_->setFrame({kMargin, std::round((h - s.height) / 2), s.width, s.height});
    textX = kMargin + s.width + kMargin;
  } else {
    imageView_->setFrame({kMargin, h / 2, 0, 0});
  }
  layoutLabels(contentWidth, h, textX);

  const EdgeInsets inset = separatorInset_.value_or(tableSeparatorInset_);
  // With a left inset of 15 in a 320 wide row the line is 305 wide. Insets wider than the row give
  // width 0, not a negative one.
  separator_->setFrame({inset.left, h - kSeparatorHeight, std::max(0.0, w - inset.left - inset.right), kSeparatorHeight});
  // Views added later would otherwise cover the line. The delete button is raised after it, so it
  // ends up on top of the line.
  bringSubviewToFront(separator_.get());
  if (deleteButton_) bringSubviewToFront(deleteButton_.get());
}

void TableViewCell::layoutLabels(double width, double h, double x) {
  // Margins on both sides: width 320 and x 15 leave 290. A wide picture can use up the row, and
  // then the room is 0.
  const double room = std::max(0.0, width - x - kMargin);
  switch (style_) {
    case TableViewCellStyle::Default: textLabel_->setFrame({x, 0, room, h}); break;
    case TableViewCellStyle::Subtitle: {
      const double h1 = std::ceil(textLabel_->font().lineHeight());
      // Without a detail the title alone is centred, as the phone's row does.
      const bool detail = !detailTextLabel_->text().empty() ||
                          (detailTextLabel_->attributedText() && !detailTextLabel_->attributedText()->string().empty());
      const double h2 = detail ? std::ceil(detailTextLabel_->font().lineHeight()) : 0;
      // In a 44 point row with line heights 21 and 15 the pair starts at 4 and the detail at 25;
      // with no detail text the title starts at 12.
      const double top = std::round((h - h1 - h2) / 2);
      textLabel_->setFrame({x, top, room, h1});
      detailTextLabel_->setFrame({x, top + h1, room, h2});
      break;
    }
    case TableViewCellStyle::Value1: {
      // The title keeps its width; the value takes what is left and is
      // cut short at its end when it does not fit.
      const double tw = std::min(room, std::ceil(textLabel_->sizeThatFits({room, h}).width));
      // The 10 point gap counts only when there is a title. With room 290 and a title of 100, the
      // value may use up to 180.
      const double free = std::max(0.0, room - tw - (tw > 0 ? 10 : 0));
      const double dw = std::min(free, std::ceil(detailTextLabel_->sizeThatFits({free, h}).width));
      // Places the value against the right edge: x 15, room 290 and a value 60 wide give 245.
      const double dx = x + room - dw;
      textLabel_->setFrame({x, 0, tw, h});
      detailTextLabel_->setFrame({dx, 0, dw, h});
      break;
    }
    case TableViewCellStyle::Value2: {
      const double col = std::min(kValue2Column, room);
      textLabel_->setFrame({x, 0, col, h});
      // With x 15 and the full 67 column the detail starts at 88, and in a 320 wide content view
      // it gets 320 - 88 - 15 = 217.
      const double dx = x + col + 6;
      detailTextLabel_->setFrame({dx, 0, std::max(0.0, width - dx - kMargin), h});
      break;
    }
  }
}

}  // namespace kit
