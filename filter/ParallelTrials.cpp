#include "ParallelTrials.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define LDFO_NO_THREADS 1
#endif

#ifndef LDFO_NO_THREADS
#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>
#endif

namespace filter {

void ForEachIndex(std::size_t count, const std::function<void(std::size_t)>& work)
{
#ifndef LDFO_NO_THREADS
    const std::size_t cores = std::thread::hardware_concurrency();
    if (cores > 1 && count > 1) {
        std::atomic<std::size_t> next{0};
        const auto worker = [&] {
            for (std::size_t i; (i = next.fetch_add(1)) < count;)
                work(i);
        };
        std::vector<std::thread> threads;
        try {
            for (std::size_t t = 1; t < std::min(cores, count); ++t)
                threads.emplace_back(worker);
        } catch (const std::system_error&) {
            // Fewer threads, or none: the caller's thread takes what is left.
        }
        worker();
        for (auto& thread : threads)
            thread.join();
        return;
    }
#endif
    for (std::size_t i = 0; i < count; ++i)
        work(i);
}

}  // namespace filter
