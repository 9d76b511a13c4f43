// Costs of the request-sealing primitives and of one gesture check.
#include <benchmark/benchmark.h>

#include "crypto/Base64.h"
#include "crypto/Des.h"
#include "crypto/Digest.h"
#include "crypto/PasswordHash.h"

namespace {

kit::Bytes payload(std::size_t size) {
  kit::Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 31);
  return bytes;
}

// One sealed parameter text: DES, Base64 and the MD5 checksum.
void BM_SealParameters(benchmark::State& state) {
  const std::string text(static_cast<std::size_t>(state.range(0)), 'p');
  const kit::Des::Key key = kit::Des::keyFromText("sessionKey");
  for (auto _ : state) {
    benchmark::DoNotOptimize(kit::Base64::encode(kit::Des::encryptEcb(kit::bytesOf(text), key)));
    benchmark::DoNotOptimize(kit::Digest::md5Hex(text));
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SealParameters)->Arg(64)->Arg(1024)->Arg(9023);

void BM_Base64Decode(benchmark::State& state) {
  const std::string text = kit::Base64::encode(payload(static_cast<std::size_t>(state.range(0))), {.lineLength = 76});
  for (auto _ : state) benchmark::DoNotOptimize(kit::Base64::decode(text));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Base64Decode)->Arg(1024)->Arg(65536);

// The delay a user feels after drawing the gesture.
void BM_GestureVerify(benchmark::State& state) {
  const std::string stored = kit::PasswordHash::hash("0,1,2,5,8");
  for (auto _ : state) benchmark::DoNotOptimize(kit::PasswordHash::verify("0,1,2,5,8", stored));
}
BENCHMARK(BM_GestureVerify)->Unit(benchmark::kMillisecond);

}  // namespace
