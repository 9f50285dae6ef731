/*
 * Builds the fixed-size about dialog and turns mouse events on its picture and links into actions.
 * The constructor sets the font and size, places the controls, centres the box and then has
 * FormCreate fill in the version and the picture. The picture and both links send their events
 * through eventFilter, which calls the hover and click handlers. Those handlers replay the intro
 * on the main window or hand a link's text to the opener held in openUrl_.
 */
#include "intro/AboutBox.h"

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

QImage AboutPicture() {
  InitIntroResources();
  QFile file(QStringLiteral(":/intro/title.jpg"));
  // A null image from here becomes a null pixmap in FormCreate, so the box still opens, with an
  // empty picture area.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return DecodeJpeg(file.readAll());
}

namespace {

const QString kMailAddress = QStringLiteral("orvel@example.org");
const QString kWebAddress = QStringLiteral("www.orvel.example.org");

void MakeLink(QLabel& label) {
  QFont font = label.font();
  font.setUnderline(true);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, QColor(0, 128, 0));
  label.setPalette(palette);
}

}  // namespace

// The controls are members as well as children of the dialog. Members are destroyed before the
// QWidget base, so they leave its child list before the base deletes what remains there.
TForm7::TForm7(TIntroWindow* mainWindow, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      Image1(this),
      Label3(QStringLiteral("Тесселлон"), this),
      Label4(QStringLiteral("Версия"), this),
      VersionNumberLabel(QStringLiteral("0.0.0 (билд 0)"), this),
      Label5(QStringLiteral("Авторы: Антон Орлов,"), this),
      Label6(QStringLiteral("Вера Велина"), this),
      Label1(kMailAddress, this),
      Label2(kWebAddress, this),
      Button1(QStringLiteral("ОК"), this),
      mainWindow_(mainWindow) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("О программе"));
  // Set before PlaceControls, because the labels inherit this font and take their size from it.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  setFixedSize(406, 251);
  PlaceControls();
  // Needs the fixed size set above. On a 1920 x 1080 screen at the origin the centres are (959,
  // 539) and (202, 125), which puts the box at (757, 414).
  if (QScreen* screen = this->screen()) move(screen->geometry().center() - rect().center());
  FormCreate();
}

void TForm7::PlaceControls() {
  const std::pair<QWidget*, const char*> names[] = {
      {&Image1, "Image1"}, {&Label3, "Label3"}, {&Label4, "Label4"}, {&VersionNumberLabel, "VersionNumberLabel"},
      {&Label5, "Label5"}, {&Label6, "Label6"}, {&Label1, "Label1"}, {&Label2, "Label2"}, {&Button1, "Button1"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QLatin1String(name));

  Image1.setGeometry(8, 8, 209, 185);
  Image1.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1.setToolTip(QStringLiteral("Кликните для просмотра Интро"));
  Image1.installEventFilter(this);

  // Labels size themselves to their text.
  const std::pair<QLabel*, QPoint> labels[] = {{&Label3, {232, 8}},  {&Label4, {232, 24}}, {&VersionNumberLabel, {272, 24}},
                                               {&Label5, {232, 48}}, {&Label6, {279, 64}}, {&Label1, {232, 80}},
                                               {&Label2, {232, 96}}};
  for (const auto& [label, place] : labels) {
    label->move(place);
    label->adjustSize();
  }
  MakeLink(Label1);
  MakeLink(Label2);
  // Underlining replaced the font after the first sizing, so the links are measured again.
  for (QLabel* link : {&Label1, &Label2}) {
    link->adjustSize();
    link->installEventFilter(this);
  }

  Button1.setGeometry(168, 216, 75, 25);
  Button1.setDefault(true);
  connect(&Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
}

void TForm7::FormCreate() {
  VersionNumberLabel.setText(BuiltVersionText());
  VersionNumberLabel.adjustSize();
  // Wide fonts must not run "Версия" into the number.
  const int clear = Label4.geometry().right() + 5;
  // With "Версия" 45 pixels wide, its right edge is 232 + 45 - 1 = 276 and the number moves from
  // 272 to 281. At 36 pixels or less it stays at 272.
  if (VersionNumberLabel.x() < clear) VersionNumberLabel.move(clear, VersionNumberLabel.y());
  Image1.setPixmap(QPixmap::fromImage(AboutPicture()));
}

bool TForm7::eventFilter(QObject* watched, QEvent* event) {
  const bool isLink = watched == &Label1 || watched == &Label2;
  switch (event->type()) {
    case QEvent::Enter:
      if (isLink) Label1MouseEnter();
      break;
    case QEvent::Leave:
      if (isLink) Label1MouseLeave();
      break;
    case QEvent::MouseButtonRelease: {
      // A click is a left-button release over the control it was pressed on.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // The cast relies on PlaceControls installing this filter on widgets only.
      auto* widget = static_cast<QWidget*>(watched);
      if (mouse->button() != Qt::LeftButton || !widget->rect().contains(mouse->position().toPoint())) break;
      if (watched == &Image1) Image1Click();
      if (watched == &Label1) Label1Click();
      if (watched == &Label2) Label2Click();
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TForm7::Image1Click() {
  if (!mainWindow_) return;
  // QWidget's own visibility: QDialog's would also end a running exec().
  QWidget::setVisible(false);
  // Services are made afresh for each replay. RunIntro blocks until the animation is over, so the
  // box reappears only after the main window has been restored.
  RunIntro(*mainWindow_, makeServices_());
  QWidget::setVisible(true);
}

void TForm7::Label1Click() { openUrl_(QStringLiteral("mailto: ") + Label1.text()); }

void TForm7::Label2Click() { openUrl_(Label2.text()); }

void TForm7::Label1MouseEnter() { setCursor(Qt::PointingHandCursor); }

void TForm7::Label1MouseLeave() { unsetCursor(); }

// Ends a running exec() with Accepted, while the title bar's close button ends it with Rejected.
void TForm7::Button1Click() { accept(); }
