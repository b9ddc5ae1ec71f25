// calcorin-read-bench FOLDER THREADS: reads every plain file of FOLDER the
// way the threads of a batch run read their case files (each thread in its
// own table of open files and under its own record of credentials, each file
// whole), with THREADS threads taking every THREADS-th file, and prints the
// seconds the reading took (the listing of the folder apart). What no batch
// run that reads the same files can do better than: scripts/bench.sh prints
// it beside the batch's own times.
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frontend/batch_run.h"
#include "frontend/case_file_reading.h"

int main(int argc, char** argv) {
    int threads = 0;
    const std::string_view count = argc == 3 ? argv[2] : "";
    if (argc != 3 || std::from_chars(count.data(), count.data() + count.size(), threads).ptr != count.data() + count.size() ||
        threads < 1 || threads > 1024) {
        std::fprintf(stderr, "usage: calcorin-read-bench FOLDER THREADS (1 to 1024)\n");
        return 2;
    }
    const int folder = ::open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::vector<calcorin::name_block> blocks;
    if (folder < 0 || !calcorin::list_plain_files(folder, 1024, [&](calcorin::name_block&& b) { blocks.push_back(std::move(b)); })) {
        std::fprintf(stderr, "calcorin-read-bench: %s cannot be listed\n", argv[1]);
        return 1;
    }
    std::vector<calcorin::case_input> files;
    for (const calcorin::name_block& block : blocks)
        for (std::size_t k = 0; k < block.size(); ++k) files.push_back({block.name(k), nullptr, folder, nullptr});

    std::vector<std::size_t> unread(static_cast<std::size_t>(threads), 0);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            calcorin::read_files_on_own_tables();
            std::string bytes;
            for (std::size_t k = static_cast<std::size_t>(t); k < files.size(); k += static_cast<std::size_t>(threads))
                if (!calcorin::read_whole_file(files[k], bytes).empty()) ++unread[static_cast<std::size_t>(t)];
        });
    for (std::thread& thread : pool) thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::size_t failed = 0;
    for (const std::size_t n : unread) failed += n;
    std::printf("%.6f\n", seconds);
    if (failed > 0) std::fprintf(stderr, "calcorin-read-bench: %zu of %zu files could not be read\n", failed, files.size());
    ::close(folder);
    return failed > 0 ? 1 : 0;
}
