#pragma once
#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "ui/Prompter.h"

// A Prompter for tests. Every prompt is recorded; each box takes the next
// scripted answer. A box without a scripted answer of its kind fails the
// test (and gets the answer a user closing it would give), as does an answer
// left unused when the prompter goes away.
class ScriptedPrompter : public Prompter {
 public:
  enum class Kind { Message, Confirm, YesNoCancel, OpenFile, SaveFile, Color, Url, Printer };
  struct Shown {
    Kind kind;
    QString text;         // message or question; the URL for Url
    FileRequest request;  // for OpenFile and SaveFile
  };

  ScriptedPrompter() = default;
  ScriptedPrompter(const ScriptedPrompter&) = delete;
  ScriptedPrompter& operator=(const ScriptedPrompter&) = delete;
  ~ScriptedPrompter() override;

  // The script, consumed in order.
  ScriptedPrompter& AcceptMessage();
  ScriptedPrompter& AnswerConfirm(bool ok);
  ScriptedPrompter& AnswerYesNoCancel(Answer answer);
  ScriptedPrompter& AnswerOpenFile(const QString& path);  // empty = cancelled
  ScriptedPrompter& AnswerSaveFile(const QString& path);  // empty = cancelled
  ScriptedPrompter& AnswerColor(std::optional<RgbColor> colour);
  // Prints into a PDF file at path; empty = cancelled.
  ScriptedPrompter& AnswerPrinter(const QString& pdfPath);

  const std::vector<Shown>& History() const { return shown_; }
  // The texts of the messages and questions (of both kinds), in order.
  std::vector<QString> Texts() const;
  size_t PendingAnswers() const { return script_.size(); }

  void ShowMessage(const QString& text) override;
  bool Confirm(const QString& text) override;
  Answer AskYesNoCancel(const QString& text) override;
  QString GetOpenFileName(const FileRequest& request) override;
  QString GetSaveFileName(const FileRequest& request) override;
  std::optional<RgbColor> ChooseColor() override;
  bool SetUpPrinter(QPrinter& printer) override;
  void OpenUrl(const QString& url) override;

 private:
  struct Scripted {
    Kind kind;
    bool ok = false;
    QString path;
    Prompter::Answer answer = Prompter::Answer::Cancel;
    std::optional<RgbColor> colour;
  };
  // The next answer if it is of this kind; otherwise a failure and nothing.
  std::optional<Scripted> Take(Kind kind, const QString& what);

  std::deque<Scripted> script_;
  std::vector<Shown> shown_;
};
