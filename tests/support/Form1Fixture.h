#pragma once
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "ui/AppState.h"
#include "ui/TForm1.h"

// A main window as at a first start (no stored settings), with scripted
// prompts. Not shown unless a test shows it.
class Form1Fixture : public ::testing::Test {
 protected:
  TAppState state;
  ScriptedPrompter prompter;
  TForm1 form{state, prompter};
  TJP& jp = state.JP;
  TSettings& settings = state.Settings;

  static QImage Shot(QWidget* w) { return w->grab().toImage(); }
};
