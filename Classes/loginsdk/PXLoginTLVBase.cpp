#include "loginsdk/PXLoginTLVBase.h"

#include <cstdio>

#include "loginsdk/PXLoginByteBuffer.h"

namespace {
constexpr std::uint32_t kRecordHead = 4;  // type and length fields
}

int PXLoginTLVBase::encodeWithBuffer(PXLoginByteBuffer& buffer) {
  buffer.pushInt16(type);
  return 0;
}

int PXLoginTLVBase::decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) {
  return loc >= buffer.getLength() ? 1 : 0;
}

std::string PXLoginTLVBase::getTLVTypeString() const {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(static_cast<std::uint16_t>(type)));
  return text;
}

std::int16_t PXLoginTLVBase::byteCount(const std::optional<std::string>& text) {
  return text ? static_cast<std::int16_t>(text->size()) : 0;
}

std::int16_t PXLoginTLVBase::byteCount(const kit::Bytes& bytes) { return static_cast<std::int16_t>(bytes.size()); }

void PXLoginTLVBase::encodeHead(PXLoginByteBuffer& buffer) {
  PXLoginTLVBase::encodeWithBuffer(buffer);
  buffer.pushInt16(static_cast<std::int16_t>(getTLVLength()));
}

void PXLoginTLVBase::encodeSingleValue(PXLoginByteBuffer& buffer, const std::optional<std::string>& text) {
  encodeHead(buffer);
  buffer.pushString(text);
}

void PXLoginTLVBase::encodeSingleValue(PXLoginByteBuffer& buffer, const kit::Bytes& bytes) {
  encodeHead(buffer);
  buffer.pushData(bytes);
}

PXLoginTLVBase::ValueReader::ValueReader(const PXLoginByteBuffer& buffer, std::uint32_t loc) : buffer_(buffer) {
  if (!buffer.containsRange_length(loc, kRecordHead)) return;
  type_ = buffer.popInt16AtLoc(loc);
  const std::int16_t length = buffer.popInt16AtLoc(loc + 2);
  if (length < 0 || !buffer.containsRange_length(loc + kRecordHead, static_cast<std::uint32_t>(length))) return;
  at_ = loc + kRecordHead;
  end_ = at_ + static_cast<std::uint32_t>(length);
  ok_ = true;
}

bool PXLoginTLVBase::ValueReader::take(std::uint32_t count, std::uint32_t& at) {
  if (!ok_ || count > end_ - at_) {
    ok_ = false;
    return false;
  }
  at = at_;
  at_ += count;
  return true;
}

std::uint8_t PXLoginTLVBase::ValueReader::byte() {
  std::uint32_t at;
  return take(1, at) ? buffer_.popByteAtLoc(at) : 0;
}

std::int16_t PXLoginTLVBase::ValueReader::int16() {
  std::uint32_t at;
  return take(2, at) ? buffer_.popInt16AtLoc(at) : 0;
}

std::int32_t PXLoginTLVBase::ValueReader::int32() {
  std::uint32_t at;
  return take(4, at) ? buffer_.popInt32AtLoc(at) : 0;
}

std::optional<std::string> PXLoginTLVBase::ValueReader::text(std::int16_t count) {
  std::uint32_t at;
  if (count < 0) {
    ok_ = false;
    return std::nullopt;
  }
  const auto n = static_cast<std::uint32_t>(count);
  return take(n, at) ? buffer_.popStringAtLoc_length(at, n) : std::nullopt;
}

kit::Bytes PXLoginTLVBase::ValueReader::data(std::int16_t count) {
  std::uint32_t at;
  if (count < 0) {
    ok_ = false;
    return {};
  }
  const auto n = static_cast<std::uint32_t>(count);
  return take(n, at) ? buffer_.popDataAtLoc_length(at, n) : kit::Bytes{};
}

std::optional<std::string> PXLoginTLVBase::ValueReader::wholeText() {
  std::uint32_t at;
  const std::uint32_t n = ok_ ? end_ - at_ : 0;
  return take(n, at) ? buffer_.popStringAtLoc_length(at, n) : std::nullopt;
}

kit::Bytes PXLoginTLVBase::ValueReader::wholeData() {
  std::uint32_t at;
  const std::uint32_t n = ok_ ? end_ - at_ : 0;
  return take(n, at) ? buffer_.popDataAtLoc_length(at, n) : kit::Bytes{};
}
