#pragma once
#include <gtest/gtest.h>

#include <QDialog>
#include <deque>
#include <functional>

#include "support/MainWindowFixture.h"
#include "ui/dialogs/CellSizeDialog.h"
#include "ui/dialogs/ColorCountDialog.h"
#include "ui/dialogs/GridSizeDialog.h"
#include "ui/dialogs/NumberEntryDialog.h"
#include "ui/dialogs/PaletteDialog.h"

// A dialog whose modal showings are played by the test instead of an event
// loop. Each showing shows the window (so it does its own showing work),
// lets the next scripted user act on it, and then, if the user left it
// open, closes it as the close box would. A showing without a script fails.
template <class Dialog>
class Driven : public Dialog {
 public:
  using User = std::function<void(Dialog&)>;
  using Dialog::Dialog;
  ~Driven() override {
    if (!users_.empty()) ADD_FAILURE() << users_.size() << " scripted showing(s) never came";
  }

  Driven& Then(User user) {
    users_.push_back(std::move(user));
    return *this;
  }
  int Showings() const { return showings_; }

  int ShowModal() override {
    ++showings_;
    this->setResult(QDialog::Rejected);
    this->show();
    if (users_.empty()) {
      ADD_FAILURE() << "unscripted showing of " << this->objectName().toStdString();
    } else {
      User user = std::move(users_.front());
      users_.pop_front();
      user(*this);
    }
    if (this->isVisible()) this->close();
    return this->result();
  }

 private:
  std::deque<User> users_;
  int showings_ = 0;
};

// The main window with all its editing dialogs, created in the program's
// order and destroyed before it.
class DialogsFixture : public MainWindowFixture {
 protected:
  DialogsFixture() {
    form.gridSizeDialog = &gridSize;
    form.cellSizeDialog = &cellSize;
    form.colorCountDialog = &countDialog;
    form.paletteDialog = &paletteDialog;
    form.numberEntryDialog = &entryDialog;
  }

  Driven<GridSizeDialog> gridSize{form};
  Driven<CellSizeDialog> cellSize{form};
  Driven<ColorCountDialog> countDialog{form};
  Driven<PaletteDialog> paletteDialog{form};
  Driven<NumberEntryDialog> entryDialog{form};
};
