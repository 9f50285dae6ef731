// The status bar's text panels against the longest texts the build writes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdint>

#include "solver/SolverMessages.h"
#include "support/MainWindowFixture.h"
#include "ui/StatusPanels.h"

namespace {
class StatusPanelsTest : public MainWindowFixture {};

TEST_F(StatusPanelsTest, TimeAndCountPanelsShowTheirLargestValuesWhole) {
  const struct {
    int panel;
    std::string text;
  } cases[] = {
      {0, BuildTimeText(9999999)},
      {0, BuildTimeText(UINT32_MAX)},
      {1, VariantCountText(4000000000u)},
      {1, VariantCountText(UINT32_MAX)},
  };
  const QFontMetrics metrics(form.statusPanels->font());
  for (const auto& c : cases) {
    const QString text = QString::fromStdString(c.text);
    form.SetStatusPanel(c.panel, text);
    // The text starts 2 pixels inside the panel's frame.
    EXPECT_LE(metrics.horizontalAdvance(text) + 2, form.statusPanels->PanelRect(c.panel).width())
        << c.text;
  }
  // The panels still follow each other without overlapping.
  EXPECT_LT(form.statusPanels->PanelRect(0).right(), form.statusPanels->PanelRect(1).left());
  EXPECT_LT(form.statusPanels->PanelRect(1).right(), form.statusPanels->PanelRect(2).left());
}

// The build's texts reach the screen by painting only the panels they
// changed, and the bar then looks as a full repaint draws it.
TEST_F(StatusPanelsTest, RepaintingTheChangedPanelsShowsWhatAFullRepaintShows) {
  form.show();
  QApplication::processEvents();
  StatusPanels& bar = *form.statusPanels;
  auto onScreen = [&] {
    const QPoint at = bar.mapTo(&form, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(form.winId(), at.x(), at.y(), bar.width(), bar.height())
        .toImage();
  };
  const QImage before = onScreen();
  bar.SetPanelText(0, QString::fromStdString(BuildTimeText(1234)));
  bar.SetPanelText(1, QString::fromStdString(VariantCountText(7)));
  bar.RepaintChangedPanels();
  const QImage changedOnly = onScreen();
  bar.repaint();
  EXPECT_NE(changedOnly, before);
  EXPECT_EQ(changedOnly, onScreen());
}
}  // namespace
