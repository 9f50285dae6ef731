#pragma once
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/ScriptedPrompter.h"
#include "support/TempSettings.h"
#include "ui/AppState.h"
#include "ui/TForm1.h"

// A main window as at a first start (no stored settings, kept in a temporary
// file), with scripted prompts. Not shown unless a test shows it; showing it
// plays the intro, with a fixed random sequence and without sleeping.
class Form1Fixture : public ::testing::Test {
 protected:
  Form1Fixture() {
    form.SetIntroServices([] { return TIntroServices{MakeUniformRandom(1), [](int) {}}; });
  }

  TAppState state;
  ScriptedPrompter prompter;
  TempSettings storedSettings;
  TForm1 form{state, prompter, storedSettings.Opener()};
  TJP& jp = state.JP;
  TSettings& settings = state.Settings;

  // Gives the puzzle new counts the way the size dialog does.
  void Reshape(int rows, int cols, int drows, int dcols) {
    jp.RowCount = static_cast<std::uint8_t>(rows);
    jp.ColCount = static_cast<std::uint8_t>(cols);
    jp.DRowCount = static_cast<std::uint8_t>(drows);
    jp.DColCount = static_cast<std::uint8_t>(dcols);
    ResizePuzzle(jp);
    form.ApplyGridSizes();
  }

  static QImage Shot(QWidget* w) { return w->grab().toImage(); }
};
