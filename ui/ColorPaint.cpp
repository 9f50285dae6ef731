/*
 * Converts between puzzle colours and Qt's, looks up palette colours and fills cells, with a hatch
 * for the value that has no colour.
 */
#include "ui/ColorPaint.h"

#include <QApplication>
#include <QBrush>
#include <QPainter>
#include <QPalette>

QColor ToQColor(RgbColor value) { return QColor(RedOf(value), GreenOf(value), BlueOf(value)); }

RgbColor ToTColor(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  // Alpha is lost here.
  return MakeColor(static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
                   static_cast<std::uint8_t>(rgb.blue()));
}

QColor WindowBackgroundColor() { return QApplication::palette().color(QPalette::Base); }

QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }

void FillWithColorValue(QPainter& painter, const QRect& rect, RgbColor value) {
  if (value != kNoColor) {
    painter.fillRect(rect, ToQColor(value));
    return;
  }
  // The pattern brush paints only its lines, so the white must be laid first.
  painter.fillRect(rect, Qt::white);
  // Saving keeps the moved brush origin from reaching the caller's later drawing.
  painter.save();
  // Anchor the hatch to the cell so every empty entry looks the same.
  painter.setBrushOrigin(rect.topLeft());
  painter.fillRect(rect, QBrush(ToQColor(kSilver), Qt::BDiagPattern));
  painter.restore();
}
