// Costs of the request-sealing primitives and of one gesture check, each
// beside nettle doing the same work bare.
#include <benchmark/benchmark.h>
#include <nettle/base64.h>
#include <nettle/des.h>
#include <nettle/md5.h>
#include <nettle/pbkdf2.h>

#include <string>
#include <vector>

#include "BareRatio.h"
#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Digest.h"
#include "crypto/PasswordHash.h"

namespace {

// Repeatable bytes, the same in every run: i * 31 is cut to eight bits, so index 8 gives 248 and
// index 9 gives 279 - 256 = 23.
kit::Bytes payload(std::size_t size) {
  kit::Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
  return bytes;
}

// One sealed parameter text: DES, Base64 and the MD5 checksum.
void BM_SealParameters(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'p');
  // Made once outside the timed loop, as the bare side sets its key once.
  const kit::Des::Key key = kit::Des::keyFromText("sessionKey");
  for (auto _ : state) {
    benchmark::DoNotOptimize(kit::Base64::encode(kit::Des::encryptEcb(kit::bytesOf(text), key)));
    benchmark::DoNotOptimize(kit::Digest::md5Hex(text));
  }
  // Counts the plain text, not the longer padded or Base64 form, so both sides report throughput
  // on the same basis.
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SealParameters)->Arg(64)->Arg(1024)->Arg(9023);

// The same with nettle alone: padding, DES-ECB, Base64 and MD5 (hex by hand).
void BM_SealParametersBare(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'p');
  des_ctx des;
  // DES takes eight key bytes, here the first eight characters of the key text used above.
  des_set_key(&des, reinterpret_cast<const std::uint8_t*>("sessionK"));
  std::vector<std::uint8_t> cipher;
  std::string base64;
  std::uint8_t digest[MD5_DIGEST_SIZE];
  char hex[2 * MD5_DIGEST_SIZE];
  for (auto _ : state) {
    // The padding is 1 to 8 bytes, each holding the count: 9023 % 8 is 7, so one byte is added,
    // while 64 is already a multiple of 8 and gains a full block.
    const std::size_t pad = DES_BLOCK_SIZE - text.size() % DES_BLOCK_SIZE;
    // Refilled from the text in every round, because des_encrypt below overwrites the buffer in
    // place.
    cipher.assign(text.begin(), text.end());
    cipher.insert(cipher.end(), pad, static_cast<std::uint8_t>(pad));
    des_encrypt(&des, cipher.size(), cipher.data(), cipher.data());
    // Four characters for every three bytes begun: 64 bytes of text are 72 after padding and 96 in
    // Base64.
    base64.resize(BASE64_ENCODE_RAW_LENGTH(cipher.size()));
    base64_encode_raw(base64.data(), cipher.size(), cipher.data());
    md5_ctx md5;
    md5_init(&md5);
    md5_update(&md5, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    md5_digest(&md5, MD5_DIGEST_SIZE, digest);
    // High half of the byte first: 0xA7 gives a, then 7. No terminator is written, as the digits
    // are only handed to DoNotOptimize.
    for (std::size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
      hex[2 * i] = "0123456789abcdef"[digest[i] >> 4];
      hex[2 * i + 1] = "0123456789abcdef"[digest[i] & 0xF];
    }
    benchmark::DoNotOptimize(base64.data());
    benchmark::DoNotOptimize(hex);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SealParametersBare)->Arg(64)->Arg(1024)->Arg(9023);
KTLO_BARE_PAIR(BM_SealParameters, BM_SealParametersBare, 0);

// Both decoders get this same text. The size counts bytes before encoding: 1024 become 1368
// characters, plus the line breaks.
std::string base64Lines(std::size_t size) { return kit::Base64::encode(payload(size), {.lineLength = 76}); }

void BM_Base64Decode(benchmark::State& state) {
  const std::string text = base64Lines(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(kit::Base64::decode(text));
  // Throughput is counted over the encoded text, line breaks included, and the bare side does the
  // same.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Base64Decode)->Arg(1024)->Arg(65536);

// nettle's decoder skips the line breaks as ours does.
void BM_Base64DecodeBare(benchmark::State& state) {
  const std::string text = base64Lines(static_cast<std::size_t>(state.range(0)));
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    // The macro gives an upper bound, since line breaks and padding yield no bytes. The buffer is
    // brought back to that size in every round, after the previous one cut it to the decoded
    // length.
    out.resize(BASE64_DECODE_LENGTH(text.size()));
    std::size_t length = out.size();
    // The final call succeeds only if the text did not stop in the middle of a group or its
    // padding.
    const bool ok = base64_decode_update(&ctx, &length, out.data(), text.size(), text.data()) &&
                    base64_decode_final(&ctx);
    out.resize(length);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Base64DecodeBare)->Arg(1024)->Arg(65536);
KTLO_BARE_PAIR(BM_Base64Decode, BM_Base64DecodeBare, 0);

// The delay a user feels after drawing the gesture.
void BM_GestureVerify(benchmark::State& state) {
  // The stored hash is made before the loop, so only the check is timed.
  const std::string stored = kit::PasswordHash::hash("0,1,2,5,8");
  for (auto _ : state) benchmark::DoNotOptimize(kit::PasswordHash::verify("0,1,2,5,8", stored));
}
BENCHMARK(BM_GestureVerify)->Unit(benchmark::kMillisecond);

// PBKDF2-HMAC-SHA256 of the same rounds and sizes, nettle alone.
void BM_GestureVerifyBare(benchmark::State& state) {
  const std::string secret = "0,1,2,5,8";
  // A fixed salt will do here: only its size, shared with PasswordHash, matters to the work done.
  const kit::Bytes salt = payload(kit::PasswordHash::kSaltSize);
  std::uint8_t digest[kit::PasswordHash::kDigestSize];
  for (auto _ : state) {
    // Rounds and sizes come from PasswordHash's own constants, so a change there reaches this side
    // too.
    pbkdf2_hmac_sha256(secret.size(), reinterpret_cast<const std::uint8_t*>(secret.data()),
                       kit::PasswordHash::kDefaultIterations, salt.size(), salt.data(), sizeof digest, digest);
    benchmark::DoNotOptimize(digest);
  }
}
BENCHMARK(BM_GestureVerifyBare)->Unit(benchmark::kMillisecond);
KTLO_BARE_PAIR(BM_GestureVerify, BM_GestureVerifyBare, 0);

}  // namespace
