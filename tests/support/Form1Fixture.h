#pragma once
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "ui/AppState.h"
#include "ui/TForm1.h"

// A main window as at a first start (no stored settings), with scripted
// prompts. Not shown unless a test shows it; showing it plays the intro, with
// a fixed random sequence and without sleeping.
class Form1Fixture : public ::testing::Test {
 protected:
  Form1Fixture() {
    form.SetIntroServices([] { return TIntroServices{MakeUniformRandom(1), [](int) {}}; });
  }

  TAppState state;
  ScriptedPrompter prompter;
  TForm1 form{state, prompter};
  TJP& jp = state.JP;
  TSettings& settings = state.Settings;

  static QImage Shot(QWidget* w) { return w->grab().toImage(); }
};
