/*
 * Answers prompts from a queue filled beforehand, so that code which asks the user can run
 * unattended. The Accept and Answer methods append to script_; a box first records itself in
 * shown_, then hands its kind to Take, which pops the front entry if the kinds agree. Answers must
 * therefore be queued in the order in which the boxes will come. Mismatches and leftovers become
 * googletest failures, and a box that needs a reply falls back to a cancelling one, so the tested
 * code runs on.
 */
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {
const char* KindName(ScriptedPrompter::Kind kind) {
  switch (kind) {
    case ScriptedPrompter::Kind::Message:
      return "message";
    case ScriptedPrompter::Kind::Confirm:
      return "confirmation";
    case ScriptedPrompter::Kind::YesNoCancel:
      return "yes/no/cancel question";
    case ScriptedPrompter::Kind::OpenFile:
      return "open-file dialog";
    case ScriptedPrompter::Kind::SaveFile:
      return "save-file dialog";
    case ScriptedPrompter::Kind::Color:
      return "colour chooser";
    case ScriptedPrompter::Kind::Printer:
      return "print dialog";
    case ScriptedPrompter::Kind::Url:
      return "URL";
  }
  // Every enumerator returns above. With no default label, a compiler can warn when a new kind
  // lacks its case.
  return "?";
}
}  // namespace

// The check runs on destruction, so the prompter has to be destroyed while its test is still
// running for the failure to count there.
ScriptedPrompter::~ScriptedPrompter() {
  if (!script_.empty())
    ADD_FAILURE() << script_.size() << " scripted answer(s) never used; next one for a "
                  << KindName(script_.front().kind);
}

ScriptedPrompter& ScriptedPrompter::AcceptMessage() {
  script_.push_back({Kind::Message, false, QString(), {}, std::nullopt});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerConfirm(bool ok) {
  script_.push_back({Kind::Confirm, ok, QString(), {}, std::nullopt});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerYesNoCancel(Answer answer) {
  script_.push_back({Kind::YesNoCancel, false, QString(), answer, std::nullopt});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerOpenFile(const QString& path) {
  script_.push_back({Kind::OpenFile, false, path, {}, std::nullopt});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerSaveFile(const QString& path) {
  script_.push_back({Kind::SaveFile, false, path, {}, std::nullopt});
  return *this;
}

// An empty optional scripts a dismissed chooser. ChooseColor returns the same value without a
// script entry, but then Take also records a failure.
ScriptedPrompter& ScriptedPrompter::AnswerColor(std::optional<RgbColor> colour) {
  script_.push_back({Kind::Color, false, QString(), {}, colour});
  return *this;
}

ScriptedPrompter& ScriptedPrompter::AnswerPrinter(const QString& pdfPath) {
  script_.push_back({Kind::Printer, false, pdfPath, {}, std::nullopt});
  return *this;
}

// Filters by kind because file dialogs and URLs also fill text, with a title or an address.
std::vector<QString> ScriptedPrompter::Texts() const {
  std::vector<QString> texts;
  for (const Shown& s : shown_)
    if (s.kind == Kind::Message || s.kind == Kind::Confirm || s.kind == Kind::YesNoCancel)
      texts.push_back(s.text);
  return texts;
}

// On a mismatch the entry stays queued. With a Confirm answer in front, an unexpected message
// fails here, and a confirmation coming next still gets its answer; if none comes, the destructor
// reports the leftover as well.
std::optional<ScriptedPrompter::Scripted> ScriptedPrompter::Take(Kind kind, const QString& what) {
  if (script_.empty()) {
    ADD_FAILURE() << "unscripted " << KindName(kind) << ": \"" << what.toStdString() << "\"";
    return std::nullopt;
  }
  if (script_.front().kind != kind) {
    ADD_FAILURE() << "a " << KindName(kind) << " (\"" << what.toStdString()
                  << "\") came where the script expects a " << KindName(script_.front().kind);
    return std::nullopt;
  }
  // Copied before the pop, which destroys the front element.
  Scripted answer = script_.front();
  script_.pop_front();
  return answer;
}

void ScriptedPrompter::ShowMessage(const QString& text) {
  shown_.push_back({Kind::Message, text, {}});
  // The result is dropped; the call is made to check the order and use up the entry.
  Take(Kind::Message, text);
}

bool ScriptedPrompter::Confirm(const QString& text) {
  shown_.push_back({Kind::Confirm, text, {}});
  const auto answer = Take(Kind::Confirm, text);
  return answer && answer->ok;
}

Prompter::Answer ScriptedPrompter::AskYesNoCancel(const QString& text) {
  shown_.push_back({Kind::YesNoCancel, text, {}});
  const auto answer = Take(Kind::YesNoCancel, text);
  return answer ? answer->answer : Answer::Cancel;
}

QString ScriptedPrompter::GetOpenFileName(const FileRequest& request) {
  shown_.push_back({Kind::OpenFile, request.title, request});
  // A file dialog has no question, so its title identifies it in a failure.
  const auto answer = Take(Kind::OpenFile, request.title);
  return answer ? answer->path : QString();
}

QString ScriptedPrompter::GetSaveFileName(const FileRequest& request) {
  shown_.push_back({Kind::SaveFile, request.title, request});
  const auto answer = Take(Kind::SaveFile, request.title);
  return answer ? answer->path : QString();
}

std::optional<RgbColor> ScriptedPrompter::ChooseColor() {
  shown_.push_back({Kind::Color, QString(), {}});
  const auto answer = Take(Kind::Color, QStringLiteral("colour"));
  return answer ? answer->colour : std::nullopt;
}

bool ScriptedPrompter::SetUpPrinter(QPrinter& printer) {
  shown_.push_back({Kind::Printer, QString(), {}});
  const auto answer = Take(Kind::Printer, QStringLiteral("print"));
  // Returns before the printer is touched, so a cancelled dialog leaves its setup as it was.
  if (!answer || answer->path.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(answer->path);
  return true;
}

// Recorded without calling Take: opening an address asks nothing, so it neither needs nor uses up
// an answer.
void ScriptedPrompter::OpenUrl(const QString& url) { shown_.push_back({Kind::Url, url, {}}); }
