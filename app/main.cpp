#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/AppState.h"
#include "ui/TForm1.h"
#include "ui/TQtPrompter.h"
#include "ui/dialogs/TForm6.h"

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
  // at exit) and made known to the main window, e.g.
  //   auto cellNumbDlg = std::make_unique<TCellNumbDlg>(form1, state, prompter);
  //   form1.CellNumbDlg = cellNumbDlg.get();
  // TCellNumbDlg, TCellSizeDlg, TForm4 and TForm5 go before TForm6 as they
  // arrive, TForm7 and TForm8 after it.
  auto form6 = std::make_unique<TForm6>(state.Settings, &form1);
  form1.Form6 = form6.get();

  form1.show();
  return app.exec();
}
