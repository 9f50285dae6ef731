#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "intro/AboutBox.h"
#include "ui/AppState.h"
#include "ui/TForm1.h"
#include "ui/TQtPrompter.h"
#include "ui/dialogs/TCellNumbDlg.h"
#include "ui/dialogs/TCellSizeDlg.h"
#include "ui/dialogs/TForm4.h"
#include "ui/dialogs/TForm5.h"
#include "ui/dialogs/TForm6.h"
#include "ui/dialogs/TForm8.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("Orvel"));
  QApplication::setApplicationName(QStringLiteral("Tessellon"));

  // The interface is Russian, so Qt's own dialogs speak Russian too.
  QTranslator qtTranslator;
  if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTranslator);

  TAppState state;
  TQtPrompter prompter;
  TForm1 form1(state, prompter);
  prompter.SetParentWindow(&form1);

  // The dialogs are created here, once, after the main window and in this
  // order: TCellNumbDlg, TCellSizeDlg, TForm4, TForm5, TForm6, TForm7, TForm8.
  // Each is held by a std::unique_ptr declared after form1 (so it goes first
  // at exit) and made known to the main window.
  auto cellNumbDlg = std::make_unique<TCellNumbDlg>(form1);
  form1.CellNumbDlg = cellNumbDlg.get();
  auto cellSizeDlg = std::make_unique<TCellSizeDlg>(form1);
  form1.CellSizeDlg = cellSizeDlg.get();
  auto form4 = std::make_unique<TForm4>(form1);
  form1.Form4 = form4.get();
  auto form5 = std::make_unique<TForm5>(form1);
  form1.Form5 = form5.get();
  auto form6 = std::make_unique<TForm6>(state.Settings, &form1);
  form1.Form6 = form6.get();
  auto form7 = std::make_unique<TForm7>(&form1, &form1);
  form1.Form7 = form7.get();
  auto form8 = std::make_unique<TForm8>(form1);
  form1.Form8 = form8.get();

  form1.show();
  return app.exec();
}
