/*
 * Answers the prompts with Qt dialogs that run to their end before the call returns; OpenUrl
 * instead hands the address to the desktop. Where an answer is expected, a dismissed dialog comes
 * back as a value the caller can test: an empty string, false, Cancel or nullopt. Both file
 * prompts go through RunFileDialog and differ only in the accept mode.
 */
#include "ui/QtPrompter.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include "ui/AppTitle.h"
#include "ui/ColorPaint.h"

namespace {
QString RunFileDialog(QWidget* parent, const Prompter::FileRequest& request,
                      QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.title.isEmpty() ? AppTitle() : request.title);
  dialog.setAcceptMode(mode);
  // Opening demands one file that exists; saving also takes a name not yet in use.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  if (!request.filters.isEmpty()) dialog.setNameFilters(request.filters);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (!request.initialDir.isEmpty()) dialog.setDirectory(request.initialDir);
  // Comes after setDirectory, so that a bare name is taken within initialDir.
  if (!request.initialName.isEmpty()) dialog.selectFile(request.initialName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  // value(0) gives an empty string for an empty list, the same result as a cancel.
  return dialog.selectedFiles().value(0);
}
}  // namespace

void QtPrompter::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, AppTitle(), text, QMessageBox::Ok, parent_);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
}

bool QtPrompter::Confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Подтверждение"), text,
                  QMessageBox::Ok | QMessageBox::Cancel, parent_);
  // Only the captions change; the buttons are still found by their standard ids.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  // Closing the box counts as Cancel.
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == box.button(QMessageBox::Ok);
}

Prompter::Answer QtPrompter::AskYesNoCancel(const QString& text) {
  QMessageBox box(QMessageBox::Question, AppTitle(), text,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Нет"));
  box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
  box.setDefaultButton(QMessageBox::Yes);
  // Esc or closing the box counts as Cancel, so No comes only from its own button.
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  if (box.clickedButton() == box.button(QMessageBox::Yes)) return Answer::Yes;
  if (box.clickedButton() == box.button(QMessageBox::No)) return Answer::No;
  return Answer::Cancel;
}

QString QtPrompter::GetOpenFileName(const FileRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

QString QtPrompter::GetSaveFileName(const FileRequest& request) {
  return RunFileDialog(parent_, request, QFileDialog::AcceptSave);
}

std::optional<RgbColor> QtPrompter::ChooseColor() {
  const QColor chosen = QColorDialog::getColor(Qt::white, parent_);
  // QColorDialog reports a cancel as an invalid colour, which must be caught before the
  // conversion.
  if (!chosen.isValid()) return std::nullopt;
  return ToTColor(chosen);
}

bool QtPrompter::SetUpPrinter(QPrinter& printer) {
  QPrintDialog dialog(&printer, parent_);
  // The dialog works on the caller's printer, which holds the chosen settings once accepted;
  // nothing is printed here.
  return dialog.exec() == QDialog::Accepted;
}

void QtPrompter::OpenUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }
