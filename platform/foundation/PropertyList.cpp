/*
 * Converts between Value trees and property lists, with libplist doing the parsing and formatting.
 * Reading first scans the raw bytes for excessive nesting, and binary input also for bad
 * references, then lets libplist parse and copies its nodes into a Value. Writing first checks
 * that the whole Value has a property-list form, then builds the nodes and prints them as XML. On
 * the reading side a nil Value means failure, which is why the explanation travels in an optional
 * error string.
 */
#include "foundation/PropertyList.h"

#include <plist/plist.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>
#include <algorithm>

#include "foundation/FileSystem.h"
#include "foundation/Log.h"

namespace kit {

namespace {

constexpr const char* kLogCategory = "plist";
// Plist dates count from 2001-01-01 00:00:00 UTC.
constexpr double kSecondsFrom1970To2001 = 978307200.0;
// Deeper than any list we write; conversion and libplist recurse per level.
constexpr int kMaxDepth = 512;

// plist_free releases a node together with its children, so only the root of a tree may be held in
// a Node.
struct PlistFree {
  void operator()(void* node) const { plist_free(static_cast<plist_t>(node)); }
};
using Node = std::unique_ptr<void, PlistFree>;

void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// Decodes each sequence and tests the resulting code point, so overlong forms, surrogates and
// values above 0x10FFFF fail along with broken bytes. For example C0 80 decodes to 0, which is
// below the 0x80 minimum for two bytes.
bool isValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // i + extra is the index of the sequence's last byte, so a sequence cut off by the end of the
    // text is refused before it is read.
    if (i + extra >= s.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Indexed by the number of continuation bytes; slot 0 is a filler because ASCII was handled
    // above.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// toNode passes text and keys to libplist as C strings, which would end at the first NUL.
bool isWritableText(std::string_view s) { return s.find('\0') == std::string_view::npos && isValidUtf8(s); }

bool dateToPlist(const Date& date, std::int32_t& sec, std::int32_t& usec) {
  const double since2001 = date.secondsSince1970 - kSecondsFrom1970To2001;
  // Must precede the casts below: NaN would pass both range comparisons, and converting it to an
  // integer is undefined.
  if (!std::isfinite(since2001)) return false;
  // floor keeps the microseconds non-negative before 2001 too: -0.25 becomes second -1 plus 750000
  // microseconds.
  double whole = std::floor(since2001);
  double micros = std::round((since2001 - whole) * 1e6);
  // Rounding can reach a full second: 4.9999996 gives 1000000 microseconds, carried over to second
  // 5 and 0.
  if (micros >= 1e6) whole += 1, micros = 0;
  // Tested after the carry, which may itself push the seconds past the 32-bit limit.
  if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max()) return false;
  sec = static_cast<std::int32_t>(whole);
  usec = static_cast<std::int32_t>(micros);
  return true;
}

// ---- checking --------------------------------------------------------------

bool check(const Value& value, const std::string& where, std::string* reason) {
  // Adds the position of the offending value, built up during the recursion: a null at index 1 of
  // the array under key "a" is reported "at /a[1]". The root has no position, so nothing is
  // appended for it.
  auto fail = [&](const std::string& what) {
    setError(reason, what + (where.empty() ? "" : " at " + where));
    return false;
  };
  switch (value.type()) {
    case Value::Type::Nil: return fail("nil has no property-list form");
    case Value::Type::Null: return fail("null has no property-list form");
    case Value::Type::String:
      if (!isWritableText(value.asString())) return fail("text is not UTF-8 without NUL");
      return true;
    case Value::Type::Date: {
      std::int32_t s, u;
      // Only the verdict matters here; toNode converts the date again when it builds the node.
      if (!dateToPlist(*value.asDate(), s, u)) return fail("date out of range");
      return true;
    }
    case Value::Type::Array: {
      std::size_t i = 0;
      for (const Value& item : value.asArray())
        if (!check(item, where + "[" + std::to_string(i++) + "]", reason)) return false;
      return true;
    }
    case Value::Type::Dictionary:
      for (const auto& [key, item] : value.asDictionary()) {
        if (!isWritableText(key)) return fail("key is not UTF-8 without NUL");
        if (!check(item, where + "/" + key, reason)) return false;
      }
      return true;
    // A type accepted here needs its own case in toNode, whose default returns null instead of a
    // node.
    default: return true;
  }
}

// ---- Value -> plist --------------------------------------------------------

// Only called on checked values.
plist_t toNode(const Value& value) {
  switch (value.type()) {
    case Value::Type::Bool: return plist_new_bool(value.asBool());
    case Value::Type::Integer: return plist_new_uint(static_cast<std::uint64_t>(value.asInteger()));
    case Value::Type::Double: return plist_new_real(value.asDouble());
    case Value::Type::String: return plist_new_string(value.asString().c_str());
    case Value::Type::Data: {
      const Bytes& data = value.asData();
      return plist_new_data(reinterpret_cast<const char*>(data.data()), data.size());
    }
    case Value::Type::Date: {
      std::int32_t sec = 0, usec = 0;
      // The result can be ignored because check already accepted this date.
      dateToPlist(*value.asDate(), sec, usec);
      return plist_new_date(sec, usec);
    }
    case Value::Type::Array: {
      plist_t array = plist_new_array();
      // The array takes ownership of the appended node, so nothing here frees it; dictionaries
      // below work the same way.
      for (const Value& item : value.asArray()) plist_array_append_item(array, toNode(item));
      return array;
    }
    case Value::Type::Dictionary: {
      plist_t dict = plist_new_dict();
      for (const auto& [key, item] : value.asDictionary()) plist_dict_set_item(dict, key.c_str(), toNode(item));
      return dict;
    }
    default: return nullptr;
  }
}

// ---- plist -> Value --------------------------------------------------------

std::string takeString(char* s) {
  // Takes over a string that libplist allocated: copies it, then frees it. Null becomes an empty
  // string.
  std::string out = s ? s : "";
  std::free(s);
  return out;
}

// Copies a node and its descendants into a Value that no longer depends on the tree. The root has
// depth 0 and each container adds one. A nil result means failure and is passed up through the
// callers.
Value fromNode(plist_t node, int depth, std::string* error) {
  if (depth > kMaxDepth) {
    setError(error, "property list nested too deeply");
    return Value();
  }
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      std::uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return Value(b != 0);
    }
    case PLIST_UINT: {
      std::uint64_t v = 0;
      plist_get_uint_val(node, &v);
      // Reverses the cast in toNode: -1 goes out as 2^64 - 1 and comes back as -1.
      return Value(static_cast<long long>(v));
    }
    // A UID turns into a plain integer, so writing the Value again yields an integer node, not a
    // UID.
    case PLIST_UID: {
      std::uint64_t v = 0;
      plist_get_uid_val(node, &v);
      return Value(static_cast<long long>(v));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return Value(d);
    }
    case PLIST_STRING: {
      // By pointer and length: libplist's copying getter asserts (and so
      // aborts) on a text that holds a NUL, which a damaged file may.
      std::uint64_t length = 0;
      const char* p = plist_get_string_ptr(node, &length);
      return Value(p ? std::string(p, length) : std::string());
    }
    case PLIST_KEY: {
      char* s = nullptr;
      plist_get_key_val(node, &s);
      return Value(takeString(s));
    }
    case PLIST_DATA: {
      std::uint64_t length = 0;
      const char* p = plist_get_data_ptr(node, &length);
      // The pointer refers to memory inside the node, so the bytes are copied before the tree is
      // freed.
      return Value(Bytes(p, p + length));
    }
    case PLIST_DATE: {
      std::int32_t sec = 0, usec = 0;
      plist_get_date_val(node, &sec, &usec);
      // Shifts from the 2001 epoch to 1970: second 0 with 500000 microseconds gives 978307200.5.
      return Value(Date::fromSeconds(sec + usec / 1e6 + kSecondsFrom1970To2001));
    }
    case PLIST_ARRAY: {
      Array items;
      const std::uint32_t n = plist_array_get_size(node);
      items.reserve(n);
      for (std::uint32_t i = 0; i < n; ++i) {
        Value item = fromNode(plist_array_get_item(node, i), depth + 1, error);
        // One unreadable item fails the whole array; skipping it would shift the indices of the
        // rest.
        if (item.isNil()) return Value();
        items.push_back(std::move(item));
      }
      return Value(std::move(items));
    }
    case PLIST_DICT: {
      Dictionary dict;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      for (;;) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, it, &key, &item);
        // A null key is how libplist signals the end of the dictionary.
        if (!key) break;
        std::string name = takeString(key);
        Value v = item ? fromNode(item, depth + 1, error) : Value();
        if (v.isNil()) {
          // The iterator is a separate allocation that the tree does not own, so both ways out of
          // the loop must free it.
          std::free(it);
          // Fills in a message only when none is there, so the innermost failure is the one
          // reported and outer dictionaries do not overwrite it.
          if (error && error->empty()) *error = "unreadable value under key " + name;
          return Value();
        }
        dict.set(std::move(name), std::move(v));
      }
      std::free(it);
      return Value(std::move(dict));
    }
    default:
      setError(error, "unknown property-list node");
      return Value();
  }
}

