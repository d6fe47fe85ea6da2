// The SWAR kernel: 64-byte blocks classified eight bytes at a time with
// plain 64-bit arithmetic (SIMD within a register), so it runs on any CPU.
// The starts are tallied into counts packed in a register: one by one where a
// block has few, eight bytes at a time where it is crowded.

// Plain C++ for any CPU: no VORLIND_KERNEL_TARGET.
#include "analysis/scan/block_loop.h"
#include "analysis/scan/scan_kernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace vorlind::detail {

namespace {

// Byte i of the text must be bits 8i to 8i + 7 of a word: little-endian as
// loaded, big-endian after a byte swap, and nothing else.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "a mixed-endian machine needs its own word loads");

// The loops over a block's eight words are unrolled at any optimisation
// level: GCC's -O2 leaves them rolled, and the words then went through
// memory and the shifts took their amounts from a counter. Clang unrolls
// them at -O2 already, and told to, it gave up vectorising the narrowing of
// code units: a third more instructions for UTF-16 (callgrind).
#if defined(__clang__)
#define VORLIND_UNROLL_WORDS
#else
#define VORLIND_UNROLL_WORDS _Pragma("GCC unroll 8")
#endif

inline constexpr std::uint64_t EveryByte = 0x0101010101010101U;
inline constexpr std::uint64_t HighBits = 0x8080808080808080U;
inline constexpr std::uint64_t LowSeven = 0x7f7f7f7f7f7f7f7fU;

// Eight bytes as one word, byte i of the text in bits 8i to 8i + 7.
[[gnu::always_inline]] inline std::uint64_t loadWord(const char* p) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// Four code units narrowed into the low four bytes, a unit above 255 becoming
// 255: a separator, like every byte that is not ASCII.
[[gnu::always_inline]] inline std::uint64_t narrowFour(const char16_t* p) noexcept
{
    // Unit i in bits 16i to 16i + 15: one load where the byte order allows.
    std::uint64_t lanes = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&lanes, p, sizeof lanes);
    } else {
        for (unsigned i = 0; i < 4; ++i)
            lanes |= std::uint64_t{p[i]} << (16 * i);
    }
    constexpr std::uint64_t LowByteOfLane = 0x00ff00ff00ff00ffU;
    const std::uint64_t high = (lanes >> 8) & LowByteOfLane;
    // Bit 8 of a lane is set when its high byte is not zero; spread to 0xff.
    const std::uint64_t over = (high + LowByteOfLane) & 0x0100010001000100U;
    const std::uint64_t low = (lanes & LowByteOfLane) | (over - (over >> 8));
    const std::uint64_t pairs = low | (low >> 8); // bytes 0, 1 and 4, 5 hold the units
    return (pairs & 0xffffU) | ((pairs >> 16) & 0xffff0000U);
}

[[gnu::always_inline]] inline std::uint64_t loadWord(const char16_t* p) noexcept
{
    return narrowFour(p) | (narrowFour(p + 4) << 32);
}

// The high bit of each byte, byte i's in bit i, from a word that holds
// nothing but those high bits. The 64 partial products of the multiplication
// land on distinct bits, so nothing carries into the top byte.
[[gnu::always_inline]] inline std::uint64_t gatherHighBits(std::uint64_t bytes) noexcept
{
    return (bytes * 0x0002040810204081U) >> 56;
}

// Byte-wise comparisons with no carry between bytes: the low seven bits of a
// byte plus a constant below 0x80 stay within the byte, and its high bit then
// says whether the byte reached the bound. Bytes from 0x80 up are cleared, so
// none passes for a digit or a transparent byte, whatever the sign of char.
inline constexpr std::uint64_t FromComma = EveryByte * (0x80 - ',');
inline constexpr std::uint64_t FromOne = EveryByte * (0x80 - '1');
inline constexpr std::uint64_t PastNine = EveryByte * (0x80 - ('9' + 1));

// The two masks of a block, a word at a time; the words stay in `words`, so
// that code units are narrowed once for both masks and the tally.
template <typename Unit>
[[gnu::always_inline]] inline BlockMasks blockMasks(const Unit* p, std::uint64_t (&words)[8]) noexcept
{
    BlockMasks masks{0, 0};
    VORLIND_UNROLL_WORDS
    for (unsigned i = 0; i < 8; ++i) {
        const std::uint64_t word = loadWord(p + 8 * i);
        words[i] = word;
        const std::uint64_t low = word & LowSeven;
        const std::uint64_t fromOne = low + FromOne;
        const std::uint64_t ascii = (word & HighBits) ^ HighBits;
        const std::uint64_t digitBytes = (fromOne ^ (low + PastNine)) & ascii;
        // Of ',' - . / 0, the odd ones, '-' and '/', separate: bit 0 of each
        // byte moved up to bit 7 rules them out.
        const std::uint64_t transparentBytes = ((low + FromComma) ^ fromOne) & ascii & ~(word << 7);
        masks.digits |= gatherHighBits(digitBytes) << (8 * i);
        masks.transparent |= gatherHighBits(transparentBytes) << (8 * i);
    }
    return masks;
}

