#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "support/ScriptedPrompter.h"
#include "support/TempSettings.h"
#include "ui/AppState.h"
#include "ui/MainWindow.h"

// A main window as at a first start (no stored settings, kept in a temporary
// file), with scripted prompts. Not shown unless a test shows it; showing it
// plays the intro, with a fixed random sequence and without sleeping.
class MainWindowFixture : public ::testing::Test {
 protected:
  MainWindowFixture() {
    form.SetIntroServices([] { return IntroServices{MakeUniformRandom(1), [](int) {}}; });
  }

  AppState state;
  ScriptedPrompter prompter;
  TempSettings storedSettings;
  MainWindow form{state, prompter, storedSettings.Opener()};
  Puzzle& puzzle = state.puzzle;
  Settings& settings = state.settings;

  // Gives the puzzle new counts the way the size dialog does.
  void Reshape(int rows, int cols, int clueRows, int clueCols) {
    puzzle.RowCount = static_cast<std::uint8_t>(rows);
    puzzle.ColCount = static_cast<std::uint8_t>(cols);
    puzzle.ColumnClueDepth = static_cast<std::uint8_t>(clueRows);
    puzzle.RowClueDepth = static_cast<std::uint8_t>(clueCols);
    ResizePuzzle(puzzle);
    form.ApplyGridSizes();
  }

  static QImage Shot(QWidget* w) { return w->grab().toImage(); }
};
