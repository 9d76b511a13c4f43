/*
 * Writes and reads integers, text and raw bytes in one growing buffer, most significant byte
 * first. The typed integer methods only convert signs and pass a width to popUnsigned,
 * pushUnsigned or replaceUnsigned. Reads and replacements go through containsRange_length before
 * touching the bytes.
 */
#include "loginsdk/PXLoginByteBuffer.h"

#include "foundation/Strings.h"

bool PXLoginByteBuffer::containsRange_length(std::uint32_t loc, std::uint32_t length) const {
  // 64-bit sum: loc + length may not wrap around to a small number.
  return static_cast<std::uint64_t>(loc) + length <= data_.size();
}

// Each step shifts the earlier bytes up, so 01 02 read with width 2 gives 1 * 256 + 2 = 258. Width
// may be at most 8, the size of the result.
std::uint64_t PXLoginByteBuffer::popUnsigned(std::uint32_t loc, std::uint32_t width) const {
  if (!containsRange_length(loc, width)) return 0;
  std::uint64_t value = 0;
  for (std::uint32_t i = 0; i < width; ++i) value = (value << 8) | data_[loc + i];
  return value;
}

void PXLoginByteBuffer::pushUnsigned(std::uint64_t value, std::uint32_t width) {
  // Counts down so the highest byte goes first: 258 with width 2 pushes 1, then 2. Testing before
  // the decrement ends the loop at 0 although i is unsigned.
  for (std::uint32_t i = width; i-- > 0;) data_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Overwrites bytes already present and never grows the buffer.
void PXLoginByteBuffer::replaceUnsigned(std::uint64_t value, std::uint32_t loc, std::uint32_t width) {
  if (!containsRange_length(loc, width)) return;
  for (std::uint32_t i = 0; i < width; ++i) data_[loc + i] = static_cast<std::uint8_t>(value >> (8 * (width - 1 - i)));
}

// The cast keeps the bit pattern: -1 becomes 0xFFFF and is written as FF FF, which popInt16AtLoc
// casts back to -1.
void PXLoginByteBuffer::pushInt16(std::int16_t value) { pushUnsigned(static_cast<std::uint16_t>(value), 2); }
void PXLoginByteBuffer::pushInt32(std::int32_t value) { pushUnsigned(static_cast<std::uint32_t>(value), 4); }
void PXLoginByteBuffer::pushInt64(std::int64_t value) { pushUnsigned(static_cast<std::uint64_t>(value), 8); }

void PXLoginByteBuffer::pushString(const std::optional<std::string>& text) {
  if (text) data_.insert(data_.end(), text->begin(), text->end());
}

void PXLoginByteBuffer::pushData(const kit::Bytes& bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }

std::uint8_t PXLoginByteBuffer::popByteAtLoc(std::uint32_t loc) const {
  return static_cast<std::uint8_t>(popUnsigned(loc, 1));
}

std::int16_t PXLoginByteBuffer::popInt16AtLoc(std::uint32_t loc) const {
  return static_cast<std::int16_t>(popUnsigned(loc, 2));
}

std::int32_t PXLoginByteBuffer::popInt32AtLoc(std::uint32_t loc) const {
  return static_cast<std::int32_t>(popUnsigned(loc, 4));
}

std::int64_t PXLoginByteBuffer::popInt64(std::uint32_t loc) const {
  return static_cast<std::int64_t>(popUnsigned(loc, 8));
}

std::optional<std::string> PXLoginByteBuffer::popStringAtLoc_length(std::uint32_t loc, std::uint32_t length) const {
  // A length of 0 within the buffer gives an empty string, which is distinct from nil.
  if (!containsRange_length(loc, length)) return std::nullopt;
  std::string text(data_.begin() + loc, data_.begin() + loc + length);
  if (!kit::isValidUTF8(text)) return std::nullopt;
  return text;
}

std::optional<std::string> PXLoginByteBuffer::popStringAtLoc(std::uint32_t loc) const {
  // Must come before the subtraction below, which is unsigned and would wrap for a position past
  // the end. A position exactly at the end is allowed and gives an empty string.
  if (loc > data_.size()) return std::nullopt;
  return popStringAtLoc_length(loc, getLength() - loc);
}

kit::Bytes PXLoginByteBuffer::popDataAtLoc_length(std::uint32_t loc, std::uint32_t length) const {
  if (!containsRange_length(loc, length)) return {};
  return kit::Bytes(data_.begin() + loc, data_.begin() + loc + length);
}

// Unlike the string form, a position past the end and one exactly at the end both give empty
// bytes.
kit::Bytes PXLoginByteBuffer::popDataAtLoc(std::uint32_t loc) const {
  if (loc > data_.size()) return {};
  return popDataAtLoc_length(loc, getLength() - loc);
}

// The two bytes must have been pushed before; otherwise the call changes nothing and doesn't
// report it.
void PXLoginByteBuffer::replaceWithInt16_atLoc(std::int16_t value, std::uint32_t loc) {
  replaceUnsigned(static_cast<std::uint16_t>(value), loc, 2);
}

void PXLoginByteBuffer::replaceWithInt32_atLoc(std::int32_t value, std::uint32_t loc) {
  replaceUnsigned(static_cast<std::uint32_t>(value), loc, 4);
}
