find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n icu-io)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle hogweed)
pkg_check_modules(PLIST REQUIRED IMPORTED_TARGET libplist-2.0)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo cairo)
add_library(ktlo::icu ALIAS PkgConfig::ICU)
add_library(ktlo::nettle ALIAS PkgConfig::NETTLE)
add_library(ktlo::plist ALIAS PkgConfig::PLIST)
add_library(ktlo::pango ALIAS PkgConfig::PANGO)
add_library(ktlo::png ALIAS PNG::PNG)

# Debian builds cpp-httplib as a shared library with OpenSSL, zlib and brotli
# support; its pkg-config flags carry the matching CPPHTTPLIB_* defines, which
# every includer must share.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(ktlo::httplib ALIAS PkgConfig::HTTPLIB)

# The page engine of kit::WebView (the UI layer starts Xvfb when no display is set).
pkg_check_modules(WEBKIT REQUIRED IMPORTED_TARGET webkit2gtk-4.1)
add_library(ktlo::webkit ALIAS PkgConfig::WEBKIT)

# QR codes in camera frames.
pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
add_library(ktlo::zbar ALIAS PkgConfig::ZBAR)

# The script core of the game engine stand-in.
pkg_check_modules(MOZJS REQUIRED IMPORTED_TARGET mozjs-102)
add_library(ktlo::mozjs ALIAS PkgConfig::MOZJS)
