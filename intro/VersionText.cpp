/*
 * Formats four version numbers into the displayed text, taking them from build macros when all
 * four are defined and using zeros otherwise.
 */
#include "intro/VersionText.h"

QString VersionText(unsigned major, unsigned minor, unsigned release, unsigned build) {
  // Each arg fills the lowest-numbered marker left, so the call order matters.
  return QStringLiteral("%1.%2.%3 (билд %4)").arg(major).arg(minor).arg(release).arg(build);
}

QString BuiltVersionText() {
#if defined(TESSELLON_VERSION_MAJOR) && defined(TESSELLON_VERSION_MINOR) && \
    defined(TESSELLON_VERSION_PATCH) && defined(TESSELLON_VERSION_TWEAK)
  // "+ 0" turns a part the project version leaves out (defined empty) into 0.
  return VersionText(TESSELLON_VERSION_MAJOR + 0, TESSELLON_VERSION_MINOR + 0,
                     TESSELLON_VERSION_PATCH + 0, TESSELLON_VERSION_TWEAK + 0);
#else
  return VersionText(0, 0, 0, 0);
#endif
}
