/*
 * Computes message digests through Nettle's generic hash descriptions. The public calls, for bytes
 * or text, all rest on one lookup from algorithm to description; the hashing ones share a single
 * routine, and the hexadecimal forms encode its result. Each call uses its own context, so nothing
 * carries over.
 */
#include "crypto/Digest.h"

#include <nettle/md5.h>
#include <nettle/nettle-meta.h>
#include <nettle/sha1.h>
#include <nettle/sha2.h>

#include "crypto/Hex.h"

namespace kit {

namespace {

const nettle_hash& hashFor(Digest::Algorithm algorithm) {
  switch (algorithm) {
    case Digest::Algorithm::Md5: return nettle_md5;
    case Digest::Algorithm::Sha1: return nettle_sha1;
    case Digest::Algorithm::Sha224: return nettle_sha224;
    case Digest::Algorithm::Sha256: return nettle_sha256;
    case Digest::Algorithm::Sha384: return nettle_sha384;
    case Digest::Algorithm::Sha512: return nettle_sha512;
  }
  return nettle_sha256;
}

Bytes compute(Digest::Algorithm algorithm, const std::uint8_t* data, std::size_t length) {
  const nettle_hash& hash = hashFor(algorithm);
  // Large enough for every context above (SHA-512's is the largest).
  union {
    md5_ctx md5;
    sha1_ctx sha1;
    // Also serves SHA-224, as the SHA-512 context serves SHA-384: Nettle shares the context within
    // each pair.
    sha256_ctx sha256;
    sha512_ctx sha512;
  } ctx;
  hash.init(&ctx);
  hash.update(&ctx, length, data);
  // The description gives the length, so the buffer always fits the chosen algorithm.
  Bytes out(hash.digest_size);
  hash.digest(&ctx, out.size(), out.data());
  return out;
}

}  // namespace

std::size_t Digest::size(Algorithm algorithm) { return hashFor(algorithm).digest_size; }

Bytes Digest::of(Algorithm algorithm, const Bytes& data) {
  return compute(algorithm, data.data(), data.size());
}

Bytes Digest::of(Algorithm algorithm, std::string_view text) {
  // The length is passed explicitly, so zero bytes inside the text are digested too.
  return compute(algorithm, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

std::string Digest::hexOf(Algorithm algorithm, const Bytes& data) {
  return Hex::encode(of(algorithm, data));
}

std::string Digest::hexOf(Algorithm algorithm, std::string_view text) {
  return Hex::encode(of(algorithm, text));
}

}  // namespace kit
