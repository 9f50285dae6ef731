#pragma once
#include <QImage>
#include <QString>

#include "model/ImageReduction.h"

// Reading an image for "Импорт рисунка…" through Qt's image readers (PNG,
// JPEG, BMP and GIF among them).

// The most pixels an image may have: its size is read from the header first,
// so a file that claims more is refused before anything is decoded.
constexpr qint64 kMaxImportPixels = 40'000'000;

// The image as 32-bit ARGB, or, when it cannot be taken, a null image and
// the message that says why (not found, unknown format, too large, damaged).
// The size is read from the header before decoding wherever the reader tells it.
struct ImportImage {
  QImage image;
  QString error;
};
ImportImage ReadImportImage(const QString& path);

// The pixels of a 32-bit ARGB image, for the reduction to a picture.
PixelView PixelsOf(const QImage& argb);
