// The block loop, written once for every block kernel: the plain loop up to
// the first 64-byte boundary, then whole blocks of 64 units with the memory
// asked for ahead, counters emptied before they can overflow, and the plain
// loop again for the tail. What differs between instruction sets comes from
// a class template `Steps<Unit>` that supplies:
//
//   BlocksPerTurn   blocks loaded together in one turn of the loop
//   TurnsPerFlush   turns the short-lived counters hold without overflowing
//   Block           a block as the instruction set holds it (registers, words)
//   Counters        the short-lived counters, zeroed after every flush
//   Sums            the counters of the whole scan
//   load(p)         the block of 64 units at p
//   classify(b)     its digit and transparent masks (BlockMasks)
//   tally(b, starts, counters)   the leading digits of the numbers in `starts`
//   flush(counters, sums)
//   addTo(sums, counts)
//
// Each kernel's file defines VORLIND_BLOCK_TARGET, its target attribute, and
// then includes this header. The loop must be compiled for the kernel's
// instructions so that their steps inline into it, and a target attribute
// can't come from a template argument. So the loop lives in an unnamed
// namespace: each kernel's file has its own copy, built for its own target.

#pragma once

#ifndef VORLIND_BLOCK_TARGET
#error "define VORLIND_BLOCK_TARGET (the kernel's target attribute, or nothing) first"
#endif

#include "analysis/digit_array.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/plain_scan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vorlind::detail {

namespace {

// Sums for kernels whose counters empty straight into counts by digit.
struct DigitSums {
    using Sums = DigitArray<std::int64_t>;

    void addTo(const Sums& sums, DigitArray<std::int64_t>& counts) const noexcept
    {
        for (int d = FirstDigit; d <= LastDigit; ++d)
            counts[d] += sums[d];
    }
};

// `Blocks` blocks from p: all of them asked for and loaded first, then the
// start mask of each in turn (it carries from one block to the next in
// `open`), then their tallies. The start masks are the one chain that runs
// from turn to turn, and this order puts them all ahead of the tally work.
// Tallying each block straight after its start mask cost the AVX-512 kernels
// 2-3 % on UTF-16 (AMD EPYC, in cache and over 64 MiB, side by side with
// memchr); the other kernels measured the same either way.
template <std::size_t Blocks, typename Steps, typename Unit>
[[gnu::always_inline]] VORLIND_BLOCK_TARGET inline void
scanTurn(const Steps& steps, const Unit* p, std::uint64_t& open,
         typename Steps::Counters& counters) noexcept
{
    for (std::size_t b = 0; b < Blocks; ++b)
        prefetchBlockAhead(p + b * BlockBytes);
    typename Steps::Block blocks[Blocks];
    for (std::size_t b = 0; b < Blocks; ++b)
        blocks[b] = steps.load(p + b * BlockBytes);
    std::uint64_t starts[Blocks];
    for (std::size_t b = 0; b < Blocks; ++b) {
        const BlockMasks masks = steps.classify(blocks[b]);
        starts[b] = startMask(masks.digits, masks.transparent, open);
    }
    for (std::size_t b = 0; b < Blocks; ++b)
        steps.tally(blocks[b], starts[b], counters);
}

// Same contract as scanPlain.
template <template <typename> class StepsOf, typename Unit>
VORLIND_BLOCK_TARGET void scanBlocks(const Unit* begin, const Unit* end,
                                     DigitArray<std::int64_t>& counts,
                                     bool& insideNumber) noexcept
{
    using Steps = StepsOf<Unit>;
    constexpr std::size_t turnUnits = Steps::BlocksPerTurn * BlockBytes;
    const Steps steps{};
    begin = scanToBlockBoundary(begin, end, counts, insideNumber);
    typename Steps::Sums sums{};
    std::uint64_t open = openBefore(insideNumber);
    const Unit* p = begin;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        typename Steps::Counters counters{};
        const std::size_t turns =
            std::min(Steps::TurnsPerFlush, static_cast<std::size_t>(end - p) / turnUnits);
        for (std::size_t t = 0; t < turns; ++t, p += turnUnits)
            scanTurn<Steps::BlocksPerTurn>(steps, p, open, counters);
        if constexpr (Steps::BlocksPerTurn > 1) {
            if (turns == 0) { // fewer whole blocks left than a turn takes
                for (; static_cast<std::size_t>(end - p) >= BlockBytes; p += BlockBytes)
                    scanTurn<1>(steps, p, open, counters);
            }
        }
        steps.flush(counters, sums);
    }
    steps.addTo(sums, counts);
    insideNumber = runsOn(open);
    scanPlain(p, end, counts, insideNumber);
}

} // namespace

} // namespace vorlind::detail
