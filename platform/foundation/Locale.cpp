/*
 * Keeps the process's current locale behind a mutex and hands out copies, so a later replacement
 * does not change one already taken.
 */
#include "foundation/Locale.h"

#include <mutex>

namespace kit {

namespace {

std::mutex& currentMutex() {
  static std::mutex m;
  return m;
}

Locale& currentStorage() {
  static Locale current("zh_CN");
  return current;
}

}  // namespace

Locale Locale::currentLocale() {
  std::lock_guard lock(currentMutex());
  return currentStorage();
}

void Locale::setCurrentLocale(const Locale& locale) {
  std::lock_guard lock(currentMutex());
  currentStorage() = locale;
}

}  // namespace kit
