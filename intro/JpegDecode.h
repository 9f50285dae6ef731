#pragma once
#include <QByteArray>
#include <QImage>

// Decodes JPEG bytes with libjpeg. Returns a null image when the bytes are
// not a JPEG picture libjpeg can read.
QImage DecodeJpeg(const QByteArray& bytes);
