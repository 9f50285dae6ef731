#pragma once
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>

#include "intro/IntroServices.h"
#include "intro/IntroWindow.h"
#include "intro/UrlOpener.h"

// The about box "О программе": title, version, makers, a mail and a web link,
// and the title picture, which replays the intro on the main window when
// clicked.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  // The intro replays on `mainWindow`; without one the picture does nothing.
  explicit AboutDialog(IntroWindow* mainWindow, QWidget* parent = nullptr);

  // Where the intro gets its randomness and sleeps; the real ones by default.
  void SetIntroServices(std::function<IntroServices()> make) { makeServices_ = std::move(make); }
  // Who opens the links; the desktop by default.
  void SetUrlOpener(UrlOpener opener) { openUrl_ = std::move(opener); }

  QLabel titlePicture;
  QLabel nameLabel;
  QLabel versionLabel;
  QLabel versionNumberLabel;
  QLabel authorsLabel;
  QLabel secondAuthorLabel;
  QLabel mailLink;
  QLabel webLink;
  QPushButton okButton;

  void ShowVersionAndPicture();
  void ReplayIntro();
  void OpenMail();
  void OpenWebsite();
  void ShowLinkCursor();
  void ShowNormalCursor();
  void CloseBox();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();

  IntroWindow* mainWindow_;
  std::function<IntroServices()> makeServices_ = ProductionIntroServices;
  UrlOpener openUrl_ = DesktopUrlOpener();
};

// The title picture compiled into the program, decoded; null if it cannot be.
QImage AboutPicture();
