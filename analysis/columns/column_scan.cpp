#include "analysis/columns/column_scan.h"

#include "analysis/scan/scan_kernels.h"

#include <string_view>

namespace vorlind {

namespace {

// A first cell longer than this is kept only to here: it names a column.
constexpr std::size_t LongestFirstCell = 256;

// Which loop takes the text past its first line. The blocks want AVX2,
// which every kernel from AVX2 up has, and the AVX-512 blocks want VBMI2 and
// VPOPCNTDQ besides; a kernel forced to SWAR or SSE2 (VORLIND_SCAN_KERNEL)
// takes the plain loop here too, and one forced to AVX2 the AVX2 blocks, so
// the tests reach each of them.
enum class ColumnLoop { Plain, Avx2, Avx512 };

[[nodiscard]] ColumnLoop loopHere() noexcept
{
    static const ColumnLoop loop = [] {
        const std::string_view name = detail::activeScanKernel().name;
        if (name == "swar" || name == "sse2")
            return ColumnLoop::Plain;
        if (name != "avx2" && detail::columnsAvx512RunHere())
            return ColumnLoop::Avx512;
        return ColumnLoop::Avx2;
    }();
    return loop;
}

} // namespace

void ColumnScan::feed(std::string_view bytes)
{
    feedUnits(bytes.data(), bytes.data() + bytes.size());
}

void ColumnScan::feed(std::u16string_view units)
{
    feedUnits(units.data(), units.data() + units.size());
}

template <typename Unit>
void ColumnScan::feedUnits(const Unit* begin, const Unit* end)
{
    fedText_ = fedText_ || begin != end;
    if (onFirstLine_) {
        const Unit* const rest = takeFirstLine(begin, end);
        detail::scanColumnsPlain(begin, rest, state_);
        begin = rest;
    }
    switch (loopHere()) {
    case ColumnLoop::Avx512:
        detail::scanColumnsAvx512(begin, end, state_);
        break;
    case ColumnLoop::Avx2:
        detail::scanColumnsAvx2(begin, end, state_);
        break;
    case ColumnLoop::Plain:
        detail::scanColumnsPlain(begin, end, state_);
        break;
    }
}

template <typename Unit>
const Unit* ColumnScan::takeFirstLine(const Unit* begin, const Unit* end)
{
    for (const Unit* p = begin; p != end; ++p) {
        const auto unit = static_cast<std::make_unsigned_t<Unit>>(*p);
        if (unit == '\n') {
            onFirstLine_ = false;
            return p + 1;
        }
        if (unit == '\t') {
            firstLine_.emplace_back();
            continue;
        }
        if (unit >= '1' && unit <= '9')
            firstLine_.back().holdsDigit = true;
        if constexpr (sizeof(Unit) == 1) {
            if (firstLine_.back().text.size() < LongestFirstCell)
                firstLine_.back().text.push_back(static_cast<char>(unit));
        } else if (unit >= 0xdc00 && unit < 0xe000 && highSurrogate_ != 0) {
            appendToFirstCell(0x10000 + ((char32_t{highSurrogate_} - 0xd800) << 10) + (unit - 0xdc00U));
            highSurrogate_ = 0;
        } else {
            if (highSurrogate_ != 0)
                appendToFirstCell(0xfffd); // a high half with no low half after it
            highSurrogate_ = 0;
            if (unit >= 0xd800 && unit < 0xdc00)
                highSurrogate_ = unit;
            else
                appendToFirstCell(unit);
        }
    }
    return end;
}

void ColumnScan::appendToFirstCell(char32_t code)
{
    std::string& text = firstLine_.back().text;
    if (text.size() >= LongestFirstCell)
        return;
    if (code >= 0xd800 && code < 0xe000)
        code = 0xfffd; // a lone half of a pair
    const auto byte = [](char32_t value) { return static_cast<char>(static_cast<unsigned char>(value)); };
    if (code < 0x80) {
        text.push_back(byte(code));
    } else if (code < 0x800) {
        text.push_back(byte(0xc0 | (code >> 6)));
        text.push_back(byte(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
        text.push_back(byte(0xe0 | (code >> 12)));
        text.push_back(byte(0x80 | ((code >> 6) & 0x3f)));
        text.push_back(byte(0x80 | (code & 0x3f)));
    } else {
        text.push_back(byte(0xf0 | (code >> 18)));
        text.push_back(byte(0x80 | ((code >> 12) & 0x3f)));
        text.push_back(byte(0x80 | ((code >> 6) & 0x3f)));
        text.push_back(byte(0x80 | (code & 0x3f)));
    }
}

void ColumnScan::endText() noexcept
{
    state_.column = 0;
    state_.insideNumber = false;
    onFirstLine_ = onFirstLine_ && !fedText_; // the first text may still be to come
    highSurrogate_ = 0;
}

LeadingDigitTally ColumnScan::tally(std::size_t column) const noexcept
{
    LeadingDigitTally tally;
    if (column >= state_.rows.size())
        return tally;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        tally.counts[d] = state_.rows[column][static_cast<std::size_t>(d)];
        tally.total += tally.counts[d];
    }
    return tally;
}

ColumnScan::FirstCell ColumnScan::firstLineCell(std::size_t column) const
{
    return column < firstLine_.size() ? firstLine_[column] : FirstCell{};
}

} // namespace vorlind
