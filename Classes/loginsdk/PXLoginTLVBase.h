#pragma once
// Base of the login packet's records: type (2 bytes), length (2 bytes, the
// value's byte count), value. Each record type is a subclass named after its
// number (PXLoginTLV0x2 ... PXLoginTLV0x32) that keeps its value's fields and
// overrides what its direction needs: request records fill themselves from
// the request state and encode; reply records decode.
//
// Decoding is bounded: a record is parsed only inside its own extent (the 4
// head bytes and the value its length field announces), which must lie in
// the buffer; a negative length, or an inner field that would run past the
// extent, makes decodeFromBuffer_atLoc answer 1 and the reply is refused.
// An inner text that isn't valid UTF-8 reads as nil and parsing goes on.
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/Bytes.h"
#include "loginsdk/PXLoginTLVProtocol.h"

class PXLoginTLVInfo;

class PXLoginTLVBase : public PXLoginTLVProtocol {
 public:
  explicit PXLoginTLVBase(std::int16_t type) : type(type) {}

  // Appends the 16-bit type only; request records then append their
  // length field and value.
  int encodeWithBuffer(PXLoginByteBuffer& buffer) override;
  // 1 when the position lies at or beyond the end of the buffer, else 0.
  int decodeFromBuffer_atLoc(const PXLoginByteBuffer& buffer, std::uint32_t loc) override;
  // Copies the record's fields from the request state and sets each inner
  // length field to its text's UTF-8 byte count. Nothing in the base.
  virtual void fillTLVWithTLVInfo(const PXLoginTLVInfo& info) {}
  // "0x%x" of the type.
  std::string getTLVTypeString() const;
  // The value's size in bytes, from the record's current fields.
  virtual std::uint32_t getTLVLength() const { return 0; }

  std::int16_t type;

 protected:
  // UTF-8 byte count of a text as its 16-bit length field holds it.
  static std::int16_t byteCount(const std::optional<std::string>& text);
  static std::int16_t byteCount(const kit::Bytes& bytes);
  // A 16-bit length field as a count (the field's bits read unsigned).
  static std::uint32_t countOf(std::int16_t lengthField) { return static_cast<std::uint16_t>(lengthField); }

  // Type and length field (getTLVLength) of a request record.
  void encodeHead(PXLoginByteBuffer& buffer);
  // A whole record whose value is one text or byte string.
  void encodeSingleValue(PXLoginByteBuffer& buffer, const std::optional<std::string>& text);
  void encodeSingleValue(PXLoginByteBuffer& buffer, const kit::Bytes& bytes);

  // Walks one record's value within its extent. Reading past the extent
  // fails the reader (ok() false) and yields 0, empty or nil from then on.
  class ValueReader {
   public:
    ValueReader(const PXLoginByteBuffer& buffer, std::uint32_t loc);
    bool ok() const { return ok_; }
    std::int16_t type() const { return type_; }

    std::uint8_t byte();
    std::int8_t signedByte() { return static_cast<std::int8_t>(byte()); }
    std::int16_t int16();
    std::int32_t int32();
    // `count` bytes (a length field just read) as UTF-8 text / raw bytes.
    std::optional<std::string> text(std::int16_t count);
    kit::Bytes data(std::int16_t count);
    // The whole value, for records whose value is a single text or string.
    std::optional<std::string> wholeText();
    kit::Bytes wholeData();

   private:
    // Claims `count` bytes at the read position; false (and failed) when
    // they don't lie within the extent.
    bool take(std::uint32_t count, std::uint32_t& at);

    const PXLoginByteBuffer& buffer_;
    bool ok_ = false;
    std::int16_t type_ = 0;
    std::uint32_t at_ = 0;
    std::uint32_t end_ = 0;
  };

  // The value's fields, read by `parse`; 1 when the record isn't whole.
  template <typename Parse>
  int decodeWith(const PXLoginByteBuffer& buffer, std::uint32_t loc, Parse parse) {
    if (PXLoginTLVBase::decodeFromBuffer_atLoc(buffer, loc) != 0) return 1;
    ValueReader reader(buffer, loc);
    if (!reader.ok()) return 1;
    type = reader.type();
    parse(reader);
    return reader.ok() ? 0 : 1;
  }
};
