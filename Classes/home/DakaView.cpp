/*
 * Draws the dial and keeps its two texts laid out. HeaderRingFace builds the rings and the tap
 * recogniser first; the labels and the button picture go on top only if that succeeds. The frames
 * set in build are kept as the one-line layout, which setOnJobTime leaves for a long text and
 * returns to for a short one.
 */
#include "home/DakaView.h"

#include "foundation/Strings.h"
#include "home/HeaderRingFace.h"
#include "ui/Font.h"
#include "ui/Image.h"

namespace {
constexpr std::size_t kTwoLineLength = 8;
constexpr std::size_t kFirstLineLength = 3;
}  // namespace

// The action must be stored before build runs, because build hands daka_ to the ring face.
DakaView::DakaView(const kit::Rect& frame, const std::optional<std::string>& lastDaKaTime,
                   const std::optional<std::string>& onJobTime, HeaderAction action)
    : kit::View(frame), daka_(std::move(action)) {
  setBackgroundColor(kit::Color::clear());
  build(lastDaKaTime, onJobTime);
}

std::shared_ptr<DakaView> DakaView::initWithFrame_lastDaKaTime_onJobTime_andAction(
    const kit::Rect& frame, const std::optional<std::string>& lastDaKaTime,
    const std::optional<std::string>& onJobTime, HeaderAction action) {
  return std::make_shared<DakaView>(frame, lastDaKaTime, onJobTime, std::move(action));
}

// If the ring face reports failure, the labels stay null, which is why both setters test them
// before use.
void DakaView::build(const std::optional<std::string>& lastDaKaTime, const std::optional<std::string>& onJobTime) {
  // The action reaches the dial through the recogniser, which the dial owns.
  if (!HeaderRingFace::build(*this, daka_, tap_, thickRingView_, thinRingView_)) return;
  const double w = bounds().width();

  timeLabelFrame_ = {0, 32, w, 15};
  timeLabel_ = std::make_shared<kit::Label>(timeLabelFrame_);
  timeLabel_->setFont(kit::Font::systemFontOfSize(13));
  timeLabel_->setTextColor(kit::Color::whiteColor());
  timeLabel_->setTextAlignment(kit::TextAlignment::Center);
  timeLabel_->setText(lastDaKaTime);
  addSubview(timeLabel_);

  workTimeFrame_ = {0, 53, w, 12};
  onJobTimeLabel_ = std::make_shared<kit::Label>(workTimeFrame_);
  onJobTimeLabel_->setFont(kit::Font::systemFontOfSize(10));
  onJobTimeLabel_->setTextColor(kit::Color::white(1, 0.4));
  onJobTimeLabel_->setTextAlignment(kit::TextAlignment::Center);
  // The first text goes in as it is, on one line; only setOnJobTime splits a long one.
  onJobTimeLabel_->setText(onJobTime);
  addSubview(onJobTimeLabel_);

  // The mark starts 12 points below the on-job text: 53 + 12 + 12 = 77.
  const kit::Rect buttonFrame((w - 55) / 2, workTimeFrame_.y() + workTimeFrame_.height() + 12, 55, 26);
  auto buttonPicture = std::make_shared<kit::ImageView>(buttonFrame);
  buttonPicture->setImage(kit::Image::imageNamed(kButtonPicture));
  addSubview(buttonPicture);
  auto buttonLabel = std::make_shared<kit::Label>(buttonFrame);
  buttonLabel->setText("打卡");
  buttonLabel->setFont(kit::Font::systemFontOfSize(13));
  buttonLabel->setTextColor(kit::Color::whiteColor());
  buttonLabel->setTextAlignment(kit::TextAlignment::Center);
  // The mark takes the touch so that a tap aimed at it is seen landing; the
  // dial's recogniser still answers it.
  buttonLabel->setUserInteractionEnabled(true);
  addSubview(buttonLabel);
}

void DakaView::setLastDaKaTime(const std::optional<std::string>& text) {
  if (!text || !timeLabel_) return;
  timeLabel_->setText(text);
}

void DakaView::setOnJobTime(const std::optional<std::string>& text) {
  if (!text || !onJobTimeLabel_) return;
  // Counting composed characters rather than bytes makes a Chinese character count as one and
  // keeps the split from cutting through it.
  const auto characters = kit::composedCharacters(*text);
  if (characters.size() < kTwoLineLength) {
    // Both frames are put back because an earlier long text may have moved them.
    timeLabel_->setFrame(timeLabelFrame_);
    onJobTimeLabel_->setFrame(workTimeFrame_);
    onJobTimeLabel_->setNumberOfLines(1);
    onJobTimeLabel_->setText(text);
    return;
  }
  const double w = bounds().width();
  // The time label moves from 32 up to 27 and ends at 42, which clears the two-line label starting
  // at 44.
  timeLabel_->setFrame({0, timeLabelFrame_.y() - 5, w, 15});
  onJobTimeLabel_->setFrame({0, 44, w, 26});
  onJobTimeLabel_->setNumberOfLines(2);
  std::string first, rest;
  // Ten characters "ABCDEFGHIJ" become "ABC", a line break and "DEFGHIJ".
  for (std::size_t i = 0; i < characters.size(); ++i) (i < kFirstLineLength ? first : rest) += characters[i];
  onJobTimeLabel_->setText(first + "\n" + rest);
}
