// The cases of a calcorin-batch run: a folder's names as it lists them, the
// order of the names the rows are written in, and the cases handed between
// the listing, the threads and the output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "frontend/batch_run.h"
#include "support/transcript.h"

namespace calcorin {
namespace {

namespace fs = std::filesystem;

// The order the batch wrote its rows in before: the names as strings, sorted
// as std::string compares them, equal names in the order given.
std::vector<std::uint32_t> order_of_strings(const std::vector<std::string>& names) {
    std::vector<std::uint32_t> order(names.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return names[a] < names[b]; });
    return order;
}

std::vector<std::uint32_t> name_order_of(const std::vector<std::string>& names) {
    return name_order(std::vector<std::string_view>(names.begin(), names.end()));
}

TEST(BatchRun, NamesAreOrderedAsStringsCompareThem) {
    // Names alike in their first eight or sixteen bytes and differing after,
    // names that begin others, bytes above 127 (after every plain letter),
    // and the same name twice.
    const std::vector<std::string> names = {
        "case000010", "case000002", "case00001", "case0000100", "case000001", "b", "a", "ab", "aa", "A", "a",
        "abcdefghijklmnopq", "abcdefghijklmnop", "abcdefghijklmnopa", "abcdefghijklmno", "abcdefghijklmnoq",
        "abcdefghijklmnopqrstuvwxyz-2", "abcdefghijklmnopqrstuvwxyz-10", "abcdefgh", "abcdefghi", "abcdefg",
        "\xc3\xa9t\xc3\xa9", "zzz", "\x7f", "0", "case 1", "case_1", "case-1", ""};
    EXPECT_EQ(name_order_of(names), order_of_strings(names));
}

TEST(BatchRun, ManyMadeUpNamesAreOrderedAsStringsCompareThem) {
    // Names of few letters, many of them sharing long beginnings, some the
    // same: every way two names can compare comes up.
    std::mt19937 random(1997);
    std::vector<std::string> names;
    for (int k = 0; k < 5000; ++k) {
        std::string name(random() % 22, 'x');
        for (char& c : name) c = "ab\xe9"[random() % 3];
        names.push_back(name);
    }
    EXPECT_EQ(name_order_of(names), order_of_strings(names));
}

TEST(BatchRun, NumberedNamesThatDifferInFewBytesAreOrderedAsStringsCompareThem) {
    // A folder of numbered files: the names differ only in the five digits
    // (in both halves of their first sixteen bytes) and in whether a longer
    // name goes on past them, where some of those differ only after the
    // sixteenth byte; some names come twice.
    std::mt19937 random(2026);
    std::vector<std::string> names;
    for (int k = 0; k < 3000; ++k) {
        char number[8];
        std::snprintf(number, sizeof number, "%05u", static_cast<unsigned>(random() % 2000));
        std::string name = std::string("record.") + number + ".cf";
        if (random() % 4 == 0) name += ".old-" + std::to_string(random() % 12);
        names.push_back(name);
    }
    EXPECT_EQ(name_order_of(names), order_of_strings(names));
}

TEST(BatchRun, AFolderHandsOnItsPlainFilesABlockAtATime) {
    const fs::path folder = testing::seeded_folder("batch_run_listing");
    const fs::path files = folder / "files";
    fs::create_directories(files / "sub");
    for (const char* name : {"one", "two", "three", "four", "five"}) testing::write_file(files / name, "x\n");
    fs::create_symlink("one", files / "link_to_one");
    fs::create_symlink("sub", files / "link_to_sub");
    fs::create_symlink("none", files / "dangling");
    const int fd = ::open(files.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::multiset<std::string> listed;
    std::vector<std::size_t> sizes;
    EXPECT_TRUE(list_plain_files(fd, 2, [&](name_block&& block) {
        sizes.push_back(block.size());
        for (std::size_t k = 0; k < block.size(); ++k) {
            const std::string_view name = block.name(k);
            EXPECT_EQ(name.data()[name.size()], '\0') << name;
            listed.emplace(name);
        }
    }));
    // Listed again from the same descriptor: the whole folder again.
    std::size_t again = 0;
    EXPECT_TRUE(list_plain_files(fd, 100, [&](name_block&& block) { again += block.size(); }));
    ::close(fd);
    EXPECT_EQ(listed, (std::multiset<std::string>{"five", "four", "link_to_one", "one", "three", "two"}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 2, 2}));
    EXPECT_EQ(again, 6u);

    // A descriptor that is no folder cannot be listed: nothing is handed on.
    const int file = ::open((files / "one").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(file, 0);
    bool handed = false;
    EXPECT_FALSE(list_plain_files(file, 2, [&](name_block&&) { handed = true; }));
    EXPECT_FALSE(handed);
    ::close(file);
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

// Cases with nothing but a number, in one array that outlives the run.
std::unique_ptr<run_case[]> numbered_cases(std::size_t count, std::vector<std::string>& names) {
    names.resize(count);
    auto cases = std::make_unique<run_case[]>(count);
    for (std::size_t k = 0; k < count; ++k) {
        names[k] = std::to_string(k);
        cases[k].input.name = names[k];
    }
    return cases;
}

std::vector<std::string> names_of(const std::vector<run_case*>& cases) {
    std::vector<std::string> names;
    for (const run_case* c : cases) names.emplace_back(c->input.name);
    return names;
}

std::vector<std::string> numbers(int from, int to, int step = 1) {
    std::vector<std::string> names;
    for (int k = from; k != to; k += step) names.push_back(std::to_string(k));
    return names;
}

// The listing of a folder of `count` numbered cases: listed in blocks of
// 1000, then put in order, backwards or as listed.
std::thread list_in_blocks(case_run& run, run_case* cases, std::size_t count, bool backwards) {
    return std::thread([&run, cases, count, backwards] {
        for (std::size_t from = 0; from < count; from += 1000) run.add_listed(&cases[from], 1000);
        std::vector<run_case*> in_order;
        for (std::size_t k = 0; k < count; ++k) in_order.push_back(&cases[backwards ? count - 1 - k : k]);
        run.add_in_order(in_order);
        run.all_listed();
    });
}

// Threads of the run, each giving a case the rows `rows_of` its number.
template <class Rows>
std::vector<std::thread> computing_threads(case_run& run, std::size_t threads, const Rows& rows_of) {
    std::vector<std::thread> pool;
    for (std::size_t t = 0; t < threads; ++t)
        pool.emplace_back([&run, &rows_of] {
            run.compute_cases([&](run_case& c, std::string& rows) {
                EXPECT_TRUE(rows.empty());
                rows = rows_of(std::stoul(std::string(c.input.name)));
                c.computed = true;
            });
        });
    return pool;
}

TEST(BatchRun, ThreadsTakeListedCasesUntilTheRowsWaitingReachTheirMostThenOnlyThoseTheOutputComesToNext) {
    std::vector<std::string> names;
    const auto cases = numbered_cases(400, names);
    case_run run(1000);
    std::vector<run_case*> taken;
    // Nothing listed yet: a thread waits.
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_TRUE(taken.empty());

    run.add_listed(cases.get(), 400);
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_EQ(names_of(taken), numbers(0, 64));
    // 64 rows of 100 bytes are past the most that may wait: the listed cases
    // wait for the output.
    EXPECT_TRUE(run.take_now(taken, 6400));
    EXPECT_TRUE(taken.empty());

    // In order at last, the other way round: the output comes to cases 399
    // down to 144 next, and those are taken, 64 at a time, however long the
    // rows waiting; the cases taken before are not taken again, and none
    // beyond while the rows wait.
    std::vector<run_case*> in_order;
    for (std::size_t k = 400; k-- > 0;) in_order.push_back(&cases[k]);
    run.add_in_order(in_order);
    std::vector<std::string> in_turn;
    for (;;) {
        EXPECT_TRUE(run.take_now(taken, 0));
        if (taken.empty()) break;
        EXPECT_EQ(taken.size(), case_run::cases_taken_together);
        for (const std::string& name : names_of(taken)) in_turn.push_back(name);
    }
    ASSERT_EQ(case_run::cases_written_together, 256u);
    EXPECT_EQ(in_turn, numbers(399, 143, -1));
    run.all_listed();
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_TRUE(taken.empty());
}

TEST(BatchRun, OnceAllIsListedAndTakenThreadsStop) {
    std::vector<std::string> names;
    const auto cases = numbered_cases(80, names);
    case_run run(std::size_t{1} << 20);
    run.add_in_order({&cases[0], &cases[1]});
    run.add_listed(cases.get() + 2, 78);
    std::vector<run_case*> taken;
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_EQ(names_of(taken), numbers(0, 2));
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_EQ(names_of(taken), numbers(2, 66));
    std::vector<run_case*> rest;
    for (std::size_t k = 2; k < 80; ++k) rest.push_back(&cases[k]);
    run.add_in_order(rest);
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_EQ(names_of(taken), numbers(66, 80));
    EXPECT_TRUE(run.take_now(taken, 0));
    EXPECT_TRUE(taken.empty());
    run.all_listed();
    EXPECT_FALSE(run.take_now(taken, 0));
}

// A whole run on four threads: folders listed in blocks and then put in an
// order of their own, single cases between them. Every case is computed
// once, the rows come out in order, and the rows waiting stay within their
// most and the batches the threads have in hand, however small the most.
TEST(BatchRun, FourThreadsComputeEveryCaseOnceAndTheRowsComeOutInOrder) {
    constexpr std::size_t row_size = 100;
    constexpr std::size_t threads = 4;
    for (const std::size_t most : {std::size_t{1}, std::size_t{3000}, std::size_t{1} << 30}) {
        SCOPED_TRACE(most);
        constexpr std::size_t count = 6000;
        std::vector<std::string> names;
        const auto cases = numbered_cases(count, names);
        std::vector<std::atomic<int>> times_computed(count);
        std::atomic<long long> waiting{0};
        std::atomic<long long> most_waiting{0};
        // The order: three folders of 2000 cases listed in blocks of 300,
        // each written in an order of its own, and every 500th case a single
        // case in order at once.
        std::vector<std::string> expected;
        case_run run(most);
        std::thread listing([&] {
            std::mt19937 random(16);
            for (std::size_t folder = 0; folder < 3; ++folder) {
                const std::size_t first = folder * 2000;
                std::vector<run_case*> listed;
                for (std::size_t from = first; from < first + 2000; from += 300) {
                    // A block of the folder, in runs of neighbours between
                    // the single cases.
                    const std::size_t to = std::min(from + 300, first + 2000);
                    for (std::size_t k = from; k < to;) {
                        if (k % 500 == 0) {
                            ++k;
                            continue;
                        }
                        std::size_t end = k;
                        while (end < to && end % 500 != 0) listed.push_back(&cases[end++]);
                        run.add_listed(&cases[k], end - k);
                        k = end;
                    }
                }
                std::shuffle(listed.begin(), listed.end(), random);
                run.add_in_order(listed);
                for (const run_case* c : listed) expected.emplace_back(c->input.name);
                std::vector<run_case*> singles;
                for (std::size_t k = first; k < first + 2000; k += 500) singles.push_back(&cases[k]);
                run.add_in_order(singles);
                for (const run_case* c : singles) expected.emplace_back(c->input.name);
            }
            run.all_listed();
        });
        std::vector<std::thread> pool;
        for (std::size_t t = 0; t < threads; ++t)
            pool.emplace_back([&] {
                run.compute_cases([&](run_case& c, std::string& rows) {
                    const std::size_t k = std::stoul(std::string(c.input.name));
                    ++times_computed[k];
                    EXPECT_TRUE(rows.empty());
                    rows.assign(row_size - 1, 'x');
                    rows += '\n';
                    c.computed = k % 7 != 0;
                    const long long now = waiting += static_cast<long long>(row_size);
                    long long seen = most_waiting.load();
                    while (now > seen && !most_waiting.compare_exchange_weak(seen, now)) {
                    }
                });
            });
        std::vector<std::string> written;
        std::size_t not_computed = 0;
        run.write_rows([&](const run_case& c) {
            EXPECT_EQ(c.rows.size(), row_size);
            written.emplace_back(c.input.name);
            if (!c.computed) ++not_computed;
            waiting -= static_cast<long long>(row_size);
        });
        for (std::thread& t : pool) t.join();
        listing.join();
        EXPECT_EQ(written, expected);
        EXPECT_EQ(not_computed, (count + 6) / 7);
        EXPECT_TRUE(std::all_of(times_computed.begin(), times_computed.end(), [](const auto& n) { return n == 1; }));
        if (most < count * row_size) {
            EXPECT_LE(static_cast<std::size_t>(most_waiting.load()),
                      most + (2 * threads * case_run::cases_taken_together + case_run::cases_written_together) *
                                 row_size);
        }
    }
}

// The rows of each case come out as its thread made them, however often
// the threads' stores of rows serve again (here, with no room for rows
// waiting, as soon as the output has written them) and however long a
// case's rows are: some are longer than a whole store.
TEST(BatchRun, EveryCaseKeepsItsOwnRowsWhileTheStoresOfRowsServeAgain) {
    constexpr std::size_t threads = 4;
    constexpr std::size_t count = 20000;
    std::vector<std::string> names;
    const auto cases = numbered_cases(count, names);
    const auto rows_of = [&](std::size_t k) {
        std::string rows;
        if (k % 2500 == 7) {
            rows.assign(case_run::row_store_size + k, static_cast<char>('a' + k % 26));
        } else {
            for (std::size_t n = 0; n <= k % 37; ++n) rows += names[k] + ';';
        }
        rows += '\n';
        return rows;
    };
    case_run run(1);
    std::thread listing = list_in_blocks(run, cases.get(), count, true);
    std::vector<std::thread> pool = computing_threads(run, threads, rows_of);
    std::size_t written = 0;
    std::size_t wrong = 0;
    run.write_rows([&](const run_case& c) {
        const std::size_t k = count - 1 - written++;
        EXPECT_EQ(c.input.name, names[k]);
        if (c.rows != rows_of(k)) ++wrong;
    });
    for (std::thread& t : pool) t.join();
    listing.join();
    EXPECT_EQ(written, count);
    EXPECT_EQ(wrong, 0u);
}

// An output that reads the rows later, where they lie: a store of rows never
// serves again before the output has read every row it holds, here with no
// room for rows waiting and the rows read only every so many cases.
TEST(BatchRun, RowsReadLaterStayAsTheirThreadMadeThemUntilTheOutputHasReadThem) {
    constexpr std::size_t threads = 4;
    constexpr std::size_t count = 20000;
    std::vector<std::string> names;
    const auto cases = numbered_cases(count, names);
    const auto rows_of = [&](std::size_t k) {
        std::string rows;
        for (std::size_t n = 0; n <= k % 23; ++n) rows += names[k] + ';';
        rows += '\n';
        return rows;
    };
    case_run run(1);
    std::thread listing = list_in_blocks(run, cases.get(), count, false);
    std::vector<std::thread> pool = computing_threads(run, threads, rows_of);
    // The cases handed to the output and not yet read, with their rows.
    std::vector<std::pair<std::size_t, std::string_view>> held;
    std::size_t handed = 0;
    std::size_t read = 0;
    std::size_t wrong = 0;
    const auto read_held = [&] {
        for (const auto& [k, rows] : held)
            if (rows != rows_of(k)) ++wrong;
        read += held.size();
        held.clear();
    };
    run.write_rows(
        [&](const run_case& c) {
            EXPECT_EQ(c.input.name, names[handed]);
            held.emplace_back(handed, c.rows);
            ++handed;
            if (handed % 701 != 0) return false;
            // Time for the threads to fill any store handed back too soon.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            read_held();
            return true;
        },
        read_held);
    for (std::thread& t : pool) t.join();
    listing.join();
    EXPECT_EQ(handed, count);
    EXPECT_EQ(read, count);
    EXPECT_EQ(wrong, 0u);
}

// The bytes the output was handed, in pieces apart and side by side in
// memory, more pieces than one writev takes.
std::vector<std::string_view> pieces_of(const std::string& buffer) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at + 40 <= buffer.size(); at += 40) {
        // Runs of three neighbours, then a gap of ten bytes.
        pieces.push_back(std::string_view(buffer).substr(at, 10));
        pieces.push_back(std::string_view(buffer).substr(at + 10, 10));
        pieces.push_back(std::string_view(buffer).substr(at + 20, 10));
    }
    return pieces;
}

std::string joined_pieces(const std::vector<std::string_view>& pieces) {
    std::string all;
    for (const std::string_view piece : pieces) all += piece;
    return all;
}

std::string numbered_bytes(std::size_t size) {
    std::string bytes;
    for (std::size_t k = 0; bytes.size() < size; ++k) bytes += std::to_string(k) + ',';
    bytes.resize(size);
    return bytes;
}

TEST(BatchRun, TheOutputWritesEveryByteItIsHandedInOrder) {
    const fs::path folder = testing::seeded_folder("batch_run_output");
    const std::string buffer = numbered_bytes(400000);
    const std::vector<std::string_view> pieces = pieces_of(buffer);
    ASSERT_GT(pieces.size(), 4096u);
    const std::string big(row_output::bytes_handed_together, 'z');
    const fs::path path = folder / "rows.out";
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    row_output output(fd);
    bool handed_early = false;
    for (const std::string_view piece : pieces) handed_early = output.add(piece) || handed_early;
    EXPECT_FALSE(handed_early);
    EXPECT_FALSE(output.add(""));
    output.hand_over();
    EXPECT_EQ(testing::read_file(path), joined_pieces(pieces));
    // Once a megabyte is held, the output hands it over at once.
    EXPECT_TRUE(output.add(big));
    EXPECT_EQ(testing::read_file(path), joined_pieces(pieces) + big);
    output.hand_over();
    EXPECT_FALSE(output.failed());
    ::close(fd);

    // A disk that is full: the output fails and writes nothing more.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full >= 0) {
        row_output to_full(full);
        to_full.add("row\n");
        to_full.hand_over();
        EXPECT_TRUE(to_full.failed());
        to_full.add(big);
        to_full.hand_over();
        EXPECT_TRUE(to_full.failed());
        ::close(full);
    }
}

