/*
 * Keeps one process-wide book of the ids handed out, their file names and the plays made.
 * Registering gives an id only to a resource whose first bytes look like audio; playing looks the
 * id up, notes the file name and passes the id to SystemSound. One mutex guards the book and is
 * released before that call, so its lock is not held while SystemSound takes its own.
 */
#include "device/SoundResource.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "device/SystemSound.h"
#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"

namespace kit {

namespace {

struct SoundBook {
  std::mutex mutex;
  std::map<unsigned, std::string> files;  // id -> file name
  unsigned next = SoundResource::kFirstId;
  std::vector<std::string> played;
};

SoundBook& book() {
  static SoundBook* sounds = new SoundBook;
  return *sounds;
}

// An unreadable file gives an empty string, which looksLikeSound refuses.
std::string head(const std::string& path, std::size_t count) {
  auto bytes = FileSystem::shared().read(path);
  if (!bytes) return {};
  bytes->resize(std::min(count, bytes->size()));
  return *bytes;
}

}  // namespace

bool SoundResource::looksLikeSound(const std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "ID3") == 0) return true;
  if (bytes.size() >= 4 && (bytes.compare(0, 4, "RIFF") == 0 || bytes.compare(0, 4, "caff") == 0)) return true;
  // MPEG audio frame sync: eleven set bits, then a layer other than "reserved".
  if (bytes.size() >= 2) {
    const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
    // FF FB passes: FB & E0 is E0 and FB & 06 is 02. FF F1 fails, as its layer bits are 0.
    return b0 == 0xFF && (b1 & 0xE0) == 0xE0 && (b1 & 0x06) != 0;
  }
  return false;
}

std::optional<unsigned> SoundResource::createSystemSoundID(const std::string& name, const std::string& type) {
  const std::string file = type.empty() ? name : name + "." + type;
  const Bundle& bundle = Bundle::mainBundle();
  // Asking resourceExists first avoids the warning pathForResource_ofType logs for a missing file,
  // so only the one below appears.
  auto path = bundle.resourceExists(name, type) ? bundle.pathForResource_ofType(name, type) : std::nullopt;
  if (!path) {
    Log::warning("sound", "no sound resource \"" + file + "\"");
    return std::nullopt;
  }
  if (!looksLikeSound(head(*path, 16))) {
    Log::warning("sound", "\"" + file + "\" is not a sound file");
    return std::nullopt;
  }
  auto& sounds = book();
  std::lock_guard lock(sounds.mutex);
  // Registering the same file twice gives two ids, both playable.
  const unsigned id = sounds.next++;
  sounds.files[id] = file;
  return id;
}

bool SoundResource::playSystemSound(unsigned soundId) {
  {
    auto& sounds = book();
    std::lock_guard lock(sounds.mutex);
    auto it = sounds.files.find(soundId);
    if (it == sounds.files.end()) return false;
    sounds.played.push_back(it->second);
  }
  SystemSound::play(soundId);
  return true;
}

std::vector<std::string> SoundResource::played() {
  auto& sounds = book();
  std::lock_guard lock(sounds.mutex);
  return sounds.played;
}

// Forgets the plays only; registered ids stay valid.
void SoundResource::clearPlayed() {
  auto& sounds = book();
  std::lock_guard lock(sounds.mutex);
  sounds.played.clear();
}

}  // namespace kit
