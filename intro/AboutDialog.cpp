/*
 * Shows the program's version, authors and links in a small fixed-size dialog whose picture
 * replays the intro. Construction runs in a fixed order: font and size, then control placement,
 * centring, and last the version text and picture, which rely on the labels being placed.
 * Afterwards eventFilter is the single entry for mouse input on the picture and the links, while
 * the OK button uses an ordinary signal. The intro services and the link opener are held as
 * replaceable functions, so the handlers do not depend on the real ones.
 */
#include "intro/AboutDialog.h"

#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>

#include "intro/IntroAnimation.h"
#include "intro/JpegDecode.h"
#include "intro/VersionText.h"

// Resources of a static library are only linked in when something refers to
// them; this must sit outside any namespace.
static void InitIntroResources() { Q_INIT_RESOURCE(intro); }

// The resources are registered before the path is opened, since ":/" paths resolve only to
// registered data. If opening fails, the null image leaves the picture label empty.
QImage AboutPicture() {
  InitIntroResources();
  QFile file(QStringLiteral(":/intro/title.jpg"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

namespace {

const QString kMailAddress = QStringLiteral("orvel@example.org");
const QString kWebAddress = QStringLiteral("www.orvel.example.org");

// Changes copies of the label's own font and palette, so its size and other colours stay as they
// were. The caller has to size the label again afterwards.
void MakeLink(QLabel& label) {
  QFont font = label.font();
  font.setUnderline(true);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
  label.setPalette(palette);
}

}  // namespace

// Each control has the dialog as its parent but is owned as a member. Its destructor runs before
// that of the QWidget base and takes it off the child list, so it is not deleted twice.
AboutDialog::AboutDialog(IntroWindow* mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      titlePicture(this),
      nameLabel(QStringLiteral("Тесселлон"), this),
      versionLabel(QStringLiteral("Версия"), this),
      versionNumberLabel(QStringLiteral("0.0.0 (билд 0)"), this),
      authorsLabel(QStringLiteral("Авторы: Антон Орлов,"), this),
      secondAuthorLabel(QStringLiteral("Вера Велина"), this),
      mailLink(kMailAddress, this),
      webLink(kWebAddress, this),
      okButton(QStringLiteral("ОК"), this),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("AboutDialog"));
  setWindowTitle(QStringLiteral("О программе"));
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  setFixedSize(406, 251);
  PlaceControls();
  // Half the box is subtracted because move() takes the top left corner. The screen's geometry
  // includes its offset on the desktop, so this also centres the box on a second monitor.
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  ShowVersionAndPicture();
}

void AboutDialog::PlaceControls() {
  const std::pair<QWidget*, const char*> names[] = {
      {&titlePicture, "titlePicture"}, {&nameLabel, "nameLabel"},
      {&versionLabel, "versionLabel"}, {&versionNumberLabel, "versionNumberLabel"},
      {&authorsLabel, "authorsLabel"}, {&secondAuthorLabel, "secondAuthorLabel"},
      {&mailLink, "mailLink"},         {&webLink, "webLink"},
      {&okButton, "okButton"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));

  titlePicture.setGeometry(8, 8, 209, 185);
  // The pixmap is not scaled, so one of another size is pinned to the top left corner.
  titlePicture.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  titlePicture.setToolTip(QStringLiteral("Кликните для просмотра Интро"));
  titlePicture.installEventFilter(this);

  // Labels size themselves to their text.
  const std::pair<QLabel*, QPoint> labels[] = {
      {&nameLabel, {232, 8}},     {&versionLabel, {232, 24}},      {&versionNumberLabel, {272, 24}},
      {&authorsLabel, {232, 48}}, {&secondAuthorLabel, {279, 64}}, {&mailLink, {232, 80}},
      {&webLink, {232, 96}}};
  for (const auto& [label, place] : labels) {
    label->move(place);
    label->adjustSize();
  }
  MakeLink(mailLink);
  MakeLink(webLink);
  for (QLabel* link : {&mailLink, &webLink}) {
    link->adjustSize();
    link->installEventFilter(this);
  }

  okButton.setGeometry(168, 216, 75, 25);
  okButton.setDefault(true);
  connect(&okButton, &QPushButton::clicked, this, &AboutDialog::CloseBox);
}

void AboutDialog::ShowVersionAndPicture() {
  versionNumberLabel.setText(BuiltVersionText());
  versionNumberLabel.adjustSize();
  // Wide fonts must not run "Версия" into the number.
  const int clear = versionLabel.geometry().right() + 5;
  // Only ever moves the number to the right: if "Версия" ends at x = 280, clear is 285 and the
  // number goes there, but if it ends at 260, clear is 265 and 272 is kept.
  if (versionNumberLabel.x() < clear) versionNumberLabel.move(clear, versionNumberLabel.y());
  titlePicture.setPixmap(QPixmap::fromImage(AboutPicture()));
}

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool isLink = watched == &mailLink || watched == &webLink;
  switch (event->type()) {
    case QEvent::Enter:
      // The cursor is set on the dialog, and the links show it because they have none of their
      // own. The matching Leave must therefore reset it, or the hand would stay over the whole
      // box.
      if (isLink) ShowLinkCursor();
      break;
    case QEvent::Leave:
      if (isLink) ShowNormalCursor();
      break;
    case QEvent::MouseButtonRelease: {
      // A click is a left-button release over the control it was pressed on.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      if (mouse->button() != Qt::LeftButton ||
          !widget->rect().contains(mouse->position().toPoint()))
        break;
      if (watched == &titlePicture) ReplayIntro();
      if (watched == &mailLink) OpenMail();
      if (watched == &webLink) OpenWebsite();
      // Consumes the release, so the label does not handle it too. Releases that fail the test
      // above go on to the base class.
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void AboutDialog::ReplayIntro() {
  if (!mainWindow_) return;
  // QWidget's own visibility: QDialog's would also end a running exec().
  QWidget::setVisible(false);
  // This call blocks while the intro plays and restores the main window, so the next line cannot
  // show the box too early.
  RunIntro(*mainWindow_, makeServices_());
  QWidget::setVisible(true);
}

void AboutDialog::OpenMail() { openUrl_(QStringLiteral("mailto: ") + mailLink.text()); }

void AboutDialog::OpenWebsite() { openUrl_(webLink.text()); }

void AboutDialog::ShowLinkCursor() { setCursor(Qt::PointingHandCursor); }

void AboutDialog::ShowNormalCursor() { unsetCursor(); }

// Hides the box and makes a running exec() return Accepted.
void AboutDialog::CloseBox() { accept(); }
