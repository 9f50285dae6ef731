// The algorithm settings dialog, filled and closed without exec().
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "ui/dialogs/ClampingSpinBox.h"
#include "ui/dialogs/TForm6.h"

namespace {

// Copies the settings into a tuple, so that two sets can be compared in one check. A setting
// missing from this list could change without the "nothing else" and cancel tests noticing.
auto Fields(const TSettings& s) {
  return std::make_tuple(s.CellSize, s.MinOn, s.MinNmb, s.MaxOn, s.MaxNmb, s.PaintingDegree,
                         s.ZeroCell, s.ShowIntro, s.IntroPending, s.ColorMode, s.CurrentColor,
                         s.LastDir);
}

// MinOn and MaxOn differ on purpose: one spin box then opens disabled and the other enabled.
TSettings NonDefaultSettings() {
  TSettings s;
  s.MinOn = false;
  s.MinNmb = 3;
  s.MaxOn = true;
  s.MaxNmb = 40;
  s.PaintingDegree = 2;
  s.ZeroCell = 1;
  s.ShowIntro = false;
  return s;
}

// Bypasses setValue(), so that text which is out of range or no number at all reaches the box.
void Type(ClampingSpinBox* spin, const QString& text) {
  spin->findChild<QLineEdit*>()->setText(text);
}

TEST(Form6, ShowingFillsTheControlsFromTheSettings) {
  TSettings s = NonDefaultSettings();
  TForm6 dlg(s);
  dlg.show();
  EXPECT_FALSE(dlg.CheckBox3->isChecked());
  EXPECT_FALSE(dlg.SpinEdit1->isEnabled());
  EXPECT_EQ(dlg.SpinEdit1->value(), 3);
  EXPECT_TRUE(dlg.CheckBox4->isChecked());
  EXPECT_TRUE(dlg.SpinEdit2->isEnabled());
  EXPECT_EQ(dlg.SpinEdit2->value(), 40);
  // The lists show the stored value as an item index: PaintingDegree 2 is the third item, and
  // ZeroCell 1 is the second.
  EXPECT_EQ(dlg.ComboBox1->currentText(), QStringLiteral("средняя"));
  EXPECT_EQ(dlg.ComboBox3->currentText(), QStringLiteral("ничего"));
  EXPECT_FALSE(dlg.CheckBox2->isChecked());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Настройка"));
}

TEST(Form6, SpinBoxFollowsItsCheckBoxOnlyWhenTheDialogOpens) {
  TSettings s = NonDefaultSettings();
  TForm6 dlg(s);
  dlg.show();
  // Both ticks are reversed while the dialog is open, yet the spin boxes keep the state they got
  // from MinOn and MaxOn when it was shown.
  dlg.CheckBox3->setChecked(true);
  dlg.CheckBox4->setChecked(false);
  EXPECT_FALSE(dlg.SpinEdit1->isEnabled());
  EXPECT_TRUE(dlg.SpinEdit2->isEnabled());

  dlg.SpinEdit2->setValue(99);
  dlg.accept();
  EXPECT_TRUE(s.MinOn);
  EXPECT_FALSE(s.MaxOn);
  EXPECT_EQ(s.MaxNmb, 99);  // a value is stored whether or not its box is ticked

  // This showing reads the settings just stored, so the spin boxes now agree with the reversed
  // ticks.
  dlg.show();
  EXPECT_TRUE(dlg.SpinEdit1->isEnabled());
  EXPECT_FALSE(dlg.SpinEdit2->isEnabled());
}

TEST(Form6, OkStoresEveryControlAndNothingElse) {
  TSettings s;
  // The dialog has no controls for these fields, so values set here reveal whether accept()
  // overwrites them.
  s.CellSize = 17, s.ColorMode = true, s.CurrentColor = 4, s.LastDir = "/p";
  TForm6 dlg(s);
  dlg.show();
  dlg.CheckBox1->setChecked(!dlg.CheckBox1->isChecked());  // "Оптимизация" is never read
  dlg.CheckBox3->setChecked(false);
  dlg.CheckBox4->setChecked(false);
  dlg.SpinEdit1->setValue(11);
  dlg.SpinEdit2->setValue(127);
  dlg.ComboBox1->setCurrentIndex(3);
  dlg.ComboBox3->setCurrentIndex(1);
  dlg.CheckBox2->setChecked(false);  // unticking the intro switches it off
  dlg.accept();

  // Starts from the defaults, as s did, so a field that is not named below must still have its
  // default after accept().
  TSettings expected;
  expected.CellSize = 17, expected.ColorMode = true, expected.CurrentColor = 4, expected.LastDir = "/p";
  expected.MinOn = false, expected.MaxOn = false, expected.MinNmb = 11, expected.MaxNmb = 127;
  expected.PaintingDegree = 3, expected.ZeroCell = 1, expected.ShowIntro = false;
  EXPECT_EQ(Fields(s), Fields(expected));
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(Form6, CancelAndCloseBoxChangeNothing) {
  const TSettings before = NonDefaultSettings();
  // Each way out gets fresh settings and a fresh dialog, so the first pass cannot affect the
  // second.
  for (const bool useCloseBox : {false, true}) {
    TSettings s = before;
    TForm6 dlg(s);
    dlg.show();
    dlg.CheckBox2->setChecked(true);
    dlg.CheckBox3->setChecked(true);
    dlg.SpinEdit1->setValue(100);
    dlg.ComboBox1->setCurrentIndex(0);
    // Would be stored as 255 if the dialog were accepted, so even an empty choice must be dropped
    // here.
    dlg.ComboBox3->setCurrentIndex(-1);
    if (useCloseBox)
      dlg.close();
    else
      dlg.CancelButton->click();
    EXPECT_EQ(Fields(s), Fields(before)) << (useCloseBox ? "close box" : "Отмена");
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
  }
}

TEST(Form6, ListWithoutAChosenItemGives255) {
  TSettings s;
  TForm6 dlg(s);
  dlg.show();
  // Without a chosen item the index is -1, which is stored as 255, as in an unsigned byte. Code
  // that reads these two settings must expect 255 besides the real item numbers.
  dlg.ComboBox1->setCurrentIndex(-1);
  dlg.ComboBox3->setEditText(QStringLiteral("кружок"));  // typed, matches no item
  dlg.accept();
  EXPECT_EQ(s.PaintingDegree, 255);
  EXPECT_EQ(s.ZeroCell, 255);

  // Shown again, 255 shows no item, and typing an item's text chooses it.
  dlg.show();
  // 255 lies outside the items 0 to 3, so the list opens with nothing chosen instead of falling
  // back to the first item.
  EXPECT_EQ(dlg.ComboBox1->currentIndex(), -1);
  dlg.ComboBox1->setEditText(QStringLiteral("частичная"));
  dlg.accept();
  EXPECT_EQ(s.PaintingDegree, 1);
  // ComboBox3 was not touched in this showing, so its 255 passes through the dialog unchanged.
  EXPECT_EQ(s.ZeroCell, 255);
  EXPECT_EQ(dlg.ComboBox1->count(), 4);  // typing never adds items
}

TEST(Form6, TypedSpinValuesAreBroughtIntoRange) {
  const struct {
    const char* typed;
    // The range is 1 to 127. Numbers outside it go to the nearer end, letters and empty text give
    // 1, and spaces around a number are ignored.
    int expected;
  } cases[] = {{"64", 64}, {"200", 127}, {"0", 1}, {"-5", 1}, {"abc", 1}, {"", 1}, {" 9 ", 9}};
  for (const auto& c : cases) {
    TSettings s;
    TForm6 dlg(s);
    dlg.show();
    Type(dlg.SpinEdit1, QString::fromUtf8(c.typed));
    Type(dlg.SpinEdit2, QString::fromUtf8(c.typed));
    dlg.OKButton->click();
    EXPECT_EQ(s.MinNmb, c.expected) << c.typed;
    EXPECT_EQ(s.MaxNmb, c.expected) << c.typed;
    // The correction also reaches the box itself: after OK, a typed "200" reads "127".
    EXPECT_EQ(dlg.SpinEdit1->text(), QString::number(c.expected)) << c.typed;
  }
}

TEST(Form6, OpensCentredOverItsParentWithOkAsDefault) {
  QWidget parent;
  // Placed away from the screen's corner, so that a dialog left at (0, 0) cannot pass for a
  // centred one.
  parent.setGeometry(100, 80, 543, 415);
  parent.show();
  TSettings s;
  TForm6 dlg(s, &parent);
  dlg.show();
  // Within the rounding of an odd difference in size.
  const QPoint offset = dlg.frameGeometry().center() - parent.frameGeometry().center();
  // Allows one pixel across plus one down, since manhattanLength() adds the two distances.
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_NE(dlg.frameGeometry().topLeft(), QPoint(0, 0));
  EXPECT_TRUE(dlg.OKButton->isDefault());
  EXPECT_TRUE(dlg.ComboBox1->isEditable());
}

TEST(Form6, ControlsSitAtTheirPlacesWithTheirCaptionsUncut) {
  TSettings s;
  TForm6 dlg(s);
  dlg.show();
  const struct {
    const char* name;
    QPoint place;  // within the frame, or within the dialog for the frame and buttons
    // A nullptr skips the caption and width checks, whereas "" demands an empty title, as for
    // GroupBox1.
    const char* caption;
  } design[] = {
      {"GroupBox1", {8, 0}, ""},
      {"CheckBox1", {8, 16}, "Оптимизация"},
      {"CheckBox2", {112, 16}, "Показывать интро при запуске"},
      {"Label1", {16, 40}, "Количество обрабатываемых строк/столбцов:"},
      {"CheckBox3", {128, 56}, "минимальное:"},
      {"SpinEdit1", {232, 56}, nullptr},
      {"CheckBox4", {128, 80}, "максимальное:"},
      {"SpinEdit2", {232, 80}, nullptr},
      {"Label2", {24, 104}, "Прорисовка:"},
      {"ComboBox1", {112, 104}, nullptr},
      {"Label3", {56, 128}, "На пустых клетках рисовать:"},
      {"ComboBox3", {208, 128}, nullptr},
      {"OKButton", {56, 168}, "OK"},
      {"CancelButton", {168, 168}, "Отмена"},
  };
  for (const auto& d : design) {
    const auto* w = dlg.findChild<QWidget*>(QLatin1String(d.name));
    ASSERT_NE(w, nullptr) << d.name;
    // pos() is relative to the parent widget, so the controls listed with places inside the frame
    // must be children of GroupBox1.
    EXPECT_EQ(w->pos(), d.place) << d.name;
    if (!d.caption) continue;
    QString text;
    // At most one of these three casts succeeds; check boxes and push buttons both come through
    // QAbstractButton. A widget of another kind would leave the text empty.
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    EXPECT_EQ(text, QString::fromUtf8(d.caption)) << d.name;
    // Push buttons ask for a style minimum wider than their text; only check
    // the controls whose captions can be cut off.
    if (qobject_cast<const QPushButton*>(w)) continue;
    EXPECT_LE(w->sizeHint().width(), w->width()) << d.name << " is cut off";
  }
  EXPECT_EQ(dlg.findChild<QGroupBox*>(QStringLiteral("GroupBox1"))->size(), QSize(305, 161));
  const QStringList items1{"полная", "частичная", "средняя", "отсутствует"};
  const QStringList items3{"крест", "ничего"};
  // The order matters as much as the texts, because the settings store the index: moving an item
  // would change the meaning of stored values.
  for (const auto& [list, items] : {std::pair{dlg.ComboBox1, items1}, std::pair{dlg.ComboBox3, items3}}) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    EXPECT_EQ(shown, items);
  }
  EXPECT_EQ(dlg.SpinEdit1->minimum(), 1);
  EXPECT_EQ(dlg.SpinEdit2->maximum(), 127);
}

}  // namespace
