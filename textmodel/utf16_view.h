#pragma once

#include <QStringView>

#include <cstddef>
#include <string_view>

namespace vorlind {

// A Qt text's UTF-16 code units viewed in place, as the plain C++ analysis
// reads them: no copy, valid while the text lives unchanged.
[[nodiscard]] inline std::u16string_view utf16View(QStringView text) noexcept
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace vorlind
