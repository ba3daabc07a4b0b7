#pragma once

#include <QByteArrayView>
#include <QString>

namespace Exchange {

// The text of a file: UTF-8 (a byte order mark is allowed and dropped), or Windows-1252 when
// the bytes are not valid UTF-8, as spreadsheets and older editors save.
QString decodeText(QByteArrayView bytes);

} // namespace Exchange
