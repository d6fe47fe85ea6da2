#pragma once

// What each instruction set's file supplies to the block loop (block_loop.h),
// as a concept: a kernel whose steps miss one, or take the wrong arguments,
// fails to compile at the loop's static_assert, naming the step.

#include "analysis/digit_array.h"
#include "analysis/scan/block_scan.h"

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace vorlind::detail {

template <typename Steps, typename Unit>
concept KernelSteps =
    // Blocks loaded together in one turn of the loop, and the turns the
    // short-lived counters hold before they must be emptied.
    std::convertible_to<decltype(Steps::BlocksPerTurn), std::size_t> &&
    std::convertible_to<decltype(Steps::TurnsPerFlush), std::size_t> &&
    // A block as the instruction set holds it, the short-lived counters
    // (zeroed by value-initialisation after every flush) and the counters of
    // the whole scan.
    std::copyable<typename Steps::Block> && requires
{
    typename Steps::Counters;
    typename Steps::Sums;
} && requires(const Steps& steps, const Unit* p, const typename Steps::Block& block, std::uint64_t starts,
              typename Steps::Counters& counters, typename Steps::Sums& sums, DigitArray<std::int64_t>& counts)
{
    // The block of 64 units at p.
    {
        steps.load(p)
        } -> std::same_as<typename Steps::Block>;
    // Its digit and transparent masks.
    {
        steps.classify(block)
        } -> std::same_as<BlockMasks>;
    // The leading digits of the numbers that start at the bits of `starts`.
    steps.tally(block, starts, counters);
    steps.flush(counters, sums);
    steps.addTo(sums, counts);
    requires Steps::BlocksPerTurn >= 1 && Steps::TurnsPerFlush >= 1;
};

} // namespace vorlind::detail
