#pragma once
// A fake host for searches: notes the picture at the start of the search and
// at every "next solution" question, and answers those questions from a
// script or with a default; trace confirmations go to FakeSolverHost.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "FakeSolverHost.h"
#include "PuzzleText.h"

class SearchTestHost : public FakeSolverHost {
 public:
  explicit SearchTestHost(const Puzzle& puzzle) : puzzle_(puzzle) {}

  std::vector<std::vector<std::string>> Shown;  // picture at each question
  std::vector<std::string> AtSearchStart;
  // Answers to "Найти следующий вариант?", then NextDefault.
  std::deque<bool> NextAnswers;
  bool NextDefault = true;
  // Runs at each question, after the picture was noted.
  std::function<void()> OnQuestion;

  bool Confirm(const std::string& text) override {
    if (text != "Найти следующий вариант?") return FakeSolverHost::Confirm(text);
    Questions.push_back(text);
    Log.push_back("confirm " + text);
    Shown.push_back(PictureText(puzzle_));
    if (OnQuestion) OnQuestion();
    if (NextAnswers.empty()) return NextDefault;
    const bool answer = NextAnswers.front();
    NextAnswers.pop_front();
    return answer;
  }
  void SetSearchControls(bool searching) override {
    if (searching) AtSearchStart = PictureText(puzzle_);
    FakeSolverHost::SetSearchControls(searching);
  }

 private:
  const Puzzle& puzzle_;
};
