#pragma once
// The growable big-endian byte buffer that login packets are written into and
// replies are read from. Reads take an explicit position and consume nothing.
//
// Every read and replace is bounded: a position or count that doesn't lie
// wholly within the buffer reads as 0, empty bytes or nil and writes nothing,
// so a reply's lying length fields can never reach memory outside it. Callers
// that must tell a short read from a real zero ask containsRange_length first.
// Not thread-safe; one buffer serves one packet on one thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Bytes.h"

class PXLoginByteBuffer {
 public:
  PXLoginByteBuffer() = default;
  explicit PXLoginByteBuffer(kit::Bytes data) : data_(std::move(data)) {}

  const kit::Bytes& getBuffer() const { return data_; }
  std::uint32_t getLength() const { return static_cast<std::uint32_t>(data_.size()); }
  // Whether [loc, loc + length) lies within the buffer.
  bool containsRange_length(std::uint32_t loc, std::uint32_t length) const;

  void pushByte(std::uint8_t value) { data_.push_back(value); }
  void pushInt16(std::int16_t value);
  void pushInt32(std::int32_t value);
  void pushInt64(std::int64_t value);
  // The UTF-8 bytes, without length or terminator; nil appends nothing.
  void pushString(const std::optional<std::string>& text);
  void pushData(const kit::Bytes& bytes);

  std::uint8_t popByteAtLoc(std::uint32_t loc) const;
  std::int16_t popInt16AtLoc(std::uint32_t loc) const;
  std::int32_t popInt32AtLoc(std::uint32_t loc) const;
  std::int64_t popInt64(std::uint32_t loc) const;
  // nil when the bytes aren't valid UTF-8 (or don't lie within the buffer).
  std::optional<std::string> popStringAtLoc_length(std::uint32_t loc, std::uint32_t length) const;
  std::optional<std::string> popStringAtLoc(std::uint32_t loc) const;
  kit::Bytes popDataAtLoc_length(std::uint32_t loc, std::uint32_t length) const;
  kit::Bytes popDataAtLoc(std::uint32_t loc) const;

  void replaceWithInt16_atLoc(std::int16_t value, std::uint32_t loc);
  void replaceWithInt32_atLoc(std::int32_t value, std::uint32_t loc);

 private:
  std::uint64_t popUnsigned(std::uint32_t loc, std::uint32_t width) const;
  void pushUnsigned(std::uint64_t value, std::uint32_t width);
  void replaceUnsigned(std::uint64_t value, std::uint32_t loc, std::uint32_t width);

  kit::Bytes data_;
};
