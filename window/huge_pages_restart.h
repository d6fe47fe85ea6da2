#pragma once

namespace vorlind {

// Starts Vorlind once more, in the same process, with glibc's allocator told
// to ask the kernel for huge pages for its big blocks, when the kernel gives
// them only to those who ask. A 200 MB paste is 600 MB of fresh memory (the
// bytes, then their UTF-16 text); in 4 KiB pages that is 150,000 page
// faults, which on a virtual machine cost more than reading and decoding the
// text. Our own big buffers ask for huge pages themselves, but Qt's (the
// clipboard's bytes, its UTF-8 conversion) cannot be reached, and glibc
// reads the setting only as a program starts. Returns when there is nothing
// to gain (not Linux with glibc, huge pages off or always on, the setting
// already given) or when starting again fails; otherwise it does not return.
void restartWithHugePages(char* argv[]);

// Has every thread allocate from the main thread's malloc arena. Left to
// itself glibc gives each thread that allocates an arena of its own, whose
// memory comes 4 KiB a page even when huge pages were asked for: the thread
// that reads a file, and builds the index of its lines as it goes (37 MB for
// 4.7 million lines), took four times as long to fault that memory in as to
// fill it. Call it before any thread starts.
void shareOneMallocArena();

} // namespace vorlind
