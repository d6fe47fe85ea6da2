#pragma once

#include <QString>

#include <cstdint>

namespace vorlind {

// One bin of a chart: what falls in it against what was expected there. The
// shares are fractions of the whole (0.301, not 30.1).
struct ChartBin {
    QString label; // as written under its bar: "1", "10", "0.5-0.6"
    std::int64_t count = 0;
    double actualShare = 0;
    double expectedShare = 0;
    double expectedCount = 0;
    double z = 0;         // signed: above expected is positive
    bool flagged = false; // stands out from what was expected
    // The owner's own words for the bin, where it has them: its tooltip, and
    // the line assistive tools read. Left empty, the chart words the figures.
    QString toolTip;
    QString spokenLine;

    friend bool operator==(const ChartBin&, const ChartBin&) = default;
};

} // namespace vorlind
