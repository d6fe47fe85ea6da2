#pragma once

// Included into every window test file by the build (tests/window/CMakeLists.txt).

#include <QColor>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets GoogleTest print a QString as text when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// And a QStringList as a list of texts, not of 16-bit units.
inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *os << (i == 0 ? "" : ", ");
        PrintTo(texts[i], os);
    }
    *os << '}';
}

// And a colour by its name, "#ff8080", not by its bytes.
inline void PrintTo(const QColor& colour, std::ostream* os)
{
    *os << colour.name(QColor::HexArgb).toStdString();
}
