/*
 * Builds a dialog with fixed places and moves values between its controls and a settings record it
 * holds by reference. The constructor only places the controls and wires the buttons; the values
 * arrive in FillControls, which showEvent runs before the dialog appears. OK goes through accept,
 * which writes the controls back and then closes, while Cancel goes to reject and writes nothing.
 * The lists are stored as item positions, so the order of their items is part of the stored data.
 */
#include "ui/dialogs/AlgorithmDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {

// The method row below the design's rows moves the buttons down by one row.
constexpr int kMethodRow = 24;
// Comes to 320 x 225: the frame is taken off the outer size, and the extra row is added to the
// height. The buttons, moved down by the same row, end at 192 + 25 = 217 and so stay inside.
constexpr QSize kClientSize(328 - kFrameWidth, 235 + kMethodRow - kFrameHeight);

QComboBox* MakeList(QWidget* parent, const QStringList& items) {
  auto* list = new QComboBox(parent);
  // The text field accepts typing, but typing never adds an item.
  list->setEditable(true);
  list->setInsertPolicy(QComboBox::NoInsert);
  list->addItems(items);
  return list;
}

// The index of the item the list shows, or -1 when its text (typed, or
// cleared) is none of the items.
int ChosenItemIndex(const QComboBox& list) {
  // While the user types, the current index can still point at the item chosen before, so it
  // counts only if its text is the one shown. Otherwise the text is looked up: "крест" typed over
  // "ничего" gives 0, and "кре" gives -1.
  const int current = list.currentIndex();
  if (current >= 0 && list.itemText(current) == list.currentText()) return current;
  return list.findText(list.currentText(), Qt::MatchExactly);
}

// A list without a chosen item gives 255, the low byte of "no item" (-1).
std::uint8_t ChosenItemByte(const QComboBox& list) {
  return static_cast<std::uint8_t>(ChosenItemIndex(list) & 0xFF);
}

}  // namespace

AlgorithmDialog::AlgorithmDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("AlgorithmDialog"));
  setWindowTitle(QStringLiteral("Настройка"));
  // With CustomizeWindowHint the title bar gets just the parts named here, a caption and a close
  // button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  resize(kClientSize);

  auto* frame = Place(new QGroupBox(this), "optionsFrame", 8, 0, 305, 161 + kMethodRow);

  optimizationCheck = Place(new QCheckBox(QStringLiteral("Оптимизация"), frame),
                            "optimizationCheck", 8, 16, 102, 17);
  showIntroCheck = Place(new QCheckBox(QStringLiteral("Показывать интро при запуске"), frame),
                         "showIntroCheck", 112, 16, 189, 17);
  auto* label1 =
      Place(new QLabel(QStringLiteral("Количество обрабатываемых строк/столбцов:"), frame),
            "linesLabel", 16, 40, 285, 15);
  minLinesCheck = Place(new QCheckBox(QStringLiteral("минимальное:"), frame), "minLinesCheck", 128,
                        56, 102, 17);
  minLinesSpin = Place(new ClampingSpinBox(frame), "minLinesSpin", 232, 56, 57, 22);
  maxLinesCheck = Place(new QCheckBox(QStringLiteral("максимальное:"), frame), "maxLinesCheck", 128,
                        80, 102, 17);
  maxLinesSpin = Place(new ClampingSpinBox(frame), "maxLinesSpin", 232, 80, 57, 22);
  // The upper bound keeps both values inside the byte that accept narrows them to.
  for (auto* spin : {minLinesSpin, maxLinesSpin}) spin->setRange(1, 127);

  auto* label2 =
      Place(new QLabel(QStringLiteral("Прорисовка:"), frame), "paintingLabel", 24, 104, 86, 15);
  // The position of an item is the value stored in PaintingDegree, from 0 for the first to 3 for
  // the last. Reordering the items would change the meaning of values already stored; the same
  // holds for the two lists below.
  paintingCombo = Place(MakeList(frame, {QStringLiteral("полная"), QStringLiteral("частичная"),
                                         QStringLiteral("средняя"), QStringLiteral("отсутствует")}),
                        "paintingCombo", 112, 104, 145, 21);
  auto* label3 = Place(new QLabel(QStringLiteral("На пустых клетках рисовать:"), frame),
                       "emptyCellLabel", 56, 128, 150, 15);
  emptyCellCombo = Place(MakeList(frame, {QStringLiteral("крест"), QStringLiteral("ничего")}),
                         "emptyCellCombo", 208, 128, 89, 21);

  auto* label4 = Place(new QLabel(QStringLiteral("Метод:"), frame), "methodLabel", 64, 152, 46, 15);
  // Not editable, unlike the lists from MakeList, so the current index alone tells the choice and
  // accept reads it directly.
  methodCombo = Place(new QComboBox(frame), "methodCombo", 112, 152, 145, 21);
  methodCombo->addItems({QStringLiteral("пошаговый"), QStringLiteral("быстрый")});

  const int buttonTop = 168 + kMethodRow;
  okButton = Place(new QPushButton(QStringLiteral("OK"), this), "okButton", 56, buttonTop, 75, 25);
  okButton->setDefault(true);
  cancelButton = Place(new QPushButton(QStringLiteral("Отмена"), this), "cancelButton", 168,
                       buttonTop, 75, 25);
  // Comes after the captioned controls are created and placed, because it compares the width each
  // one wants with the width it was given.
  FitFontToPlaces(this, {optimizationCheck, showIntroCheck, minLinesCheck, maxLinesCheck, label1,
                         label2, label3, label4});
  connect(okButton, &QPushButton::clicked, this, &AlgorithmDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &AlgorithmDialog::reject);
}

