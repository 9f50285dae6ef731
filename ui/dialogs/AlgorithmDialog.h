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
// build redraws, how background cells are drawn, the intro switch, and the
// method F9 builds with.
// Each showing starts from the settings record; only "OK" writes back to it.
class AlgorithmDialog : public QDialog {
  Q_OBJECT
 public:
  explicit AlgorithmDialog(Settings& settings, QWidget* parent = nullptr);

  // Fills the controls from the settings. A spin box is enabled after its
  // check box only here: ticking the box while the dialog is open does not
  // change it, and a disabled spin box's value is still stored on "OK".
  void FillControls();

  // "OK": stores the controls into the settings, then closes.
  void accept() override;

  QCheckBox* optimizationCheck;  // "Оптимизация": kept for the layout, never set nor read
  QCheckBox* showIntroCheck;
  QCheckBox* minLinesCheck;
  ClampingSpinBox* minLinesSpin;
  QCheckBox* maxLinesCheck;
  ClampingSpinBox* maxLinesSpin;
  QComboBox* paintingCombo;
  QComboBox* emptyCellCombo;
  QComboBox* methodCombo;  // "пошаговый" / "быстрый": a plain list, nothing to type
  QPushButton* okButton;
  QPushButton* cancelButton;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  Settings& settings_;
};
