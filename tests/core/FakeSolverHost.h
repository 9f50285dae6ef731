#pragma once
// A solver host for tests: records every text and paint, answers questions
// from a script and reads a scripted clock. A question without a scripted
// answer fails the test (and answers Cancel) unless AnswerUnscripted is set.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "solver/SolverHost.h"

class FakeSolverHost : public SolverHost {
 public:
  struct Paint {
    int Row;
    int Col;
    std::uint8_t Value;
  };

  // Recorded calls, in order.
  std::vector<std::string> Messages;
  std::vector<std::string> Questions;
  std::vector<std::pair<int, std::string>> StatusLog;
  std::map<int, std::string> Status;  // the text each panel shows now
  std::vector<Paint> Paints;
  std::vector<bool> SearchControls;
  // Every call in order, one line each ("paint 0,3=1", "confirm Строка 0",
  // "message Конец", "status 0 Время: 5 мсек", "repaint", "blank", "pump",
  // "controls 1"), for tests of what happens before what.
  std::vector<std::string> Log;
  // ShowPainting calls, kept out of Log: the end of every redraw moment.
  int PaintingShows = 0;
  int Repaints = 0;
  int Blanks = 0;
  int MessagePumps = 0;

  // Answers for Confirm, taken from the front.
  std::deque<bool> Answers;
  // When set, a question without a scripted answer gets this answer silently.
  std::optional<bool> AnswerUnscripted;

  // NowMs returns the front of ClockScript while it lasts; afterwards Clock,
  // which then advances by ClockStep.
  std::deque<std::uint32_t> ClockScript;
  std::uint32_t Clock = 0;
  std::uint32_t ClockStep = 0;

  // Runs inside ProcessMessages (e.g. to press Cancel).
  std::function<void()> OnProcessMessages;

  void PaintCellDirect(int row, int col, std::uint8_t value) override {
    Paints.push_back({row, col, value});
    Log.push_back("paint " + std::to_string(row) + ',' + std::to_string(col) + '=' +
                  std::to_string(value));
  }
  void ShowPainting() override { ++PaintingShows; }
  void RepaintPicture() override {
    ++Repaints;
    Log.push_back("repaint");
  }
  void BlankUndetermined() override {
    ++Blanks;
    Log.push_back("blank");
  }
  void SetStatusText(int panel, const std::string& text) override {
    Log.push_back("status " + std::to_string(panel) + ' ' + text);
    StatusLog.emplace_back(panel, text);
    Status[panel] = text;
  }
  bool Confirm(const std::string& text) override {
    Questions.push_back(text);
    Log.push_back("confirm " + text);
    if (!Answers.empty()) {
      const bool answer = Answers.front();
      Answers.pop_front();
      return answer;
    }
    if (AnswerUnscripted) return *AnswerUnscripted;
    ADD_FAILURE() << "unscripted question: " << text;
    return false;
  }
  void ShowMessage(const std::string& text) override {
    Messages.push_back(text);
    Log.push_back("message " + text);
  }
  void ProcessMessages() override {
    ++MessagePumps;
    Log.push_back("pump");
    if (OnProcessMessages) OnProcessMessages();
  }
  void SetSearchControls(bool searching) override {
    SearchControls.push_back(searching);
    Log.push_back(std::string("controls ") + (searching ? "1" : "0"));
  }
  std::uint32_t NowMs() override {
    if (!ClockScript.empty()) {
      const std::uint32_t now = ClockScript.front();
      ClockScript.pop_front();
      return now;
    }
    const std::uint32_t now = Clock;
    Clock += ClockStep;
    return now;
  }
};
