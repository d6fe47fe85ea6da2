#pragma once

// What the text box's files share about lines and positions: the margin,
// the length past which a line is measured in chunks, and stepping over
// surrogate pairs.

#include "analysis/text_range.h"

#include <QString>
#include <QTextLayout>

#include <algorithm>
#include <climits>

namespace vorlind::textbox::lines {

// Space between the frame and the text, as in other text boxes.
inline constexpr int Margin = 4;

// Lines up to this long are laid out whole. Longer ones are measured a
// character at a time, their x kept at the start of every chunk of at most
// LongLine characters, and only the part in view is laid out: shaping
// megabytes of one line takes seconds.
inline constexpr qsizetype LongLine = 4096;

// A range of the text as the box's positions, and back.
[[nodiscard]] inline qsizetype startOf(const TextRange& range) noexcept
{
    return static_cast<qsizetype>(range.begin);
}

[[nodiscard]] inline qsizetype endOf(const TextRange& range) noexcept
{
    return static_cast<qsizetype>(range.end);
}

[[nodiscard]] inline TextRange rangeOf(qsizetype from, qsizetype to) noexcept
{
    return {static_cast<std::size_t>(from), static_cast<std::size_t>(to)};
}

[[nodiscard]] inline int clampToInt(qsizetype value) noexcept
{
    return static_cast<int>(std::clamp<qsizetype>(value, 0, INT_MAX));
}

// The next and previous cursor positions, a surrogate pair being one step.
[[nodiscard]] inline qsizetype nextPosition(QStringView text, qsizetype position) noexcept
{
    if (position >= text.size())
        return text.size();
    ++position;
    if (position < text.size() && text[position - 1].isHighSurrogate() && text[position].isLowSurrogate())
        ++position;
    return position;
}

[[nodiscard]] inline qsizetype previousPosition(QStringView text, qsizetype position) noexcept
{
    if (position <= 0)
        return 0;
    --position;
    if (position > 0 && text[position].isLowSurrogate() && text[position - 1].isHighSurrogate())
        --position;
    return position;
}

// One line of text laid out unwrapped, at 0,0: in the direction given, or
// in that of its first strong character, its tabs to the stops given (then
// on at the default distance).
inline void layOut(QTextLayout& layout, Qt::LayoutDirection direction = Qt::LayoutDirectionAuto,
                   const QList<qreal>& tabStops = {})
{
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    option.setTabArray(tabStops);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

} // namespace vorlind::textbox::lines
