#pragma once
#include <QSpinBox>

// A spin box that lets the user type anything and, when the text is taken
// (Enter, focus leaving, interpretText()), brings it into range: a number
// outside goes to the nearest bound, a text that is no number to the lower
// bound. A plain QSpinBox would silently refuse such typing instead.
class ClampingSpinBox : public QSpinBox {
  Q_OBJECT
 public:
  using QSpinBox::QSpinBox;

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  int valueFromText(const QString& text) const override;
  void fixup(QString& input) const override;
};
