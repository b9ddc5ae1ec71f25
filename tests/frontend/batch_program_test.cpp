// calcorin-batch run as a program: every figure it writes is compared with
// what the console program shows for the same case file in the same data
// folder, or with figures worked by hand.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_format.h"
#include "casedata/case_file.h"
#include "casedata/validation.h"
#include "compute/driver.h"
#include "compute/end_to_end_cases.h"
#include "console/console.h"
#include "console/messages.h"
#include "lawchange/law_change_file.h"
#include "reference/reference_files.h"
#include "support/file_faults.h"
#include "support/transcript.h"

namespace calcorin {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::seeded_folder;
using testing::write_file;

struct batch_run {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs calcorin-batch in `folder` with `args`, `list` on standard input.
batch_run run_batch(const fs::path& folder, const std::string& args, const std::string& list = "") {
    write_file(folder / "list.in", list);
    const std::string command = "cd '" + folder.string() + "' && timeout 120 '" + CALCORIN_BATCH_PROGRAM + "' " +
                                args + " < list.in > batch.out 2> batch.err";
    const int raw = std::system(command.c_str());
    batch_run run;
    if (raw != -1 && WIFEXITED(raw)) run.status = WEXITSTATUS(raw);
    run.out = read_file(folder / "batch.out");
    run.err = read_file(folder / "batch.err");
    return run;
}

// One JSON row: each value as its text (strings unescaped), "null" for null.
using row = std::map<std::string, std::string>;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The keys of a JSON row in their order, and its values by key.
row parse_json_row(const std::string& line, std::vector<std::string>* keys = nullptr) {
    row values;
    std::size_t i = 0;
    const auto text = [&]() {
        std::string s;
        ++i;  // opening quote
        while (i < line.size() && line[i] != '"') {
            if (line[i] == '\\') {
                ++i;
                if (line[i] == 'u') {
                    s += static_cast<char>(std::stoi(line.substr(i + 1, 4), nullptr, 16));
                    i += 4;
                } else {
                    s += line[i];
                }
            } else {
                s += line[i];
            }
            ++i;
        }
        ++i;  // closing quote
        return s;
    };
    EXPECT_EQ(line.front(), '{') << line;
    EXPECT_EQ(line.back(), '}') << line;
    i = 1;
    while (i < line.size() && line[i] == '"') {
        const std::string key = text();
        EXPECT_EQ(line[i], ':') << line;
        ++i;
        std::string value;
        if (line[i] == '"') {
            value = text();
        } else {
            const std::size_t end = line.find_first_of(",}", i);
            value = line.substr(i, end - i);
            i = end;
        }
        values[key] = value;
        if (keys != nullptr) keys->push_back(key);
        if (line[i] == ',') ++i;
    }
    return values;
}

std::vector<row> json_rows(const std::string& out) {
    std::vector<row> rows;
    for (const std::string& line : lines_of(out)) rows.push_back(parse_json_row(line));
    return rows;
}

// What the console program shows for the case file `name` in `folder`:
// the lines after the calculation's title, and the figures of its summary by
// label ("Primary Insurance Amount" -> "1198.60", "Retirement benefit at 70"
// -> "1920").
struct console_result {
    std::string screen;
    std::map<std::string, std::string> figures;
};

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

console_result console_figures(const fs::path& folder, const std::string& name) {
    const testing::program_run run = testing::run_program_in(folder, "1\n1\n" + name + "\n4\nn\n0\n\n");
    EXPECT_EQ(run.status, 0);
    console_result result;
    const std::size_t title = run.output.find("PIA calculation");
    EXPECT_NE(title, std::string::npos) << run.output;
    if (title == std::string::npos) return result;
    result.screen = run.output.substr(title, run.output.find("Do you want printed output", title) - title);
    for (const std::string& line : lines_of(result.screen)) {
        if (const std::size_t dollar = line.find(" $"); dollar != std::string::npos) {
            result.figures[trimmed(line.substr(0, line.find(" ..")))] = trimmed(line.substr(dollar + 2));
        } else if (const std::size_t equals = line.find('='); equals != std::string::npos) {
            result.figures[trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
        }
    }
    return result;
}

std::string whole_dollars_of(const std::string& amount) {
    return std::to_string(std::lround(std::stod(amount)));
}

// The figures of a row (columns with `prefix`) against the console's.
void expect_console_figures(const row& r, const console_result& shown, const std::string& prefix = "") {
    const auto column = [&](const std::string& name) {
        const auto found = r.find(prefix + name);
        return found == r.end() ? std::string("(missing)") : found->second;
    };
    if (column("message_number") != "null") {
        EXPECT_NE(shown.screen.find("   " + column("message_text")), std::string::npos)
            << "the console does not show the row's message: " << shown.screen;
        EXPECT_EQ(column("pia"), "null");
        return;
    }
    const auto& f = shown.figures;
    const auto figure = [&](const std::string& label) {
        const auto found = f.find(label);
        return found == f.end() ? std::string("(not shown)") : found->second;
    };
    if (f.count("Retirement benefit at 70") != 0) {
        EXPECT_EQ(whole_dollars_of(column("stmt_ben_1")), figure("Retirement benefit at 70"));
        EXPECT_EQ(whole_dollars_of(column("stmt_ben_4")), figure("Surviving child and/or spouse caring for child"));
        EXPECT_EQ(whole_dollars_of(column("stmt_pia_4")), figure("Surviving spouse at full retirement age"));
        EXPECT_EQ(whole_dollars_of(column("stmt_mfb_4")), figure("Maximum surviving family benefit"));
        EXPECT_EQ(whole_dollars_of(column("stmt_pia_5")), figure("Disability benefit"));
        EXPECT_EQ(whole_dollars_of(column("stmt_mfb_5")), figure("Maximum disability family benefit"));
        return;
    }
    ASSERT_NE(f.count("Primary Insurance Amount"), 0u) << shown.screen;
    EXPECT_EQ(column("pia"), figure("Primary Insurance Amount"));
    EXPECT_EQ(column("ben_before_round"), figure("Benefit before rounding"));
    EXPECT_EQ(column("ben_after_round"), figure("Benefit after rounding"));
    EXPECT_EQ(column("mfb"), figure("Maximum Family Benefit"));
    for (const char* label : {"Indexed Monthly Earnings", "Average Monthly Earnings"})
        if (f.count(label) != 0) EXPECT_EQ(column("ame"), figure(label));
    for (const char* label : {"Actuarial reduction factor", "Delayed increment factor"})
        if (f.count(label) != 0) EXPECT_EQ(trimmed(fmt_real(std::stof(column("ben_factor")), 6, 3)), figure(label));
}

// A case as the console program saves it after entry: validated, its series
// projected, with the computation year and series of the shipped 1997 data.
struct case_to_save {
    workerdata worker;
    piaparms parms;
    lawchange law;

    case_to_save() {
        std::istringstream keys;
        std::ostringstream screen;
        console con{keys, screen};
        parms.comp_year = 1997;
        const fixed_text<80> data_dir(std::string(CALCORIN_DATA_DIR) + "/");
        EXPECT_EQ(load_reference_amounts(con, parms, data_dir), 0) << screen.str();
    }

    void save(const fs::path& path) {
        piadata results;
        null_progress_sink quiet;
        workerdata validated = worker;
        piaparms projected = parms;
        ASSERT_EQ(validate_case(validated, projected, law, results), 0);
        ASSERT_EQ(precompute(quiet, validated, projected, law, results), 0);
        std::ostringstream text;
        write_case_lines(text, validated, projected);
        write_file(path, text.str());
    }
};

using entry = void (*)(case_to_save&);

struct named_case {
    const char* name;
    entry enter;
};

// The cases of the whole-computation tests.
const named_case end_to_end_cases[] = {
    {"maximum_earner_at_62", [](case_to_save& c) { testing::maximum_earner(c.worker, 1933); }},
    {"maximum_earner_at_65", [](case_to_save& c) { testing::maximum_earner(c.worker, 1930); }},
    {"maximum_earner_at_70", [](case_to_save& c) { testing::maximum_earner(c.worker, 1925); }},
    {"price_indexing_without_its_series",
     [](case_to_save& c) {
         testing::maximum_earner(c.worker, 1930);
         c.law.JIND[4] = 1;
         c.law.JSTART(1, 4) = 1980;
         c.law.JSTART(2, 4) = 2075;
         c.law.jind_total = 1;
     }},
    {"special_minimum", [](case_to_save& c) { testing::low_earner(c.worker); }},
    {"disability", [](case_to_save& c) { testing::disabled_worker(c.worker); }},
    {"young_survivor", [](case_to_save& c) { testing::young_survivor_of_a_maximum_earner(c.worker); }},
    {"totalization", [](case_to_save& c) { testing::totalization_worker(c.worker); }},
    {"totalization_without_quarters", [](case_to_save& c) { testing::totalization_worker_without_quarters(c.worker); }},
    {"windfall_elimination", [](case_to_save& c) { testing::worker_with_a_noncovered_pension(c.worker); }},
    {"statement", [](case_to_save& c) { testing::statement_worker(c.worker); }},
    {"frozen_minimum", [](case_to_save& c) { testing::very_low_earner(c.worker); }},
    {"frozen_minimum_survivor", [](case_to_save& c) { testing::young_survivor_of_a_very_low_earner(c.worker); }},
    {"ad_hoc_wage_bases", [](case_to_save& c) { testing::maximum_earner_entitled_in_2000(c.worker, c.parms, 2); }},
};

TEST(BatchProgram, EveryEndToEndCaseGivesTheConsoleProgramsFigures) {
    for (const named_case& x : end_to_end_cases) {
        SCOPED_TRACE(x.name);
        case_to_save c;
        x.enter(c);
        const fs::path folder = seeded_folder(std::string("batch_e2e_") + x.name);
        write_file(folder / "lawchg.dat", law_change_text(c.law));
        c.save(folder / "case");
        const console_result shown = console_figures(folder, "case");
        const batch_run run = run_batch(folder, "--quiet case");
        const std::vector<row> rows = json_rows(run.out);
        ASSERT_EQ(rows.size(), 1u) << run.out << run.err;
        EXPECT_EQ(rows[0].at("file"), "case");
        EXPECT_EQ(run.status, rows[0].at("message_number") == "null" ? 0 : 1);
        expect_console_figures(rows[0], shown);
    }
}

// --- one bad file does not stop the run -------------------------------------

// A maximum earner born February 2, 1930, entitled at 65 in February 1995.
// Worked in the whole-computation tests: AIME 3216, PIA 1103.40 at
// eligibility in 1992 raised by the increases of 1992 to 1994 to 1198.60,
// family maximum 2097.30, no reduction: 1198.60, 1198 in whole dollars.
void maximum_earner_at_65(case_to_save& c) { testing::maximum_earner(c.worker, 1930); }

struct three_files {
    fs::path folder;
    std::string invalid_text;
};

// A garbled file, a case whose entitlement at 60 fails validation, and the
// maximum earner at 65, in a folder of their own.
three_files three_case_folder(const std::string& name) {
    three_files files;
    files.folder = seeded_folder(name);
    fs::create_directories(files.folder / "cases");
    write_file(files.folder / "cases" / "a_garbled", "this is not\na case file\n");
    case_to_save good;
    maximum_earner_at_65(good);
    good.save(files.folder / "cases" / "c_good");
    case_to_save early;
    maximum_earner_at_65(early);
    early.worker.entitle_date = {2, 1990};
    std::ostringstream text;
    write_case_lines(text, early.worker, early.parms);
    write_file(files.folder / "cases" / "b_entitled_at_60", text.str());
    return files;
}

void expect_maximum_earner_at_65(const row& r) {
    EXPECT_EQ(r.at("message_number"), "null");
    EXPECT_EQ(r.at("benefit_type"), "1");
    EXPECT_EQ(r.at("comp_year"), "1997");
    EXPECT_EQ(r.at("pia"), "1198.60");
    EXPECT_EQ(r.at("mfb"), "2097.30");
    EXPECT_EQ(r.at("ben_before_round"), "1198.60");
    EXPECT_EQ(r.at("ben_after_round"), "1198.00");
    EXPECT_EQ(r.at("ben_factor"), "1");
    EXPECT_EQ(r.at("ame"), "3216");
    EXPECT_EQ(r.at("ihigh"), "3");
    EXPECT_EQ(r.at("method_title"), "Wage-Indexed Formula (1977 Act)");
    EXPECT_EQ(r.at("stmt_pia_1"), "null");
}

// A folder stands for its plain files, a link counting as what it leads to,
// read from the folder as the run began even once the run has moved into
// the data folder; a folder that cannot be listed gives a row of its own,
// never silently no row.
TEST(BatchProgram, AFolderGivesItsPlainFilesAndAnUnlistedFolderItsRow) {
    const three_files files = three_case_folder("batch_folder_entries");
    const fs::path cases = files.folder / "cases";
    fs::create_directories(cases / "d_sub");
    write_file(cases / "d_sub" / "inner", read_file(cases / "c_good"));
    fs::create_symlink("c_good", cases / "e_link_to_good");
    fs::create_symlink("d_sub", cases / "f_link_to_folder");
    fs::create_symlink("no_such_file", cases / "g_dangling");
    // A relative data folder: the cases are still read from where they were.
    const batch_run run = run_batch(files.folder, "--quiet --data . cases/");
    const std::vector<row> rows = json_rows(run.out);
    ASSERT_EQ(rows.size(), 4u) << run.out;
    EXPECT_EQ(rows[0].at("file"), "cases/a_garbled");
    EXPECT_EQ(rows[2].at("file"), "cases/c_good");
    EXPECT_EQ(rows[3].at("file"), "cases/e_link_to_good");
    expect_maximum_earner_at_65(rows[2]);
    expect_maximum_earner_at_65(rows[3]);

    std::string why;
    const auto unlisted = testing::run_unprivileged(
        [&] {
            const fs::path folder = fs::temp_directory_path() / ("calcorin-unlisted-" + std::to_string(::getpid()));
            fs::create_directories(folder / "locked");
            fs::permissions(folder / "locked", fs::perms::owner_write | fs::perms::owner_exec);
            const std::string command = "cd '" + folder.string() + "' && '" + CALCORIN_BATCH_PROGRAM +
                                        "' --quiet --data '" + CALCORIN_DATA_DIR + "' locked > out 2> err";
            const int raw = std::system(command.c_str());
            const std::string out = read_file(folder / "out");
            fs::permissions(folder / "locked", fs::perms::owner_all);
            fs::remove_all(folder);
            return std::to_string(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1) + "\n" + out;
        },
        why);
    if (!unlisted) GTEST_SKIP() << why;
    const std::vector<std::string> lines = lines_of(*unlisted);
    ASSERT_EQ(lines.size(), 2u) << *unlisted;
    EXPECT_EQ(lines[0], "1");
    const row locked = parse_json_row(lines[1]);
    EXPECT_EQ(locked.at("file"), "locked");
    EXPECT_EQ(locked.at("message_text"), "Case file cannot be read: Permission denied");
}

// A long list of folders, more than the files the run may have open: every
// file of every folder is read and has its row in order.
TEST(BatchProgram, EveryFolderOfALongListGivesTheRowsOfItsFiles) {
    const fs::path folder = seeded_folder("batch_many_folders");
    constexpr int folders = 300;
    std::string list;
    for (int k = 0; k < folders; ++k) {
        const std::string name = "f" + std::to_string(1000 + k);
        fs::create_directories(folder / name);
        write_file(folder / name / "a", "not a case\n");
        write_file(folder / name / "b", "not a case either\n");
        list += name + "\n";
    }
    write_file(folder / "list.in", list);
    const std::string command = "cd '" + folder.string() + "' && ulimit -n 128 && timeout 120 '" +
                                CALCORIN_BATCH_PROGRAM + "' --quiet --threads 4 - < list.in > batch.out 2> batch.err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw)) << raw;
    EXPECT_EQ(WEXITSTATUS(raw), 1) << read_file(folder / "batch.err");
    const std::vector<row> rows = json_rows(read_file(folder / "batch.out"));
    ASSERT_EQ(rows.size(), 2u * folders);
    for (int k = 0; k < folders; ++k)
        for (int f = 0; f < 2; ++f) {
            const row& r = rows[static_cast<std::size_t>(2 * k + f)];
            EXPECT_EQ(r.at("file"), "f" + std::to_string(1000 + k) + (f == 0 ? "/a" : "/b"));
            // Read, and refused by the reader: never a file that could not be opened.
            EXPECT_EQ(r.at("message_number"), "69") << r.at("message_text");
        }
}

// The rows come out in the order of the inputs, a folder's files in the
// order of their names as strings compare them, however the folder lists
// them and however many threads compute them: a folder of more files than
// are handed to the threads at a time while it is listed, with names that
// order otherwise than their numbers and long names alike in their first
// sixteen bytes, named twice, between a file and a list on standard input.
TEST(BatchProgram, RowsFollowTheInputsAndEachFolderInTheOrderOfItsNames) {
    const fs::path folder = seeded_folder("batch_order_of_names");
    fs::create_directories(folder / "big");
    fs::create_directories(folder / "small");
    std::vector<std::string> names;
    for (int k = 0; k < 1500; ++k)
        names.push_back(k % 3 == 0 ? "a_long_name_alike_in_sixteen_" + std::to_string(k) : "n" + std::to_string(k));
    for (const std::string& name : names) write_file(folder / "big" / name, "not a case\n");
    for (const char* name : {"c", "a", "b"}) write_file(folder / "small" / name, "not a case\n");
    write_file(folder / "lone", "not a case\n");

    const batch_run run = run_batch(folder, "--quiet --threads 3 big lone - big", "small\nlone\n");
    EXPECT_EQ(run.status, 1) << run.err;
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> expected;
    for (const std::string& name : sorted) expected.push_back("big/" + name);
    for (const char* name : {"lone", "small/a", "small/b", "small/c", "lone"}) expected.emplace_back(name);
    for (const std::string& name : sorted) expected.push_back("big/" + name);
    std::vector<std::string> files;
    for (const row& r : json_rows(run.out)) files.push_back(r.at("file"));
    EXPECT_EQ(files, expected);
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
}

TEST(BatchProgram, AGarbledFileAndAnInvalidCaseGiveTheirMessagesAndTheRunGoesOn) {
    const three_files files = three_case_folder("batch_three_files");
    const std::string before = read_file(files.folder / "cases" / "c_good");
    const batch_run run = run_batch(files.folder, "--quiet cases");
    EXPECT_EQ(run.status, 1) << run.err;
    const std::vector<row> rows = json_rows(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    EXPECT_EQ(rows[0].at("file"), "cases/a_garbled");
    EXPECT_EQ(rows[0].at("message_number"), "69");
    EXPECT_EQ(rows[0].at("message_text"), "Stored case is in error");
    EXPECT_EQ(rows[0].at("pia"), "null");
    EXPECT_EQ(rows[1].at("file"), "cases/b_entitled_at_60");
    EXPECT_EQ(rows[1].at("message_number"), "142");
    EXPECT_EQ(rows[1].at("message_text"), "Retirement before earliest possible retirement age");
    EXPECT_EQ(rows[1].at("pia"), "null");
    EXPECT_EQ(rows[2].at("file"), "cases/c_good");
    expect_maximum_earner_at_65(rows[2]);
    // Nothing is written to the case files.
    EXPECT_EQ(read_file(files.folder / "cases" / "c_good"), before);

    // The same cases listed on standard input, in the order of the list, and
    // a path that is not there.
    const batch_run listed =
        run_batch(files.folder, "--quiet -", "cases/c_good\ncases/no_such_case\ncases/a_garbled\n");
    EXPECT_EQ(listed.status, 1);
    const std::vector<row> in_order = json_rows(listed.out);
    ASSERT_EQ(in_order.size(), 3u) << listed.out;
    expect_maximum_earner_at_65(in_order[0]);
    EXPECT_EQ(in_order[1].at("file"), "cases/no_such_case");
    EXPECT_EQ(in_order[1].at("message_number"), "null");
    EXPECT_NE(in_order[1].at("message_text"), "null");
    EXPECT_EQ(in_order[2].at("message_number"), "69");

    // A folder or a pipe named as a case is no case file, and never hangs
    // the run.
    ASSERT_EQ(::mkfifo((files.folder / "pipe").c_str(), 0600), 0);
    const batch_run odd = run_batch(files.folder, "--quiet -", "pipe\ncases\n");
    EXPECT_EQ(odd.status, 1);
    const std::vector<row> odd_rows = json_rows(odd.out);
    ASSERT_EQ(odd_rows.size(), 4u) << odd.out;  // the pipe, then the folder's three files
    EXPECT_EQ(odd_rows[3].at("file"), "cases/c_good");
    EXPECT_EQ(odd_rows[0].at("file"), "pipe");
    EXPECT_EQ(odd_rows[0].at("message_text"), "Case file is not a plain file");

    // Only the good case: every case computed, exit status 0.
    EXPECT_EQ(run_batch(files.folder, "--quiet cases/c_good").status, 0);
}

// Splits a CSV line at its commas, a quoted cell taken whole.
std::vector<std::string> csv_cells(const std::string& line) {
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            cells.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

TEST(BatchProgram, CsvHasAHeaderAndTheColumnsOfTheJsonRows) {
    const three_files files = three_case_folder("batch_csv");
    const batch_run json = run_batch(files.folder, "--quiet cases");
    const batch_run csv = run_batch(files.folder, "--quiet --csv cases");
    EXPECT_EQ(csv.status, json.status);
    const std::vector<std::string> json_lines = lines_of(json.out);
    const std::vector<std::string> csv_lines = lines_of(csv.out);
    ASSERT_EQ(csv_lines.size(), json_lines.size() + 1) << csv.out;
    const std::vector<std::string> header = csv_cells(csv_lines[0]);
    for (std::size_t k = 0; k < json_lines.size(); ++k) {
        std::vector<std::string> keys;
        const row r = parse_json_row(json_lines[k], &keys);
        EXPECT_EQ(header, keys);
        const std::vector<std::string> cells = csv_cells(csv_lines[k + 1]);
        ASSERT_EQ(cells.size(), keys.size()) << csv_lines[k + 1];
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(cells[i], r.at(keys[i]) == "null" ? "" : r.at(keys[i])) << keys[i];
    }
}

// --- start-up ----------------------------------------------------------------

// Without the historical amounts file the batch ends before any case, with
// the message the console program shows at start-up, on standard error.
TEST(BatchProgram, AReferenceFileThatFailsItsStartUpCheckEndsTheRun) {
    const fs::path folder = seeded_folder("batch_no_history");
    fs::remove(folder / historical_amounts_file_name(1997));
    const testing::program_run console_run = testing::run_program_in(folder, "\n");
    const batch_run run = run_batch(folder, "--quiet --data . nothing");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::vector<std::string> messages = lines_of(run.err);
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(run.err.find("Unable to open"), std::string::npos) << run.err;
    for (const std::string& line : messages)
        EXPECT_NE(console_run.output.find(line + "\n"), std::string::npos) << line << "\n" << console_run.output;
}

// --- a proposal beside present law -------------------------------------------

// Change 27 keeps the normal retirement age at 65 from entitlement in 1990.
lawchange retirement_age_65_from_1990() {
    lawchange law;
    law.JIND[27] = 1;
    law.JSTART(1, 27) = 1990;
    law.jind_total = 1;
    return law;
}

// A man born February 2, 1940 (attained birth date February 1: earliest
// retirement age 62 and 0 months), at the base every year 1958-2001.
void worker_born_in_1940(case_to_save& c) {
    testing::covered_worker(c.worker, 1, {2, 2, 1940}, 1958, 2001, 1);
    c.worker.entitle_date = {2, 2002};
}

std::string cents_difference(const std::string& change, const std::string& present) {
    const long long cents = std::llround(std::stod(change) * 100) - std::llround(std::stod(present) * 100);
    const long long magnitude = cents < 0 ? -cents : cents;
    std::string text = std::to_string(magnitude / 100) + "." + std::to_string(magnitude % 100 / 10) +
                       std::to_string(magnitude % 10);
    return cents < 0 ? "-" + text : text;
}

TEST(BatchProgram, ALawChangeFileGivesPresentLawTheChangeAndTheirDifference) {
    const named_case cases[] = {
        {"born_1940_at_62", worker_born_in_1940},
        {"maximum_earner_at_65", maximum_earner_at_65},
        {"statement", [](case_to_save& c) { testing::statement_worker(c.worker); }},
    };
    const fs::path present = seeded_folder("batch_law_present");
    const fs::path proposal = seeded_folder("batch_law_proposal");
    write_file(present / "lawchg.dat", law_change_text(lawchange{}));
    write_file(proposal / "lawchg.dat", law_change_text(retirement_age_65_from_1990()));
    write_file(present / "proposal.dat", law_change_text(retirement_age_65_from_1990()));
    fs::create_directories(present / "cases");
    for (const named_case& x : cases) {
        case_to_save c;
        x.enter(c);
        c.save(present / "cases" / x.name);
        fs::copy_file(present / "cases" / x.name, proposal / x.name);
    }
    // The data folder's own law-change file is not the present law of a run
    // with --law: a folder with the change in force gives the same rows.
    const batch_run run = run_batch(present, "--quiet --law proposal.dat cases");
    const batch_run from_proposal_folder =
        run_batch(proposal, "--quiet --law '" + (present / "proposal.dat").string() + "' --data . '" +
                                (present / "cases").string() + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<row> rows = json_rows(run.out);
    ASSERT_EQ(rows.size(), 3u) << run.out;
    std::vector<row> same_rows = json_rows(from_proposal_folder.out);
    ASSERT_EQ(same_rows.size(), rows.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        same_rows[k]["file"] = rows[k].at("file");
        EXPECT_TRUE(same_rows[k] == rows[k]) << from_proposal_folder.out;
    }
    int changed = 0;
    // Rows come in the order of the file names.
    const std::map<std::string, std::size_t> row_of = {
        {"born_1940_at_62", 0}, {"maximum_earner_at_65", 1}, {"statement", 2}};
    for (const named_case& x : cases) {
        SCOPED_TRACE(x.name);
        const row& r = rows[row_of.at(x.name)];
        expect_console_figures(r, console_figures(present, "cases/" + std::string(x.name)));
        expect_console_figures(r, console_figures(proposal, x.name), "law_");
        std::vector<std::string> figures = {"pia", "mfb", "ben_before_round", "ben_after_round"};
        if (r.at("benefit_type") == "4")
            for (const char* kind : {"pia", "mfb", "ben"})
                for (int k = 1; k <= 5; ++k) figures.push_back(std::string("stmt_") + kind + "_" + std::to_string(k));
        for (const std::string& figure : figures) {
            EXPECT_EQ(r.at(std::string("diff_") + figure),
                      cents_difference(r.at(std::string("law_") + figure), r.at(figure)))
                << figure;
            if (r.at(std::string("diff_") + figure) != "0.00") ++changed;
        }
    }
    // Entitled at 62 in 2002: 36 months before 65 instead of 42 before 65
    // and 6 months; the benefit is higher under the change.
    EXPECT_GT(std::stod(rows[0].at("diff_ben_after_round")), 0.0);
    EXPECT_EQ(rows[1].at("diff_ben_after_round"), "0.00");
    EXPECT_EQ(rows[1].at("diff_stmt_ben_1"), "null");
    // The statement's retirement at 70 and at the planned age also rise.
    EXPECT_GT(std::stod(rows[2].at("diff_stmt_ben_1")), 0.0);
    EXPECT_GT(changed, 0);
}

// --- the claiming table --------------------------------------------------------

TEST(BatchProgram, ClaimingTableGivesTheConsoleFigureForEveryMonthFrom62To70) {
    const fs::path folder = seeded_folder("batch_claiming");
    case_to_save c;
    worker_born_in_1940(c);
    c.save(folder / "case");
    const batch_run run = run_batch(folder, "--quiet --claiming-table case");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<row> rows = json_rows(run.out);
    // February 2002 (62 and 0 months) to February 2010 (70 and 0 months).
    ASSERT_EQ(rows.size(), 97u) << run.out;
    for (int k = 0; k < 97; ++k) {
        SCOPED_TRACE(k);
        const row& r = rows[static_cast<std::size_t>(k)];
        const int month = (1 + k) % 12 + 1;
        const int year = 2002 + (1 + k) / 12;
        EXPECT_EQ(r.at("entitle_month"), std::to_string(month));
        EXPECT_EQ(r.at("entitle_year"), std::to_string(year));
        EXPECT_EQ(r.at("age_years"), std::to_string(62 + k / 12));
        EXPECT_EQ(r.at("age_months"), std::to_string(k % 12));
        case_to_save at_month;
        worker_born_in_1940(at_month);
        at_month.worker.entitle_date = {month, year};
        const std::string name = "case_" + std::to_string(year) + "_" + std::to_string(month);
        at_month.save(folder / name);
        expect_console_figures(r, console_figures(folder, name));
    }
    EXPECT_LT(std::stof(rows.front().at("ben_factor")), 1.0f);
    EXPECT_GT(std::stof(rows.back().at("ben_factor")), 1.0f);
}

TEST(BatchProgram, ClaimingTableOfACaseThatIsNotOldAgeIsOneRowWithItsReason) {
    const fs::path folder = seeded_folder("batch_claiming_disability");
    case_to_save c;
    testing::disabled_worker(c.worker);
    c.save(folder / "case");
    const batch_run run = run_batch(folder, "--quiet --claiming-table case");
    EXPECT_EQ(run.status, 1);
    const std::vector<row> rows = json_rows(run.out);
    ASSERT_EQ(rows.size(), 1u) << run.out;
    EXPECT_EQ(rows[0].at("benefit_type"), "3");
    EXPECT_NE(rows[0].at("message_text"), "null");
    EXPECT_EQ(rows[0].at("pia"), "null");
}

// --- threads -------------------------------------------------------------------

fs::path generated_cases(const std::string& name, int count) {
    const fs::path folder = seeded_folder(name);
    const std::string command = std::string("'") + CALCORIN_CASE_FILES_PROGRAM + "' '" + CALCORIN_DATA_DIR + "' '" +
                                (folder / "cases").string() + "' " + std::to_string(count) + " 16";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder;
}

TEST(BatchProgram, OneThreadAndEightThreadsWriteTheSameBytes) {
    const fs::path folder = generated_cases("batch_threads", 10000);
    const batch_run one = run_batch(folder, "--quiet --threads 1 cases");
    const batch_run eight = run_batch(folder, "--quiet --threads 8 cases");
    EXPECT_EQ(one.status, eight.status);
    EXPECT_EQ(one.err, "");
    EXPECT_EQ(eight.err, "");
    const std::vector<std::string> lines = lines_of(one.out);
    ASSERT_EQ(lines.size(), 10000u);
    EXPECT_TRUE(one.out == eight.out) << "the rows of eight threads differ from those of one";
    int computed = 0;
    for (const std::string& line : lines)
        if (line.find("\"message_number\":null") != std::string::npos) ++computed;
    EXPECT_GT(computed, 9000);
    EXPECT_NE(lines[9999].find("\"file\":\"cases/case009999\""), std::string::npos);
}

// In the ThreadSanitizer build any write two threads share stops the
// program with a report on standard error.
TEST(BatchProgram, EightThreadsOnAThousandCasesShareNoWrite) {
    const fs::path folder = generated_cases("batch_threads_shared", 1000);
    const batch_run eight = run_batch(folder, "--quiet --threads 8 cases");
    EXPECT_EQ(eight.err.find("ThreadSanitizer"), std::string::npos) << eight.err;
    EXPECT_EQ(eight.err, "");
    EXPECT_TRUE(eight.status == 0 || eight.status == 1) << eight.status;
    EXPECT_EQ(lines_of(eight.out).size(), 1000u);
}

// Rows that cannot be written are a failure, never a success.
TEST(BatchProgram, RowsThatCannotBeWrittenEndTheRunWithAFailure) {
    const fs::path folder = seeded_folder("batch_full_disk");
    case_to_save c;
    maximum_earner_at_65(c);
    c.save(folder / "case");
    const std::string command = "cd '" + folder.string() + "' && '" + CALCORIN_BATCH_PROGRAM +
                                "' --quiet case > /dev/full 2> batch.err";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(raw != -1 && WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    EXPECT_NE(read_file(folder / "batch.err").find("Could not write the results"), std::string::npos);
}

TEST(BatchProgram, ABadCommandLineIsRefusedWithItsUsage) {
    const fs::path folder = seeded_folder("batch_usage");
    for (const char* args : {"", "--threads 0 x", "--threads many x", "--law", "--colour x"}) {
        SCOPED_TRACE(args);
        const batch_run run = run_batch(folder, args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: calcorin-batch"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace calcorin
