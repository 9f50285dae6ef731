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
class TForm7 : public QDialog {
  Q_OBJECT
 public:
  // The intro replays on `mainWindow`; without one the picture does nothing.
  explicit TForm7(TIntroWindow* mainWindow, QWidget* parent = nullptr);

  // Where the intro gets its randomness and sleeps; the real ones by default.
  void SetIntroServices(std::function<TIntroServices()> make) { makeServices_ = std::move(make); }
  // Who opens the links; the desktop by default.
  void SetUrlOpener(TUrlOpener opener) { openUrl_ = std::move(opener); }

  QLabel Image1;
  QLabel Label3;
  QLabel Label4;
  QLabel VersionNumberLabel;
  QLabel Label5;
  QLabel Label6;
  QLabel Label1;
  QLabel Label2;
  QPushButton Button1;

  void FormCreate();
  void Image1Click();
  void Label1Click();
  void Label2Click();
  void Label1MouseEnter();
  void Label1MouseLeave();
  void Button1Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();

  TIntroWindow* mainWindow_;
  std::function<TIntroServices()> makeServices_ = ProductionIntroServices;
  TUrlOpener openUrl_ = DesktopUrlOpener();
};

// The title picture compiled into the program, decoded; null if it cannot be.
QImage AboutPicture();
