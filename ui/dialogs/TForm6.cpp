/*
 * Edits a shared settings record through a dialog of check boxes, number fields and drop-down
 * lists. The constructor builds the controls once; showEvent has FormShow copy the record into
 * them at each new showing, so edits dropped by Cancel do not come back. Nothing is written while
 * the user works: accept copies the controls back in one go. The lists accept free text, so
 * helpers turn their state into an index byte.
 */
#include "ui/dialogs/TForm6.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/DialogLayout.h"

namespace {

constexpr QSize kClientSize(328 - kFrameWidth, 235 - kFrameHeight);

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
  // The current index counts only while its item's text is still the one shown. With item 0
  // current and the text of item 2 typed over it, the comparison fails and findText gives 2.
  const int current = list.currentIndex();
  if (current >= 0 && list.itemText(current) == list.currentText()) return current;
  return list.findText(list.currentText(), Qt::MatchExactly);
}

// A list without a chosen item gives 255, the low byte of "no item" (-1).
std::uint8_t ChosenItemByte(const QComboBox& list) {
  // Masking turns -1 into 0xFF, which is 255; the real indexes, at most 3 here, pass unchanged.
  return static_cast<std::uint8_t>(ChosenItemIndex(list) & 0xFF);
}

}  // namespace

// The record is held by reference, so it must outlive the dialog.
TForm6::TForm6(TSettings& settings, QWidget* parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Настройка"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  resize(kClientSize);

  auto* frame = Place(new QGroupBox(this), "GroupBox1", 8, 0, 305, 161);

  CheckBox1 = Place(new QCheckBox(QStringLiteral("Оптимизация"), frame), "CheckBox1", 8, 16, 102, 17);
  CheckBox2 = Place(new QCheckBox(QStringLiteral("Показывать интро при запуске"), frame),
                    "CheckBox2", 112, 16, 189, 17);
  auto* label1 = Place(new QLabel(QStringLiteral("Количество обрабатываемых строк/столбцов:"), frame),
                       "Label1", 16, 40, 285, 15);
  CheckBox3 = Place(new QCheckBox(QStringLiteral("минимальное:"), frame), "CheckBox3", 128, 56, 102, 17);
  SpinEdit1 = Place(new ClampingSpinBox(frame), "SpinEdit1", 232, 56, 57, 22);
  CheckBox4 = Place(new QCheckBox(QStringLiteral("максимальное:"), frame), "CheckBox4", 128, 80, 102, 17);
  SpinEdit2 = Place(new ClampingSpinBox(frame), "SpinEdit2", 232, 80, 57, 22);
  for (auto* spin : {SpinEdit1, SpinEdit2}) spin->setRange(1, 127);

  auto* label2 = Place(new QLabel(QStringLiteral("Прорисовка:"), frame), "Label2", 24, 104, 86, 15);
  // An item's position is the value stored in PaintingDegree, from 0 for the first to 3 for the
  // last, so reordering the items would change what stored settings mean.
  ComboBox1 = Place(MakeList(frame, {QStringLiteral("полная"), QStringLiteral("частичная"),
                                     QStringLiteral("средняя"), QStringLiteral("отсутствует")}),
                    "ComboBox1", 112, 104, 145, 21);
  auto* label3 = Place(new QLabel(QStringLiteral("На пустых клетках рисовать:"), frame), "Label3",
                       56, 128, 150, 15);
  ComboBox3 = Place(MakeList(frame, {QStringLiteral("крест"), QStringLiteral("ничего")}),
                    "ComboBox3", 208, 128, 89, 21);

  OKButton = Place(new QPushButton(QStringLiteral("OK"), this), "OKButton", 56, 168, 75, 25);
  OKButton->setDefault(true);
  CancelButton = Place(new QPushButton(QStringLiteral("Отмена"), this), "CancelButton", 168, 168, 75, 25);
  FitFontToPlaces(this, {CheckBox1, CheckBox2, CheckBox3, CheckBox4, label1, label2, label3});
  connect(OKButton, &QPushButton::clicked, this, &TForm6::accept);
  connect(CancelButton, &QPushButton::clicked, this, &TForm6::reject);
}

void TForm6::FormShow() {
  CheckBox3->setChecked(settings_.MinOn);
  SpinEdit1->setEnabled(settings_.MinOn);
  SpinEdit1->setValue(settings_.MinNmb);
  CheckBox4->setChecked(settings_.MaxOn);
  SpinEdit2->setEnabled(settings_.MaxOn);
  SpinEdit2->setValue(settings_.MaxNmb);
  // An index with no item (a 255 left by an earlier "OK" without a choice)
  // shows no item.
  ComboBox1->setCurrentIndex(settings_.PaintingDegree);
  ComboBox3->setCurrentIndex(settings_.ZeroCell);
  CheckBox2->setChecked(settings_.ShowIntro);
}

// All fields are stored before the base call closes the dialog, so code that waits for it to
// finish finds the record up to date. Cancel goes to reject instead, which leaves the record as it
// was.
void TForm6::accept() {
  // Text still being typed counts, brought into range, as Enter would.
  SpinEdit1->interpretText();
  SpinEdit2->interpretText();
  settings_.MinOn = CheckBox3->isChecked();
  settings_.MaxOn = CheckBox4->isChecked();
  settings_.MinNmb = static_cast<std::uint8_t>(SpinEdit1->value());
  settings_.MaxNmb = static_cast<std::uint8_t>(SpinEdit2->value());
  settings_.PaintingDegree = ChosenItemByte(*ComboBox1);
  settings_.ZeroCell = ChosenItemByte(*ComboBox3);
  settings_.ShowIntro = CheckBox2->isChecked();
  QDialog::accept();
}

void TForm6::showEvent(QShowEvent* event) {
  // A spontaneous event comes from the window system, for instance when a minimised window is
  // restored; refilling the controls then would throw away edits in progress.
  if (!event->spontaneous()) {
    FormShow();
    CentreOverParent(this);
  }
  QDialog::showEvent(event);
}