// For starts packed close together, a tally free of branches: no two starts
// are neighbours, so each pair of bytes holds at most one, and the low
// nibbles of the starts of two pairs (0 where a pair has none) make one
// byte, an index into the counts those two starts add.
//
// 0x0f in byte i for each bit i of a byte of the start mask.
inline constexpr auto lowNibbleOfBits = [] {
    std::array<std::uint64_t, 256> masks{};
    for (std::size_t bits = 0; bits < 256; ++bits) {
        for (unsigned i = 0; i < 8; ++i) {
            if ((bits >> i) & 1U)
                masks[bits] |= std::uint64_t{0x0f} << (8 * i);
        }
    }
    return masks;
}();

// The packed counts of two leading digits, one per nibble (0 for none).
inline constexpr auto twoStartCounts = [] {
    std::array<std::uint64_t, 256> ones{};
    for (std::size_t pair = 0; pair < 256; ++pair) {
        for (const std::size_t nibble : {pair & 15U, pair >> 4}) {
            if (nibble >= 1 && nibble <= 9)
                ones[pair] += packedCountOne['0' + nibble];
        }
    }
    return ones;
}();

// The packed counts of the starts of a block, eight bytes at a time.
[[gnu::always_inline]] inline std::uint64_t tallyDense(const std::uint64_t (&words)[8], std::uint64_t starts) noexcept
{
    std::uint64_t sum = 0;
    VORLIND_UNROLL_WORDS
    for (unsigned i = 0; i < 8; ++i) {
        const std::uint64_t nibbles = words[i] & lowNibbleOfBits[(starts >> (8 * i)) & 0xffU];
        const std::uint64_t inPairs = nibbles | (nibbles >> 8);   // the low byte of each 16 bits
        const std::uint64_t twoPairs = inPairs | (inPairs >> 12); // bytes 0 and 4
        sum += twoStartCounts[twoPairs & 0xffU] + twoStartCounts[(twoPairs >> 32) & 0xffU];
    }
    return sum;
}

// Starts one at a time, for blocks with few.
template <typename Unit>
[[gnu::always_inline]] inline std::uint64_t tallySparse(const Unit* p, std::uint64_t starts) noexcept
{
    std::uint64_t sum = 0;
    for (; starts != 0; starts &= starts - 1)
        sum += packedCountOne[byteOf(unitAt(p, static_cast<unsigned>(std::countr_zero(starts))))];
    return sum;
}

// How many bits are set, without a popcount instruction (the SWAR kernel
// targets the first x86-64).
[[gnu::always_inline]] inline std::uint64_t bitCount(std::uint64_t x) noexcept
{
    x -= (x >> 1) & 0x5555555555555555U;
    x = (x & 0x3333333333333333U) + ((x >> 2) & 0x3333333333333333U);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fU;
    return (x * EveryByte) >> 56;
}

// Counts packed 7 bits per digit (see packedCountOne), emptied every three
// blocks: no two starts are neighbours, so a block holds at most 32 of them.
template <typename Unit>
struct SwarSteps : DigitSums {
    static constexpr std::size_t BlocksPerTurn = 1;
    static constexpr std::size_t TurnsPerFlush = 3;
    static_assert(TurnsPerFlush * BlockBytes / 2 < (1U << PackedCountBits));
    // Past this many starts in a block, tallying eight bytes at a time is
    // the faster way.
    static constexpr std::uint64_t DenseStarts = 12;

    // A block is read, narrowed and classified in one pass over its words.
    struct Block {
        const Unit* p;
        std::uint64_t words[8];
        BlockMasks masks;
    };
    using Counters = std::uint64_t;

    [[gnu::always_inline]] Block load(const Unit* p) const noexcept
    {
        Block block;
        block.p = p;
        block.masks = blockMasks(p, block.words);
        return block;
    }

    [[gnu::always_inline]] BlockMasks classify(const Block& block) const noexcept { return block.masks; }

    [[gnu::always_inline]] void tally(const Block& block, std::uint64_t starts, Counters& packed) const noexcept
    {
        // Each block's counts in a value of their own: summed into `packed`
        // directly, GCC kept it in memory, a store and a load per start.
        const std::uint64_t blockCounts =
            bitCount(starts) > DenseStarts ? tallyDense(block.words, starts) : tallySparse(block.p, starts);
        packed += blockCounts;
    }

    [[gnu::always_inline]] void flush(Counters packed, Sums& sums) const noexcept { addPackedCounts(packed, sums); }
};

} // namespace

KernelScans swarScans() noexcept
{
    return {scanBlocks<SwarSteps, char>, scanBlocks<SwarSteps, char16_t>};
}

} // namespace vorlind::detail
