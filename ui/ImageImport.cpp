#include "ui/ImageImport.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
// Decoding stops beyond this many megabytes, for a format whose size is not
// known until it is decoded; the pixel limit at 4 bytes a pixel fits within.
constexpr int kAllocationLimitMb = 256;
static_assert(kMaxImportPixels * 4 <= qint64(kAllocationLimitMb) * 1024 * 1024);

ImportImage Refused(const QString& message) { return {QImage(), message}; }

bool TooLarge(QSize size) { return qint64(size.width()) * size.height() > kMaxImportPixels; }

ImportImage RefusedAsTooLarge(const QString& name, QSize size) {
  return Refused(QStringLiteral("Изображение %1 слишком велико: %2 x %3 точек, "
                                "можно не больше %4 млн точек")
                     .arg(name)
                     .arg(size.width())
                     .arg(size.height())
                     .arg(kMaxImportPixels / 1'000'000));
}
}  // namespace

ImportImage ReadImportImage(const QString& path) {
  const QString name = QFileInfo(path).fileName();
  QImageReader reader(path);
  reader.setAllocationLimit(kAllocationLimitMb);
  // A photo shows the way its camera held it.
  reader.setAutoTransform(true);
  if (!reader.canRead()) {
    if (reader.error() == QImageReader::FileNotFoundError ||
        reader.error() == QImageReader::DeviceError)
      return Refused(QStringLiteral("Не удалось открыть файл ") + name);
    return Refused(QStringLiteral("Формат изображения не распознан: %1. "
                                  "Читаются PNG, JPEG, BMP и GIF")
                       .arg(name));
  }
  const QSize size = reader.size();
  if (size.isValid() && TooLarge(size)) return RefusedAsTooLarge(name, size);
  QImage image;
  if (!reader.read(&image) || image.isNull())
    // A reader that refuses a header too large to decode tells no size, so
    // the message names both causes.
    return Refused(
        QStringLiteral("Изображение %1 не читается: файл повреждён или изображение слишком велико")
            .arg(name));
  // A format that tells its size only when decoded.
  if (TooLarge(image.size())) return RefusedAsTooLarge(name, image.size());
  image.convertTo(QImage::Format_ARGB32);
  if (image.isNull()) return Refused(QStringLiteral("Не хватает памяти для изображения ") + name);
  return {image, QString()};
}

PixelView PixelsOf(const QImage& argb) {
  return {reinterpret_cast<const std::uint32_t*>(argb.constBits()), argb.width(), argb.height(),
          int(argb.bytesPerLine() / 4)};
}
