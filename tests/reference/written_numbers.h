#pragma once

// The literal form of the number rule for the digit tests, kept only as the
// tests' oracle: the numbers of a text as written, and the digits each test
// reads from one, found by looking at every character with no state carried
// but the number being built.

#include <string>
#include <string_view>
#include <vector>

namespace vorlind::reference {

[[nodiscard]] inline bool isRunCharacter(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'.';
}

// Every run of digits, commas and full stops that holds a digit 1-9, less the
// commas and full stops at its ends: the numbers as written, in text order.
template <typename Unit>
[[nodiscard]] std::vector<std::string> writtenNumbers(std::basic_string_view<Unit> text)
{
    std::vector<std::string> numbers;
    std::string run;
    const auto endRun = [&] {
        if (run.find_first_of("123456789") != std::string::npos) {
            const std::size_t begin = run.find_first_not_of(".,");
            const std::size_t last = run.find_last_not_of(".,");
            numbers.push_back(run.substr(begin, last - begin + 1));
        }
        run.clear();
    };
    for (const Unit c : text) {
        const auto unit = static_cast<char16_t>(static_cast<std::make_unsigned_t<Unit>>(c));
        if (isRunCharacter(unit))
            run.push_back(static_cast<char>(unit));
        else
            endRun();
    }
    endRun();
    return numbers;
}

// A number's digits from its leading one on, commas and full stops dropped:
// "1,234.50" gives "123450", "0.0071" gives "71".
[[nodiscard]] inline std::string significantDigits(std::string_view number)
{
    std::string digits;
    for (const char c : number) {
        if (c >= '0' && c <= '9' && (c != '0' || !digits.empty()))
            digits.push_back(c);
    }
    return digits;
}

} // namespace vorlind::reference
