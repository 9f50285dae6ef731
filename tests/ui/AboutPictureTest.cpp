/*
 * Checks the decoding of the about box's JPEG picture, first with the real resource bytes and then
 * with broken or foreign ones. Colours are tested against thresholds because JPEG does not keep
 * them exactly.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>

#include "intro/AboutDialog.h"
#include "intro/JpegDecode.h"

namespace {
// Returns an empty array if the resource cannot be opened, so callers assert on the size before
// decoding.
QByteArray PictureBytes() {
  AboutPicture();  // registers the resources
  QFile file(QStringLiteral(":/intro/title.jpg"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(AboutPicture, DecodesTo201x181DarkRedOnBlack) {
  const QByteArray bytes = PictureBytes();
  ASSERT_FALSE(bytes.isEmpty());
  EXPECT_LT(bytes.size(), 4096);
  const QImage image = DecodeJpeg(bytes);
  ASSERT_EQ(image.size(), QSize(201, 181));
  EXPECT_LT(qGray(image.pixel(2, 2)), 8) << "black ground";
  int reddish = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      reddish += qRed(c) > 80 && qGreen(c) < 40 && qBlue(c) < 40;
    }
  EXPECT_GT(reddish, 300) << "the lettering";
}

TEST(AboutPicture, BadBytesGiveNoPictureAndNoCrash) {
  const QByteArray good = PictureBytes();
  // Keeps the damage below meaningful: index 199 exists, and 300 bytes is a shorter cut than half
  // the file.
  ASSERT_GT(good.size(), 600);
  QByteArray scrambledHeader = good;
  // Starts at 2 to keep the JPEG start marker, so the damage lies in the header behind it.
  for (int k = 2; k < 200; ++k) scrambledHeader[k] = char(k * 37);
  QByteArray png;
  QBuffer buffer(&png);
  QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
  for (const QByteArray& bad :
       {QByteArray(), QByteArray("not a picture"), scrambledHeader, png, good.left(300)})
    EXPECT_TRUE(DecodeJpeg(bad).isNull()) << bad.size();
  // Damage after the header decodes what is there and stays whole.
  const QImage cut = DecodeJpeg(good.left(good.size() / 2));
  EXPECT_TRUE(cut.isNull() || cut.size() == QSize(201, 181));
}