void AlgorithmDialog::FillControls() {
  minLinesCheck->setChecked(settings_.MinOn);
  minLinesSpin->setEnabled(settings_.MinOn);
  // The box brings the value into its own range, so a stored 0 shows as 1 and is stored as 1 on
  // "OK".
  minLinesSpin->setValue(settings_.MinNmb);
  maxLinesCheck->setChecked(settings_.MaxOn);
  maxLinesSpin->setEnabled(settings_.MaxOn);
  maxLinesSpin->setValue(settings_.MaxNmb);
  // An index with no item (a 255 left by an earlier "OK" without a choice)
  // shows no item.
  paintingCombo->setCurrentIndex(settings_.PaintingDegree);
  emptyCellCombo->setCurrentIndex(settings_.ZeroCell);
  showIntroCheck->setChecked(settings_.ShowIntro);
  methodCombo->setCurrentIndex(settings_.BuildMethod);
}

void AlgorithmDialog::accept() {
  // Text still being typed counts, brought into range, as Enter would.
  minLinesSpin->interpretText();
  maxLinesSpin->interpretText();
  settings_.MinOn = minLinesCheck->isChecked();
  settings_.MaxOn = maxLinesCheck->isChecked();
  settings_.MinNmb = static_cast<std::uint8_t>(minLinesSpin->value());
  settings_.MaxNmb = static_cast<std::uint8_t>(maxLinesSpin->value());
  settings_.PaintingDegree = ChosenItemByte(*paintingCombo);
  settings_.ZeroCell = ChosenItemByte(*emptyCellCombo);
  settings_.ShowIntro = showIntroCheck->isChecked();
  settings_.BuildMethod = static_cast<std::uint8_t>(methodCombo->currentIndex());
  // Closes last, so whoever reacts to the dialog being accepted finds the record already complete.
  QDialog::accept();
}

void AlgorithmDialog::showEvent(QShowEvent* event) {
  // A spontaneous show event comes from the window system, for example when a minimised window is
  // restored. Refilling then would throw away what the user has changed but not yet confirmed.
  if (!event->spontaneous()) {
    FillControls();
    CentreOverParent(this);
  }
  QDialog::showEvent(event);
}
