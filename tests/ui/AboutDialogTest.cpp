/*
 * Drives the about box: its layout, version text, links and the intro replay started from its
 * picture. The fixture gives the box its own URL opener and intro services, so clicked addresses
 * land in a vector and the test can read the intro's sleeps afterwards. Mouse events are sent
 * straight to the labels, while the replay test uses zero-length timers to act from inside the
 * box's modal loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>

#include "intro/AboutDialog.h"
#include "intro/VersionText.h"
#include "support/MouseClick.h"
#include "ui/FakeIntroWindow.h"

namespace {

class AboutDialogTest : public ::testing::Test {
 protected:
  AboutDialogTest() {
    box.SetUrlOpener([this](const QString& target) { opened.push_back(target); });
    box.SetIntroServices([this] { return TestIntroServices(sleeps); });
  }
  FakeIntroWindow mainWindow;
  RecordedSleeps sleeps;
  std::vector<QString> opened;
  // Declared last so that it is destroyed first: its callbacks capture this and use opened and
  // sleeps, which must outlive it.
  AboutDialog box{&mainWindow};
};

}  // namespace

TEST(VersionText, FourNumbersMakeTheText) {
  struct Case {
    unsigned major, minor, release, build;
    const char* text;
  };
  // The last row shows that longer parts are neither padded nor grouped: 2, 10, 3 and 65535 give
  // "2.10.3 (билд 65535)".
  const Case cases[] = {{0, 0, 1, 1, "0.0.1 (билд 1)"},
                        {0, 0, 0, 0, "0.0.0 (билд 0)"},
                        {2, 10, 3, 65535, "2.10.3 (билд 65535)"}};
  for (const Case& c : cases)
    EXPECT_EQ(VersionText(c.major, c.minor, c.release, c.build).toStdString(), c.text);
}

TEST_F(AboutDialogTest, ControlsSitAtTheirDesignedPlacesWithTheirTexts) {
  EXPECT_EQ(box.windowTitle(), QStringLiteral("О программе"));
  EXPECT_EQ(box.size(), QSize(406, 251));
  // Equal minimum and maximum sizes keep the user from resizing the box.
  EXPECT_EQ(box.minimumSize(), box.maximumSize()) << "fixed border";
  EXPECT_FALSE(box.windowFlags() & Qt::WindowMinMaxButtonsHint);
  EXPECT_EQ(box.titlePicture.geometry(), QRect(8, 8, 209, 185));
  EXPECT_EQ(box.titlePicture.toolTip(), QStringLiteral("Кликните для просмотра Интро"));
  EXPECT_EQ(box.nameLabel.text(), QStringLiteral("Тесселлон"));
  EXPECT_EQ(box.nameLabel.pos(), QPoint(232, 8));
  EXPECT_EQ(box.versionLabel.text(), QStringLiteral("Версия"));
  EXPECT_EQ(box.versionLabel.pos(), QPoint(232, 24));
  // Just y is exact. The number moves right of 272 when the font makes "Версия" wide; the version
  // test below bounds how far.
  EXPECT_EQ(box.versionNumberLabel.y(), 24);
  EXPECT_GE(box.versionNumberLabel.x(), 272);
  EXPECT_EQ(box.authorsLabel.pos(), QPoint(232, 48));
  EXPECT_EQ(box.secondAuthorLabel.pos(), QPoint(279, 64));
  EXPECT_EQ(box.mailLink.pos(), QPoint(232, 80));
  EXPECT_EQ(box.webLink.pos(), QPoint(232, 96));
  EXPECT_EQ(box.okButton.geometry(), QRect(168, 216, 75, 25));
  EXPECT_EQ(box.okButton.text(), QStringLiteral("ОК"));
  EXPECT_TRUE(box.okButton.isDefault());
  for (QLabel* link : {&box.mailLink, &box.webLink}) {
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // QRect::right() is the last column inside the rectangle, so the link may reach column 398 of
    // the 406 wide box.
    EXPECT_LE(link->geometry().right(), 406 - 8) << "the link fits the box";
  }
  // Optional aid: with the variable set to a directory, a screenshot is written there for viewing.
  // Nothing about it is checked.
  if (const char* dir = std::getenv("TESSELLON_INTRO_SHOTS")) {
    box.show();
    box.grab().save(QString("%1/about.png").arg(dir));
  }
  ASSERT_FALSE(box.titlePicture.pixmap().isNull());
  // The label is 209 x 185, larger than the picture, so its geometry says nothing about the
  // picture's own size.
  EXPECT_EQ(box.titlePicture.pixmap().size(), QSize(201, 181));
}

TEST_F(AboutDialogTest, VersionLabelShowsTheBuiltVersion) {
  // A version part defined as empty leaves "+ 0", which still compiles and counts as 0.
  EXPECT_EQ(box.versionNumberLabel.text(),
            VersionText(TESSELLON_VERSION_MAJOR + 0, TESSELLON_VERSION_MINOR + 0,
                        TESSELLON_VERSION_PATCH + 0, TESSELLON_VERSION_TWEAK + 0));
  EXPECT_NE(box.versionNumberLabel.text(), QStringLiteral("0.0.0 (билд 0)"))
      << "the project has a version";
  // The label stands clear of "Версия" on its left.
  EXPECT_LT(box.versionLabel.geometry().right(), box.versionNumberLabel.x());
  // If "Версия" ends at column 270 the number may start at 278 at most; if it ends at 260, the
  // limit stays 272.
  EXPECT_LE(box.versionNumberLabel.x(), std::max(272, box.versionLabel.geometry().right() + 8));
}

TEST_F(AboutDialogTest, LinksOpenMailWithABlankAndTheWebAddressAsWritten) {
  Click(box.mailLink);
  Click(box.webLink);
  ASSERT_EQ(opened.size(), 2u);
  // The blank after the colon is part of the expected address, so trimming it in the dialog would
  // fail here.
  EXPECT_EQ(opened[0], QStringLiteral("mailto: ") + box.mailLink.text());
  EXPECT_TRUE(box.mailLink.text().contains('@'));
  EXPECT_EQ(opened[1], box.webLink.text());
}

TEST_F(AboutDialogTest, LinksShowTheHandWhileTheMouseIsOverThem) {
  for (QLabel* link : {&box.mailLink, &box.webLink}) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(box.cursor().shape(), Qt::PointingHandCursor) << link->objectName().toStdString();
    // A widget without a cursor of its own reports its parent's, so a cursor set on the box can
    // satisfy both checks.
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(box.cursor().shape(), Qt::ArrowCursor);
  }
}

// Clicking the picture while the box runs modally hides it, plays the intro
// on the main window, gives the window back and shows the box again; "ОК"
// still closes it.
TEST_F(AboutDialogTest, PictureReplaysTheIntroWithTheBoxHidden) {
  mainWindow.geometry = QRect(60, 70, 640, 480);
  bool hiddenDuringIntro = true;
  // Once a repaint finds the box visible, the flag stays false for the rest of the intro.
  mainWindow.onRepaint = [&] { hiddenDuringIntro = hiddenDuringIntro && !box.isVisible(); };
  bool visibleAfter = false;
  // Queued before exec(), so it fires when the modal loop is already running.
  QTimer::singleShot(0, &box, [&] {
    Click(box.titlePicture);
    // Only once the box is back in its own modal loop does "ОК" get pressed:
    // had hiding ended that loop, exec() would have returned Rejected.
    QTimer::singleShot(0, &box, [&] {
      visibleAfter = box.isVisible();
      box.okButton.click();
    });
  });
  EXPECT_EQ(box.exec(), QDialog::Accepted);
  // hiddenDuringIntro starts as true and would also pass if nothing were painted; this count rules
  // that out.
  EXPECT_GT(mainWindow.repaints, 100);
  EXPECT_TRUE(hiddenDuringIntro);
  EXPECT_TRUE(visibleAfter);
  // Must stop the test when empty, since back() on an empty vector is undefined.
  ASSERT_FALSE(sleeps.ms.empty());
  EXPECT_EQ(sleeps.ms.back(), 1000) << "the whole intro played";
  EXPECT_EQ(mainWindow.geometry, QRect(60, 70, 640, 480));
  EXPECT_TRUE(mainWindow.menusVisible);
  EXPECT_TRUE(mainWindow.gridsVisible);
  EXPECT_FALSE(mainWindow.canvasShown);
}
