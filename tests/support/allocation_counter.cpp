#include "allocation_counter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRINDLEWAY_SANITIZER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BRINDLEWAY_SANITIZER_ALLOCATOR 1
#endif

#ifdef BRINDLEWAY_SANITIZER_ALLOCATOR
#include <sanitizer/allocator_interface.h>
#endif

namespace {

thread_local bool counting = false;
thread_local long allocations = 0;
thread_local std::size_t largest_block = 0;

void count(std::size_t size) {
    if (!counting) return;
    ++allocations;
    if (size > largest_block) largest_block = size;
}

}  // namespace

void AllocationCounter::start() {
    allocations = 0;
    largest_block = 0;
    counting = true;
}

long AllocationCounter::stop() {
    counting = false;
    return allocations;
}

std::size_t AllocationCounter::largest() { return largest_block; }

#ifdef BRINDLEWAY_SANITIZER_ALLOCATOR

// The sanitizer owns malloc and new; its allocator calls this hook for each block it hands out,
// from any library.
namespace {

void count_allocation(const volatile void*, std::size_t size) { count(size); }
void ignore_free(const volatile void*) {}

// The sanitizer takes the pair only.
const int hooks_installed = __sanitizer_install_malloc_and_free_hooks(count_allocation, ignore_free);

}  // namespace

#else

namespace {

void* counted(std::size_t size) { return std::malloc(size ? size : 1); }  // counted in malloc

void* counted_or_throw(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}

}  // namespace

// The C library's own entry points, under the names glibc gives them.
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* __libc_calloc(std::size_t count, std::size_t size);
extern "C" void* __libc_realloc(void* p, std::size_t size);

// Interposed for the whole program, so that C libraries (the synthesiser) are counted as well.
extern "C" void* malloc(std::size_t size) {
    count(size);
    return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t items, std::size_t size) {
    count(items * size);
    return __libc_calloc(items, size);
}
extern "C" void* realloc(void* p, std::size_t size) {
    count(size);
    return __libc_realloc(p, size);
}

// Replacing the global forms here makes every allocation of a test program that uses the
// counter pass through it.
void* operator new(std::size_t size) { return counted_or_throw(size); }
void* operator new[](std::size_t size) { return counted_or_throw(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return counted(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#endif
