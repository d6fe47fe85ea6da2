// The text box's model against the plain reference in tests/reference/, over
// the edits the input spells out (see tests/text_model_differential.h). The
// first byte picks how many lines a block of the line index holds, so block
// edges fall under short texts too. On a difference it says which edit and
// what differed, and aborts.

#include "tests/text_model_differential.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype blockLines = 2 + data[0] % 8;
    const std::string differs = vorlind::modelcheck::runEdits(data + 1, size - 1, blockLines);
    if (!differs.empty()) {
        std::fprintf(stderr, "TextModel and the reference differ at %s\n", differs.c_str());
        std::abort();
    }
    return 0;
}
