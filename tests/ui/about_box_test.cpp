/*
 * Checks the about box: its layout, version text, links and the replay of the intro from its
 * picture. The fixture gives the box a fake main window and replaces its outside effects with
 * recorders, so link targets land in a list and the intro's pauses in a record of sleeps. Most
 * tests poke the box directly without showing it. The replay test runs it modally and drives it by
 * timers, because exec() returns only when the box closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>

#include "intro/AboutBox.h"
#include "intro/VersionText.h"
#include "support/MouseClick.h"
#include "ui/intro_fake_window.h"

namespace {

// The box is declared last because it takes the address of mainWindow and its callbacks use sleeps
// and opened. It is thus built after them and destroyed before them.
class AboutBoxTest : public ::testing::Test {
 protected:
  AboutBoxTest() {
    box.SetUrlOpener([this](const QString& target) { opened.push_back(target); });
    box.SetIntroServices([this] { return TestIntroServices(sleeps); });
  }
  TFakeIntroWindow mainWindow;
  TRecordedSleeps sleeps;
  std::vector<QString> opened;
  TForm7 box{&mainWindow};
};

}  // namespace

TEST(VersionText, FourNumbersMakeTheText) {
  struct Case {
    unsigned major, minor, release, build;
    const char* text;
  };
  // The first three numbers are joined by dots and the fourth goes in brackets. 65535 is the
  // largest 16-bit value and must appear in full.
  const Case cases[] = {{0, 0, 1, 1, "0.0.1 (билд 1)"},
                        {0, 0, 0, 0, "0.0.0 (билд 0)"},
                        {2, 10, 3, 65535, "2.10.3 (билд 65535)"}};
  for (const Case& c : cases)
    EXPECT_EQ(VersionText(c.major, c.minor, c.release, c.build).toStdString(), c.text);
}

TEST_F(AboutBoxTest, LooksAsDesigned) {
  EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(box.size(), QSize(406, 251));
  EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "fixed border";
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(box.Image1.geometry(), QRect(8, 8, 209, 185));
  EXPECT_EQ(box.Image1.toolTip(), QStringLiteral("Кликните для просмотра Интро"));
  EXPECT_EQ(box.Label3.text(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(box.Label3.pos(), QPoint(232, 8));
  EXPECT_EQ(box.Label4.text(), QStringLiteral("Версия"));
  EXPECT_EQ(box.Label4.pos(), QPoint(232, 24));
  EXPECT_EQ(box.VersionNumberLabel.y(), 24);
  // Only a lower bound, since the label moves right when the text of Label4 is wide.
  EXPECT_GE(box.VersionNumberLabel.x(), 272);
  EXPECT_EQ(box.Label5.pos(), QPoint(232, 48));
  EXPECT_EQ(box.Label6.pos(), QPoint(279, 64));
  EXPECT_EQ(box.Label1.pos(), QPoint(232, 80));
  EXPECT_EQ(box.Label2.pos(), QPoint(232, 96));
  EXPECT_EQ(box.Button1.geometry(), QRect(168, 216, 75, 25));
  EXPECT_EQ(box.Button1.text(), QStringLiteral("ОК"));
  EXPECT_TRUE(box.Button1.isDefault());
  for (QLabel* link : {&box.Label1, &box.Label2}) {
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    EXPECT_LE(link->geometry().right(), 406 - 8) << "the link fits the box";
  }
  // Saves a picture of the box for viewing when the variable names a directory; otherwise nothing
  // is shown or written.
  if (const char* dir = std::getenv("TESSELLON_INTRO_SHOTS")) {
    box.show();
    box.grab().save(QString("%1/about.png").arg(dir));
  }
  ASSERT_FALSE(box.Image1.pixmap().isNull());
  EXPECT_EQ(box.Image1.pixmap().size(), QSize(201, 181));
}

TEST_F(AboutBoxTest, VersionLabelShowsTheBuiltVersion) {
  // The "+ 0" keeps each argument valid when its macro is defined as empty, which then counts as
  // 0. If all four were empty, the check for "0.0.0" below would fail.
  EXPECT_EQ(box.VersionNumberLabel.text(),
            VersionText(TESSELLON_VERSION_MAJOR + 0, TESSELLON_VERSION_MINOR + 0, TESSELLON_VERSION_PATCH + 0,
                        TESSELLON_VERSION_TWEAK + 0));
  EXPECT_NE(box.VersionNumberLabel.text(), QStringLiteral("0.0.0 (билд 0)")) << "the project has a version";
  // The label stands clear of "Версия" on its left.
  EXPECT_LT(box.Label4.geometry().right(), box.VersionNumberLabel.x());
  // The label stands at 272, or up to 8 pixels past the right edge of Label4 if that is further.
  EXPECT_LE(box.VersionNumberLabel.x(), std::max(272, box.Label4.geometry().right() + 8));
}

TEST_F(AboutBoxTest, LinksOpenMailWithABlankAndTheWebAddressAsWritten) {
  Click(box.Label1);
  Click(box.Label2);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QStringLiteral("mailto: ") + box.Label1.text());
  // Makes sure the label holds an address, as the comparison above would also pass with an empty
  // one.
  EXPECT_TRUE(box.Label1.text().contains('@'));
  EXPECT_EQ(opened[1], box.Label2.text());
}

TEST_F(AboutBoxTest, LinksShowTheHandWhileTheMouseIsOverThem) {
  for (QLabel* link : {&box.Label1, &box.Label2}) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor) << link->objectName().toStdString();
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
  }
}

// Clicking the picture while the box runs modally hides it, plays the intro
// on the main window, gives the window back and shows the box again; "ОК"
// still closes it.
TEST_F(AboutBoxTest, PictureReplaysTheIntroWithTheBoxHidden) {
  mainWindow.geometry = QRect(60, 70, 640, 480);
  bool hiddenDuringIntro = true;
  // Runs at each repaint of the main window. One repaint with the box visible turns the flag false
  // for good.
  mainWindow.onRepaint = [&] { hiddenDuringIntro = hiddenDuringIntro && !box.isVisible(); };
  bool visibleAfter = false;
  // Has to be queued before exec(), which blocks; the timer then fires inside the box's modal
  // loop.
  QTimer::singleShot(0, &box, [&] {
    Click(box.Image1);
    // Only once the box is back in its own modal loop does "ОК" get pressed:
    // had hiding ended that loop, exec() would have returned Rejected.
    QTimer::singleShot(0, &box, [&] {
      visibleAfter = box.isVisible();
      box.Button1.click();
    });
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  // Shows that the intro really drew. Without repaints hiddenDuringIntro would keep its initial
  // true and prove nothing.
  EXPECT_GT(mainWindow.repaints, 100);
  EXPECT_TRUE(hiddenDuringIntro);
  EXPECT_TRUE(visibleAfter);
  ASSERT_FALSE(sleeps.ms.empty());
  EXPECT_EQ(sleeps.ms.back(), 1000) << "the whole intro played";
  // The intro works on the main window itself, so its geometry, menus, grids and canvas must all
  // be back as they were.
  EXPECT_EQ(mainWindow.geometry, QRect(60, 70, 640, 480));
  EXPECT_TRUE(mainWindow.menusVisible);
  EXPECT_TRUE(mainWindow.gridsVisible);
  EXPECT_FALSE(mainWindow.canvasShown);
}

