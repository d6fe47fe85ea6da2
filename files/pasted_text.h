#pragma once

#include <QString>

class QMimeData;

namespace vorlind {

// The text of a paste: the bytes another program offers as UTF-8, decoded as
// files are (text_decoding.h), where it offers them so; else the text Qt
// gives. Raw bytes spare the conversion of the text to UTF-16 and back that
// Qt's platform layer would make of a plain "text/plain" request, and the
// decoder widens ASCII runs with vector instructions into a buffer of huge
// pages. Nobody else holds the text handed back, so the text box can take it
// over without a copy.
[[nodiscard]] QString pastedText(const QMimeData* data);

} // namespace vorlind
