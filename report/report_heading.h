#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace vorlind {

// What a report analysed, so that a saved or copied report stands on its own
// in working papers: which text, which part of it, when, and by which
// version. FitWording::heading() words it in the window's language or the
// command line's English.
struct ReportHeading {
    // Named in `files` for the command line's standard input.
    static constexpr QStringView StandardInput = u"-";

    // The files read, by name; none for pasted text.
    QStringList files;
    // The column analysed, by its heading or its number; empty when every
    // number in the text was.
    QString column;
    // The lines analysed, first and last, counted from 1; 0 when all of them.
    qint64 firstLine = 0;
    qint64 lastLine = 0;
    // Whether those lines are the selection's.
    bool selection = false;
    QDateTime analysedAt;
    QString version;
};

} // namespace vorlind
