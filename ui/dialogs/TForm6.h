#pragma once
#include <QDialog>

#include "model/Settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class ClampingSpinBox;

// "Настройка": the solver's per-pass line limits, how much of the picture a
// build redraws, how background cells are drawn, and the intro switch.
// Each showing starts from the settings record; only "OK" writes back to it.
class TForm6 : public QDialog {
  Q_OBJECT
 public:
  explicit TForm6(TSettings& settings, QWidget* parent = nullptr);

  // Fills the controls from the settings. A spin box is enabled after its
  // check box only here: ticking the box while the dialog is open does not
  // change it, and a disabled spin box's value is still stored on "OK".
  void FormShow();

  // "OK": stores the controls into the settings, then closes.
  void accept() override;

  QCheckBox* CheckBox1;  // "Оптимизация": kept for the layout, never set nor read
  QCheckBox* CheckBox2;
  QCheckBox* CheckBox3;
  ClampingSpinBox* SpinEdit1;
  QCheckBox* CheckBox4;
  ClampingSpinBox* SpinEdit2;
  QComboBox* ComboBox1;
  QComboBox* ComboBox3;
  QPushButton* OKButton;
  QPushButton* CancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TSettings& settings_;
};