// A damaged XML file nesting containers without end is stopped before it
// is parsed (libplist frees lists recursively).
bool xmlNestsTooDeeply(std::string_view xml) {
  // Counts container tags in the raw text without parsing. In "<dict><array/></dict>" the depth
  // goes to 1, stays there for the self-closing tag and returns to 0.
  int depth = 0;
  for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at + 1)) {
    std::string_view tag = xml.substr(at + 1);
    const bool closing = !tag.empty() && tag.front() == '/';
    if (closing) tag.remove_prefix(1);
    if (!tag.starts_with("array") && !tag.starts_with("dict")) continue;
    const std::size_t end = tag.find('>');
    if (end != std::string_view::npos && end > 0 && tag[end - 1] == '/') continue;
    depth += closing ? -1 : 1;
    // Depth 512 still passes; the 513th container open at the same time stops the scan.
    if (depth > kMaxDepth) return true;
  }
  return false;
}

// libplist reads a binary list recursively and copies every object as often
// as it is referred to, so a damaged or hostile file could overflow the
// stack or expand a few kilobytes into gigabytes. The object table is walked
// here first, without recursion: every offset and reference must lie inside
// the file, no object may contain itself, nesting stays within kMaxDepth and
// the list, expanded, within kMaxExpandedObjects.
constexpr std::uint64_t kMaxExpandedObjects = 1u << 20;

