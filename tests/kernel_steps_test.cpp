// The block loop's contract rejects a kernel's steps that miss one: checked
// at compile time, so this file failing to build is the test failing.

#include "analysis/scan/kernel_steps.h"

#include <cstddef>
#include <cstdint>

namespace {

using vorlind::DigitArray;
using vorlind::detail::BlockMasks;
using vorlind::detail::KernelSteps;

enum class Missing { Nothing, Load, Classify, Tally, Flush, AddTo };

// Steps for bytes, the simplest that do what the loop asks, without one.
template <Missing Step, std::size_t Blocks = 1>
struct StepsWithout {
    static constexpr std::size_t BlocksPerTurn = Blocks;
    static constexpr std::size_t TurnsPerFlush = 1;
    using Block = const char*;
    using Counters = std::uint64_t;
    using Sums = std::uint64_t;

    Block load(const char* p) const noexcept requires(Step != Missing::Load) { return p; }
    BlockMasks classify(Block) const noexcept requires(Step != Missing::Classify) { return {0, 0}; }
    void tally(Block, std::uint64_t, Counters&) const noexcept requires(Step != Missing::Tally) {}
    void flush(const Counters&, Sums&) const noexcept requires(Step != Missing::Flush) {}
    void addTo(const Sums&, DigitArray<std::int64_t>&) const noexcept requires(Step != Missing::AddTo) {}
};

static_assert(KernelSteps<StepsWithout<Missing::Nothing>, char>);
static_assert(!KernelSteps<StepsWithout<Missing::Load>, char>);
static_assert(!KernelSteps<StepsWithout<Missing::Classify>, char>);
static_assert(!KernelSteps<StepsWithout<Missing::Tally>, char>);
static_assert(!KernelSteps<StepsWithout<Missing::Flush>, char>);
static_assert(!KernelSteps<StepsWithout<Missing::AddTo>, char>);
// Steps for bytes can't load code units, and a turn takes a block at least.
static_assert(!KernelSteps<StepsWithout<Missing::Nothing>, char16_t>);
static_assert(!KernelSteps<StepsWithout<Missing::Nothing, 0>, char>);

} // namespace
