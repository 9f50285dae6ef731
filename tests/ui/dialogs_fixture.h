#pragma once
#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

#include "support/Form1Fixture.h"
#include "ui/dialogs/TCellNumbDlg.h"
#include "ui/dialogs/TCellSizeDlg.h"
#include "ui/dialogs/TForm4.h"
#include "ui/dialogs/TForm5.h"
#include "ui/dialogs/TForm8.h"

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
class DialogsFixture : public Form1Fixture {
 protected:
  DialogsFixture() {
    form.CellNumbDlg = &cellNumb;
    form.CellSizeDlg = &cellSize;
    form.Form4 = &form4;
    form.Form5 = &form5;
    form.Form8 = &form8;
  }

  Driven<TCellNumbDlg> cellNumb{form};
  Driven<TCellSizeDlg> cellSize{form};
  Driven<TForm4> form4{form};
  Driven<TForm5> form5{form};
  Driven<TForm8> form8{form};
};
