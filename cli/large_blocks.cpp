// The program's few big buffers (the line table, the whole output) each get
// a mapping of their own, aligned to 2 MiB and offered to the kernel for
// transparent huge pages. A run touches about 2 MB of fresh memory; in 4 KiB
// pages that is some 500 page faults, which on a virtual machine cost more
// than the conversion itself. Everything else goes to malloc as usual.
// Linux only, and left out of sanitizer builds, which bring their own
// operator new (see CMakeLists.txt).
#include <sys/mman.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kBig = std::size_t{256} << 10; // smaller blocks go to malloc
// A block starts this far into its mapping; malloc can return such an
// address too, so only the table below says whether a block is ours.
constexpr std::uintptr_t kOffset = 64;

struct Block {
    std::atomic<void*> start{nullptr};
    std::size_t length = 0; // of the whole mapping
};
Block blocks[32]; // a run has a handful alive; when full, malloc takes over

void* mapBig(std::size_t size) {
    if (size > SIZE_MAX - kOffset - 2 * kHugePage) return nullptr;
    const std::size_t length = (size + kOffset + kHugePage - 1) / kHugePage * kHugePage;
    // Map one huge page more and trim both ends to the alignment.
    void* const raw = ::mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto first = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (first + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > first) ::munmap(raw, aligned - first);
    if (const std::uintptr_t tail = first + length + kHugePage - (aligned + length))
        ::munmap(reinterpret_cast<void*>(aligned + length), tail);
    ::madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE); // a hint; may be off
    void* const start = reinterpret_cast<void*>(aligned + kOffset);
    for (Block& block : blocks) {
        void* expected = nullptr;
        if (block.start.compare_exchange_strong(expected, start)) {
            block.length = length;
            return start;
        }
    }
    ::munmap(reinterpret_cast<void*>(aligned), length);
    return nullptr;
}

bool unmapBig(void* p) {
    if ((reinterpret_cast<std::uintptr_t>(p) & (kHugePage - 1)) != kOffset) return false;
    for (Block& block : blocks) {
        if (block.start.load() == p) {
            ::munmap(static_cast<char*>(p) - kOffset, block.length);
            block.start.store(nullptr);
            return true;
        }
    }
    return false;
}

} // namespace

// The other forms (arrays, nothrow) come through these.
void* operator new(std::size_t size) {
    if (size >= kBig)
        if (void* p = mapBig(size)) return p;
    for (;;) {
        if (void* p = std::malloc(size ? size : 1)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* p) noexcept {
    if (p && !unmapBig(p)) std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
