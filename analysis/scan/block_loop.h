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
// (kernel_steps.h holds this as a concept, checked below.)
//
// Each kernel's file defines VORLIND_KERNEL_TARGET, its instructions as a
// target string ("avx2,bmi,..."; left undefined for plain C++), and then
// includes this header. The loop must be compiled for the kernel's
// instructions so that their steps inline into it, and a target can't come
// from a template argument. So the loop lives in an unnamed namespace, in a
// target region of its own (kernel_target.h): each kernel's file has its own
// copy, built for its own instructions.

#pragma once

#include "analysis/digit_array.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_steps.h"
#include "analysis/scan/kernel_target.h"
#include "analysis/scan/plain_scan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#ifdef VORLIND_KERNEL_TARGET
VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)
#endif

namespace vorlind::detail {

namespace {

[[gnu::always_inline]] inline std::uint64_t startMaskOf(BlockMasks masks, std::uint64_t& open) noexcept
{
    return startMask(masks.digits, masks.transparent, open);
}

// Sums for kernels whose counters empty straight into counts by digit.
struct DigitSums {
    using Sums = DigitArray<std::int64_t>;

    [[gnu::always_inline]] void addTo(const Sums& sums, DigitArray<std::int64_t>& counts) const noexcept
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
//
// The turn is written out block by block (a fold over the block indices),
// not as loops over them: GCC unrolls such short loops at -O3 but not at a
// distribution's -O2, and then kept the blocks and their start masks in
// memory, indexed at run time, a store and a load for each: the GFNI kernel
// ran at about 0.6x its -O3 speed, the AVX-512 BW one at 0.8x (in cache,
// alternated runs on one CPU). Written out, every block and mask has a
// register of its own at any optimisation level.
template <typename Steps, typename Unit, std::size_t... B>
[[gnu::always_inline]] inline void scanTurn(const Steps& steps, const Unit* p, std::uint64_t& open,
                                            typename Steps::Counters& counters, std::index_sequence<B...>) noexcept
{
    (prefetchBlockAhead(p + B * BlockBytes), ...);
    const typename Steps::Block blocks[] = {steps.load(p + B * BlockBytes)...};
    // A braced list is evaluated in order: block 0's start mask first.
    const std::uint64_t starts[] = {startMaskOf(steps.classify(blocks[B]), open)...};
    (steps.tally(blocks[B], starts[B], counters), ...);
}

// Same contract as scanPlain.
template <template <typename> class StepsOf, typename Unit>
void scanBlocks(const Unit* begin, const Unit* end, DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    using Steps = StepsOf<Unit>;
    static_assert(KernelSteps<Steps, Unit>, "a kernel's steps must supply what the block loop takes (kernel_steps.h)");
    constexpr std::size_t turnUnits = Steps::BlocksPerTurn * BlockBytes;
    const Steps steps{};
    begin = scanToBlockBoundary(begin, end, counts, insideNumber);
    typename Steps::Sums sums{};
    std::uint64_t open = openBefore(insideNumber);
    const Unit* p = begin;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        typename Steps::Counters counters{};
        const std::size_t turns = std::min(Steps::TurnsPerFlush, static_cast<std::size_t>(end - p) / turnUnits);
        for (std::size_t t = 0; t < turns; ++t, p += turnUnits)
            scanTurn(steps, p, open, counters, std::make_index_sequence<Steps::BlocksPerTurn>{});
        if constexpr (Steps::BlocksPerTurn > 1) {
            if (turns == 0) { // fewer whole blocks left than a turn takes
                for (; static_cast<std::size_t>(end - p) >= BlockBytes; p += BlockBytes)
                    scanTurn(steps, p, open, counters, std::make_index_sequence<1>{});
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

#ifdef VORLIND_KERNEL_TARGET
VORLIND_TARGET_END
#endif