// Reads width bytes, most significant first: 01 2C gives 300. The caller guarantees that at +
// width lies within bytes and that width is at most 8.
std::uint64_t bigEndian(std::string_view bytes, std::uint64_t at, unsigned width) {
  std::uint64_t v = 0;
  for (unsigned i = 0; i < width; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// Depth-first walk over the object table with its own stack in place of recursion. An object
// shared by several parents is walked once, but its size counts again for each reference, just as
// the expansion would copy it. It keeps only a view, so the bytes must outlive it.
class BinaryWalk {
 public:
  explicit BinaryWalk(std::string_view bytes) : bytes_(bytes) {}

  bool check(std::string* error) {
    // Must run first: it sets the widths, counts and bounds that the later reads rely on.
    if (!readTrailer()) return fail(error, "damaged binary property list (trailer)");
    states_.assign(objects_, State{});
    std::vector<Frame> stack;
    if (!enter(top_, stack)) return fail(error, reason_);
    while (!stack.empty()) {
      Frame& frame = stack.back();
      if (frame.next < frame.children.size()) {
        const std::uint64_t child = frame.children[frame.next++];
        // enter may grow the stack and leave frame dangling, so the loop starts over and fetches
        // the top again. The child index was copied and next advanced beforehand.
        if (!enter(child, stack)) return fail(error, reason_);
        continue;
      }
      // Every child is done: this object's height and expanded size are known.
      State& state = states_[frame.object];
      std::uint64_t height = 1, size = 1;
      for (std::uint64_t child : frame.children) {
        height = std::max<std::uint64_t>(height, states_[child].height + 1u);
        size += states_[child].size;
        // Tested inside the loop so the sum cannot overflow. Take arrays that each refer twice to
        // the one below: a leaf has size 1, then come 3, 7 and so on; the 19th has 2^20 - 1 and
        // passes, the 20th fails.
        if (size > kMaxExpandedObjects) return fail(error, "binary property list expands too far");
      }
      // An object without children has height 1, so at most 512 levels pass, the innermost object
      // included.
      if (height > static_cast<std::uint64_t>(kMaxDepth)) return fail(error, "property list nested too deeply");
      state.height = static_cast<std::uint32_t>(height);
      state.size = size;
      state.mark = Mark::Done;
      stack.pop_back();
    }
    return true;
  }

 private:
  // New is not yet visited, Open is on the stack with children pending, Done has its final height
  // and size.
  enum class Mark : std::uint8_t { New, Open, Done };
  struct State {
    Mark mark = Mark::New;
    std::uint32_t height = 0;
    std::uint64_t size = 0;
  };
  // One object on the stack; next is the position in children of the reference to follow next.
  struct Frame {
    std::uint64_t object;
    std::vector<std::uint64_t> children;
    std::size_t next = 0;
  };

  static bool fail(std::string* error, const std::string& text) {
    setError(error, text);
    return false;
  }

  bool readTrailer() {
    constexpr std::uint64_t kHeader = 8, kTrailer = 32;
    const std::uint64_t n = bytes_.size();
    // The smallest input accepted is 41 bytes: header, trailer and one byte between them.
    if (n < kHeader + kTrailer + 1) return false;
    const std::uint64_t t = n - kTrailer;
    // Trailer fields: one byte each for the width of table offsets and of references, then three
    // 8-byte numbers for the object count, the top object and the start of the offset table.
    offsetWidth_ = static_cast<unsigned char>(bytes_[t + 6]);
    refWidth_ = static_cast<unsigned char>(bytes_[t + 7]);
    objects_ = bigEndian(bytes_, t + 8, 8);
    top_ = bigEndian(bytes_, t + 16, 8);
    table_ = bigEndian(bytes_, t + 24, 8);
    if (offsetWidth_ < 1 || offsetWidth_ > 8 || refWidth_ < 1 || refWidth_ > 8) return false;
    if (objects_ == 0 || top_ >= objects_ || table_ < kHeader || table_ > t) return false;
    // Divides because objects_ times the width could overflow. With 10 bytes of table and 2-byte
    // offsets at most 5 objects fit. This keeps later table reads in bounds and ties the size of
    // states_ to the input's size.
    if (objects_ > (t - table_) / offsetWidth_) return false;
    objectsEnd_ = table_;
    return true;
  }

  // The count after an object's marker, and where its contents start.
  bool count(std::uint64_t at, unsigned info, std::uint64_t& value, std::uint64_t& start) {
    // A low half below 15 is the count itself; 15 means an integer object with the count follows.
    // For AF 11 01 2C the width is 2, the count 300, and the contents start at at + 4.
    if (info != 0xF) {
      value = info;
      start = at + 1;
      return true;
    }
    if (at + 2 > objectsEnd_) return false;
    const auto marker = static_cast<unsigned char>(bytes_[at + 1]);
    if ((marker >> 4) != 0x1) return false;
    const unsigned width = 1u << (marker & 0xF);
    // Also ensures that start never passes objectsEnd_, so callers can subtract the two without
    // wrapping.
    if (width > 8 || at + 2 + width > objectsEnd_) return false;
    value = bigEndian(bytes_, at + 2, width);
    start = at + 2 + width;
    return true;
  }

  // A text object (ASCII or UTF-16) with a NUL among its characters; an
  // object of another kind, or out of bounds, is left to the other checks.
  bool keyHoldsNul(std::uint64_t object) {
    // object must already be known to be below objects_, or this would read past the offset table.
    const std::uint64_t at = bigEndian(bytes_, table_ + object * offsetWidth_, offsetWidth_);
    if (at < 8 || at >= objectsEnd_) return false;
    const auto marker = static_cast<unsigned char>(bytes_[at]);
    const unsigned type = marker >> 4;
    if (type != 0x5 && type != 0x6) return false;
    std::uint64_t n = 0, start = 0;
    if (!count(at, marker & 0xF, n, start)) return false;
    const std::uint64_t width = type == 0x5 ? 1 : 2;
    if (n > (objectsEnd_ - start) / width) return false;
    // Compares whole characters: in UTF-16 the "A" stored as 00 41 is no NUL, only 00 00 is.
    for (std::uint64_t i = 0; i < n; ++i)
      if (bigEndian(bytes_, start + i * width, static_cast<unsigned>(width)) == 0) return true;
    return false;
  }

  // Validates one object, collects its references and pushes it for the walk. A finished object
  // returns true without being pushed, so check may simply call this for each reference. On false,
  // reason_ holds the message.
  bool enter(std::uint64_t object, std::vector<Frame>& stack) {
    State& state = states_[object];
    if (state.mark == Mark::Done) return true;
    // Open means the object is still on the stack, so this reference leads back to an ancestor.
    if (state.mark == Mark::Open) {
      reason_ = "binary property list contains itself";
      return false;
    }
    // Set ahead so that the plain failures below share this message; the NUL case replaces it.
    reason_ = "damaged binary property list (object " + std::to_string(object) + ")";
    const std::uint64_t at = bigEndian(bytes_, table_ + object * offsetWidth_, offsetWidth_);
    if (at < 8 || at >= objectsEnd_) return false;
    const auto marker = static_cast<unsigned char>(bytes_[at]);
    const unsigned type = marker >> 4;
    // An object that is no container keeps an empty child list and is completed on the next turn
    // of the loop, with height and size 1.
    Frame frame{object, {}, 0};
    if (type == 0xA || type == 0xC || type == 0xD) {
      std::uint64_t n = 0, start = 0;
      if (!count(at, marker & 0xF, n, start)) return false;
      // A dictionary stores n key references followed by n value references, hence the i < n test
      // for keys below.
      const std::uint64_t refs = type == 0xD ? 2 * n : n;
      // The first test covers a wrapped product: n = 2^63 would make refs 0 and slip through the
      // second one.
      if (n > objectsEnd_ || refs > (objectsEnd_ - start) / refWidth_) return false;
      frame.children.reserve(refs);
      for (std::uint64_t i = 0; i < refs; ++i) {
        const std::uint64_t ref = bigEndian(bytes_, start + i * refWidth_, refWidth_);
        // Must come before keyHoldsNul, which uses ref as an index into the offset table.
        if (ref >= objects_) return false;
        // libplist asserts (and so aborts) on a key that holds a NUL.
        if (type == 0xD && i < n && keyHoldsNul(ref)) {
          reason_ = "binary property list has a key holding a NUL";
          return false;
        }
        frame.children.push_back(ref);
      }
    }
    state.mark = Mark::Open;
    stack.push_back(std::move(frame));
    return true;
  }

  std::string_view bytes_;
  unsigned offsetWidth_ = 0, refWidth_ = 0;
  std::uint64_t objects_ = 0, top_ = 0, table_ = 0, objectsEnd_ = 0;
  std::vector<State> states_;
  std::string reason_;
};

}  // namespace

// Picks the scan that fits the format, then parses and converts. The scans must come before
// plist_from_memory, because parsing itself is what deep nesting or heavy expansion would
// overload.
Value PropertyList::fromData(std::string_view bytes, std::string* error) {
  if (bytes.empty()) {
    setError(error, "empty property list");
    return Value();
  }
  // libplist takes a 32-bit length, and the casts below would silently shorten a larger one.
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
    setError(error, "property list too large");
    return Value();
  }
  const bool binary = plist_is_binary(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
  if (!binary && xmlNestsTooDeeply(bytes)) {
    setError(error, "property list nested too deeply");
    return Value();
  }
  if (binary && !BinaryWalk(bytes).check(error)) return Value();
  plist_t root = nullptr;
  plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
  if (!root) {
    setError(error, "not a property list (neither XML nor binary)");
    return Value();
  }
  // Frees the tree on return, which is fine because fromNode copies what it reads.
  Node owner(root);
  // A separate string, because fromNode only names a failing key while its error text is empty;
  // text already in the caller's string would suppress that.
  std::string reason;
  Value value = fromNode(root, 0, &reason);
  if (value.isNil()) setError(error, reason.empty() ? "unreadable property list" : reason);
  return value;
}

Value PropertyList::fromData(const Bytes& bytes, std::string* error) {
  return fromData(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

Value PropertyList::readFile(const Path& path, std::string* error) {
  const std::optional<std::string> text = FileSystem::shared().read(path, error);
  if (!text) return Value();
  std::string reason;
  Value value = fromData(*text, &reason);
  // Parsing messages know nothing of the file, so its name is put in front, as in "a.plist: empty
  // property list".
  if (value.isNil()) setError(error, path.filename().string() + ": " + reason);
  return value;
}

std::optional<std::string> PropertyList::toXML(const Value& value, std::string* error) {
  // Required before toNode, which handles only values that passed this check.
  if (!isPropertyListValue(value, error)) return std::nullopt;
  Node root(toNode(value));
  char* xml = nullptr;
  std::uint32_t length = 0;
  plist_to_xml(static_cast<plist_t>(root.get()), &xml, &length);
  if (!xml) {
    setError(error, "property list could not be formed");
    return std::nullopt;
  }
  std::string out(xml, length);
  // The buffer belongs to libplist and is released after its contents are copied.
  plist_to_xml_free(xml);
  return out;
}

bool PropertyList::writeFile(const Value& value, const Path& path, std::string* error) {
  auto xml = toXML(value, error);
  // If the value cannot be converted, no write is attempted and an existing file stays as it is.
  return xml && FileSystem::shared().writeAtomically(path, *xml, error);
}

bool PropertyList::isPropertyListValue(const Value& value, std::string* reason) { return check(value, "", reason); }

Value PropertyList::arrayWithContentsOfFile(const std::string& path) {
  Value v = readFile(path);
  // An unreadable file and a list with another kind of root both give nil, and the reason is
  // dropped; callers who need it use readFile.
  return v.isArray() ? v : Value();
}

Value PropertyList::dictionaryWithContentsOfFile(const std::string& path) {
  Value v = readFile(path);
  return v.isDictionary() ? v : Value();
}

// The unnamed flag has no effect, since writeFile uses writeAtomically in either case. The caller
// learns only success or failure; the reason goes to the log.
bool PropertyList::writeToFile_atomically(const Value& value, const std::string& path, bool) {
  std::string error;
  if (writeFile(value, path, &error)) return true;
  Log::error(kLogCategory, error);
  return false;
}

}  // namespace kit