void no_action(int) {}

// Into a pipe read slowly, while a signal keeps interrupting the writing:
// writes cut short and interrupted go on from where they stopped.
TEST(BatchRun, TheOutputGoesOnAfterWritesCutShortOrInterrupted) {
    struct sigaction action {};
    struct sigaction before {};
    action.sa_handler = no_action;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // interrupted calls are not restarted
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &before), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const std::string buffer = numbered_bytes(3000000);
    const std::vector<std::string_view> pieces = pieces_of(buffer);
    std::string got;
    std::thread reader([&] {
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::read(ends[0], chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got.append(chunk, static_cast<std::size_t>(n));
            if (got.size() % 16 == 0) std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
    });
    std::atomic<bool> writing{true};
    const pthread_t writer = ::pthread_self();
    std::thread interrupter([&] {
        while (writing.load()) {
            ::pthread_kill(writer, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    row_output output(ends[1]);
    for (const std::string_view piece : pieces) output.add(piece);
    output.hand_over();
    writing.store(false);
    interrupter.join();
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    ::sigaction(SIGUSR1, &before, nullptr);
    EXPECT_FALSE(output.failed());
    EXPECT_TRUE(got == joined_pieces(pieces)) << got.size() << " bytes of " << joined_pieces(pieces).size();
}

}  // namespace
}  // namespace calcorin
