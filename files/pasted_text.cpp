/*
 * Takes a paste's offered UTF-8 bytes in preference to the text Qt converts.
 */
#include "files/pasted_text.h"

#include "files/text_decoding.h"

#include <QMimeData>

namespace vorlind {

QString pastedText(const QMimeData* data)
{
    if (data == nullptr)
        return {};
    static const QString Utf8 = QStringLiteral("text/plain;charset=utf-8");
    if (data->hasFormat(Utf8)) {
        const QByteArray bytes = data->data(Utf8);
        // An empty UTF-8 offer falls through to Qt's text rather than pasting nothing.
        if (!bytes.isEmpty())
            return decodeText(bytes).text;
    }
    return data->text();
}

} // namespace vorlind
