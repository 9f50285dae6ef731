/*
 * Lets every text stand while it is typed and corrects it afterwards: with a range of 1..127,
 * "500" gives 127 and "abc" gives 1.
 */
#include "ui/dialogs/ClampingSpinBox.h"

#include <algorithm>

QValidator::State ClampingSpinBox::validate(QString&, int&) const { return QValidator::Acceptable; }

int ClampingSpinBox::valueFromText(const QString& text) const {
  bool ok = false;
  // Parsed wider than int, so that a number such as 3000000000 still reaches the clamp.
  const qlonglong n = text.trimmed().toLongLong(&ok, 10);
  if (!ok) return minimum();
  return static_cast<int>(std::clamp<qlonglong>(n, minimum(), maximum()));
}

void ClampingSpinBox::fixup(QString& input) const { input = textFromValue(valueFromText(input)); }
