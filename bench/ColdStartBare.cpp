// The bare program of the cold-start benchmark: it links only the libraries
// the application's first screen needs (libcurl, SQLite, nettle, ICU,
// libplist, Pango and Cairo) and, with --entry-report, prints the same line
// as ktlo-app on entering main(): what loading those libraries costs.
#include <cairo.h>
#include <curl/curl.h>
#include <nettle/sha2.h>
#include <nettle/rsa.h>
#include <pango/pangocairo.h>
#include <plist/plist.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unicode/ucal.h>
#include <unicode/uclean.h>
#include <unicode/ustdio.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--entry-report") != 0) continue;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-screen maxrss-kb %ld\n", usage.ru_maxrss);
    std::fflush(stdout);
    return 0;
  }
  // Without the flag: one call into each library, so each stays linked.
  std::printf("%s %s\n", curl_version(), sqlite3_libversion());
  sha256_ctx sha;
  nettle_sha256_init(&sha);
  rsa_public_key key;
  nettle_rsa_public_key_init(&key);
  nettle_rsa_public_key_clear(&key);
  UErrorCode status = U_ZERO_ERROR;
  if (UCalendar* cal = ucal_open(nullptr, 0, "en", UCAL_DEFAULT, &status)) ucal_close(cal);
  if (UFILE* out = u_finit(stdout, nullptr, nullptr)) u_fclose(out);
  u_cleanup();
  plist_t dict = plist_new_dict();
  plist_free(dict);
  std::printf("%s %s\n", pango_version_string(), cairo_version_string());
  PangoFontMap* map = pango_cairo_font_map_get_default();
  (void)map;
  return 0;
}
