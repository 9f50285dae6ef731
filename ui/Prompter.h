#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "model/Colors.h"

class QPrinter;

// Every message box, question, file dialog and colour chooser of the program,
// and the desktop's URL opener, go through this one interface, so that tests
// can answer them from a script and check every text shown.
class Prompter {
 public:
  struct FileRequest {
    QString title;
    QStringList filters;    // e.g. "Головоломки (*.tsn *.TSN)"
    QString defaultSuffix;  // added to a typed name without one, e.g. "tsn"
    QString initialName;    // file name proposed in the dialog
    QString initialDir;     // folder the dialog starts in; empty = its own default
  };

  virtual ~Prompter() = default;

  // A plain message with an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // An OK/Cancel question; true for OK, false for Cancel or a closed box.
  virtual bool Confirm(const QString& text) = 0;
  // A "Да" / "Нет" / "Отмена" question; a closed box is Cancel.
  enum class Answer { Yes, No, Cancel };
  virtual Answer AskYesNoCancel(const QString& text) = 0;
  // The chosen path, or empty when the dialog was cancelled.
  virtual QString GetOpenFileName(const FileRequest& request) = 0;
  virtual QString GetSaveFileName(const FileRequest& request) = 0;
  // The chosen colour, or nothing when the chooser was cancelled.
  virtual std::optional<RgbColor> ChooseColor() = 0;
  // The print dialog for printer; true when the user chose to print (the
  // printer, or a PDF file, then set up), false when cancelled.
  virtual bool SetUpPrinter(QPrinter& printer) = 0;
  // Hands a mail or web address to the desktop.
  virtual void OpenUrl(const QString& url) = 0;
};
