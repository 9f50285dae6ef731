#include "ui/dialogs/ModalDialog.h"

#include <QShowEvent>

#include "ui/dialogs/DialogLayout.h"

void ModalDialog::PlaceOnShow() { CentreOverParent(this); }

void ModalDialog::showEvent(QShowEvent* event) {
  // A spontaneous show is the window system restoring a minimised window;
  // that is no new showing.
  if (!event->spontaneous()) {
    FillControls();
    PlaceOnShow();
  }
  QDialog::showEvent(event);
}
