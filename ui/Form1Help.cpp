// The about box and the intro played at the first activation.
#include "intro/AboutBox.h"
#include "intro/IntroAnimation.h"
#include "ui/TForm1.h"

void TForm1::N21Click() {
  if (Form7) Form7->exec();
}

void TForm1::FormActivate() {
  if (!Settings.IntroPending) return;
  // Cleared first: the intro plays at most once per run, even if something
  // inside it should let an activation through.
  Settings.IntroPending = false;
  RunIntro(*this, makeIntroServices_());
}
