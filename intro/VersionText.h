#pragma once
#include <QString>

// "major.minor.release (билд build)", numbers in decimal.
QString VersionText(unsigned major, unsigned minor, unsigned release, unsigned build);

// The text for the version this program was built as; "0.0.0 (билд 0)" when
// the build gave it no version.
QString BuiltVersionText();
