#include "textdecoding.h"

#include "questionfiles/windows1252.h"

#include <QStringDecoder>

namespace Exchange {

QString decodeText(QByteArrayView bytes)
{
    static const QByteArrayView Bom("\xEF\xBB\xBF");
    if (bytes.startsWith(Bom))
        bytes = bytes.sliced(Bom.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Windows1252::decode(bytes);
}

} // namespace Exchange
