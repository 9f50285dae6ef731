#include "ui/dialogs/TModalDialog.h"

#include <QShowEvent>

#include "ui/dialogs/DialogLayout.h"

void TModalDialog::PlaceOnShow() { CentreOverParent(this); }

void TModalDialog::showEvent(QShowEvent* event) {
  // A spontaneous show is the window system restoring a minimised window;
  // that is no new showing.
  if (!event->spontaneous()) {
    FormShow();
    PlaceOnShow();
  }
  QDialog::showEvent(event);
}
