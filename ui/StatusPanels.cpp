/*
 * Lays panels side by side from their widths and paints each with a frame around its text or
 * around what the draw callback puts there. PanelFrame gives the geometry that painting, repaint
 * requests and PanelRect share. A change of text or of the owner-drawn flag adds the frame to
 * changed_ and schedules an update; RepaintChangedPanels paints that region without waiting, and
 * paintEvent takes out what it covers.
 */
#include "ui/StatusPanels.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>

namespace {
constexpr int kPanelGap = 2;  // between two panels' frames
}

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
  // The panels' widths were laid out for a small dialog font; "Текущий цвет:"
  // must fit its 85 pixels.
  QFont small = font();
  // Sized in pixels like the panel widths; the stretch narrows the letters to 85 percent.
  small.setPixelSize(11);
  small.setStretch(85);
  setFont(small);
}

void StatusPanels::SetPanelWidths(const std::vector<int>& widths) {
  // Panels that remain keep their text and owner-drawn flag; added ones start empty.
  panels_.resize(widths.size());
  for (size_t i = 0; i < widths.size(); ++i) panels_[i].width = widths[i];
  update();
}

void StatusPanels::FitPanelTo(int panel, const QString& widestText) {
  if (panel < 0 || panel >= PanelCount()) return;
  // The frame takes a pixel each side, the text starts 2 pixels in and keeps
  // 2 clear at its end, and the gap to the next panel is part of the width.
  const int needed = QFontMetrics(font()).horizontalAdvance(widestText) + 2 + 2 + 2 + kPanelGap;
  // Panels only grow here: a text 90 pixels wide needs 98, so a panel of 100 stays as it is.
  if (needed <= panels_[panel].width) return;
  panels_[panel].width = needed;
  update();
}

QString StatusPanels::PanelText(int panel) const {
  return panel >= 0 && panel < PanelCount() ? panels_[panel].text : QString();
}

void StatusPanels::SetPanelText(int panel, const QString& text) {
  if (panel < 0 || panel >= PanelCount() || panels_[panel].text == text) return;
  panels_[panel].text = text;
  changed_ += PanelFrame(panel);
  update(PanelFrame(panel));
}

void StatusPanels::RepaintChangedPanels() {
  if (!changed_.isEmpty()) repaint(changed_);
}

void StatusPanels::SetOwnerDrawn(int panel, bool ownerDrawn) {
  if (panel < 0 || panel >= PanelCount()) return;
  panels_[panel].ownerDrawn = ownerDrawn;
  changed_ += PanelFrame(panel);
  update(PanelFrame(panel));
}

// Needs a valid index, which its callers check. With widths 50, 60 and 70 in a bar 300 wide, the
// last panel starts at 110 and takes the remaining 190, so its frame is 188 wide after the gap.
QRect StatusPanels::PanelFrame(int panel) const {
  int left = 0;
  for (int i = 0; i < panel; ++i) left += panels_[i].width;
  const bool last = panel == PanelCount() - 1;
  const int width =
      last ? std::max(panels_[panel].width, this->width() - left) : panels_[panel].width;
  return QRect(left, 2, width - kPanelGap, height() - 2);
}

QRect StatusPanels::PanelRect(int panel) const {
  if (panel < 0 || panel >= PanelCount()) return QRect();
  return PanelFrame(panel).adjusted(1, 1, -1, -1);
}

void StatusPanels::paintEvent(QPaintEvent* e) {
  // An ordinary update also clears its region here, so a later RepaintChangedPanels does not paint
  // the same panels twice.
  changed_ -= e->region();
  QPainter painter(this);
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  for (int i = 0; i < PanelCount(); ++i) {
    const QRect frame = PanelFrame(i);
    if (!e->region().intersects(frame)) continue;
    // A sunken frame: dark top and left, light bottom and right.
    painter.setPen(shadow);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(light);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    const QRect inside = PanelRect(i);
    if (panels_[i].ownerDrawn) {
      if (drawPanel_) {
        painter.save();
        // The clip keeps the callback off the frame and the other panels; restore then drops the
        // clip and any pen or brush it set.
        painter.setClipRect(inside);
        drawPanel_(painter, i, inside);
        painter.restore();
      }
    } else {
      painter.setPen(palette().color(QPalette::ButtonText));
      painter.drawText(inside.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       panels_[i].text);
    }
  }
}
