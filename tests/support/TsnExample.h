#pragma once
#include <QByteArray>

// 2 x 2, one clue row and column, every clue 1 in black, solved diagonal.
inline const QByteArray kTsn2x2 = QByteArray::fromHex(
    "0202010102"
    "ffffff00"
    "00000000"
    "0101"
    "0101"
    "0101"
    "0101"
    "01000001");
