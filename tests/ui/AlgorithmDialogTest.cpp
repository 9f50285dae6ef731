// The algorithm settings dialog, filled and closed without exec().
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "ui/dialogs/AlgorithmDialog.h"
#include "ui/dialogs/ClampingSpinBox.h"

namespace {

// Copies the fields into a tuple so that two Settings compare in one check. A field missing from
// this list can change without the OK and cancel tests noticing.
auto Fields(const Settings& s) {
  return std::make_tuple(s.CellSize, s.MinOn, s.MinNmb, s.MaxOn, s.MaxNmb, s.PaintingDegree,
                         s.ZeroCell, s.BuildMethod, s.ShowIntro, s.IntroPending, s.ColorMode,
                         s.CurrentColor, s.LastDir);
}

// The minimum and maximum get opposite ticks and different numbers, so a dialog that mixed up the
// two pairs would fail.
Settings NonDefaultSettings() {
  Settings s;
  s.MinOn = false;
  s.MinNmb = 3;
  s.MaxOn = true;
  s.MaxNmb = 40;
  s.PaintingDegree = 2;
  s.ZeroCell = 1;
  s.ShowIntro = false;
  s.BuildMethod = kFastBuildMethod;
  return s;
}

// Writes into the spin box's inner line edit instead of calling setValue, so a test can enter text
// that is out of range or no number at all.
void Type(ClampingSpinBox* spin, const QString& text) {
  spin->findChild<QLineEdit*>()->setText(text);
}

TEST(AlgorithmDialog, ShowingFillsTheControlsFromTheSettings) {
  Settings s = NonDefaultSettings();
  // The dialog works on s itself, as accept() stores into it, so s is declared first and outlives
  // the dialog.
  AlgorithmDialog dlg(s);
  dlg.show();
  EXPECT_FALSE(dlg.minLinesCheck->isChecked());
  EXPECT_FALSE(dlg.minLinesSpin->isEnabled());
  EXPECT_EQ(dlg.minLinesSpin->value(), 3);
  EXPECT_TRUE(dlg.maxLinesCheck->isChecked());
  EXPECT_TRUE(dlg.maxLinesSpin->isEnabled());
  EXPECT_EQ(dlg.maxLinesSpin->value(), 40);
  // The stored number is the zero-based position in the list: 2 is the third item, and the 1 in
  // ZeroCell is the second of its list.
  EXPECT_EQ(dlg.paintingCombo->currentText(), QStringLiteral("средняя"));
  EXPECT_EQ(dlg.emptyCellCombo->currentText(), QStringLiteral("ничего"));
  EXPECT_FALSE(dlg.showIntroCheck->isChecked());
  EXPECT_EQ(dlg.methodCombo->currentText(), QStringLiteral("быстрый"));
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Настройка"));
}

TEST(AlgorithmDialog, SpinBoxFollowsItsCheckBoxOnlyWhenTheDialogOpens) {
  Settings s = NonDefaultSettings();
  AlgorithmDialog dlg(s);
  dlg.show();
  dlg.minLinesCheck->setChecked(true);
  dlg.maxLinesCheck->setChecked(false);
  // The ticks were just swapped, yet both spin boxes keep the state they got from show().
  EXPECT_FALSE(dlg.minLinesSpin->isEnabled());
  EXPECT_TRUE(dlg.maxLinesSpin->isEnabled());

  dlg.maxLinesSpin->setValue(99);
  dlg.accept();
  EXPECT_TRUE(s.MinOn);
  EXPECT_FALSE(s.MaxOn);
  EXPECT_EQ(s.MaxNmb, 99);  // a value is stored whether or not its box is ticked

  // accept() hid the dialog and stored the swapped ticks, so showing it again refills the controls
  // from s, and the spin boxes now follow.
  dlg.show();
  EXPECT_TRUE(dlg.minLinesSpin->isEnabled());
  EXPECT_FALSE(dlg.maxLinesSpin->isEnabled());
}

TEST(AlgorithmDialog, OkStoresEveryControlAndNothingElse) {
  Settings s;
  // These fields have no control in the dialog. Distinct values reveal an accept() that resets
  // them.
  s.CellSize = 17, s.ColorMode = true, s.CurrentColor = 4, s.LastDir = "/p";
  AlgorithmDialog dlg(s);
  dlg.show();
  // Flipped from whatever it was; since expected has no matching change, an effect on any compared
  // field would fail the test.
  dlg.optimizationCheck->setChecked(
      !dlg.optimizationCheck->isChecked());  // "Оптимизация" is never read
  dlg.minLinesCheck->setChecked(false);
  dlg.maxLinesCheck->setChecked(false);
  dlg.minLinesSpin->setValue(11);
  dlg.maxLinesSpin->setValue(127);
  dlg.paintingCombo->setCurrentIndex(3);
  dlg.emptyCellCombo->setCurrentIndex(1);
  dlg.showIntroCheck->setChecked(false);  // unticking the intro switches it off
  EXPECT_EQ(dlg.methodCombo->currentText(), QStringLiteral("пошаговый"));  // the first start's
  dlg.methodCombo->setCurrentIndex(1);
  dlg.accept();

  // Built from the defaults plus the changes made above, so a compared field that nobody set, such
  // as IntroPending, must still have its default.
  Settings expected;
  expected.CellSize = 17, expected.ColorMode = true, expected.CurrentColor = 4,
  expected.LastDir = "/p";
  expected.MinOn = false, expected.MaxOn = false, expected.MinNmb = 11, expected.MaxNmb = 127;
  expected.PaintingDegree = 3, expected.ZeroCell = 1, expected.ShowIntro = false;
  expected.BuildMethod = kFastBuildMethod;
  EXPECT_EQ(Fields(s), Fields(expected));
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(AlgorithmDialog, CancelAndCloseBoxChangeNothing) {
  const Settings before = NonDefaultSettings();
  for (const bool useCloseBox : {false, true}) {
    // A fresh copy for each way of closing, so that a change made in the first round cannot hide
    // in the second.
    Settings s = before;
    AlgorithmDialog dlg(s);
    dlg.show();
    // Each edit departs from the stored value, for example 3 becomes 100 and degree 2 becomes 0,
    // so a write on closing would show in Fields.
    dlg.showIntroCheck->setChecked(true);
    dlg.minLinesCheck->setChecked(true);
    dlg.minLinesSpin->setValue(100);
    dlg.paintingCombo->setCurrentIndex(0);
    dlg.emptyCellCombo->setCurrentIndex(-1);
    dlg.methodCombo->setCurrentIndex(0);
    if (useCloseBox)
      dlg.close();
    else
      dlg.cancelButton->click();
    EXPECT_EQ(Fields(s), Fields(before)) << (useCloseBox ? "close box" : "Отмена");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
  }
}

// A list without a choice has index -1, whose low byte is 255; that is the number expected in the
// settings.
TEST(AlgorithmDialog, ListWithoutAChosenItemGives255) {
  Settings s;
  AlgorithmDialog dlg(s);
  dlg.show();
  dlg.paintingCombo->setCurrentIndex(-1);
  // setEditText leaves the current index alone, so the 255 expected here has to come from
  // comparing the text with the items.
  dlg.emptyCellCombo->setEditText(QStringLiteral("кружок"));  // typed, matches no item
  dlg.accept();
  EXPECT_EQ(s.PaintingDegree, 255);
  EXPECT_EQ(s.ZeroCell, 255);

  // Shown again, 255 shows no item, and typing an item's text chooses it.
  dlg.show();
  EXPECT_EQ(dlg.paintingCombo->currentIndex(), -1);
  dlg.paintingCombo->setEditText(QStringLiteral("частичная"));
  dlg.accept();
  EXPECT_EQ(s.PaintingDegree, 1);
  // This list was not touched after reopening, so 255 survives being shown and stored again.
  EXPECT_EQ(s.ZeroCell, 255);
  EXPECT_EQ(dlg.paintingCombo->count(), 4);  // typing never adds items
}

TEST(AlgorithmDialog, TypedSpinValuesAreBroughtIntoRange) {
  // The allowed range is 1 to 127: 200 drops to 127, while 0 and -5 rise to 1. Text without a
  // number also ends as 1, and blanks around a number are ignored, so " 9 " gives 9.
  const struct {
    const char* typed;
    int expected;
  } cases[] = {{"64", 64}, {"200", 127}, {"0", 1}, {"-5", 1}, {"abc", 1}, {"", 1}, {" 9 ", 9}};
  for (const auto& c : cases) {
    Settings s;
    AlgorithmDialog dlg(s);
    dlg.show();
    Type(dlg.minLinesSpin, QString::fromUtf8(c.typed));
    Type(dlg.maxLinesSpin, QString::fromUtf8(c.typed));
    dlg.okButton->click();
    EXPECT_EQ(s.MinNmb, c.expected) << c.typed;
    EXPECT_EQ(s.MaxNmb, c.expected) << c.typed;
    // The corrected number must also appear in the box, not just in the settings.
    EXPECT_EQ(dlg.minLinesSpin->text(), QString::number(c.expected)) << c.typed;
  }
}

TEST(AlgorithmDialog, OpensCentredOverItsParentWithOkAsDefault) {
  QWidget parent;
  parent.setGeometry(100, 80, 543, 415);
  parent.show();
  Settings s;
  AlgorithmDialog dlg(s, &parent);
  dlg.show();
  // Within the rounding of an odd difference in size.
  const QPoint offset = dlg.frameGeometry().center() - parent.frameGeometry().center();
  // The centres are whole pixels, so they may be one apart in x and one in y, which adds up to 2.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_NE(dlg.frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_TRUE(dlg.okButton->isDefault());
  EXPECT_TRUE(dlg.paintingCombo->isEditable());
}

TEST(AlgorithmDialog, ControlsSitAtTheirPlacesWithTheirCaptionsUncut) {
  Settings s;
  AlgorithmDialog dlg(s);
  dlg.show();
  // Controls are looked up by object name, so renaming one in the dialog breaks its row here. A
  // null caption skips the text and width checks; an empty one demands an empty title.
  const struct {
    const char* name;
    QPoint place;  // within the frame, or within the dialog for the frame and buttons
    const char* caption;
  } design[] = {
      {"optionsFrame", {8, 0}, ""},
      {"optimizationCheck", {8, 16}, "Оптимизация"},
      {"showIntroCheck", {112, 16}, "Показывать интро при запуске"},
      {"linesLabel", {16, 40}, "Количество обрабатываемых строк/столбцов:"},
      {"minLinesCheck", {128, 56}, "минимальное:"},
      {"minLinesSpin", {232, 56}, nullptr},
      {"maxLinesCheck", {128, 80}, "максимальное:"},
      {"maxLinesSpin", {232, 80}, nullptr},
      {"paintingLabel", {24, 104}, "Прорисовка:"},
      {"paintingCombo", {112, 104}, nullptr},
      {"emptyCellLabel", {56, 128}, "На пустых клетках рисовать:"},
      {"emptyCellCombo", {208, 128}, nullptr},
      {"methodLabel", {64, 152}, "Метод:"},
      {"methodCombo", {112, 152}, nullptr},
      // One row lower than the design's, for the method.
      {"okButton", {56, 192}, "OK"},
      {"cancelButton", {168, 192}, "Отмена"},
  };
  for (const auto& d : design) {
    const auto* w = dlg.findChild<QWidget*>(QLatin1String(d.name));
    ASSERT_NE(w, nullptr) << d.name;
    EXPECT_EQ(w->pos(), d.place) << d.name;
    if (!d.caption) continue;
    QString text;
    // Buttons, labels and group boxes share no text accessor, so each type is tried; at most one
    // cast succeeds.
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    EXPECT_EQ(text, QString::fromUtf8(d.caption)) << d.name;
    // Push buttons ask for a style minimum wider than their text; only check
    // the controls whose captions can be cut off.
    if (qobject_cast<const QPushButton*>(w)) continue;
    // A size hint wider than the control means that its caption does not fit in the current font.
    EXPECT_LE(w->sizeHint().width(), w->width()) << d.name << " is cut off";
  }
  EXPECT_EQ(dlg.findChild<QGroupBox*>(QStringLiteral("optionsFrame"))->size(), QSize(305, 185));
  // The order matters as much as the words: the settings store list positions, so swapping two
  // items would change what saved numbers select.
  const QStringList items1{"полная", "частичная", "средняя", "отсутствует"};
  const QStringList items3{"крест", "ничего"};
  const QStringList methods{"пошаговый", "быстрый"};
  for (const auto& [list, items] :
       {std::pair{dlg.paintingCombo, items1}, std::pair{dlg.emptyCellCombo, items3},
        std::pair{dlg.methodCombo, methods}}) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    EXPECT_EQ(shown, items);
  }
  // One end per box is enough here, as the typed-value test above takes both boxes to both limits.
  EXPECT_EQ(dlg.minLinesSpin->minimum(), 1);
  EXPECT_EQ(dlg.maxLinesSpin->maximum(), 127);
}

}  // namespace
