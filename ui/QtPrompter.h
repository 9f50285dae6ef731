#pragma once
#include "ui/Prompter.h"

class QWidget;

// The prompts as the user sees them: message boxes and the standard dialogs,
// modal to the given window.
class QtPrompter : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

  void ShowMessage(const QString& text) override;
  bool Confirm(const QString& text) override;
  Answer AskYesNoCancel(const QString& text) override;
  QString GetOpenFileName(const FileRequest& request) override;
  QString GetSaveFileName(const FileRequest& request) override;
  std::optional<RgbColor> ChooseColor() override;
  bool SetUpPrinter(QPrinter& printer) override;
  void OpenUrl(const QString& url) override;

 private:
  QWidget* parent_;
};
