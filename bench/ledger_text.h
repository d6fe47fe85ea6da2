#pragma once

// The synthetic ledger the scan and the digit tests are timed on: lines as a
// report or a spreadsheet column pastes them, dates, amounts with thousands
// separators and decimals (spread over orders of magnitude, as real amounts
// are), negative numbers, percentages, words, tabs. Seeded, so every run
// reads the same text.

#include "bench/append_number.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace vorlind::bench {

inline void appendTwoDigits(std::string& out, int value)
{
    out.push_back(static_cast<char>('0' + value / 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// Lines as a report or a spreadsheet column pastes them: dates, amounts with
// thousands separators and decimals (spread over orders of magnitude, as
// real amounts are), negative numbers, percentages, words, tabs.
inline std::string realisticText(std::size_t size)
{
    static constexpr std::array<std::string_view, 12> words = {"Invoice",      "paid",   "Transfer", "rent",
                                                               "Supplier Ltd", "VAT",    "refund",   "Total",
                                                               "Q3 forecast",  "office", "salaries", "n/a"};
    std::mt19937_64 rng(1998);
    std::uniform_real_distribution<double> magnitude(0.0, std::log(1e7));
    std::uniform_int_distribution<int> percent(0, 9999);
    std::uniform_int_distribution<int> pick(0, 99);
    std::string text;
    text.reserve(size + 256);
    while (text.size() < size) {
        text.append("2024-");
        appendTwoDigits(text, 1 + pick(rng) % 12);
        text.push_back('-');
        appendTwoDigits(text, 1 + pick(rng) % 28);
        text.push_back('\t');
        text.append(words[static_cast<std::size_t>(pick(rng)) % words.size()]);
        text.push_back(' ');
        appendNumber(text, static_cast<std::uint64_t>(1000 + pick(rng) * 37), false);
        text.push_back('\t');
        if (pick(rng) < 20)
            text.push_back('-');
        const auto cents = static_cast<std::uint64_t>(std::exp(magnitude(rng)) * 100);
        appendNumber(text, cents / 100, true);
        text.push_back('.');
        appendTwoDigits(text, static_cast<int>(cents % 100));
        text.push_back('\t');
        const int p = percent(rng);
        appendNumber(text, static_cast<std::uint64_t>(p / 100), false);
        text.push_back('.');
        appendNumber(text, static_cast<std::uint64_t>(p % 100 / 10), false);
        text.append("%\n");
    }
    text.resize(size);
    return text;
}

} // namespace vorlind::bench
