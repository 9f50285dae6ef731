/*
 * Shrinks a dialog's font until its captions fit, and centres a dialog over its parent's window,
 * or leaves it in place when it has no parent.
 */
#include "ui/dialogs/DialogLayout.h"

#include <QFontInfo>
#include <algorithm>

void FitFontToPlaces(QWidget* dialog, const QList<QWidget*>& captioned) {
  const auto fits = [&] {
    return std::all_of(captioned.begin(), captioned.end(),
                       [](const QWidget* w) { return w->sizeHint().width() <= w->width(); });
  };
  QFont f = dialog->font();
  // QFontInfo gives a real pixel size, where a font set in points would report -1. If nothing
  // fits, the last size tried, 8, stays.
  for (int px = std::min(11, QFontInfo(f).pixelSize()); px >= 8; --px) {
    f.setPixelSize(px);
    dialog->setFont(f);
    if (fits()) return;
  }
}

void CentreOverParent(QWidget* dialog) {
  const QWidget* owner = dialog->parentWidget();
  if (!owner) return;
  const QRect over = owner->window()->frameGeometry();
  const QSize outer = dialog->frameGeometry().size();
  dialog->move(over.center().x() - outer.width() / 2, over.center().y() - outer.height() / 2);
}
