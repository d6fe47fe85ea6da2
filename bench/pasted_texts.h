#pragma once

// The big pastes that the text box's benchmarks type into, made the same way
// for the model's benchmark and the widget's.

#include <QString>

#include <cstddef>
#include <iterator>

namespace vorlind::bench {

// Short lines of numbers, about 13 characters each, as a pasted column is.
inline QString shortLines(qsizetype chars)
{
    static constexpr const char16_t* Lines[] = {u"1234.56 7890\n", u"31,415 9265 35\n", u"89 79.3 2384\n",
                                                u"0.000626 43\n"};
    QString text(chars, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype at = 0;
    for (std::size_t line = 0; at < chars; ++line) {
        for (const char16_t* c = Lines[line % std::size(Lines)]; *c != 0 && at < chars; ++c)
            out[at++] = QChar(*c);
    }
    return text;
}

// One line of numbers with no line feed at all.
inline QString oneLine(qsizetype chars)
{
    QString text(chars, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype at = 0; at < chars; ++at)
        out[at] = QChar(at % 7 == 6 ? u' ' : static_cast<char16_t>(u'0' + at % 10));
    return text;
}

// A table of tab-separated cells (a package, its version, its size, a
// note), 50 characters a line, as a listing pasted from a terminal is.
inline QString tableLines(qsizetype chars)
{
    static constexpr const char16_t* Lines[] = {u"libexample-dev\t2.36-9+deb12u4\t12876\tdevelopment\n",
                                                u"python3-numbers\t3.11.2-6\t443\tscientific tools\n",
                                                u"fonts-sample\t2.37-2\t2912\tfonts for all scripts\n"};
    QString text(chars, Qt::Uninitialized);
    QChar* out = text.data();
    qsizetype at = 0;
    for (std::size_t line = 0; at < chars; ++line) {
        for (const char16_t* c = Lines[line % std::size(Lines)]; *c != 0 && at < chars; ++c)
            out[at++] = QChar(*c);
    }
    return text;
}

} // namespace vorlind::bench
