// The about box and the intro played at the first activation.
#include "intro/AboutDialog.h"
#include "intro/IntroAnimation.h"
#include "ui/MainWindow.h"

void MainWindow::showAbout() {
  if (aboutDialog) aboutDialog->exec();
}

void MainWindow::playIntroOnce() {
  if (!settings.IntroPending) return;
  // Cleared first: the intro plays at most once per run, even if something
  // inside it should let an activation through.
  settings.IntroPending = false;
  RunIntro(*this, makeIntroServices_());
}
