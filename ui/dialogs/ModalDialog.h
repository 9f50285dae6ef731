#pragma once
#include <QDialog>

class QShowEvent;

// A dialog of the editor: created once, kept (with its controls' state) for
// the whole run, and filled afresh each time it is shown.
class ModalDialog : public QDialog {
  Q_OBJECT
 public:
  using QDialog::QDialog;

  // Shows the window modally and returns its result (Accepted or Rejected).
  // Every modal showing goes through here, so tests can put a scripted user
  // in place of the event loop.
  virtual int ShowModal() { return exec(); }

  // Runs each time the program shows the window, before it appears.
  virtual void FillControls() {}

 protected:
  // Where the window appears; by default centred over the main window.
  virtual void PlaceOnShow();
  void showEvent(QShowEvent* event) override;
};
